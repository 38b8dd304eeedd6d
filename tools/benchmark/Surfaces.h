#pragma once

#include "core/Geometry.h"
#include "core/Handle.h"

#include <SDL.h>

inline constexpr engine::Size kSurfaceSize(540, 960);

using SdlWindow = engine::Handle<SDL_Window, SDL_DestroyWindow>;

/// A window for OpenGL ES 2 that needs no display. The engine and SDL's renderer each get one, alike in all.
SdlWindow openOffscreenWindow();

/// Where the engine draws.
class EngineSurface {
public:
    EngineSurface();

    void makeCurrent();

    /// Draws the director's scene and waits for the pixels. Returns the number of draw calls.
    int draw();

private:
    SdlWindow m_window = openOffscreenWindow();
    engine::Handle<void, SDL_GL_DeleteContext> m_context;
};
