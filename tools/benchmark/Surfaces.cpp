/*
 * Opens offscreen SDL windows and draws the director's scene in one, returning only once the GPU
 * is done, so that a caller can time it.
 */
#include "Surfaces.h"

#include "Window.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <GLES2/gl2.h>
#include <stdexcept>

SdlWindow openOffscreenWindow() {
    // Override priority beats an SDL_VIDEODRIVER in the environment; SDL reads the hint when video
    // starts, so it must come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    Window::requestGles2();

    SdlWindow window(SDL_CreateWindow("", 0, 0, static_cast<int>(kSurfaceSize.width),
                                      static_cast<int>(kSurfaceSize.height), SDL_WINDOW_OPENGL));
    if (!window)
        throw std::runtime_error(SDL_GetError());
    return window;
}

EngineSurface::EngineSurface() : m_context(SDL_GL_CreateContext(m_window.get())) {
    if (!m_context)
        throw std::runtime_error(SDL_GetError());
}

void EngineSurface::makeCurrent() {
    SDL_GL_MakeCurrent(m_window.get(), m_context.get());
}

int EngineSurface::draw() {
    const int calls = engine::Director::shared().draw().drawCalls();
    // GL calls may only queue work; this blocks until it is done.
    glFinish();
    return calls;
}
