/*
 * Forwards downloads to methods of the host class that the settings name, each found by its name
 * and JNI signature.
 */
#include "DownLoadManager.h"

#include "Settings.h"
#include "core/Host.h"
#include "core/Log.h"

using namespace engine;

DownLoadManager* DownLoadManager::sharedDownLoadManager() {
    static DownLoadManager manager;
    return &manager;
}

void DownLoadManager::downLoad(const std::string& url, const std::string& name) {
    // The signature returns void, so the host tells nothing here about how the download goes.
    if (callHost({Settings::shared().bubbleActivityClass,
                  "startCustomService",
                  "(Ljava/lang/String;Ljava/lang/String;)V",
                  {url, name}}))
        logLine("jni:Yes, Go On");
}

std::optional<std::string> DownLoadManager::getDownLoadFileName() {
    const auto reply =
        callHost({Settings::shared().bubbleActivityClass, "getDownLoadFileName", "()Ljava/lang/String;"});
    // No reply and a reply without text both come out as nothing.
    return reply ? reply->text : std::nullopt;
}
