/*
 * Lets the Java class TestHost open the catalogue and ask for the music setting through the
 * bridge.
 */
#include "Pay.h"
#include "RequestManager.h"
#include "Settings.h"
#include "scene/Director.h"

#include <jni.h>

extern "C" {

JNIEXPORT void Java_cn_quarn_Fenwisp_TestHost_openCatalogue(JNIEnv*, jclass) {
    // The name holds a four-byte UTF-8 character, which JNI's modified UTF-8 encodes differently,
    // and a byte that is not UTF-8. Both lists need the same length.
    RequestManager::m_gameList = {{"快艇 🚤\xFF", 1, 1}};
    RequestManager::m_urlList = {"http://localhost/boat.apk"};
    RequestManager::sharedRequestManager()->requestFinished();
    engine::Director::shared().replaceScene(engine::Scene::holding(MoreGameLayer::create()));
}

JNIEXPORT jboolean Java_cn_quarn_Fenwisp_TestHost_askForMusic(JNIEnv* java, jclass, jstring bridgeClass) {
    const char* name = java->GetStringUTFChars(bridgeClass, nullptr);
    Settings::shared().bubbleBridgeClass = name;
    java->ReleaseStringUTFChars(bridgeClass, name);
    return Pay::getInstance()->getMusicOn();
}

} // extern "C"
