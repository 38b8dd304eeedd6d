#include "HeroType.h"

#include "Engine.h"
#include "Motions.h"
#include "Shezhe.h"

using namespace engine;

namespace {

constexpr float kFirstPanelY = 520;
constexpr float kStatBarYs[kStatBarCount] = {56, 41, 24, 8};
constexpr int kBuyMenuZ = 10;
constexpr int kPageDotCount = 4;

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
    lockSprite = addFrame(this, kBlankFrame, boatPictures[heroType]->position());
    lockSprite->setVisible(!isBoatOwned(heroType));
    addMessageBoard();

    step();
    schedule(&HeroType::step);
    listContent->setScale(0);
    listContent->run(sequence(delay(0.8f), scaleTo(0.3f, 1.0f), call(this, &HeroType::callbackBuy0)));

    awaitPlayer(boatBuyButtons);
    modifyButton->setEnabled(!m_guide);
    m_list->setTouchEnabled(!m_guide);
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

    selectionMarker = addFrame(listContent, kBlankFrame, {});
    rippleSprite = addFile(listContent, "shuibo.png", {});
    appearLate(rippleSprite, 1.0f, 0.5f);
    spreadForever(rippleSprite, 2.0f, 0.3f, 0.7f);

    Menu* buyMenu = listContent->addChild(Menu::create(), kBuyMenuZ);
    for (int boat = 0; boat < kBoatCount; ++boat) {
        const float y = kFirstPanelY - Shezhe::kPanelPitch * boat;
        addBoatPicture(boat, y);
        addStatBars(boat, y);
        addPanel(boat, y, buyMenu);
    }
}

void HeroType::addBoatPicture(int boat, float y) {
    Sprite* picture = boatPictures[boat] = addFrame(listContent, formatted("saitingx%d.png", boat), {330, y});
    picture->setRotation(-90);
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

void HeroType::addPanel(int boat, float y, Menu* buyMenu) {
    const auto& [name, price] = kBoats[boat];
    listContent->addChildAt(TextLabel::create(name, "Arial", 25), {80, y + 70});
    addFrame(listContent, formatted("deng%d.png", boat), {90, y + 20});
    panelCovers[boat] = addFrame(listContent, "checkin.png", {245, y - 10});

    Sprite* lock = lockPictures[boat] = addFrame(listContent, "locked.png", {245, y});
    addFrame(lock, "lianzi.png", lock->size().center());
    currencyIcons[boat] =
        addFrame(listContent, price.currency == Currency::Gems ? "zuanshi_shadow.png" : "jinbi_shadow.png",
                 {200, y - 60});
    priceLabels[boat] = addPrice(listContent, price.amount, {225, y - 55});
    addFrame(listContent, "xuanze-kuang.png", {245, y - 10});
    boatBuyButtons[boat] =
        buyMenu->addChildAt(makeBuyButton({this, &HeroType::callbackBuyCar}), {245, y}, 0, boat);
}

void HeroType::addButtons() {
    addNextButton({274, 56}, {this, &HeroType::callbackPlayer});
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
    addChild(Menu::create())->addChildAt(closeButton, {340, 450});
    hideMessage();
}

MenuItem* HeroType::makeModifyButton() {
    return MenuItem::fromFrames("modify01.png", "modify02.png", {this, &HeroType::callbackShop});
}

MenuItem* HeroType::makeBuyButton(Callback handler) {
    return MenuItem::fromFrames("suolian01.png", "suolian02.png", std::move(handler));
}
