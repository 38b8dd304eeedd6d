/*
 * Draws the same field of moving sprites twice, once as a scene of the engine and once through
 * SDL's renderer, so that the two can be compared. Both sides take their pixels from `painted` and
 * their positions from `placeOf`, and both raise their frame count before they place anything. A
 * change to one side's drawing has to be matched on the other, or they no longer do the same work.
 */
#include "SpriteField.h"

#include "scene/Sprite.h"

#include <GLES2/gl2.h>
#include <stdexcept>

using namespace engine;

namespace {

constexpr int kSide = 55;
constexpr int kKinds = 8;

// Without `opaque`, each tile of `kSide` shows a disc and its other pixels stay all zero, hence
// transparent. Pixel (60, 27) lies 22 left of the second tile's middle, within the radius of 27,
// and gets red 60, green 87 and blue 114. Larger sums wrap at 256.
Image painted(int width, int height, bool opaque) {
    Image image{width, height, opaque, std::vector<std::uint8_t>(width * height * Image::kChannels)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool shows = opaque || Vec2(x % kSide - kSide / 2, y - kSide / 2).length() < kSide / 2;
            for (int channel = 0; channel < Image::kChannels && shows; ++channel)
                image.at(x, y)[channel] = static_cast<std::uint8_t>(channel == 3 ? 255 : x + y * channel);
        }
    }
    return image;
}

Image background() {
    return painted(static_cast<int>(kSurfaceSize.width), static_cast<int>(kSurfaceSize.height), true);
}

Image sheet() {
    return painted(kSide * kKinds, kSide, false);
}

/// The lower left corner of a sprite, always on the screen.
Vec2 placeOf(int sprite, int frame) {
    // The remainder brings a sprite that drifts off the right or the top back in at 0. Taking
    // `kSide` off first keeps its far edge on the surface too.
    return {std::fmod(sprite * 37.3f + frame * 1.3f, kSurfaceSize.width - kSide),
            std::fmod(sprite * 91.7f + frame * 2.1f, kSurfaceSize.height - kSide)};
}

class Swarm : public Node {
public:
    explicit Swarm(int sprites) {
        // All sprites share this one texture and differ only in the part they show: sprite 9 is of
        // kind 1 and starts at x 55.
        const auto texture = std::make_shared<Texture>(sheet());
        for (int index = 0; index < sprites; ++index) {
            const Frame frame{"", texture, {kSide, kSide}, {0, 0, kSide, kSide}, {index % kKinds * kSide, 0}};
            // With the anchor at the corner, a position means the lower left corner, as `placeOf`
            // returns it.
            addChild(make<Sprite>(std::make_shared<Frame>(frame)))->setAnchor({0, 0});
        }
        schedule(&Swarm::move);
    }

private:
    void move() {
        ++m_frame;
        for (int index = 0; Node * sprite : children())
            sprite->setPosition(placeOf(index++, m_frame));
    }

    int m_frame = 0;
};

} // namespace

SpriteField::SpriteField(int sprites) : m_sprites(sprites) {
    // SDL's defaults otherwise, among them its cheaper unfiltered sampling.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    // SDL turns batching off by default once a driver is named, as it is above, so it has to be
    // asked for.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!m_renderer)
        throw std::runtime_error(SDL_GetError());
    // Creating the renderer has made its GL context current; it is kept so that `makeSdlCurrent`
    // can return to it. The textures come after, since they belong to the renderer.
    m_context = SDL_GL_GetCurrentContext();
    m_background = sdlTexture(background());
    m_sheet = sdlTexture(sheet());
}

Scene* SpriteField::engineScene() const {
    Scene* scene = Scene::create("SpriteField");
    const Frame ground = Frame::whole("", std::make_shared<Texture>(background()));
    scene->addChildAt(make<Sprite>(std::make_shared<Frame>(ground)), kSurfaceSize.center());
    scene->addChild(make<Swarm>(m_sprites));
    return scene;
}

// GL calls go to whichever context is current, so this has to come before `sdlFrame` when the
// engine's has been in use.
void SpriteField::makeSdlCurrent() {
    SDL_GL_MakeCurrent(m_window.get(), m_context);
}

void SpriteField::sdlFrame() {
    ++m_frame;
    SDL_RenderClear(m_renderer.get());
    SDL_RenderCopy(m_renderer.get(), m_background.get(), nullptr, nullptr);
    for (int index = 0; index < m_sprites; ++index) {
        const Vec2 place = placeOf(index, m_frame);
        const SDL_Rect source{index % kKinds * kSide, 0, kSide, kSide};
        // SDL measures down from the top and `placeOf` up from the bottom: a place with y 0 gets
        // its top edge `kSide` above the lower border.
        const SDL_FRect target{place.x, kSurfaceSize.height - kSide - place.y, kSide, kSide};
        SDL_RenderCopyF(m_renderer.get(), m_sheet.get(), &source, &target);
    }
    // Hands the batched copies to GL first; only then can `glFinish` wait until they are drawn.
    SDL_RenderFlush(m_renderer.get());
    glFinish();
}

SpriteField::SdlTexture SpriteField::sdlTexture(const Image& image) {
    SdlTexture texture(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * Image::kChannels);
    // Blending is left off for the opaque background, where it would cost time and change nothing.
    SDL_SetTextureBlendMode(texture.get(), image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}
