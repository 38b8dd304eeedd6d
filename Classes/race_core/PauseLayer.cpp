/*
 * Runs the pause dialog. The two switches act at once and are mirrored by the markers, while the
 * other three buttons only store a choice, which callKai carries out after the dialog has bounced.
 * Continuing hides the layer and hands control back to the race; the other choices replace the
 * whole scene.
 */
#include "PauseLayer.h"

#include "AboutScene.h"
#include "BuyGood.h"
#include "Engine.h"
#include "GameScene.h"
#include "HelpScene.h"
#include "HeroType.h"
#include "Shop.h"
#include "iTools.h"

using namespace engine;

bool PauseLayer::init() {
    addChild(ColorLayer::create(kBlack, 200), -1);
    addChildAt(Sprite::fromFrame("pause_board.png"), {267, 524});

    menu = addChild(Menu::onBoard());
    const auto addButton = [this](const std::string& name, Vec2 position, void (PauseLayer::*handler)()) {
        menu->addChildAt(MenuItem::fromFrames(name + "01.png", name + "02.png", {this, handler}), position);
    };
    addButton("continue", {262, 600}, &PauseLayer::callbackPlay);
    addButton("restart", {262, 477}, &PauseLayer::callbackreplay);
    addButton("sound_button", {153, 215}, &PauseLayer::callOpenSound);
    addButton("music_button", {376, 215}, &PauseLayer::callOpenMusic);
    addButton("menu", {262, 356}, &PauseLayer::callbackBack);

    soundOffMarker = addChildAt(Sprite::fromFrame("turn_off.png"), {122, 204});
    musicOffMarker = addChildAt(Sprite::fromFrame("turn_off.png"), {398, 204});
    // Needs both markers, so it comes after they are made.
    showSwitches();
    return true;
}

void PauseLayer::open() {
    setVisible(true);
    // Undoes the lock that choose left behind when the dialog was last used.
    menu->setEnabled(true);
    settleIn();
}

void PauseLayer::callbackAbout() {
    Director::shared().pushScene(AboutScene::scene());
}

void PauseLayer::callbackHelp() {
    Director::shared().pushScene(HelpScene::scene());
}

void PauseLayer::choose(Choice chosen) {
    iTools::playClick();
    // Keeps a second tap from changing the choice during the delay.
    menu->setEnabled(false);
    choice = chosen;
    settleIn();
    // The delay equals the length of settleIn: twice 0.1, 0.05 and 0.025 seconds make 0.35. Change
    // them together.
    run(sequence(delay(0.35f), call(this, &PauseLayer::callKai)));
}

void PauseLayer::callKai() {
    if (choice != Choice::Continue) {
        Shop::saveToRMS_isBuy(0);
        MainScene::leaveFor(choice == Choice::Restart ? BuyGood::scene : HeroType::scene);
        return;
    }
    setVisible(false);
    // The help and about screens ask for a pause when they return; this was it.
    GameScene::isPause = false;
    GameScene::gameLayer->gameSaneryi();
    audio::resumeMusic();
}

void PauseLayer::callOpenMusic() {
    iTools::isMusic2 = !iTools::isMusic2;
    // The track starts while the race is still paused, and it is the one bgID already names; none
    // is drawn here.
    iTools::isMusic2 ? MainScene::playTrack() : audio::stopMusic();
    showSwitches();
    Shop::saveToRMS_isBuy(0);
}

void PauseLayer::callOpenSound() {
    iTools::isSound0 = !iTools::isSound0;
    showSwitches();
    Shop::saveToRMS_isBuy(0);
}

void PauseLayer::showSwitches() {
    soundOffMarker->setVisible(!iTools::isSound0);
    musicOffMarker->setVisible(!iTools::isMusic2);
}

void PauseLayer::settleIn() {
    const auto bounce = [](float seconds, float scale) {
        return sequence(scaleTo(seconds, scale), scaleTo(seconds, 1));
    };
    // The bounces run on the children and the delayed call of choose on the layer itself. Each
    // swing is half as large and half as long as the one before, and ends at scale 1.
    for (Node* child : children())
        child->run(sequence(bounce(0.1f, 1.05f), bounce(0.05f, 1.025f), bounce(0.025f, 1.0125f)));
}
