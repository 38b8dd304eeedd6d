#pragma once

#include "GameLayer.h"
#include "HeadlessHost.h"

#include <random>

/// Plays the bubble board as a good player would: by touches, without props, from what the screen shows.
/// It thinks one bubble ahead and banks shots off the walls. The same seeds give the same game.
class BubbleBot {
public:
    struct Style {
        unsigned seed = 1;
        float secondsPerShot = 2;
        float unsteadiness = 2; ///< The most that a shot strays from its aim, in degrees.
    };

    struct Result {
        GameLayer::Outcome outcome = GameLayer::Outcome::Open;
        int stars = 0;
        int score = 0;
        int shots = 0;

        /// A win without a star does not open the next level.
        bool isPassed() const { return outcome == GameLayer::Outcome::Won && stars > 0; }
    };

    explicit BubbleBot(HeadlessHost& host) : BubbleBot(host, Style()) {}
    BubbleBot(HeadlessHost& host, const Style& style) : m_host(host), m_style(style), m_chance(style.seed) {}

    /// Plays the running board until its dialog opens. The outcome stays open if there is no board, or if it
    /// neither takes shots nor ends, as when it is paused.
    Result playLevel();

    /// Waits for something to shoot at, fires once and lets the time of one shot pass. False when the level
    /// ended or stalled instead.
    bool shoot();

    /// Starts a host of its own on the level that `options` name, and plays it with their seed.
    static Result playAlone(Options options, Style style);

private:
    bool waitForTurn();
    float tremor();

    HeadlessHost& m_host;
    Style m_style;
    std::mt19937 m_chance; ///< Its own: drawing from the game's would change the game.
    int m_shots = 0;
};
