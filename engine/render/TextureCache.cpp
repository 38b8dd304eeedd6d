/*
 * Keeps package pictures by name, so that repeated requests share one texture, and lets go of them
 * in purges. A preload is simply one more reference, which makes the texture count as in use.
 */
#include "render/TextureCache.h"

#include "io/Files.h"

#include <utility>

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::texture(const std::string& name) {
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;

    TexturePtr opened = Texture::open(name);
    if (!opened)
        files::reportMissing(name);
    else if (!name.starts_with('/'))
        m_textures[name] = opened;
    return opened;
}

FramePtr TextureCache::picture(const std::string& name) {
    return std::make_shared<Frame>(Frame::whole(name, texture(name)));
}

void TextureCache::preload(const std::string& name) {
    if (TexturePtr texture = this->texture(name))
        m_preloaded.insert(std::move(texture));
}

// Preloads move on to `m_spared`, and those spared last time lose that hold, before unused
// textures are looked for.
void TextureCache::purge() {
    // A screen that is still arriving may already be preparing for the one after it.
    m_spared = std::exchange(m_preloaded, {});
    purgeKeepingPreloads();
}

void TextureCache::purgeKeepingPreloads() {
    // A count of one means that only this map holds it.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
