#pragma once

#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"

/// The hangar tutorial's overlay: it dims a screen, offers the one button to press and points at it. From
/// its start to the screen's end nothing else on the screen answers, not even while the dimming grows.
class TutorialGuide : public engine::Node {
public:
    /// Shows nothing before its first `advance`.
    TutorialGuide();

    /// Takes the offered button away, lets the dimming grow anew and then calls `nextStep`.
    void advance(engine::Callback nextStep);

    /// Hides `real` and offers `copy` above the dimming, with the hand at `hand`.
    void offer(engine::MenuItem* copy, engine::Vec2 position, engine::Vec2 hand, engine::Node* real);

    void hideHand() { tutorialHand->setVisible(false); }

    /// The offered button stays to be seen, but no longer answers.
    void stopListening() { m_menu->setEnabled(false); }

private:
    engine::ColorLayer* tutorialDim;
    engine::Menu* m_menu;
    engine::Sprite* tutorialHand;
};
