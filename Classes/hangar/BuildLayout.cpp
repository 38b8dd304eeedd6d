/*
 * Builds the upgrade screen and leaves it in its opening state. init copies the chosen boat's
 * number, then puts up the water, the boat, both left-hand views, the stat board and the buttons,
 * and the steps store the sprites that are switched or moved later. The list and the details are
 * both built up front, and showDetails(false) opens the screen on the list. The stat board's
 * fade-in also carries the call that starts the tutorial.
 */
#include "Build.h"

#include "Engine.h"
#include "HeroType.h"
#include "Motions.h"

using namespace engine;

namespace {

constexpr Vec2 kBoatPosition(365, 600);
constexpr Vec2 kAttributePosition(116, 625);
// These follow the pip frames of addListView, which step down by 148, but the last two sit one
// unit lower: the frame of row 2 is at 610 - 2 * 148 = 314, its pips at 313. Move both together.
constexpr float kRowPipYs[Build::kAttributeCount] = {610, 462, 313, 165};
constexpr float kStatBarYs[kStatBarCount] = {103, 73, 42, 13};

// The screen fades in in two waves.

void appearFirst(Node* node, Action* then = nullptr) {
    appearLate(node, 0.8f, 0.5f, then);
}

void appearSecond(Node* node) {
    appearLate(node, 1.0f, 0.5f);
}

// The third picture is what a disabled button shows, so setEnabled(false) is enough to change its
// look.
MenuItem* makeButtonWithOffLook(const char* normal, const char* pressed, const char* disabled,
                                Callback handler) {
    return MenuItem::create(Sprite::fromFrame(normal), Sprite::fromFrame(pressed),
                            Sprite::fromFrame(disabled), std::move(handler));
}

} // namespace

bool Build::init() {
    // Must come first: the boat's pictures, the lock, the name and level() all use this copy.
    heroType = HeroType::heroType;
    addWater();
    addBars(0.5f);
    addSign("gaizhuang_top.png", 1);
    addBoat();
    addWallet();
    appearSecond(addFrame(this, "blackbottom_l.png", {115, 458}));
    addListView();
    // The call is attached whether or not a tutorial runs, since callbackBuy0 tests m_guide itself
    // when the fade-in is over.
    appearFirst(addFrame(this, "shujutiao_diban.png", {385, 227}), call(this, &Build::callbackBuy0));
    addNameBoard();
    addDetailView();
    addStatBars();
    addButtons();
    Sprite* lockSprite = addFrame(this, kBlankFrame, kBoatPosition);
    lockSprite->setVisible(!isBoatOwned(heroType));
    addPlusOnes();

    showDetails(false);
    for (MenuItem* button : selectButtons)
        appearFirst(button);
    // Only pips that are visible by now, which stand for levels already bought, join the second
    // wave.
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

// The frame added first is the parent of wake, body, glow and flames, so one move or one
// setVisible acts on the whole boat. The children's positions are relative to it.
void Build::addBoat() {
    Sprite* boatSprite = addFrame(this, formatted("saitingx%d.png", heroType), kBoatPosition);
    addAnimated(boatSprite, "shuihuaB_01.png", "chuandi", {44, -78});
    // Measured from the top edge, so the bow wave fits boats of different length: a frame 200 high
    // puts it at y = 134.
    addAnimated(boatSprite, "shuihuaA_01.png", "liangbian", {47, boatSprite->size().height - 66});
    addAnimated(boatSprite, "shuihuaC_01.png", "weibu", {44, -15});
    Sprite* boostTrail = addAnimated(boatSprite, "jiasu-eff02_01.png", "jiasu1", {46, -55});
    addFrame(boatSprite, formatted("saiting%d.png", heroType), boatBodyPosition(boatSprite));
    Sprite* boostGlow = addAnimated(boatSprite, "jiasu-eff_01.png", "jiasu0", {49, 57});
    Sprite* leftFlame = addAnimated(boatSprite, "penhuo_01.png", "penhuo", {11, 7});
    Sprite* rightFlame = addAnimated(boatSprite, "penhuo_01.png", "penhuo", {76, 7});
    rightFlame->setFlipX(true);
    boostSprites = {boostTrail, boostGlow, leftFlame, rightFlame};
    // showBoost dereferences each entry of boostSprites, so the array has to be filled before this
    // call.
    showBoost(false);

    boatSprite->setVisible(false);
    boatSprite->run(sequence(delay(1.2f), show()));
    // One round takes 3.0 + 0.2 + 2.0 + 0.2 = 5.4 seconds, and the boost shows for the last 2.4 of
    // them. The two moves cancel out, 30 up and 30 down, so the boat doesn't drift however long
    // the screen stays open.
    boatSprite->run(forever(sequence(delay(3.0f), call(this, &Build::calljiasu0), moveBy(0.2f, {0, 30}),
                                     delay(2.0f), moveBy(0.2f, {0, -30}), call(this, &Build::calljiasu1))));
}

void Build::showBoost(bool shown) {
    for (Sprite* sprite : boostSprites)
        sprite->setVisible(shown);
}

void Build::addListView() {
    m_listView = addChild(make<Node>());
    // Planks, icons and pip frames step down by 150, 152 and 148, so their offsets within a row
    // differ slightly from row to row. Row 3 has its plank at 235, its icon at 239 and its frame
    // at 166.
    for (int row = 0; row < kAttributeCount; ++row)
        appearFirst(addFrame(m_listView, "wood_l.png", {120, 685 - kRowPitch * row}));
    for (int row = 0; row < kAttributeCount; ++row)
        appearFirst(addFrame(m_listView, formatted("tubiao%d.png", row), {72, 695 - 152 * row}));
    for (int row = 0; row < kAttributeCount; ++row) {
        appearFirst(addFrame(m_listView, "xiaogezi_5.png", {120, 610 - 148 * row}));
        rowPips[row] = addPips(m_listView, {40, kRowPipYs[row]});
    }
}

void Build::addDetailView() {
    // These nodes hang from the screen itself, not from a shared parent like m_listView, so the
    // details can't be hidden by switching a single node.
    detailBoard = addFrame(this, "xingneng_board.png", {118, 499});
    priceCoinIcon = addFrame(this, "jinbi_shadow.png", {58, 291});
    upgradeEffect = addFrame(this, kBlankFrame, {114, 622});
    detailPips = addPips(this, {38, 380});
    descriptionLabel = addChildAt(TextLabel::create("", "Arial", 20, {185, 130}, Align::Left), {125, 482});
    attributePicture = addFrame(this, kBlankFrame, kAttributePosition);
    attributeFrame = addFrame(this, "toumingkuang.png", kAttributePosition);
    priceLabel = addPrice(this, 0, {92, 300});
}

// Lays the pips out from left to right, 40 apart, so index 0 is the leftmost: a first x of 40
// gives 40, 80, 120, 160 and 200. Both views use it, which keeps a level at the same index in
// rowPips and detailPips.
Build::Pips Build::addPips(Node* view, Vec2 first) {
    Pips pips;
    for (int pip = 0; pip < kTopLevel; ++pip)
        pips[pip] = addFrame(view, "xiaogezi_green.png", first + Vec2(40 * pip, 0));
    return pips;
}

void Build::addNameBoard() {
    appearSecond(addFrame(this, "nameboard.png", {316, 338}));
    appearLate(addAnimated(this, "nameboard.png", "mingzi", {316, 338}), 1.2f, 0.5f);
}

void Build::addStatBars() {
    Sprite* barBoard = addFrame(this, "shujutiao_di.png", {381, 228});
    appearSecond(barBoard);
    for (int bar = 0; bar < kStatBarCount; ++bar) {
        statBars[bar] = addFrame(barBoard, "gerer (1).png", {76, kStatBarYs[bar]});
        // With the anchor on the left edge, x = 76 is where the bar begins, and that end stays in
        // place when the bar gets shorter or longer.
        statBars[bar]->setAnchor({0, 0.5f});
        appearFirst(statBars[bar]);
    }
    appearSecond(addChildAt(TextLabel::create(formatted(" 汽车%d ", heroType), "Arial", 25), {314, 342}));
}

void Build::addButtons() {
    addNextAndBackButtons({274, 56}, {this, &Build::callbackPlayer});
    upgradeButton = mainMenu->addChildAt(makeUpgradeButton({this, &Build::buyZhuangbei}), {115, 196});

    for (int row = 0; row < kAttributeCount; ++row) {
        // The row goes along as the button's tag, which lets four buttons share one handler. The
        // buttons belong to mainMenu and not to m_listView, so hiding the list view alone would
        // leave them on screen.
        selectButtons[row] = mainMenu->addChildAt(makeSelectButton({this, &Build::callbackBuyCar}),
                                                  {168, 695 - kRowPitch * row}, 0, row);
    }

    oneKeyButton = mainMenu->addChildAt(makeOneKeyButton({this, &Build::callbackShop}), {475, 350});
    // With all attributes at the top there is nothing left to buy, and the button opens in its
    // gray look.
    oneKeyButton->setEnabled(!isFullyUpgraded());
    appearSecond(oneKeyButton);
}

void Build::addPlusOnes() {
    upgradePlusOne = addFile(this, "+1.png", {124, 640});
    upgradePlusOne->setOpacity(0);
    // The loop variable is a reference to the pointer, so the new sprite lands in rowPlusOnes and
    // not in a copy.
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
