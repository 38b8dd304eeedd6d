/*
 * Opens a picture by measuring its header alone and leaves the decoding and the GL upload for
 * later. With the background decoder running, `open` also posts the decoding as a task, and
 * `uploadAhead` sends finished pictures to the GPU, at most one per call. Both ways meet in
 * `upload`, which waits for or does the decoding, creates the GL texture and drops the source. The
 * posted task touches nothing but the source; the file-level variables have no lock and belong to
 * the thread that calls these methods.
 */
#include "render/Texture.h"

#include "core/Worker.h"
#include "io/Files.h"

#include <GLES2/gl2.h>
#include <atomic>
#include <utility>

namespace engine {

namespace {

std::unique_ptr<Worker> g_decoder;

/// What the decoder has been given, in its order.
std::deque<std::weak_ptr<Texture>> g_awaited;

unsigned g_framesDrawn = 0;
std::map<std::string, unsigned> g_headStarts;

} // namespace

// Apart from the texture so that a running task can keep it alive when the texture is destroyed in
// the middle of decoding.
struct Texture::Source {
    std::string name;
    std::string path;
    std::optional<Image> image;
    std::once_flag decoding;
    // Lets `uploadAhead` ask without waiting, which a `once_flag` cannot do.
    std::atomic<bool> decoded = false;

    /// Whichever thread comes first does the work; the other waits for it.
    void decode() {
        std::call_once(decoding, [this] {
            // A texture built from an `Image` has no path and keeps the pixels it was given.
            if (!path.empty())
                image = Image::load(path);
            // Set after a failed load too, so that the picture still goes through `upload` and
            // does not block the queue.
            decoded = true;
        });
    }
};

TexturePtr Texture::open(const std::string& name) {
    const std::string path = files::fullPath(name);
    auto header = Image::measure(path);
    if (!header)
        return nullptr;

    auto texture = std::make_shared<Texture>(std::move(*header));
    texture->m_source->name = name;
    texture->m_source->path = path;
    texture->m_opening = Opening{name, g_framesDrawn};
    if (g_decoder) {
        g_awaited.push_back(texture);
        // Held weakly, so a picture that was dropped or already uploaded when its turn comes is
        // not decoded for nothing.
        g_decoder->post([wanted = std::weak_ptr(texture->m_source)](const std::stop_token&) {
            if (const auto source = wanted.lock())
                source->decode();
        });
    }
    return texture;
}

void Texture::decodeAhead() {
    if (!g_decoder)
        g_decoder = std::make_unique<Worker>();
}

void Texture::uploadAhead() {
    std::erase_if(g_awaited, [](const std::weak_ptr<Texture>& awaited) {
        const TexturePtr texture = awaited.lock();
        return !texture || texture->m_name;
    });
    // The one uploaded stays in front until the next call finds its `m_name` set and removes it.
    if (const TexturePtr next = g_awaited.empty() ? nullptr : g_awaited.front().lock();
        next && next->m_source->decoded)
        next->upload();
}

std::map<std::string, unsigned> Texture::takeHeadStarts() {
    return std::exchange(g_headStarts, {});
}

void Texture::frameDrawn() {
    ++g_framesDrawn;
}

Texture::Texture(Image image)
    : m_size(image.width, image.height), m_opaque(image.opaque), m_source(std::make_shared<Source>()) {
    m_source->image = std::move(image);
}

Texture::~Texture() {
    if (m_name)
        glDeleteTextures(1, &m_name);
}

void Texture::bind(bool filtered) {
    if (const auto opening = std::exchange(m_opening, std::nullopt)) {
        const unsigned headStart = g_framesDrawn - opening->framesDrawnBefore;
        // An existing entry is returned unchanged: head starts of 5 and then 2 frames leave 2.
        unsigned& least = g_headStarts.try_emplace(opening->name, headStart).first->second;
        least = std::min(least, headStart);
    }
    if (!m_name)
        upload();
    glBindTexture(GL_TEXTURE_2D, m_name);
    // GL keeps filters per texture, so they are set only on a change. `m_filtered` starts empty
    // and equals neither value, so the first bind sets them; GL's default minifying filter would
    // want mipmaps, which are not uploaded.
    if (std::exchange(m_filtered, filtered) == filtered)
        return;
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filtered ? GL_LINEAR : GL_NEAREST);
}

void Texture::upload() {
    m_source->decode();
    if (!m_source->image) {
        files::reportMissing(m_source->name);
        // One transparent pixel stands in, while `m_size` keeps the measured size and layouts do
        // not shift.
        m_source->image = Image{1, 1, false, {0, 0, 0, 0}};
    }
    const Image& image = *m_source->image;

    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = image.pixels.empty() ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    // Frees the pixels. A second `upload` would find no source, so callers check `m_name` first.
    m_source.reset();
}

} // namespace engine
