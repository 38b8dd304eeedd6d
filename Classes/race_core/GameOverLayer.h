#pragma once

#include "ui/Label.h"
#include "ui/Menu.h"

/// The result board that ends every race.
class GameOverLayer : public engine::Layer {
public:
    static GameOverLayer* create() { return engine::make<GameOverLayer>(); }

    /// Shows the empty layer, draws two curtains over the race, and a moment later calls `onClosed`.
    void closeCurtains(engine::Callback onClosed);

    /// Builds the board, with the results of the present race.
    void initMoney();

private:
    /// A number that counts up from 0 to its total.
    struct Tally {
        engine::Label* label = nullptr;
        const int* total = nullptr; ///< A banner that is still running may add its reward.
        int stride = 0;
        int shown = 0;
    };

    Tally addTally(engine::Vec2 position, const int* total, int stride);

    /// Brings out the stars and the numbers.
    void call0();

    // A star has appeared: it twinkles; the third also starts the count, and the last the sweep of light.
    void callxing0(engine::Node* star);
    void callxing1(engine::Node* star);
    void callxing5(engine::Node* star);

    /// One frame of the count.
    void moneyShedule();

    void callbackreplay();
    void callbackBack();

    engine::Menu* menu = nullptr;
    Tally points;
    Tally comboFrames;
    Tally coins;
    bool stamped = false; ///< The record stamp shows.
};
