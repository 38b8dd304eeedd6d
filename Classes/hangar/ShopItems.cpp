/*
 * Maps a stock's index, from 0 to 9, to its counter in GameScene, by reference, so that callers
 * can change it.
 */
#include "ShopItems.h"

#include "GameScene.h"

int& stock(int item) {
    static constexpr int* kStocks[kStockCount] = {
        &GameScene::daoju0Count, &GameScene::daoju1Connt, &GameScene::daoju2Count, &GameScene::daoju3Count,
        &GameScene::daoju4Count, &GameScene::daoju5Count, &GameScene::daoju6Count, &GameScene::daoju7Count,
        &GameScene::daoju8Count, &GameScene::daoju9Count,
    };
    return *kStocks[item];
}
