/*
 * Takes a price from the coin or gem balance in GameScene; an exact balance suffices.
 */
#include "Price.h"

#include "GameScene.h"

bool pay(Price price) {
    int& wallet = price.currency == Currency::Gems ? GameScene::baoshi : GameScene::moneys;
    if (wallet < price.amount)
        return false;
    wallet -= price.amount;
    return true;
}
