#include "BuyGood.h"

#include "Engine.h"
#include "Motions.h"

using namespace engine;

namespace {
constexpr int kBuyMenuZ = 10;
constexpr float kBarSeconds = 0.4f;
} // namespace

bool BuyGood::init() {
    addFile(this, "ui_bg.png", kScreenCenter);
    leftRipple = addFile(this, "shuibo.png", {100, 449});
    rightRipple = addFile(this, "shuibo.png", {370, 449});
    leftRipple->setScale(0);
    rightRipple->setScale(0);
    appearLate(addFile(this, "black02_bg.png", kScreenCenter), 0.8f, 1.0f);
    addBars(kBarSeconds);
    addSign("shop_top.png");
    addWallet();

    for (int board = 0; board < kBoardCount; ++board)
        addBoard(board);
    revealSprite = addFrame(boardSprites[kRandomBoard], kBlankFrame, {199, 57});
    plusOneSprite = addFile(this, "+1.png", {124, 640});
    plusOneSprite->setOpacity(0);
    addItemStrip();
    addNextButton({kScreenCenter.x, 56}, {this, &BuyGood::callbackPlayer});
    schedule(&BuyGood::step);

    awaitPlayer(buyButtons);
    if (m_guide)
        run(sequence(delay(kBarSeconds), call(this, &BuyGood::callbackBuy0)));
    return true;
}

void BuyGood::addBoard(int board) {
    const BoardSlot& slot = kShopBoards[board].slot;
    Sprite* plank = boardSprites[board] = addFrame(this, "board_buy.png", slot.offScreen);
    plank->setAnchor({0, 0});
    plank->setTag(board);
    addBoardContents(board);

    splashSprites[board] = addFrame(this, "ui-banz-shuihua01.png", slot.splash);
    splashSprites[board]->setOpacity(0);
    idleBusy[board] = true;

    if (board < kSlotCount) {
        const bool last = board == kSlotCount - 1;
        plank->run(sequence(delay(0.6f), arrive(board), last ? call(this, &BuyGood::callyidong) : nullptr));
    }
}

void BuyGood::addBoardContents(int board) {
    const ShopBoard& offer = kShopBoards[board];
    const BoardSlot& slot = offer.slot;
    Sprite* plank = boardSprites[board];

    if (board == kRandomBoard) {
        randomOverlay = addFrame(plank, "suiji_borad.png", {214, 42});
        randomOverlay->setVisible(false);
        randomItemPicture = addFrame(plank, "suiji_daoju.png", offer.picture);
        for (int outcome = 0; outcome < kOutcomeCount; ++outcome)
            addCountLabel(board, outcome, 0);
        randomNamePicture = addFrame(plank, "suiji.png", slot.name);
    } else {
        const ShopItem& item = kShopItems[offer.item];
        addFrame(plank, item.picture, offer.picture);
        addCountLabel(board, offer.item, stock(offer.item));
        addFrame(plank, formatted("%s.png", item.name), slot.name);
    }
    addPrice(plank, offer.price.amount, slot.price);
    flashSprites[board] = addFrame(plank, kBlankFrame, slot.name);
    addFrame(plank, offer.price.currency == Currency::Gems ? "zuanshi_small.png" : "jinbi_small.png",
             slot.currency);
    buyButtons[board] =
        plank->addChild(Menu::create(), kBuyMenuZ)
            ->addChildAt(makeBuyButton({this, &BuyGood::callbackBuyCar}), slot.button, 0, board);
}

void BuyGood::addCountLabel(int board, int item, int count) {
    countLabels[item] = boardSprites[board]->addChildAt(
        BitmapLabel::create(std::to_string(count), "daoju_num.fnt"), kShopBoards[board].slot.count);
}

void BuyGood::addItemStrip() {
    slideIn(addFrame(this, "daoju_small_board.png", {kScreenCenter.x, 130}), kBarSeconds);
    for (int item = 0; item < kStockCount; ++item) {
        const ShopItem& shown = kShopItems[item];
        stripIconsGray[item] =
            addFrame(this, formatted("%s_small_gray.png", shown.name), shown.stripPosition);
        stripIcons[item] = addFrame(this, formatted("%s_small.png", shown.name), shown.stripPosition);
        slideIn(stripIconsGray[item], kBarSeconds);
        slideIn(stripIcons[item], kBarSeconds);
    }
}

MenuItem* BuyGood::makeBuyButton(Callback handler) {
    return MenuItem::fromFrames("buy_button01.png", "buy_button02.png", std::move(handler));
}
