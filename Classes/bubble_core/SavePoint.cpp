#include "SavePoint.h"

#include "UserData.h"
#include "XmlManager.h"
#include "io/UserDefaults.h"

bool SavePoint::saveAll() {
    engine::UserDefaults::shared().savePending();
    const bool isCountsSaved = UserData::save();
    return XmlManager::savePending() && isCountsSaved;
}

void SavePoint::saveChanges() {
    engine::UserDefaults::shared().savePending();
    UserData::savePending();
    XmlManager::savePending();
}
