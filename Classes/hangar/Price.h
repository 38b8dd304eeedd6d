#pragma once

enum class Currency { Coins, Gems };

struct Price {
    int amount;
    Currency currency = Currency::Coins;
};

/// Takes `price` from the player's wallet; false, with nothing taken, when it holds too little.
bool pay(Price price);
