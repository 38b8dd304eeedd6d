/*
 * Builds the item shop with its boards outside the screen, then sends in those that have a slot to
 * fill. The others wait as partners, to be called in when the board in their slot is sold.
 * idleBusy holds every board still until the last arrival calls callyidong, although step is
 * scheduled from the start.
 */
#include "BuyGood.h"

#include "Engine.h"
#include "Motions.h"

using namespace engine;

namespace {
constexpr int kBuyMenuZ = 10;
constexpr float kBarSeconds = 0.4f;
constexpr ShopItem kRandomItem{"suiji", "suiji_daoju.png", {}}; ///< Until its first reveal.
} // namespace

bool BuyGood::init() {
    addFile(this, "ui_bg.png", kScreenCenter);
    leftRipple = addFile(this, "shuibo.png", {100, 449});
    rightRipple = addFile(this, "shuibo.png", {370, 449});
    // At scale 0 the ripples can't be seen; callyidong starts them once the boards are in.
    leftRipple->setScale(0);
    rightRipple->setScale(0);
    appearLate(addFile(this, "black02_bg.png", kScreenCenter), 0.8f, 1.0f);
    addBars(kBarSeconds);
    addSign("shop_top.png");
    addWallet();

    for (int board = 0; board < kBoardCount; ++board)
        addBoard(board);
    // A child of the random item's board, so it can only be made after the loop and travels with
    // that board.
    revealSprite = addFrame(boardSprites[kRandomBoard], kBlankFrame, {199, 57});
    plusOneSprite = addFile(this, "+1.png", {124, 640});
    plusOneSprite->setOpacity(0);
    addItemStrip();
    addNextAndBackButtons({kScreenCenter.x, 56}, {this, &BuyGood::callbackPlayer});
    schedule(&BuyGood::step);

    awaitPlayer(buyButtons);
    // Asked after awaitPlayer, and delayed by the time the bars take to slide in.
    if (m_guide)
        run(sequence(delay(kBarSeconds), call(this, &BuyGood::callbackBuy0)));
    return true;
}

void BuyGood::addBoard(int board) {
    const BoardSlot& slot = kShopBoards[board].slot;
    Sprite* plank = boardSprites[board] = addFrame(this, "board_buy.png", slot.offScreen);
    // Makes a slot's rest position the board's lower left corner. buy relies on this when it adds
    // slot.rest and slot.name to find the name's place on the screen.
    plank->setAnchor({0, 0});
    // The callbacks of bobs and swaps receive only the node, and read the board's number back from
    // this tag.
    plank->setTag(board);
    plank->drawBetweenPixels();
    addBoardContents(board);

    // A child of the screen and not of the board, so the splash stays level while the board bobs.
    splashSprites[board] = addFrame(this, "ui-banz-shuihua01.png", slot.splash);
    splashSprites[board]->setOpacity(0);
    idleBusy[board] = true;

    if (board < kSlotCount) {
        const bool last = board == kSlotCount - 1;
        // All slots share the same delay and slide time, so the last one's call comes when the
        // others have arrived too.
        plank->run(sequence(delay(0.6f), arrive(board), last ? call(this, &BuyGood::callyidong) : nullptr));
    }
}

void BuyGood::addBoardContents(int board) {
    const ShopBoard& offer = kShopBoards[board];
    const BoardSlot& slot = offer.slot;
    Sprite* plank = boardSprites[board];
    // The random board has no fixed item, so its offer.item is not read.
    const ShopItem& item = board == kRandomBoard ? kRandomItem : kShopItems[offer.item];

    if (board == kRandomBoard) {
        randomOverlay = addFrame(plank, "suiji_borad.png", {214, 42});
        randomOverlay->setVisible(false);
    }
    Sprite* itemPicture = addFrame(plank, item.picture, offer.picture);
    addPrice(plank, offer.price.amount, slot.price);
    addCountLabels(board);
    Sprite* namePicture = addFrame(plank, formatted("%s.png", item.name), slot.name);
    if (board == kRandomBoard) {
        randomItemPicture = itemPicture;
        randomNamePicture = namePicture;
    }
    flashSprites[board] = addFrame(plank, kBlankFrame, slot.name);
    addFrame(plank, offer.price.currency == Currency::Gems ? "zuanshi_small.png" : "jinbi_small.png",
             slot.currency);
    // Each button gets a menu of its own inside the board, so it moves with the board and can be
    // pressed wherever the board rests. The tag is the number that callbackBuyCar passes to buy.
    buyButtons[board] =
        plank->addChild(Menu::create(), kBuyMenuZ)
            ->addChildAt(makeBuyButton({this, &BuyGood::callbackBuyCar}), slot.button, 0, board);
}

void BuyGood::addCountLabels(int board) {
    const ShopBoard& offer = kShopBoards[board];
    const auto add = [&](int item, int count) {
        countLabels[item] = boardSprites[board]->addChildAt(
            BitmapLabel::create(std::to_string(count), "daoju_num.fnt"), offer.slot.count);
    };
    // The random board carries one label for each outcome, all in the same spot. Their zeros look
    // like one number until reveal leaves only the drawn outcome's label visible. refreshLabels
    // writes to the label of every stock, so the boards together must provide them all.
    if (board == kRandomBoard) {
        for (int outcome = 0; outcome < kOutcomeCount; ++outcome)
            add(outcome, 0);
    } else {
        add(offer.item, stock(offer.item));
    }
}

void BuyGood::addItemStrip() {
    addFrame(this, "daoju_small_board.png", {kScreenCenter.x, -360})
        ->run(moveTo(kBarSeconds, {kScreenCenter.x, 130}));

    // Gray and coloured icons share names and positions and differ only in the file ending. They
    // lie on top of each other, and step shows one of the two.
    const auto addIcons = [this](std::span<Sprite*> icons, const char* ending) {
        for (int item = 0; item < kStockCount; ++item) {
            const ShopItem& shown = kShopItems[item];
            icons[item] = addFrame(this, std::string(shown.name) + ending, shown.stripPosition);
            slideIn(icons[item], kBarSeconds);
        }
    };
    addIcons(stripIconsGray, "_small_gray.png");
    addIcons(stripIcons, "_small.png");
}

MenuItem* BuyGood::makeBuyButton(Callback handler) {
    return MenuItem::fromFrames("buy_button01.png", "buy_button02.png", std::move(handler));
}
