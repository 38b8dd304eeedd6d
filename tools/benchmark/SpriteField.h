#pragma once

#include "Surfaces.h"
#include "render/Image.h"
#include "scene/Scene.h"

/// The reference scene: an opaque background under moving 55-pixel sprites from one sheet.
class SpriteField {
public:
    explicit SpriteField(int sprites);

    /// A scene in which the engine moves and draws the sprites.
    engine::Scene* engineScene() const;

    void makeSdlCurrent();

    /// Moves the sprites, draws them with SDL's own GLES2 renderer and waits for the pixels.
    void sdlFrame();

private:
    using SdlTexture = engine::Handle<SDL_Texture, SDL_DestroyTexture>;

    SdlTexture sdlTexture(const engine::Image& image);

    int m_sprites;
    int m_frame = 0;
    SdlWindow m_window = openOffscreenWindow();
    engine::Handle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    SDL_GLContext m_context = nullptr; ///< The renderer's.
    SdlTexture m_background;
    SdlTexture m_sheet;
};
