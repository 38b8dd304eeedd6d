#pragma once

#include "render/Frame.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The picture files in use, each opened once.
class TextureCache {
public:
    static TextureCache& shared();

    /// Null, and reported as missing, when the file is no picture. A full path is opened anew each time,
    /// because files outside the package can change.
    TexturePtr texture(const std::string& name);

    /// The whole of a picture file as a frame; one that shows nothing when the file is missing.
    FramePtr picture(const std::string& name);

    /// Opens a picture file of the package that a coming frame will show, so that a host that draws decodes
    /// it in good time (see `Texture::decodeAhead`) and that frame does not wait. It is kept through the next
    /// `purge`, which a change of scene already under way may bring, and after that only while something
    /// uses it.
    void preload(const std::string& name);

    /// Forgets every texture that nothing uses, but for those preloaded since the last purge. The director
    /// does this after each change of scene that replaces a scene.
    void purge();

    /// Forgets every texture that nothing uses and that no preload holds, and leaves the preloads for the
    /// next `purge`. The director does this after a scene is pushed or popped, since the scene beneath will
    /// still show what it preloaded.
    void purgeKeepingPreloads();

private:
    std::unordered_map<std::string, TexturePtr> m_textures;
    std::unordered_set<TexturePtr> m_preloaded; ///< Since the last purge.
    std::unordered_set<TexturePtr> m_spared;    ///< By the last purge.
};

} // namespace engine
