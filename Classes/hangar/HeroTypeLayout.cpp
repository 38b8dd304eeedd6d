/*
 * Builds the boat selection screen and starts its entrance animations and its scheduled step.
 * Scenery comes first, then the scrolling list, the wallet, the buttons and finally a hidden
 * message board. The list's parts are kept in arrays indexed by boat, so code that reads them has
 * to run after addList. Positions inside the list count from the scrolled content, not from the
 * screen.
 */
#include "HeroType.h"

#include "Engine.h"
#include "MainMenuScene.h"
#include "Motions.h"
#include "Shezhe.h"

using namespace engine;

namespace {

constexpr float kFirstPanelY = 520;
constexpr float kStatBarYs[kStatBarCount] = {56, 41, 24, 8};
constexpr int kBuyMenuZ = 10;
constexpr int kPageDotCount = 4;

// Boat 0 lies at 520 and each later one 210 lower, so boat 3 is at -110. Scrolling the content up
// by 630 brings it to 520, where boat 0 began.
float panelY(int boat) {
    return kFirstPanelY - Shezhe::kPanelPitch * boat;
}

/// For what waits until the bars have slid in.
void fadeInLate(Node* node) {
    appearLate(node, 0.8f, 1.0f);
}

} // namespace

bool HeroType::init() {
    addFile(this, "ui_bg.png", kScreenCenter);
    fadeInLate(addFile(this, "black02_bg0.png", kScreenCenter));
    addBars(0.6f);
    addSign("xuanze_top.png");
    addList();
    addWallet();
    addButtons();
    addPageDots();
    // Needs addList to have run, since the position is read from the selected boat's picture.
    lockSprite = addFrame(this, kBlankFrame, boatPictures[heroType]->position());
    lockSprite->setVisible(!isBoatOwned(heroType));
    addMessageBoard();

    step();
    schedule(&HeroType::step);
    // The content stays at scale 0 for 0.8 seconds, while the bars and buttons slide in, then
    // opens in 0.3. callbackBuy0 hangs on the end of this sequence, so it is called only once the
    // list is open, with or without a guide.
    listContent->setScale(0);
    listContent->run(sequence(delay(0.8f), scaleTo(0.3f, 1.0f), call(this, &HeroType::callbackBuy0)));

    // Comes after addList and addButtons, whose buttons it may disable, and before the next two
    // lines, which read the m_guide it sets. Those cover what it does not reach: the modify button
    // and touches on the list.
    awaitPlayer(boatBuyButtons);
    modifyButton->setEnabled(!m_guide);
    m_list->setTouchEnabled(!m_guide);
    MainMenuScene::preload();
    return true;
}

void HeroType::addList() {
    Sprite* track = Sprite::fromFrame("huatiao.png");
    Sprite* knob = track->addChild(Sprite::fromFrame("huakuai.png"));
    m_list = addChildAt(Shezhe::create(knob, [this](Vec2 point) { selectAt(point); }), {40, 107});
    m_list->scrollTo(heroType);
    listContent = m_list->content();
    fadeInLate(addChildAt(track, {20, 446}));
    fadeInLate(knob);
    fadeInLate(addFrame(this, "xuanze-mask.png", {282, 452}));

    // Added before the panels at the same depth, so the marker and the ripple are drawn beneath
    // them.
    selectionMarker = addFrame(listContent, kBlankFrame, {});
    rippleSprite = addFile(listContent, "shuibo.png", {});
    appearLate(rippleSprite, 1.0f, 0.5f);
    spreadForever(rippleSprite, 2.0f, 0.3f, 0.7f);

    // Layer by layer, so that no panel covers the rim of its neighbour.
    for (const auto addLayer :
         {&HeroType::addBoatPicture, &HeroType::addStatBars, &HeroType::addName, &HeroType::addGrade,
          &HeroType::addCover, &HeroType::addLock, &HeroType::addPriceTag, &HeroType::addPanelFrame}) {
        for (int boat = 0; boat < kBoatCount; ++boat)
            (this->*addLayer)(boat, panelY(boat));
    }

    Menu* buyMenu = listContent->addChild(Menu::create(), kBuyMenuZ);
    for (int boat = 0; boat < kBoatCount; ++boat) {
        // The tag is the boat's index, which callbackBuyCar reads back from the pressed button;
        // one handler thus serves every boat.
        boatBuyButtons[boat] = buyMenu->addChildAt(makeBuyButton({this, &HeroType::callbackBuyCar}),
                                                   {245, panelY(boat)}, 0, boat);
    }
}

// The picture is turned by -90 degrees and its light and scan by 90, so these two stand straight
// on the screen while the boat sprite between them turns with the picture. All three are its
// children and bob with it.
void HeroType::addBoatPicture(int boat, float y) {
    Sprite* picture = boatPictures[boat] = addFrame(listContent, formatted("saitingx%d.png", boat), {330, y});
    picture->setRotation(-90);
    picture->drawBetweenPixels();
    // The moves are relative and cancel out, 5 up and back, then 5 down and back, so the boat does
    // not drift over the 3.3 second cycles.
    picture->run(forever(sequence(thereAndBack(0.8f, {0, 5}), thereAndBack(0.8f, {0, -5}), delay(0.1f))));

    const Vec2 body = boatBodyPosition(picture);
    Sprite* light = addFrame(picture, formatted("saiting_00%d-light.png", boat + 1), body);
    light->setRotation(90);
    light->setTag(kLightTag);
    light->run(forever(sequence(fadeOut(0.5f), fadeIn(0.5f))));

    addFrame(picture, formatted("saiting%d.png", boat), body);

    Sprite* scan = addAnimated(picture, kBlankFrame, formatted("saisao%d", boat), body);
    scan->setRotation(90);
    scan->setTag(kScanTag);
}

void HeroType::addStatBars(int boat, float y) {
    Sprite* frame = addFrame(listContent, "germem0 (1).png", {130, y - 40});
    for (int bar = 0; bar < kStatBarCount; ++bar) {
        statBars[boat][bar] = addFrame(frame, "germem0 (2).png", {40, kStatBarYs[bar]});
        statBars[boat][bar]->setAnchor({0, 0.5f});
    }
}

void HeroType::addName(int boat, float y) {
    listContent->addChildAt(TextLabel::create(kBoats[boat].name, "Arial", 25), {80, y + 70});
}

void HeroType::addGrade(int boat, float y) {
    addFrame(listContent, formatted("deng%d.png", boat), {90, y + 20});
}

void HeroType::addCover(int boat, float y) {
    panelCovers[boat] = addFrame(listContent, "checkin.png", {245, y - 10});
}

// The lock has to be a direct child of the content: kuangRect uses its box as the tap area, and
// Shezhe reports taps in the content's coordinates. The second frame is the lock's child, so it is
// shown and hidden with it.
void HeroType::addLock(int boat, float y) {
    Sprite* lock = lockPictures[boat] = addFrame(listContent, "locked.png", {245, y});
    addFrame(lock, "lianzi.png", lock->size().center());
}

void HeroType::addPriceTag(int boat, float y) {
    const auto [amount, currency] = kBoats[boat].price;
    currencyIcons[boat] = addFrame(
        listContent, currency == Currency::Gems ? "zuanshi_shadow.png" : "jinbi_shadow.png", {200, y - 60});
    priceLabels[boat] = addPrice(listContent, amount, {225, y - 55});
}

void HeroType::addPanelFrame(int, float y) {
    addFrame(listContent, "xuanze-kuang.png", {245, y - 10});
}

void HeroType::addButtons() {
    addNextAndBackButtons({274, 56}, {this, &HeroType::callbackPlayer});
    modifyButton = mainMenu->addChildAt(makeModifyButton(), kModifyPosition);
    slideIn(modifyButton, 0.8f);
}

void HeroType::addPageDots() {
    for (int dot = 0; dot < kPageDotCount; ++dot) {
        const Vec2 position(210 + 30 * dot, 100);
        addFrame(this, "xinb.png", position);
        if (dot == heroType)
            addFrame(this, "xinh.png", position);
    }
}

void HeroType::addMessageBoard() {
    messageBoard = addFrame(this, "109.png", kScreenCenter);
    closeButton = MenuItem::fromFrames("buy (1).png", "buy (2).png", {this, &HeroType::callbackfanhui});
    // Placed so that the button keeps the screen's coordinates.
    Menu* menu = messageBoard->addChildAt(Menu::onBoard(), -messageBoard->boundingBox().origin());
    // If the board's box began at {70, 300}, the menu would sit at {-70, -300} and the button
    // still at {340, 450} on the screen.
    menu->addChildAt(closeButton, {340, 450});
    hideMessage();
}

MenuItem* HeroType::makeModifyButton() {
    return MenuItem::fromFrames("modify01.png", "modify02.png", {this, &HeroType::callbackShop});
}

MenuItem* HeroType::makeBuyButton(Callback handler) {
    return MenuItem::fromFrames("suolian01.png", "suolian02.png", std::move(handler));
}
