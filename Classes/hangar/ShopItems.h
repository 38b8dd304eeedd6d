#pragma once

// What the item shop sells, and on which board.

#include "Price.h"
#include "core/Geometry.h"

/// One of the stocks that the player takes into a race.
struct ShopItem {
    const char* name;    ///< Its name picture without ".png"; its two strip icons are named after it.
    const char* picture; ///< On its board.
    engine::Vec2 stripPosition;
};

inline constexpr int kStockCount = 10;

/// The random item turns out to be one of the first stocks.
inline constexpr int kOutcomeCount = 4;

inline constexpr ShopItem kShopItems[kStockCount] = {
    {"break_30%", "break_daoju.png", {35, 118}},    {"coin_20%", "coin_daoju.png", {90, 129}},
    {"time_20%", "time_daoju.png", {145, 135}},     {"bullet_20%", "bullet_daoju.png", {198, 142}},
    {"chongci", "chongci_daoju.png", {250, 142}},   {"jump-card", "jump-card_daoju.png", {302, 142}},
    {"combo+10", "combo+10_daoju.png", {360, 142}}, {"low_50%", "low_daoju.png", {410, 135}},
    {"score_10%", "score_daoju.png", {466, 126}},   {"combo+100%", "combo+100%_daoju.png", {518, 116}},
};

/// How many of an item the player holds.
int& stock(int item);

/// A place for a board on the screen. All points but the first three count from the board's lower left
/// corner.
struct BoardSlot {
    engine::Vec2 rest;
    engine::Vec2 offScreen;
    engine::Vec2 splash;
    engine::Vec2 price, count, name, currency, button;
};

inline constexpr int kSlotCount = 4;

inline constexpr BoardSlot kBoardSlots[kSlotCount] = {
    {{16, 638}, {-524, 638}, {240, 692}, {176, 89}, {104, 46}, {49, 57}, {149, 81}, {359, 60}},
    {{86, 498}, {626, 498}, {310, 552}, {174, 90}, {106, 46}, {49, 57}, {149, 80}, {360, 60}},
    {{16, 364}, {-524, 364}, {240, 418}, {176, 91}, {104, 48}, {49, 58}, {149, 84}, {359, 58}},
    {{86, 221}, {626, 221}, {310, 275}, {174, 89}, {106, 49}, {49, 57}, {149, 84}, {360, 60}},
};

struct ShopBoard {
    const BoardSlot& slot;
    int partner; ///< The board that takes over the slot after a purchase.
    int item;    ///< Unused on the random board.
    Price price;
    engine::Vec2 picture;
};

inline constexpr int kBoardCount = 7;
inline constexpr int kRandomBoard = 0;

/// The first board of each slot is on show when the shop opens.
inline constexpr ShopBoard kShopBoards[kBoardCount] = {
    {kBoardSlots[0], 0, 0, {300}, {219, 41}},
    {kBoardSlots[1], 4, 4, {300}, {217, 42}},
    {kBoardSlots[2], 5, 5, {1, Currency::Gems}, {214, 40}},
    {kBoardSlots[3], 6, 6, {500}, {217, 41}},
    {kBoardSlots[1], 1, 7, {400}, {217, 42}},
    {kBoardSlots[2], 2, 8, {1, Currency::Gems}, {214, 40}},
    {kBoardSlots[3], 3, 9, {600}, {217, 46}},
};
