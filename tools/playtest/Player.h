#pragma once

#include "HeadlessHost.h"

#include <functional>

/// The headless host with a player's eyes and fingers.
class Player : public HeadlessHost {
public:
    /// Applies `options`, with seed 1 unless they name one. They must name a data directory.
    explicit Player(const Options& options);

    /// The visible nodes that show this picture or text, in drawing order.
    std::vector<ShownNode> all(const std::string& content) const;

    /// True when one of them is not fully transparent and at least partly on the screen.
    bool sees(const std::string& content) const;

    /// Taps the middle of the topmost that `sees` would find; throws when there is none.
    void tapOn(const std::string& content);

    /// Down, a move in each of `frames` frames, up, a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);

    void wait(float seconds);

    /// Runs frame by frame; false when `condition` has not come true within `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Waits until the scene of this name runs and its transition is over.
    [[nodiscard]] bool waitForScene(const std::string& name, float seconds = 30);

private:
    std::optional<ShownNode> topmost(const std::string& content) const;
};
