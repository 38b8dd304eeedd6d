#pragma once

#include "render/Frame.h"

#include <map>
#include <unordered_map>

namespace engine {

class Property;

/// The frames of all loaded sprite sheets, by name.
///
/// A sheet's frame list is a property list with `pages`, its picture files, and `frames`, which gives each
/// name the text "page x y width height left top fullWidth fullHeight opaque".
class FrameCache {
public:
    static FrameCache& shared();

    /// Adds the frames of a frame list, unless it is loaded already. They replace frames of the same names.
    void addSheet(const std::string& listName);

    /// As above, from a list that has been read. Entries that do not fit their page are logged and left out.
    void addSheet(const std::string& listName, const Property& list);

    void removeSheet(const std::string& listName);

    /// Forgets every sheet. Sprites and animations keep the frames they have.
    void purge();

    /// Null when no sheet holds `name`.
    FramePtr find(const std::string& name) const;

    /// Never null: a frame that no sheet holds is reported as missing and shows nothing.
    FramePtr get(const std::string& name) const;

private:
    std::unordered_map<std::string, FramePtr> m_frames;
    std::map<std::string, std::vector<FramePtr>> m_sheets; ///< By full path.
};

} // namespace engine
