#pragma once

#include "GameLayer.h"
#include "LogCapture.h"
#include "Player.h"
#include "TempDirectory.h"

#include <gmock/gmock.h>

/// A decoded level from its rows, the top one first and row 0 last. A digit is that animal in its shell; p,
/// b, s, w and f are a poison ball, bomb, swirl, cobweb and frozen ball, in a shell as capitals; a dot is a
/// free cell. The launcher draws from the top row's animals alone, so a test knows what it fires.
std::string levelText(const std::vector<std::string>& rows);

/// Plays a hand-made level by touches. Column 3 of the odd rows lies straight above the launcher.
class BoardFixture : public testing::Test {
protected:
    /// Shows the level, whose opening has yet to run.
    void open(const std::vector<std::string>& rows, int story = 1, int level = 1);

    /// Shows the level and waits until it takes shots.
    void start(const std::vector<std::string>& rows, int story = 1, int level = 1);

    static const GameLayer& game() { return *GameLayer::running(); }
    static const std::vector<int>& flags(Cell cell) { return game().board()[cell].flags; }

    /// The board in the form that `levelText` takes, with i for ice and c for cracked ice.
    static std::vector<std::string> picture();

    /// Releases on a point, or on a cell's centre, and waits until the shot has ended and its drop begun.
    void shoot(engine::Vec2 point);
    void shootAt(Cell cell) { shoot(game().calcCircleCenter(cell)); }

    /// Design units a second, over the next half second.
    float measureSpeed();

    [[nodiscard]] bool endsAs(GameLayer::Outcome outcome, float seconds = 10);

    LogCapture log;
    TempDirectory data;
    std::optional<Player> player;
};
