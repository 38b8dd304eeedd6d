#include "Build.h"

#include "Engine.h"
#include "HeroType.h"
#include "Motions.h"

using namespace engine;

namespace {

constexpr Vec2 kBoatPosition(365, 600);
constexpr Vec2 kAttributePosition(116, 625);
constexpr float kRowPipYs[Build::kAttributeCount] = {610, 462, 313, 165};
constexpr float kStatBarYs[kStatBarCount] = {103, 73, 42, 13};

// The screen fades in in two waves.

void appearFirst(Node* node, Action* then = nullptr) {
    appearLate(node, 0.8f, 0.5f, then);
}

void appearSecond(Node* node) {
    appearLate(node, 1.0f, 0.5f);
}

MenuItem* makeButtonWithOffLook(const char* normal, const char* pressed, const char* disabled,
                                Callback handler) {
    return MenuItem::create(Sprite::fromFrame(normal), Sprite::fromFrame(pressed),
                            Sprite::fromFrame(disabled), std::move(handler));
}

} // namespace

bool Build::init() {
    heroType = HeroType::heroType;
    addWater();
    addBars(0.5f);
    addSign("gaizhuang_top.png", 1);
    addBoat();
    addWallet();
    appearSecond(addFrame(this, "blackbottom_l.png", {115, 458}));
    addListView();
    addDetailView();
    addStatistics();
    addButtons();
    addFrame(this, kBlankFrame, kBoatPosition)->setVisible(!isBoatOwned(heroType));
    addPlusOnes();

    refresh();
    for (const Pips& pips : rowPips) {
        for (Sprite* pip : pips) {
            if (pip->isVisible())
                appearSecond(pip);
        }
    }

    awaitPlayer(selectButtons);
    return true;
}

void Build::addWater() {
    addFile(this, "ui_bg.png", kScreenCenter);

    Sprite* ripple = addFile(this, "shuibo.png", {420, 550});
    spreadForever(ripple, 1.5f, 0.5f, 1.0f);
    appearLate(ripple, 1.0f, 0.6f);

    appearLate(addAnimated(this, "qizi1_01.png", "qizi", {274, 710}), 1.0f, 0.6f);
    Sprite* rightFlag = addAnimated(this, "qizi1_01.png", "qizi", {495, 710});
    rightFlag->setFlipX(true);
    appearLate(rightFlag, 1.0f, 0.6f);
}

void Build::addBoat() {
    Sprite* boatSprite = addFrame(this, formatted("saitingx%d.png", heroType), kBoatPosition);
    addAnimated(boatSprite, "shuihuaB_01.png", "chuandi", {44, -78});
    addAnimated(boatSprite, "shuihuaA_01.png", "liangbian", {47, boatSprite->size().height - 66});
    addAnimated(boatSprite, "shuihuaC_01.png", "weibu", {44, -15});
    boostTrail = addAnimated(boatSprite, "jiasu-eff02_01.png", "jiasu1", {46, -55});
    addFrame(boatSprite, formatted("saiting%d.png", heroType), boatBodyPosition(boatSprite));
    boostSprites = boatSprite->addChild(make<Node>());
    addAnimated(boostSprites, "jiasu-eff_01.png", "jiasu0", {49, 57});
    addAnimated(boostSprites, "penhuo_01.png", "penhuo", {11, 7});
    addAnimated(boostSprites, "penhuo_01.png", "penhuo", {76, 7})->setFlipX(true);
    calljiasu1();

    boatSprite->setVisible(false);
    boatSprite->run(sequence(delay(1.2f), show()));
    boatSprite->run(forever(sequence(delay(3.0f), call(this, &Build::calljiasu0), moveBy(0.2f, {0, 30}),
                                     delay(2.0f), moveBy(0.2f, {0, -30}), call(this, &Build::calljiasu1))));
}

void Build::calljiasu0() {
    setAllVisible({boostTrail, boostSprites}, true);
}

void Build::calljiasu1() {
    setAllVisible({boostTrail, boostSprites}, false);
}

void Build::addListView() {
    m_listView = addChild(make<Node>());
    for (int row = 0; row < kAttributeCount; ++row)
        appearFirst(addFrame(m_listView, "wood_l.png", {120, 685 - kRowPitch * row}));
    for (int row = 0; row < kAttributeCount; ++row) {
        appearFirst(addFrame(m_listView, formatted("tubiao%d.png", row), {72, 695 - 152 * row}));
        appearFirst(addFrame(m_listView, "xiaogezi_5.png", {120, 610 - 148 * row}));
        rowPips[row] = addPips(m_listView, {40, kRowPipYs[row]});
    }
}

void Build::addDetailView() {
    m_detailView = addChild(make<Node>());
    m_detailView->setVisible(false);
    addFrame(m_detailView, "xingneng_board.png", {118, 499});
    addFrame(m_detailView, "jinbi_shadow.png", {58, 291});
    upgradeEffect = addFrame(m_detailView, kBlankFrame, {114, 622});
    detailPips = addPips(m_detailView, {38, 380});
    descriptionLabel =
        m_detailView->addChildAt(TextLabel::create("", "Arial", 20, {185, 130}, Align::Left), {125, 482});
    attributePicture = addFrame(m_detailView, kBlankFrame, kAttributePosition);
    addFrame(m_detailView, "toumingkuang.png", kAttributePosition);
    priceLabel = addPrice(m_detailView, 0, {92, 300});
}

Build::Pips Build::addPips(Node* view, Vec2 first) {
    Pips pips;
    for (int pip = 0; pip < kTopLevel; ++pip)
        pips[pip] = addFrame(view, "xiaogezi_green.png", first + Vec2(40 * pip, 0));
    return pips;
}

void Build::addStatistics() {
    appearFirst(addFrame(this, "shujutiao_diban.png", {385, 227}), call(this, &Build::callbackBuy0));
    appearSecond(addFrame(this, "nameboard.png", {316, 338}));
    appearLate(addAnimated(this, "nameboard.png", "mingzi", {316, 338}), 1.2f, 0.5f);

    Sprite* barBoard = addFrame(this, "shujutiao_di.png", {381, 228});
    appearSecond(barBoard);
    for (int bar = 0; bar < kStatBarCount; ++bar) {
        statBars[bar] = addFrame(barBoard, "gerer (1).png", {76, kStatBarYs[bar]});
        statBars[bar]->setAnchor({0, 0.5f});
        appearFirst(statBars[bar]);
    }
    appearSecond(addChildAt(TextLabel::create(formatted(" 汽车%d ", heroType), "Arial", 25), {314, 342}));
}

void Build::addButtons() {
    addNextButton({274, 56}, {this, &Build::callbackPlayer});

    upgradeButton = mainMenu->addChildAt(makeUpgradeButton({this, &Build::buyZhuangbei}), {115, 196});
    upgradeButton->setVisible(false);

    for (int row = 0; row < kAttributeCount; ++row) {
        selectButtons[row] = mainMenu->addChildAt(makeSelectButton({this, &Build::callbackBuyCar}),
                                                  {168, 695 - kRowPitch * row}, 0, row);
        appearFirst(selectButtons[row]);
    }

    oneKeyButton = mainMenu->addChildAt(makeOneKeyButton({this, &Build::callbackShop}), {475, 350});
    oneKeyButton->setEnabled(!isFullyUpgraded());
    appearSecond(oneKeyButton);
}

void Build::addPlusOnes() {
    upgradePlusOne = addFile(this, "+1.png", {124, 640});
    upgradePlusOne->setOpacity(0);
    for (Sprite*& plusOne : rowPlusOnes) {
        plusOne = addFile(this, "+1.png", {});
        plusOne->setVisible(false);
    }
}

MenuItem* Build::makeSelectButton(Callback handler) {
    return MenuItem::fromFrames("up_gaizhuang01.png", "up_gaizhuang02.png", std::move(handler));
}

MenuItem* Build::makeOneKeyButton(Callback handler) {
    return makeButtonWithOffLook("yijiangaizhuang01.png", "yijiangaizhuang02.png", "yijiangaizhuang-gray.png",
                                 std::move(handler));
}

MenuItem* Build::makeUpgradeButton(Callback handler) {
    return makeButtonWithOffLook("gaizhuang_button01.png", "gaizhuang_button02.png", "gaizhuang_max.png",
                                 std::move(handler));
}
