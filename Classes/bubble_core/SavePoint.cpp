/*
 * Passes each save through the user defaults, the counts and then `XmlManager`, whatever the
 * earlier ones return.
 */
#include "SavePoint.h"

#include "UserData.h"
#include "XmlManager.h"
#include "io/UserDefaults.h"

namespace {

/// Writes what has changed, with the counts written by `saveCounts`.
void saveChangesWith(bool (*saveCounts)()) {
    engine::UserDefaults::shared().savePending();
    saveCounts();
    XmlManager::savePending();
}

} // namespace

bool SavePoint::saveAll() {
    engine::UserDefaults::shared().savePending();
    // Held in a variable first, since counts that fail inside the `&&` would skip `XmlManager`.
    const bool isCountsSaved = UserData::save();
    return XmlManager::savePending() && isCountsSaved;
}

void SavePoint::saveChanges() {
    saveChangesWith(UserData::savePending);
}

void SavePoint::saveAtTheEnd() {
    saveChangesWith(UserData::saveAtTheEnd);
}
