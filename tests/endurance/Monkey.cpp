/*
 * Turns dice rolls into input for a Player. play() repeats act(), which picks one weighted habit,
 * carries it out and then lets a few frames pass. Frames in the foreground go through run(), whose
 * running total m_frames is what play() measures its length by. The mood set by play() decides
 * both the weights and which buttons anyButton() offers.
 */
#include "Monkey.h"

#include "scene/Director.h"
#include "ui/MenuItem.h"

using namespace engine;

namespace {

// 54,000 frames, which is a quarter of an hour at sixty frames a second.
constexpr int kPatienceFrames = 15 * 60 * 60;
constexpr int kFramesBetweenPictures = 300;
constexpr int kSecondFinger = 1;

bool isPauseButton(const MenuItem& button) {
    return std::ranges::any_of(button.children(), [](const Node* picture) {
        const auto look = picture->appearance();
        return look && look->content.starts_with("pause");
    });
}

} // namespace

void Monkey::play(Mood mood, int frames) {
    m_mood = mood;
    const std::string screen = m_player.sceneName();
    // The limit is checked between actions only, so a long action can overshoot it, and with 0
    // frames nothing is done at all.
    for (const long end = m_frames + frames; m_frames < end && m_player.sceneName() == screen;)
        act();
}

bool Monkey::leaveScreen() {
    const std::string screen = m_player.sceneName();
    play(Mood::Restless, kPatienceFrames);
    return m_player.sceneName() != screen;
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*action)();
        int weights[2]; ///< By mood.
    };
    // Each column has to add up to kTotalWeight. With a smaller sum some draws would choose
    // nothing, and with a larger one the last habits would come up too seldom.
    static constexpr Habit kHabits[] = {
        {&Monkey::pressButton, {15, 30}},    {&Monkey::tapAnywhere, {25, 15}}, {&Monkey::drag, {15, 12}},
        {&Monkey::swipeUp, {10, 6}},         {&Monkey::tilt, {20, 10}},        {&Monkey::idle, {10, 8}},
        {&Monkey::useSecondFinger, {4, 10}}, {&Monkey::pressBack, {0, 4}},     {&Monkey::pressMenu, {0, 2}},
        {&Monkey::switchAway, {1, 3}},
    };
    constexpr int kTotalWeight = 100;

    int draw = m_dice.below(kTotalWeight);
    for (const Habit& habit : kHabits) {
        // The habit whose weight takes the draw below zero wins. Absorbed with a draw of 41: 41 -
        // 15 = 26, 26 - 25 = 1, 1 - 15 = -14, so it drags.
        if ((draw -= habit.weights[static_cast<int>(m_mood)]) < 0) {
            (this->*habit.action)();
            break;
        }
    }
    // Often the next input arrives in the very same frame.
    run(m_dice.oneIn(3) ? 0 : m_dice.below(12));
}

void Monkey::run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_player.run();
        // The count goes on from call to call, so many short runs still lead to a picture every
        // 300 frames.
        if (++m_frames % kFramesBetweenPictures == 0 && !m_player.picture())
            throw std::runtime_error("nothing can be drawn");
    }
    m_player.takeSounds();
    m_player.takeHostCalls();
}

void Monkey::pressButton() {
    const Vec2 button = anyButton();
    do
        tap(button);
    while (m_dice.oneIn(4));
}

void Monkey::tapAnywhere() {
    tap(anyPoint());
}

void Monkey::drag() {
    const Vec2 from = m_dice.oneIn(4) ? anyButton() : anyPoint();
    const Vec2 to = anyPoint();
    const int steps = m_dice.between(1, 10);
    m_player.down(from);
    for (int step = 1; step <= steps; ++step) {
        run(1);
        // The last step has the fraction 1, so the finger arrives at `to` before it is lifted
        // there. The cast keeps the division from rounding down to 0.
        m_player.move(mix(from, to, static_cast<float>(step) / steps));
    }
    m_player.up(to);
}

void Monkey::swipeUp() {
    const Vec2 from{m_dice.between(100, 440), m_dice.between(250, 500)};
    const Vec2 to = from + Vec2(0, 250);
    m_player.down(from);
    run(1);
    m_player.move(to);
    run(1);
    m_player.up(to);
}

/// One event at a time, so that this finger rests on the screen while anything else happens.
void Monkey::useSecondFinger() {
    InputDispatcher& input = Director::shared().input();
    const Vec2 point = m_dice.oneIn(2) ? anyButton() : anyPoint();
    // Of six draws, two begin a touch, one moves it, one cancels it and two end it. Nothing pairs
    // them up, so an end may come without a beginning.
    switch (m_dice.below(6)) {
    case 0:
    case 1: return input.touchBegan(kSecondFinger, point);
    case 2: return input.touchMoved(kSecondFinger, point);
    case 3: return input.touchCancelled(kSecondFinger);
    default: return input.touchEnded(kSecondFinger, point);
    }
}

void Monkey::tilt() {
    m_player.tilt(m_dice.oneIn(3) ? 0 : m_dice.between(-150, 150) / 100.0f);
}

void Monkey::pressBack() {
    m_player.back();
}

void Monkey::pressMenu() {
    m_player.menu();
}

void Monkey::switchAway() {
    const Vec2 point = anyButton();
    m_player.down(point);
    m_player.background();
    // Goes straight to the player, past run(), so these frames are not counted. The finger is
    // lifted while the game is still in the background.
    m_player.run(m_dice.below(3));
    m_player.up(point);
    m_player.foreground();
}

void Monkey::idle() {
    run(m_dice.below(60));
}

void Monkey::tap(Vec2 point) {
    m_player.down(point);
    run(m_dice.below(3));
    m_player.up(point);
}

/// Also in the bars beside the design area.
Vec2 Monkey::anyPoint() {
    return {m_dice.between(-30, 570), m_dice.between(-30, 990)};
}

Vec2 Monkey::anyButton() {
    const Rect screen = Director::shared().viewport().visibleRect();
    std::vector<Vec2> places;
    Director::shared().runningScene()->forEachVisible([&](const Node& node) {
        const auto* button = dynamic_cast<const MenuItem*>(&node);
        if (button && screen.contains(button->worldBox().center()) &&
            !(m_mood == Mood::Absorbed && isPauseButton(*button)))
            places.push_back(button->worldBox().center());
    });
    return places.empty() ? anyPoint() : places[m_dice.below(places.size())];
}
