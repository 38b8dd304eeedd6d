/*
 * Runs the upgrade screen's tutorial as a chain in which each step names the next. A step offers a
 * copy of a real button with a handler of its own; that handler does the button's work and then
 * calls finishStep. The last copy leads to the next screen, so the chain ends there.
 */
#include "Build.h"

#include "Engine.h"
#include "TutorialGuide.h"

using namespace engine;

void Build::callbackBuy0() {
    // The one test for a missing guide: the later steps are reached only through advance, so they
    // can use m_guide directly.
    if (m_guide)
        m_guide->advance({this, &Build::callbackBuy1});
}

void Build::callbackBuy1() {
    MenuItem* tutorialOneKeyButton = makeOneKeyButton({this, &Build::callbackShop0});
    m_guide->offer(tutorialOneKeyButton, oneKeyButton->position(), {490, 335}, oneKeyButton);
}

void Build::callbackShop0() {
    upgradeAll();
    // The real button was handed to offer along with the copy, and has to be on screen again once
    // the copy has been pressed.
    oneKeyButton->setVisible(true);
    finishStep(&Build::callbackBuy2);
}

void Build::callbackBuy2() {
    MenuItem* tutorialSelectButton = makeSelectButton({this, &Build::callbackBuyCar0});
    m_guide->offer(tutorialSelectButton, selectButtons[0]->position(), {178, 675}, selectButtons[0]);
}

void Build::callbackBuyCar0() {
    select(0);
    finishStep(&Build::callbackBuy3);
}

void Build::callbackBuy3() {
    MenuItem* tutorialUpgradeButton = makeUpgradeButton({this, &Build::buyZhuangbei1});
    m_guide->offer(tutorialUpgradeButton, upgradeButton->position(), {135, 176}, upgradeButton);
}

void Build::buyZhuangbei1() {
    // Goes through the ordinary button's handler, so this upgrade follows the same path as any
    // other.
    buyZhuangbei();
    upgradeButton->setVisible(true);
    finishStep(&Build::callbackBuy4);
}

void Build::callbackBuy4() {
    MenuItem* tutorialNextButton = makeNextButton({this, &Build::callbackPlayer});
    m_guide->offer(tutorialNextButton, nextButton->position(), {274, 46}, nextButton);
}

void Build::finishStep(void (Build::*nextStep)()) {
    m_guide->hideHand();
    m_guide->advance({this, nextStep});
}
