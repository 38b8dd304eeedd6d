/*
 * Forwards menu commands and the music query to the host platform through the configured bridge
 * class.
 */
#include "HostBridge.h"

#include "Settings.h"
#include "core/Host.h"
#include "core/Log.h"

using namespace engine;

namespace {

void tellHost(const char* method) {
    if (callHost({Settings::shared().bubbleBridgeClass, method}))
        logLine("%s", method);
}

} // namespace

void moreGame() {
    tellHost("moreGame");
}

void about() {
    tellHost("about");
}

void exitGame() {
    tellHost("exitGame");
}

bool isOpenMusic() {
    // "()Z" is the JNI signature for no arguments and a boolean result; without a reply the answer
    // is false.
    const auto reply = callHost({Settings::shared().bubbleBridgeClass, "isJniMusicOpen", "()Z"});
    return reply && reply->flag;
}
