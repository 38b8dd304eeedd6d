#pragma once

#include "Player.h"

/// A player that tells its owner of every frame, whoever runs it.
class TimedPlayer : public Player {
public:
    TimedPlayer(const Start& start, const std::string& dataDirectory)
        : Player({.start = start, .dataDirectory = dataDirectory}) {}

    std::function<void()> afterFrame;

private:
    void runFrame() override {
        Player::runFrame();
        if (afterFrame)
            afterFrame();
    }
};
