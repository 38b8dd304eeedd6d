/*
 * Gives dialogs their shared frame, button menu, growing animation and exits. Both exits end in
 * one private step that disables the menu, saves the changes and then fades to the scene it was
 * handed.
 */
#include "BaseDialog.h"

#include "Engine.h"
#include "GameLayer.h"
#include "LevelLayer.h"
#include "SavePoint.h"
#include "UserData.h"

using namespace engine;

BaseDialog::BaseDialog(PopMode mode, const char* background) : m_sPopMode(mode) {
    addChild(Sprite::fromFrame(background));
    m_menu = addChild(Menu::create());
}

MenuItem* BaseDialog::addButton(const char* normal, const char* pressed, Vec2 position, Callback handler) {
    return m_menu->addChildAt(MenuItem::fromFrames(normal, pressed, std::move(handler)), position);
}

void BaseDialog::popUp() {
    const auto grow = [](Easing easing) { return scaleTo(2, 1)->eased(easing); };
    setScale(0.5f);
    switch (m_sPopMode) {
    case PopMode::None: return;
    case PopMode::BackIn: return run(grow(ease::backIn));
    case PopMode::BackOut: return run(grow(ease::backOut));
    case PopMode::BackInOut:
        logLine("EASE_BACKINOUT");
        // Of the modes, this one alone reports its end, because the hook is chained after the
        // scaling.
        return run(sequence(grow(ease::backInOut), call(this, &BaseDialog::onPoppedUp)));
    }
}

void BaseDialog::returnRoomClicked() {
    audio::stopMusic();
    audio::playMusic("music/Music_Back.mp3", false);
    if (!g_bAllowedMusic)
        audio::pauseMusic();
    leaveFor(LevelLayer::scene());
}

void BaseDialog::playCurrentLevel() {
    // The argument is evaluated first, so the new scene is already built when the buttons go dead
    // and the changes are saved.
    leaveFor(GameLayer::scene());
}

void BaseDialog::againClicked() {
    logLine("ok button againClicked");
    playCurrentLevel();
}

void BaseDialog::leaveFor(Scene* scene) {
    m_menu->setEnabled(false);
    SavePoint::saveChanges();
    Director::shared().replaceScene(scene, Transition::fade(1));
}
