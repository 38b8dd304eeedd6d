/*
 * Shows a won level's stars and score, and leads on from there. The constructor places the
 * buttons, the stars and both scores; each star then runs its own timed entrance and jolts the
 * dialog as it lands. The next button moves the position held in the shared `XmlManager` before it
 * calls `playCurrentLevel`.
 */
#include "VictoryDialog.h"

#include "Engine.h"
#include "LevelFile.h"
#include "Number.h"
#include "ParticleManager.h"
#include "XmlManager.h"

using namespace engine;

namespace {

struct Star {
    const char* frame;
    Vec2 place;
    Vec2 burstPlace;
    float wait;
};

constexpr Star kStars[kMostStars] = {
    {"star_left.png", {-115, 210}, {-115, 205}, 0},
    {"star_center.png", {0, 230}, {0, 205}, 0.5f},
    {"star_right.png", {120, 210}, {115, 205}, 1},
};

/// Where the centre star stands when it has a star on either side.
constexpr Vec2 kCenterStarOfThree(4, 230);

constexpr int kHistoryScore = 1023456;
constexpr float kDigitOverlap = 0.1f;

} // namespace

VictoryDialog::VictoryDialog(PopMode mode, int stars)
    : BaseDialog(mode, "victory_bg.png"), m_dStarsNum(stars) {
    addButton("return_room_normal.png", "return_room_select.png", {-110, -120},
              {this, &VictoryDialog::returnRoomClicked});
    addButton("next_level_normal.png", "next_level_select.png", {0, -120},
              {this, &VictoryDialog::nextLevelClicked});
    addButton("agame_normal.png", "again_select.png", {110, -120}, {this, &VictoryDialog::againClicked});
    setStars();
    m_pScoreNumber =
        addChildAt(Number::create("source/w", 0, NUMBER_ALIGNMENT::Left, kDigitOverlap), {10, 15});
    setHistoryScore();
}

void VictoryDialog::setCurScore(int score) {
    m_dShowScore = score;
    m_pScoreNumber->setNumber(score);
}

void VictoryDialog::setHistoryScore() {
    addChildAt(Number::create("source/g", kHistoryScore, NUMBER_ALIGNMENT::Left, kDigitOverlap), {10, -46});
}

void VictoryDialog::setStars() {
    // A count outside 1 to `kMostStars` shows no star, which also keeps the index within `kStars`.
    if (m_dStarsNum < 1 || m_dStarsNum > kMostStars)
        return;
    logLine("enter m_dStarsNum == %d", m_dStarsNum);

    for (int i = 0; i < m_dStarsNum; ++i) {
        const Star& star = kStars[i];
        const bool isFlanked = i == 1 && m_dStarsNum == kMostStars;
        Sprite* sprite =
            addChildAt(Sprite::fromFrame(star.frame), isFlanked ? kCenterStarOfThree : star.place);
        // Starts large and unseen, then shrinks into place: after waits of 0, 0.5 and 1, the stars
        // land at 0.2, 0.7 and 1.2 seconds.
        sprite->setScale(3);
        sprite->setOpacity(0);
        sprite->run(sequence(delay(star.wait), together(fadeIn(0.2f), scaleTo(0.2f, 1)),
                             call(this, [this, star] { starLanded(star.burstPlace); })));
    }
}

void VictoryDialog::starLanded(Vec2 burstPlace) {
    // This dip takes 0.3 seconds in all, so it ends before the next star lands.
    run(sequence(scaleTo(0.15f, 0.95f)->eased(ease::backInOut), scaleTo(0.15f, 1)->eased(ease::backInOut)));
    addChildAt(ParticleManager::shareParticleManager()->particleWithType(ParticleType::Stars), burstPlace);
}

void VictoryDialog::returnRoomClicked() {
    logLine("cancle button returnRoomClicked");
    BaseDialog::returnRoomClicked();
}

void VictoryDialog::nextLevelClicked() {
    logLine("ok button nextLevelClicked");
    XmlManager& progress = *XmlManager::shareXmlManager();
    const structStory* story = progress.currentStory();
    // In a story of 20 levels, 7 leads to 8, and 20 to level 1 of the next story, if both lists
    // reach that far.
    if (!story || progress.levelId != story->levelCount) {
        ++progress.levelId;
    } else if (progress.storyId < std::min(std::ssize(progress.stories), std::ssize(kWorlds))) {
        ++progress.storyId;
        progress.levelId = 1;
        // Unlocks first, so that `SetStoryInfo`, which reads the stories anew, finds this one
        // open.
        progress.openTheStory();
        progress.SetStoryInfo();
    } else {
        return BaseDialog::returnRoomClicked();
    }
    playCurrentLevel();
}
