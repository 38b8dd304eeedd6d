/*
 * Supplies the parts that the wallet screens share: bars, sign, counters, and the next and back
 * buttons. A subclass calls the adding methods in its own drawing order, then awaitPlayer, which
 * either turns the keys on or puts the tutorial guide over everything at a lower depth. The
 * counters hold text, not a link to the balances in GameScene.
 */
#include "WalletScreen.h"

#include "Engine.h"
#include "GameScene.h"
#include "Motions.h"
#include "TutorialGuide.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 10;
constexpr int kGuideZ = 100;
constexpr int kMenuTag = 39;
constexpr float kSlideSeconds = 0.8f;

struct WalletPart {
    const char* frame;
    Vec2 position;
    const char* animation = nullptr;
};

// The order is the drawing order: frames, then icons, then the animations that play over them. An
// entry without an animation name becomes a plain picture.
constexpr WalletPart kWalletParts[] = {
    {"jinbi_kuang.png", {135, 855}},
    {"jinbi_kuang.png", {404, 855}},
    {"jinbi_shadow.png", {40, 851}},
    {"zuanshi_shadow.png", {311, 851}},
    {"jinbisao_01.png", {40, 851}, "jinbi"},
    {"zuanshisao_01.png", {311, 851}, "zuanshi"},
    {"jinbixing_01.png", {47, 870}, "jinbishan"},
    {"jinbixing_01.png", {24, 835}, "jinbishan"},
    {"zuashishan_01.png", {305, 836}, "zuanshishan"},
    {"zuashishan_01.png", {325, 870}, "zuanshishan"},
};

} // namespace

// The menu is made here at depth 10, so it stays above parts that subclasses later add at depth 0,
// and buttons can be added to it at any point of the layout.
WalletScreen::WalletScreen() : mainMenu(addChild(Menu::create(), kMenuZ, kMenuTag)) {
    GameScene::gameState = GameState::OtherScreen;
    GameScene::isDIanhua = false;
    GameScene::MoneyLabel = nullptr;
}

void WalletScreen::addBars(float seconds) {
    slideIn(addFrame(this, "ui_bottom.png", {kScreenCenter.x, 59}), seconds);
    slideIn(addFrame(this, "ui_title.png", {kScreenCenter.x, 865}), seconds);
}

void WalletScreen::addSign(const std::string& frame, int z) {
    slideIn(addFrame(this, frame, {kScreenCenter.x, 918}, z), 1.0f, wobble(kUpright));
}

void WalletScreen::addWallet() {
    for (const WalletPart& part : kWalletParts) {
        slideIn(part.animation ? addAnimated(this, part.frame, part.animation, part.position)
                               : addFrame(this, part.frame, part.position),
                kSlideSeconds);
    }
    heroMoney = addCounter(GameScene::moneys, {80, 865});
    baoshiMoney = addCounter(GameScene::baoshi, {364, 865});
}

// Has to be called after a balance changes, and only once addWallet has made both counters.
void WalletScreen::refreshWallet() {
    heroMoney->setText(std::to_string(GameScene::moneys));
    baoshiMoney->setText(std::to_string(GameScene::baoshi));
}

void WalletScreen::slideInBackButton() {
    backButton = addBackButton(mainMenu);
    slideIn(backButton, kSlideSeconds);
}

void WalletScreen::addNextAndBackButtons(Vec2 position, Callback handler) {
    nextButton = mainMenu->addChildAt(makeNextButton(std::move(handler)), position);
    slideIn(nextButton, kSlideSeconds);
    // Rocking turns the button while slideIn moves it, so the two can run at the same time.
    rock(nextButton);
    slideInBackButton();
}

MenuItem* WalletScreen::makeNextButton(Callback handler) {
    return MenuItem::fromFrames("next01.png", "next02.png", std::move(handler));
}

// While teacheIsOver is 0, the next and back buttons must already exist, as must each entry of
// `buttons`, because they are disabled here. The keys are not switched on in that case. A screen
// with further controls has to disable them itself, as HeroType does with its modify button and
// list.
void WalletScreen::awaitPlayer(std::span<MenuItem* const> buttons) {
    if (GameScene::teacheIsOver != 0) {
        setKeysEnabled(true);
        return;
    }
    m_guide = addChild(make<TutorialGuide>(), kGuideZ);
    nextButton->setEnabled(false);
    backButton->setEnabled(false);
    for (MenuItem* button : buttons)
        button->setEnabled(false);
}

// Takes a function instead of a finished scene, so the new screen is built only at this point. Its
// constructor may change shared state, as WalletScreen's does.
void WalletScreen::leaveFor(Scene* (*screen)()) {
    iTools::playClick();
    Director::shared().replaceScene(screen(), Transition::fade(0.1f));
}

BitmapLabel* WalletScreen::addCounter(int amount, Vec2 position) {
    auto* counter =
        addChildAt(BitmapLabel::create(std::to_string(amount), "zuanshi-jinbi_num.fnt"), position);
    // Anchored at the left, so a longer number grows to the right, away from the icon.
    counter->setAnchor({0, 0.8f});
    slideIn(counter, kSlideSeconds);
    return counter;
}
