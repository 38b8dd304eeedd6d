/*
 * Joins the window, the sound device and the engine. `run` repeats `turn`, which passes on the
 * window's events, makes the steps that are due and draws. The game reaches back through `answer`,
 * and both that and a closed window only set `m_ending`, which ends the loop after the current
 * turn.
 */
#include "DesktopHost.h"

#include "audio/Audio.h"
#include "audio/mixer/Mixer.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <csignal>

using namespace engine;

namespace {

// Separate numbers keep a key's swipe apart from a mouse button that is held down.
constexpr int kMouseTouch = 0;
constexpr int kKeyTouch = 1;

Director& director() {
    return Director::shared();
}

/// Only during a race, and above all its buttons: anywhere else the touch could press something.
void swipeUp() {
    constexpr Vec2 kFrom(270, 800);
    constexpr Vec2 kTo(270, 860);
    if (const Scene* scene = director().runningScene(); !scene || scene->name() != "MainScene")
        return;
    director().input().touchBegan(kKeyTouch, kFrom);
    director().input().touchMoved(kKeyTouch, kTo);
    director().input().touchEnded(kKeyTouch, kTo);
}

} // namespace

// The host and the sound device are in place before the launch, so the game can use them from its
// first moment. The clock starts after it, so that loading time is not owed as steps. A hangup
// signal that was ignored before, as under nohup, stays ignored.
DesktopHost::DesktopHost(Window& window, const Start& start) : m_window(window), m_sound(openMixer()) {
    setHost(this);
    audio::setDevice(m_sound.get());
    director().prepareToDraw();
    launch(m_window.pixels(), start);
    m_lastTurn = Clock::now();

    // SDL turns SIGINT and SIGTERM into a request to quit. Closing the game's terminal must save as well.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

// The box goes while its scene still exists. The device and the host are detached only after the
// shutdown, which may still call on them, and before `m_sound` is destroyed.
DesktopHost::~DesktopHost() {
    m_aboutBox.close();
    director().enterBackground();
    director().shutDown();
    audio::setDevice(nullptr);
    setHost(nullptr);
}

DesktopHost::Ending DesktopHost::run() {
    while (!m_ending)
        turn();
    return *m_ending;
}

void DesktopHost::turn() {
    constexpr int kBackgroundRedrawMilliseconds = 100;
    // In the background, this sleeps until an event comes or 100 milliseconds pass. The null
    // leaves the event in the queue for the loop below, and the reset clock keeps the pause from
    // being made up in steps.
    if (director().isPaused()) {
        SDL_WaitEventTimeout(nullptr, kBackgroundRedrawMilliseconds);
        m_lastTurn = Clock::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);

    const auto now = Clock::now();
    const std::chrono::duration<double> passed = now - std::exchange(m_lastTurn, now);
    // At an interval of 1/60 second, 0.055 seconds are worth 3.3 steps: three are made now and 0.3
    // stays owed.
    const int steps = m_steps.stepsAfter(passed.count() / director().frameInterval());
    // While paused it goes on and draws even without a step, so the window stays painted.
    if (steps == 0 && !director().isPaused()) {
        SDL_Delay(1);
        return;
    }
    for (int step = 0; step < steps; ++step) {
        // One sample for each step, because `KeyTilt` counts its waits in steps.
        director().input().accelerated({m_tilt.nextSample()});
        director().step(director().frameInterval());
    }
    director().setSurfaceSize(m_window.pixels());
    director().draw();
    m_window.present();
}

std::optional<HostReply> DesktopHost::answer(const HostCall& call) {
    if (call.method == "exitGame")
        m_ending = Ending::Quit;
    else if (call.method == "moreGame")
        m_ending = Ending::OtherGame;
    else if (call.method == "about")
        m_aboutBox.open();
    else
        return std::nullopt;
    return HostReply();
}

void DesktopHost::handle(const SDL_Event& event) {
    InputDispatcher& input = director().input();
    switch (event.type) {
    case SDL_QUIT: m_ending = Ending::Quit; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_MOUSEMOTION: input.touchMoved(kMouseTouch, designPointAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        // A click that closes the about box starts no touch in the game beneath.
        if (event.button.button == SDL_BUTTON_LEFT && !m_aboutBox.close())
            input.touchBegan(kMouseTouch, designPointAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touchEnded(kMouseTouch, designPointAt(event.button.x, event.button.y));
        break;
    default: break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    // The system's key repeats are dropped, as `KeyTilt` makes its own. A key press that closes
    // the about box does nothing else.
    if (key.repeat || (down && m_aboutBox.close()))
        return;
    const SDL_Keycode code = key.keysym.sym;
    const int steering = code == SDLK_LEFT || code == SDLK_a    ? -1
                         : code == SDLK_RIGHT || code == SDLK_d ? 1
                                                                : 0;

    if (steering != 0)
        down ? m_tilt.press(steering) : m_tilt.release(steering);
    else if (down && (code == SDLK_UP || code == SDLK_w || code == SDLK_SPACE))
        swipeUp();
    else if (down && (code == SDLK_ESCAPE || code == SDLK_F1))
        director().input().keyPressed(code == SDLK_ESCAPE ? Key::Back : Key::Menu);
}

void DesktopHost::handleWindow(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_MINIMIZED || change.event == SDL_WINDOWEVENT_FOCUS_LOST)
        director().enterBackground();
    else if (change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        director().enterForeground();
}

// Goes from window coordinates to pixels, and from there to the game's own units.
Vec2 DesktopHost::designPointAt(int x, int y) const {
    return director().viewport().fromTouch(m_window.pixelAt(x, y));
}
