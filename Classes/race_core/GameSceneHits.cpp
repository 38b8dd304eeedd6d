/*
 * Tests the boat against obstacles and rivals and applies the outcome: damage, boosts, lost speed,
 * and objects blown up or knocked away. A meeting needs the same lane, a boat that can be hit and
 * overlapping rectangles. step calls dropLogic before the speed update and platformLogic after it;
 * platformPos then moves the rivals and their shots as part of the scrolling.
 */
#include "GameScene.h"

#include "Engine.h"
#include "RaceEffects.h"
#include "Settings.h"
#include "core/Host.h"
#include "iTools.h"

#include <ranges>

using namespace engine;

namespace {

constexpr int kStripBoostFrames = 180;
constexpr int kLongStripBoostFrames = 216;
constexpr int kBeyondRightBank = 700;

/// Sends `node` spinning over a bank to `x`, where it disappears.
void knockAway(Node& node, int x, float spin, Easing easing = ease::squareRootOut) {
    // The flight and the spin are separate actions that run side by side for one second. The end
    // height varies from 600 to 899. For a rival, the final hide() matters beyond its looks, since
    // platformLogic counts an invisible rival as destroyed.
    node.run(sequence(moveTo(1, {x, 600 + randomBelow(300)})->eased(easing), hide()));
    node.run(rotateBy(1, spin));
}

/// Over either bank, turning once the way it flies.
void knockAside(Node& node, int leftX, Easing easing) {
    const bool right = randomBelow(2) == 0;
    knockAway(node, right ? kBeyondRightBank : leftX, right ? 360 : -360, easing);
}

} // namespace

void GameScene::Vibarate() {
    callHost({Settings::shared().raceActivityClass, "Vibrate"});
}

void GameScene::dropLogic() {
    removeActorsBelow(dropArray, -100);
    for (DropGood* obstacle : dropArray | std::views::reverse) {
        const bool harmful = obstacle->kind() != DropGood::Kind::SpeedStrip;
        // The exchange comes last, so the obstacle is marked as warned only once it is harmful and
        // below the top of the screen. The sign therefore flashes once for each obstacle.
        if (harmful && obstacle->y() < kScreenHeight && !std::exchange(obstacle->warned, true))
            uiLayer->flashSign(RaceHud::Sign::Watch, 450, 0.4f);

        if (!obstacle->hitBoat && obstacle->lane == bird0->lane && bird0->canBeHit() &&
            obstacle->getRect().intersects(bird0->getRect()))
            hit(*obstacle);
    }
}

void GameScene::hit(DropGood& obstacle) {
    // The overlap can last several frames, and this flag keeps one obstacle from hitting again in
    // each of them.
    obstacle.hitBoat = true;
    iTools::playEffect("Sound/stone.ogg");

    if (obstacle.kind() == DropGood::Kind::SpeedStrip) {
        if (!isJumpCard)
            bird0->startBoost(isTime20 ? kLongStripBoostFrames : kStripBoostFrames);
    } else if (obstacle.kind() != DropGood::Kind::Rock) {
        if (!inTutorial())
            grantAchievements(Feat::ObstaclesHit, ++obstaclesHit);
        // Such an obstacle blows up even against a shield, which only spares the boat the damage.
        obstacle.setVisible(false);
        obstacle.explode();
        if (!bird0->shielded)
            crashInto(obstacle);
    } else if (bird0->shielded) {
        Vibarate();
        knockAside(obstacle, -160, ease::squareRootOut);
    } else {
        crashInto(obstacle);
        // The stop does not last, since updateSpeed builds the speed up again frame by frame.
        carSpeed = 0;
        // It scrolls no more, so it would otherwise stay for good, unseen and in the way of bullets.
        obstacle.run(sequence(fadeOut(0.5f), hide()));
    }
}

void GameScene::crashInto(const DropGood& obstacle) {
    bird0->takeHit(obstacle.getAttack());
    bird0->cutBoost();
    Vibarate();
}

void GameScene::platformLogic() {
    // The flag was set by collideWith in the frame before. Taking and clearing it here lets the
    // sparks outlast the last contact by one frame.
    bird0->scrapeSparks->setVisible(std::exchange(bird0->scraping, false));
    for (Platform* rival : platformArray | std::views::reverse) {
        rival->sparks->setVisible(false);
        if (!rival->isVisible()) {
            grantAchievements(Feat::RivalsDestroyed, ++rivalsDestroyed);
        } else if (!rival->exploded) {
            if (rival->armed)
                rival->bulletLogic();
            if (rival->lane == bird0->lane && bird0->canBeHit() &&
                rival->getRect().intersects(bird0->getRect()))
                collideWith(*rival);
        }
    }

    const size_t before = platformArray.size();
    removeActors(platformArray, std::mem_fn(&Platform::hasLeft));
    // A smaller list means that a rival was removed in this frame, which is what the lesson waits
    // for.
    if (inTutorial() && platformArray.size() < before)
        rivalLesson = RivalLesson::Gone;
}

void GameScene::collideWith(Platform& rival) {
    rival.sparks->setVisible(true);
    // Contact with a rival that has already been pushed only scrapes. It makes sound and sparks,
    // but deals no damage and pushes no further.
    if (rival.pushed) {
        iTools::playEffect(randomBelow(2) == 1 ? "Sound/jisha1.ogg" : "Sound/jisha0.ogg");
        bird0->scraping = true;
        bird0->scrapeSparks->setVisible(true);
        return;
    }

    // True when the rival is further up the river. A rival that is not ahead costs an unshielded
    // boat its speed: with maxCarSpeed at 600 it drops to 300.
    const bool ahead = bird0->y() < rival.y();
    if (bird0->shielded)
        ram(rival, ahead);
    else
        bird0->takeHit(rival.attack);

    if (ahead)
        Vibarate();
    else if (!bird0->shielded)
        carSpeed = maxCarSpeed / 2;
    rival.push(ahead);
}

void GameScene::ram(Platform& rival, bool ahead) {
    // An armed rival is not thrown off the river; pinned is all that changes for it here.
    rival.pinned = ahead;
    if (rival.carType == Platform::Kind::Armed)
        return;
    if (ahead) {
        // A rival ahead flies off to the right with two turns in either direction. One that is not
        // ahead goes over either bank with a single turn and swells.
        knockAway(rival, kBeyondRightBank, randomBelow(2) == 0 ? 720 : -720);
    } else {
        knockAside(rival, -100, nullptr);
        rival.run(swell(0.5f));
    }
}

void GameScene::platformPos() {
    for (Platform* rival : platformArray | std::views::reverse)
        rival->sail();

    // Each armed rival drives all shots on. Without one they still fly off the screen.
    const auto armedRivals = std::ranges::count(platformArray, true, &Platform::armed);
    for (int pass = 0; pass == 0 || pass < armedRivals; ++pass)
        Platform::bulletPos();
}
