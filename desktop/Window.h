#pragma once

#include "core/Geometry.h"
#include "core/Handle.h"

#include <SDL.h>
#include <optional>

/// A resizable window whose OpenGL ES 2 context is current.
class Window {
public:
    /// Makes the next SDL window one for OpenGL ES 2, in full colour and without a depth buffer.
    static void requestGles2();

    /// Without a `size`, as large a portrait window as suits the screen. Null, with a log line, on failure.
    static std::unique_ptr<Window> open(std::optional<engine::Size> size);

    ~Window();

    engine::Size pixels() const;

    /// The pixel under a mouse position; they differ on dense displays.
    engine::Vec2 pixelAt(int x, int y) const;

    void present() { SDL_GL_SwapWindow(m_window.get()); }

private:
    engine::Handle<SDL_Window, SDL_DestroyWindow> m_window;
    engine::Handle<void, SDL_GL_DeleteContext> m_context;
};
