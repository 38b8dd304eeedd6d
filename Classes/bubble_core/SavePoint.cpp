#include "SavePoint.h"

#include "UserData.h"
#include "XmlManager.h"

bool SavePoint::saveAll() {
    const bool isCountsSaved = UserData::save();
    return XmlManager::savePending() && isCountsSaved;
}

void SavePoint::saveChanges() {
    UserData::savePending();
    XmlManager::savePending();
}
