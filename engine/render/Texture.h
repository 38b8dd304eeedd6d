#pragma once

#include "core/Geometry.h"
#include "render/Image.h"

#include <map>
#include <memory>

namespace engine {

/// A picture for drawing. Its size is known at once; its pixels are decoded and sent to the GPU only when
/// needed, so a run that draws nothing needs no GL context.
class Texture {
public:
    /// The picture file `name` of the package, or at a full path. Null when it is no readable picture; one
    /// that cannot be decoded later is reported by that name and shows nothing.
    static std::shared_ptr<Texture> open(const std::string& name);

    /// From now on files are decoded in the background as soon as they are opened, so that first drawing them
    /// does not stall a frame. For hosts that draw every frame.
    static void decodeAhead();

    /// Sends the GPU the next of those that is decoded and has not been drawn yet, if there is one.
    static void uploadAhead();

    /// For each picture file first drawn since the last call, how many frames were drawn between its opening
    /// and that first drawing: the time that the decoder had for it, which a screen lengthens by readying the
    /// picture early. The least, when a file was opened more than once.
    static std::map<std::string, unsigned> takeHeadStarts();

    /// Ends a frame for `takeHeadStarts`. The renderer does this after each frame that it draws.
    static void frameDrawn();

    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return m_size; }
    bool isOpaque() const { return m_opaque; }

    /// Makes this the texture that GL draws with. Unless `filtered`, each pixel takes the nearest texel.
    void bind(bool filtered = true);

private:
    struct Source;

    /// Of a file not drawn yet.
    struct Opening {
        std::string name;
        unsigned framesDrawnBefore; ///< When it was opened.
    };

    void upload();

    Size m_size;
    bool m_opaque;
    std::shared_ptr<Source> m_source; ///< Let go once the GPU has the pixels.
    std::optional<Opening> m_opening;
    unsigned m_name = 0;
    std::optional<bool> m_filtered;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
