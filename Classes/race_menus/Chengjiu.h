#pragma once

#include "Achievements.h"
#include "WalletScreen.h"

class ChengjiuLayer;

/// The list of achievements with their rewards. It only shows them: the race awards and pays them.
class Chengjiu : public WalletScreen {
public:
    static inline int isChengjiu[kAchievementCount] = {}; ///< 1 for each achievement that has been reached.

    static Chengjiu* create() { return engine::makeInitialized<Chengjiu>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

    /// Goes on to the stage select if the selected boat is owned. The screen offers no button for it.
    static void callbackPlayer();

private:
    void addRow(int achievement);
    void addArrow(engine::Vec2 position, bool pointsDown, engine::Callback handler);
    void step();

    void callbackLeftButton();  ///< The up arrow.
    void callbackRightButton(); ///< The down arrow.
    void backCallback() override;

    ChengjiuLayer* m_list = nullptr;
    engine::Node* m_knob = nullptr;
};
