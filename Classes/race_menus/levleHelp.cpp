/*
 * Builds the briefing for the stage that `HeroLevel` holds as selected, and leaves the play and
 * back buttons to the shared methods of `StageScreen`.
 */
#include "levleHelp.h"

#include "Engine.h"
#include "HeroLevel.h"
#include "Stages.h"

using namespace engine;

bool levleHelp::init() {
    stageIndex = HeroLevel::levelType;
    const Stage& stage = kStages[stageIndex];

    addFile(this, "129.png", kScreenCenter);
    // Stages count from 0 but their pictures from 1, so stage 0 shows "ditu (1).png".
    Sprite* marker = addFrame(this, formatted("ditu (%d).png", stageIndex + 1), stage.marker);
    marker->setAnchor({0, 1});
    marker->run(forever(blink(1.0f, 5)));
    addMenu();
    addYellowText(stage.goal, 16, {500, 960}, {kScreenCenter.x, 100});
    Sprite* lockSprite = addFrame(this, "carbg (5).png", {kScreenCenter.x, 560});
    lockSprite->setVisible(isLocked(stageIndex));
    return true;
}

void levleHelp::backCallback() {
    goBackTo(&HeroLevel::scene);
}
