/*
 * Runs the tutorial overlay in rounds: advance clears the last button and regrows the dimming, and
 * the step it then calls can offer the next button.
 */
#include "TutorialGuide.h"

#include "Engine.h"
#include "MenuScreen.h"

using namespace engine;

namespace {
constexpr int kDimOpacity = 128;
} // namespace

// The members are initialised in the order of their declaration, which is also the drawing order:
// dimming, button, hand. Reordering them in the class would change what covers what.
TutorialGuide::TutorialGuide()
    : tutorialDim(addChild(ColorLayer::create(kBlack, kDimOpacity))),
      // The board stays whole while the dimming grows back, so that nothing beneath answers then either.
      m_menu(addChild(Layer::create())->addChild(Menu::onBoard())),
      tutorialHand(addAnimated(this, "jiaoxue (1).png", "shou", {})) {
    tutorialDim->setScale(0);
    hideHand();
}

void TutorialGuide::advance(Callback nextStep) {
    m_menu->removeAllChildren();
    tutorialDim->setScale(0);
    tutorialDim->run(sequence(scaleTo(0.5f, 1.0f), call(std::move(nextStep))));
}

// `real` is only hidden here, so showing it again is up to the caller.
void TutorialGuide::offer(MenuItem* copy, Vec2 position, Vec2 hand, Node* real) {
    real->setVisible(false);
    m_menu->addChildAt(copy, position);
    tutorialHand->setPosition(hand);
    tutorialHand->setVisible(true);
}
