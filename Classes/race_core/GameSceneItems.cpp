/*
 * Uses up the items held for a race and turns them into flags and boat values. The first four
 * kinds share one random draw, so at most one of them is used, while each of the other five is
 * used whenever it is in stock. Used items appear as pop-ups, which beginRace removes, or as small
 * icons on the HUD.
 */
#include "GameScene.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kBreakDamageShare = 0.7f;
// The result is rounded to the nearest whole number: an attack of 13 becomes 15.6 and so 16.
constexpr float kBulletAttackShare = 1.2f;
constexpr int kComboHeadStart = 10;

/// Where the pop-ups stand, by how many there are.
constexpr int kPopupX[3][3] = {{270}, {220, 310}, {180, 270, 360}};

/// Takes one from `stock`; false when it is empty.
bool takeFrom(int& stock) {
    if (stock < 1)
        return false;
    --stock;
    return true;
}

/// Uses an item that has a small icon on the HUD, which is gray without it.
bool takeAndShow(int& stock, const std::string& icon, Vec2 position) {
    const bool taken = takeFrom(stock);
    GameScene::uiLayer->addChildAt(Sprite::fromFrame(icon + (taken ? ".png" : "_gray.png")), position,
                                   RaceHud::kOverlayZ);
    return taken;
}

} // namespace

void GameScene::usePreRunItems() {
    useRandomItem();
    if (takeFrom(daoju5Count)) {
        isJumpCard = true;
        addItemPopup("jump-card.png");
    }
    if (takeFrom(daoju6Count)) {
        mingci = kComboHeadStart;
        addItemPopup("combo+10.png");
    }
    isLow50 = takeAndShow(daoju7Count, "low_50%_small", {312, 80});
    isScore10 = takeAndShow(daoju8Count, "score_10%_small", {346, 90});
    isComboDouble = takeAndShow(daoju9Count, "combo+10_small", {380, 100});

    // Two pop-ups use the second row, x 220 and 310. There are at most three: one from the draw,
    // the jump card and the combo. With none the loop does not run, so the table is not read with
    // an index below zero.
    for (size_t slot = 0; slot < itemPopups.size(); ++slot)
        itemPopups[slot]->setPosition({kPopupX[itemPopups.size() - 1][slot], 400});
}

void GameScene::useRandomItem() {
    const struct {
        // A reference, so that takeFrom lowers the scene's own counter and not a copy.
        int& stock;
        const char* picture;
        std::function<void()> apply;
    } items[] = {
        {daoju0Count, "break_30%.png",
         [this] {
             isBreak30 = true;
             bird0->damageShare = kBreakDamageShare;
         }},
        {daoju1Connt, "coin_20%.png", [] { isDouble = 1; }},
        {daoju2Count, "time_20%.png", [this] { isTime20 = true; }},
        {daoju3Count, "bullet_20%.png",
         [] { bird0->attack = static_cast<int>(std::lround(bird0->attack * kBulletAttackShare)); }},
    };

    const int count = std::ssize(items);
    // Starts at a random kind and wraps around, so with first at 3 the order is 3, 0, 1, 2. Each
    // kind is tried once, and a draw fails only if all four are out of stock.
    const int first = randomBelow(count);
    for (int tried = 0; tried < count; ++tried) {
        if (const auto& item = items[(first + tried) % count]; takeFrom(item.stock)) {
            item.apply();
            addItemPopup(item.picture);
            return;
        }
    }
}

void GameScene::addItemPopup(const std::string& frame) {
    Sprite* popup = uiLayer->addChild(Sprite::fromFrame("daojutishikuang.png"), RaceHud::kOverlayZ);
    popup->addChildAt(Sprite::fromFrame(frame), {40, 40}, RaceHud::kOverlayZ);
    // The position is left to usePreRunItems, since it depends on the final number of pop-ups.
    itemPopups.push_back(popup);
}
