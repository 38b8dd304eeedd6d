#pragma once

#include "GameScene.h"
#include "Player.h"
#include "TempDirectory.h"

#include <gmock/gmock.h>

inline constexpr char kClick[] = "Sound/MouseClick.ogg";

/// A player who has finished the tutorial, on one of the screens around the race.
class ScreenTest : public testing::Test {
protected:
    /// Where values lie in the record, counted in integers.
    enum RecordIndex { Coins = 1, Boats = 3, Gems = 19, Statistics = 20, Levels = 50, Stocks = 80 };

    ScreenTest() { GameScene::teacheIsOver = 1; }

    void TearDown() override { expectNothingMissing(); }

    /// Whatever the player has been shown or has heard, no frame, file, animation, glyph or sound may have
    /// been missing.
    static void expectNothingMissing();

    /// Starts the game on `screen`, by default on a surface of the design size. What the last start missed
    /// is checked first.
    void start(const std::string& screen, std::optional<engine::Size> surface = {});

    /// As `start`, and waits until everything has slid and faded in.
    void open(const std::string& screen, std::optional<engine::Size> surface = {});

    /// The box of the first node that shows this picture or text.
    engine::Rect boxOf(const std::string& content) const { return player->all(content).at(0).box; }

    /// `count` integers of the saved record; none when nothing has been saved.
    std::vector<int> saved(int first, int count = 1) const;

    /// The lowest and highest y, in design units, at which the picture of the screen changes through
    /// `change`.
    std::pair<float, float> rowsChangedBy(const std::function<void()>& change);

    TempDirectory directory;
    std::optional<Player> player;
};
