#pragma once

#include "Endurance.h"
#include "Player.h"

/// True for the board and the race, false for the screens around them.
inline bool isPlayed(const std::string& screen) {
    return screen == "GameLayer" || screen == "MainScene";
}

/// Plays with random touches of two fingers, keys, tilt and switches to the background.
class Monkey {
public:
    enum class Mood {
        Absorbed, ///< Keeps to the game and leaves the pause button alone, so that it gets far.
        Restless, ///< Tries everything.
    };

    Monkey(Player& player, Dice& dice) : m_player(player), m_dice(dice) {}

    /// Ends early when another screen has come.
    void play(Mood mood, int frames);

    /// Is restless until another screen has come; false when none has within a quarter of an hour.
    [[nodiscard]] bool leaveScreen();

    /// How many it has let pass, not counting those in the background.
    long frames() const { return m_frames; }

private:
    void act();
    void run(int frames);

    void pressButton();
    void tapAnywhere();
    void drag();
    void swipeUp();
    void useSecondFinger();
    void tilt();
    void pressBack();
    void pressMenu();
    void switchAway();
    void idle();

    void tap(engine::Vec2 point);
    engine::Vec2 anyPoint();

    /// The middle of a button that shows, whether it is enabled or not; any point when there is none.
    engine::Vec2 anyButton();

    Player& m_player;
    Dice& m_dice;
    Mood m_mood = Mood::Restless;
    long m_frames = 0;
};
