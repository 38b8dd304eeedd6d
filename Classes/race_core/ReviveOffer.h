#pragma once

#include "ui/Menu.h"

/// The dialog that offers a wrecked player to go on, for ten seconds. It covers the screen, and holds every
/// touch until it is removed.
class ReviveOffer : public engine::Layer {
public:
    struct Price {
        int amount;
        int& wallet;
        const char* icon;
    };

    /// What the revive after `revivesBought` earlier ones costs.
    static Price priceAfter(int revivesBought);

    ReviveOffer(const Price& price, engine::Callback onBuy, engine::Callback onDecline,
                engine::Callback onTimeOut);

    /// Stops the clock and the buttons and lifts the dimming; the pictures stay.
    void withdraw();

private:
    void addAmount(int amount, const char* icon, engine::Vec2 iconPosition, engine::Vec2 labelPosition);

    engine::Node* reviveDim;
    engine::Node* reviveTimer;
    engine::Menu* reviveMenu;
};
