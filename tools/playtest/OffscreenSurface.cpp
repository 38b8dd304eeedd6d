/*
 * Keeps one EGL context for the process and gives it a pbuffer of the wanted size to draw on. The
 * first call sets up EGL; later calls reuse the surface or replace it when the size changes, while
 * the context and its textures stay.
 */
#include "OffscreenSurface.h"

#include "core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {

class Offscreen {
public:
    // The member initialisers have already fetched the display. If a step fails, m_context stays
    // EGL_NO_CONTEXT, and use then refuses each call.
    Offscreen() {
        constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE,
                                      EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_ES2_BIT,
                                      EGL_RED_SIZE,
                                      8,
                                      EGL_GREEN_SIZE,
                                      8,
                                      EGL_BLUE_SIZE,
                                      8,
                                      EGL_NONE};
        constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLint found = 0;
        // eglChooseConfig also succeeds when nothing matches, hence the check of the count.
        if (eglInitialize(m_display, nullptr, nullptr) &&
            eglChooseConfig(m_display, kWanted, &m_config, 1, &found) && found > 0)
            m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, kVersion);
    }

    bool use(engine::Size pixels) {
        if (m_context == EGL_NO_CONTEXT)
            return false;
        if (pixels == m_size)
            return eglMakeCurrent(m_display, m_surface, m_surface, m_context);

        const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                               static_cast<EGLint>(pixels.height), EGL_NONE};
        const EGLSurface surface = eglCreatePbufferSurface(m_display, m_config, size);
        // The members change only after the new surface is current, so a failure keeps the old
        // surface and size on record. The old surface is destroyed when it is no longer in use.
        if (surface == EGL_NO_SURFACE || !eglMakeCurrent(m_display, surface, surface, m_context))
            return false;
        if (m_surface != EGL_NO_SURFACE)
            eglDestroySurface(m_display, m_surface);
        m_surface = surface;
        m_size = pixels;
        return true;
    }

private:
    // Mesa's surfaceless platform needs no display server.
    EGLDisplay m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig m_config = nullptr;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    engine::Size m_size;
};

} // namespace

bool useOffscreenSurface(engine::Size pixels) {
    static Offscreen offscreen;
    if (offscreen.use(pixels))
        return true;
    // eglGetError resets the code that it returns, so after a failed set-up later calls may log
    // 0x3000, which is EGL_SUCCESS.
    engine::logLine("no OpenGL ES 2 surface: EGL error 0x%04X", eglGetError());
    return false;
}
