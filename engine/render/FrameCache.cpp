/*
 * Reads sprite sheet lists into frames and holds each frame twice, by name for look-up and under
 * its sheet for removal. A name belongs to the sheet that was added last.
 */
#include "render/FrameCache.h"

#include "core/Log.h"
#include "io/Files.h"
#include "io/Property.h"
#include "render/TextureCache.h"

#include <sstream>

namespace engine {

namespace {

FramePtr readFrame(const Property& entry, const std::vector<TexturePtr>& pages) {
    unsigned short page, x, y, width, height, left, top, fullWidth, fullHeight, opaque;
    std::istringstream numbers(entry.text());
    if (!(numbers >> page >> x >> y >> width >> height >> left >> top >> fullWidth >> fullHeight >> opaque))
        return nullptr;
    // Trimming left nothing, so the frame keeps only its full size. This comes before the page
    // check, as such an entry needs no page.
    if (width == 0 || height == 0)
        return std::make_shared<Frame>(Frame{entry.key(), nullptr, {fullWidth, fullHeight}});

    // The sums are computed as int, so 65535 + 10 gives 65545 and does not wrap back into the
    // page.
    if (page >= pages.size() || !pages[page] || x + width > pages[page]->size().width ||
        y + height > pages[page]->size().height)
        return nullptr;
    return std::make_shared<Frame>(Frame{
        entry.key(), pages[page], {fullWidth, fullHeight}, {left, top, width, height}, {x, y}, opaque != 0});
}

} // namespace

FrameCache& FrameCache::shared() {
    static FrameCache cache;
    return cache;
}

void FrameCache::addSheet(const std::string& listName) {
    if (m_sheets.contains(files::fullPath(listName)))
        return;
    if (const auto list = Property::load(listName))
        addSheet(listName, *list);
}

void FrameCache::addSheet(const std::string& listName, const Property& list) {
    std::vector<TexturePtr> pages;
    // Entries name their page by position, so each page takes a slot, even one without a texture.
    for (const Property& page : list["pages"].items())
        pages.push_back(TextureCache::shared().texture(files::besides(listName, page.text())));

    auto& sheet = m_sheets[files::fullPath(listName)];
    for (const Property& entry : list["frames"].items()) {
        if (const FramePtr frame = readFrame(entry, pages))
            sheet.push_back(m_frames[frame->name] = frame);
        else
            logLine("%s: frame %s is unusable", listName.c_str(), entry.key().c_str());
    }
}

void FrameCache::removeSheet(const std::string& listName) {
    const auto sheet = m_sheets.extract(files::fullPath(listName));
    if (!sheet)
        return;
    // The extracted sheet still owns its frames here, which keeps the name valid while it is
    // erased. A frame goes only if the name still leads to it: if a later sheet replaced "star",
    // removing the earlier one leaves the new "star" in place.
    for (const FramePtr& frame : sheet.mapped()) {
        if (find(frame->name) == frame)
            m_frames.erase(frame->name);
    }
}

void FrameCache::purge() {
    m_frames.clear();
    m_sheets.clear();
}

FramePtr FrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found != m_frames.end() ? found->second : nullptr;
}

FramePtr FrameCache::get(const std::string& name) const {
    if (FramePtr frame = find(name))
        return frame;
    files::reportMissing(name);
    return std::make_shared<Frame>(Frame{name});
}

} // namespace engine
