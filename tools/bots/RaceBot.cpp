/*
 * Plays the boat race through the host's touch and tilt input alone. In each frame playFrame
 * checks the phase, lets race or answerTip respond, and then runs the host once, so gestures come
 * before the frame they are meant for. race steers for the lane that bestLane scores highest from
 * threats and prizes; a careful bot then also jumps and shoots. race reads the statics of
 * GameScene, while answerTip searches the texts on screen.
 */
#include "RaceBot.h"

#include "GameScene.h"

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kBoatLength = 133;

/// How far the river moves in `frames`, beyond what the boat touches anyway.
float reach(float frames) {
    return kBoatLength + frames * GameScene::mapSpeed;
}

// The window opens one boat length behind the boat, so something alongside still counts.
bool isWithin(const Node& actor, float distance) {
    const float ahead = actor.y() - GameScene::bird0->y();
    return actor.isVisible() && ahead > -kBoatLength && ahead < distance;
}

bool isThreatened(int lane, float frames) {
    const GameScene& race = *GameScene::gameLayer;
    const auto blocks = [&](const DropGood* obstacle) {
        return obstacle->lane == lane && !obstacle->hitBoat && isWithin(*obstacle, reach(frames));
    };
    // Rivals are looked for 1.3 times as many frames ahead as obstacles: 30 become 39. An armed
    // rival behind the boat menaces its lane from any distance, visible or not, because isWithin
    // is then skipped.
    const auto menaces = [&](const Platform* rival) {
        const bool shootsFromBehind = rival->armed && rival->y() < GameScene::bird0->y();
        return rival->lane == lane && (shootsFromBehind || isWithin(*rival, reach(frames * 1.3f)));
    };
    return std::ranges::any_of(race.dropArray, blocks) || std::ranges::any_of(race.platformArray, menaces);
}

// Money is matched by its x, less than 50 units from the lane, where items and gates are asked for
// their lanes. Two pieces of money and an item make 32.
int prizesIn(int lane) {
    const GameScene& race = *GameScene::gameLayer;
    const float sight = reach(50);
    int worth = 0;
    for (const Money* piece : race.moneyArray)
        worth +=
            isWithin(*piece, sight) && std::abs(piece->x() - static_cast<float>(laneX(lane))) < 50 ? 1 : 0;
    for (const Daoju* item : race.daojuArray)
        worth += item->collectable && item->lane == lane && isWithin(*item, sight) ? 30 : 0;
    for (const Qizi* post : race.qiziArray)
        worth += post->isLeader && !post->passed && post->spans(lane) && isWithin(*post, sight) ? 50 : 0;
    return worth;
}

} // namespace

void RaceBot::playFrame() {
    if (const GameScene* layer = GameScene::gameLayer; layer && layer->phase() == GameScene::Phase::Running)
        race();
    else if (layer && layer->phase() == GameScene::Phase::Lesson && !GameScene::uiLayer->isTipSliding())
        answerTip();
    m_host.run();
}

bool RaceBot::playUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each frame and once more after the last, so one that already
    // holds costs no time. The 600 seconds of finishTutorial are at most 36000 frames.
    for (auto frames = std::lround(seconds * kFramesPerSecond); frames > 0 && !done(); --frames)
        playFrame();
    return done();
}

bool RaceBot::finishTutorial() {
    return playUntil([] { return GameScene::teacheIsOver != 0; }, 600);
}

bool RaceBot::wreck() {
    const auto isOffered = [] { return GameScene::isOver && !GameScene::isDIanhua; };
    // A second bot on the same host does the steering, so this one keeps its temper.
    return RaceBot(m_host, Temper::Reckless).playUntil(isOffered, 900);
}

void RaceBot::press(Vec2 point) {
    m_host.down(point);
    m_host.up(point);
}

void RaceBot::swipeUp() {
    const Vec2 end = kOpenWater + Vec2(0, 120);
    m_host.down(kOpenWater);
    m_host.move(end);
    m_host.up(end);
}

void RaceBot::tiltOnce(int direction) {
    m_host.tilt(static_cast<float>(direction));
    // Levels out at once, so that the tilt does not last into later frames.
    m_host.tilt(0);
}

void RaceBot::answerTip() {
    const auto shown = m_host.nodes();
    const auto tipSays = [&](std::string_view word) {
        return std::ranges::any_of(
            shown, [&](const ShownNode& node) { return node.content.find(word) != std::string::npos; });
    };

    // The words mean left, right, up, skill and attack. The first one found decides: a screen with
    // both left and right gets the left button.
    if (tipSays("向左"))
        press(kLeftButton);
    else if (tipSays("向右"))
        press(kRightButton);
    else if (tipSays("向上"))
        swipeUp();
    else if (tipSays("技能"))
        press(kDashButton);
    else if (tipSays("攻击"))
        press(kWeaponButton);
    else
        press(kOpenWater);
}

void RaceBot::race() {
    const GameScene& layer = *GameScene::gameLayer;
    const Hero& boat = *GameScene::bird0;
    if (!GameScene::teacheIsOver && layer.teachStep == Lesson::Steering) {
        if (boat.lane == kMiddleLane && !boat.laneMoving && !GameScene::uiLayer->isTipSliding())
            tiltOnce(1);
        // Keeps the lane choice below from adding tilts of its own during the steering lesson.
        return;
    }

    if (const int lane = bestLane(); lane != boat.lane && !boat.laneMoving)
        tiltOnce(lane > boat.lane ? 1 : -1);
    if (m_temper == Temper::Reckless)
        return;

    // A boat that is changing lanes looks 1 frame ahead instead of 3, so it jumps only for what is
    // almost upon it.
    if (!boat.shielded && !boat.jumping && isThreatened(boat.lane, boat.laneMoving ? 1 : 3))
        swipeUp();
    // In the harbour the guns are kept for the boss.
    if (boat.energyFull && (layer.bossActive || themeOf(GameScene::levelID) != Theme::Harbour))
        press(kWeaponButton);
}

int RaceBot::bestLane() const {
    const int present = GameScene::bird0->lane;
    // Prizes count double so that one piece of money (2) outweighs one lane of travel (1), but not
    // two. A threat costs 1000, as much as ten leader gates bring. For a reckless bot harm
    // attracts and prizes repel, while distance still costs.
    const auto appeal = [&](int lane) {
        const int harm = isThreatened(lane, 30) ? 1000 : 0;
        const int gain = prizesIn(lane) * 2 - harm;
        return (m_temper == Temper::Careful ? gain : -gain) - std::abs(lane - present);
    };

    int best = present;
    int bestAppeal = appeal(present);
    // Scans outwards on both sides. A careful bot stops at a lane threatened within 14 frames,
    // since it would have to cross it, however rich the lanes beyond. On a tie the earlier find
    // stays, the present lane first of all.
    for (const int direction : {-1, 1}) {
        for (int lane = present + direction; lane >= 0 && lane < kLaneCount; lane += direction) {
            if (m_temper == Temper::Careful && isThreatened(lane, 14))
                break;
            if (const int value = appeal(lane); value > bestAppeal) {
                best = lane;
                bestAppeal = value;
            }
        }
    }
    return best;
}
