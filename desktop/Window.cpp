/*
 * Opens the SDL window and its OpenGL ES 2 context, and converts between mouse positions and
 * pixels. `open` checks for a display, sets the context's attributes, picks a size and creates
 * both; the destructor undoes this in reverse.
 */
#include "Window.h"

#include "core/Log.h"

#include <string_view>

using namespace engine;

namespace {

constexpr Size kNaturalSize(540, 960);

/// The natural size, shrunk to leave room for the title bar, or multiplied while that still fits.
Size sizeForScreen() {
    constexpr float kUsableShare = 0.94f;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return kNaturalSize;
    const float fit = kUsableShare * std::min(screen.w / kNaturalSize.width, screen.h / kNaturalSize.height);
    // A usable area of 3840 by 2100 gives a fit of about 2.06, rounded down to a quarter step: 2,
    // or 1080 by 1920. One 800 high gives 0.783, used as it is: about 423 by 752.
    const float scale = fit < 1 ? fit : std::floor(fit * 4) / 4;
    return {kNaturalSize.width * scale, kNaturalSize.height * scale};
}

/// Without a display SDL falls back on drivers that show nothing, and the game would seem to hang.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was chosen on purpose and is accepted even if it shows
    // nothing.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

void Window::requestGles2() {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<Window> Window::open(std::optional<Size> size) {
    // Made first, so that its destructor shuts SDL down on each early return.
    auto window = std::make_unique<Window>();
    if (!hasDisplay()) {
        logLine("there is no display to open a window on");
        return nullptr;
    }

    requestGles2();
    const auto [width, height] = size ? *size : sizeForScreen();
    window->m_window.reset(SDL_CreateWindow(
        "Fenwisp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
        static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window->m_window)
        window->m_context.reset(SDL_GL_CreateContext(window->m_window.get()));
    // Without a window no context was tried, so this one check covers both failures.
    if (!window->m_context) {
        logLine("cannot open an OpenGL ES 2 window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    // The context goes before its window, and both before `SDL_Quit`; left to the members' own
    // destructors, they would go after it.
    m_context.reset();
    m_window.reset();
    SDL_Quit();
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::pixelAt(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(m_window.get(), &width, nullptr);
    // In a window 540 wide with 1080 pixels, (100, 200) becomes (200, 400). The ratio of the
    // widths serves both axes.
    return Vec2(x, y) * (pixels().width / static_cast<float>(width));
}
