#pragma once

#include "StageScreen.h"

/// The briefing: where the selected stage lies on the map, and its goal.
class levleHelp : public StageScreen {
public:
    levleHelp() : StageScreen("ditua.plist") {}

    static levleHelp* create() { return engine::makeInitialized<levleHelp>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    /// Starts even a locked stage.
    void callPlay() override { startRace(stageIndex); }
    void backCallback() override;

    int stageIndex = 0;
};
