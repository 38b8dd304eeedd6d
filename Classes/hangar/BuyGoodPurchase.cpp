#include "BuyGood.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "Motions.h"
#include "Shop.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kLingerSeconds = 0.6f; ///< A board shows its flash before it leaves.

Action* depart(int board) {
    return sequence(delay(kLingerSeconds), moveTo(kSlideSeconds, kShopBoards[board].slot.offScreen));
}

} // namespace

Action* BuyGood::arrive(int board) {
    return sequence(moveTo(kSlideSeconds, kShopBoards[board].slot.rest), wobble(kSideways));
}

void BuyGood::buy(int board) {
    const ShopBoard& offer = kShopBoards[board];
    iTools::playClick();
    if (offer.price.currency == Currency::Coins)
        drawOutcome();
    // A stock that the record cannot hold one higher would lose the item at the next start, after the price
    // had been paid, so such an item is not sold.
    if (!hasRoomFor(board)) {
        logLine("the item of board %d is not sold, since the player holds as many as can be saved", board);
        return;
    }
    if (!pay(offer.price))
        return;

    flashSprites[board]->run(animation("shandianshan"));
    plusOneSprite->setPosition(offer.slot.rest + offer.slot.name);
    board == kRandomBoard ? sellRandomItem() : sellItem(board);
    Shop::saveToRMS_isBuy(0);
    refreshLabels();
}

void BuyGood::drawOutcome() {
    pendingOutcome = randomBelow(kOutcomeCount);
    // The box on its way shows the latest draw, so a game killed before it arrives must have saved that one,
    // whether or not this press buys anything.
    if (randomBoardState != RandomBoard::Fetching || Shop::owedStock == &stock(pendingOutcome))
        return;
    Shop::owedStock = &stock(pendingOutcome);
    Shop::saveToRMS_isBuy(0);
}

bool BuyGood::hasRoomFor(int board) {
    if (board != kRandomBoard)
        return Shop::hasRoom(stock(kShopBoards[board].item));
    // The random item turns out to be any of its outcomes, drawn anew by any press before it is revealed.
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        if (!Shop::hasRoom(stock(outcome)))
            return false;
    }
    return true;
}

void BuyGood::sellItem(int board) {
    const ShopBoard& offer = kShopBoards[board];
    ++stock(offer.item);
    launchPlusOne(plusOneSprite);
    if (offer.price.currency == Currency::Gems)
        buyButtons[board]->setEnabled(false);

    m_sentFor[board] = false;
    m_sentFor[offer.partner] = true;
    takeOutOfIdling(board);
    takeOutOfIdling(offer.partner);
    boardSprites[board]->run(depart(board));
    boardSprites[offer.partner]->run(sequence(delay(kLingerSeconds + kSlideSeconds), arrive(offer.partner),
                                              call(this, &BuyGood::callmubandong)));
}

void BuyGood::sellRandomItem() {
    if (randomBoardState == RandomBoard::Untouched) {
        reveal();
        return;
    }
    randomBoardState = RandomBoard::Fetching;
    Shop::owedStock = &stock(pendingOutcome);
    buyButtons[kRandomBoard]->setEnabled(false);
    takeOutOfIdling(kRandomBoard);
    boardSprites[kRandomBoard]->run(
        sequence(depart(kRandomBoard), arrive(kRandomBoard), call(this, &BuyGood::callmubandong)));
}

void BuyGood::takeOutOfIdling(int board) {
    swapBusy[board] = true;
    splashSprites[board]->stopAllActions();
    splashSprites[board]->setOpacity(0);
}

void BuyGood::callmubandong(Node* arrived) {
    const int board = arrived->tag();
    const ShopBoard& offer = kShopBoards[board];
    swapBusy[board] = idleBusy[board] = false;
    buyButtons[board]->setEnabled(true);
    if (board == kRandomBoard) {
        reveal();
        Shop::saveToRMS_isBuy(0);
        refreshLabels();
    } else if (!m_sentFor[offer.partner]) {
        // Swaps can overlap. Parking a partner that has been called back would leave the slot empty.
        boardSprites[offer.partner]->setPosition(offer.slot.offScreen);
    }
}

void BuyGood::reveal() {
    randomBoardState = RandomBoard::Revealed;
    ++stock(pendingOutcome);
    Shop::owedStock = nullptr;

    const ShopItem& item = kShopItems[pendingOutcome];
    randomNamePicture->setFrame(formatted("%s.png", item.name));
    randomItemPicture->setFrame(item.picture);
    randomOverlay->setVisible(true);
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome)
        countLabels[outcome]->setVisible(outcome == pendingOutcome);
    revealSprite->run(animation("suijidaoju"));
    launchPlusOne(plusOneSprite);
}

void BuyGood::refreshLabels() {
    for (int item = 0; item < kStockCount; ++item)
        countLabels[item]->setText(std::to_string(stock(item)));
    refreshWallet();
}

void BuyGood::onExit() {
    if (randomBoardState == RandomBoard::Fetching) {
        reveal();
        Shop::saveToRMS_isBuy(0);
    }
}
