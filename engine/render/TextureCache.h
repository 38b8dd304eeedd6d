#pragma once

#include "render/Frame.h"

#include <unordered_map>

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

    /// Forgets every texture that nothing uses. The director does this after each change of scene.
    void purge();

private:
    std::unordered_map<std::string, TexturePtr> m_textures;
};

} // namespace engine
