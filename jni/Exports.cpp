// The natives of java/cn/quarn/Fenwisp/Renderer.java, which says what each is for.

#include "JavaHost.h"
#include "JavaString.h"
#include "Launch.h"
#include "Settings.h"
#include "audio/Audio.h"
#include "audio/mixer/Mixer.h"
#include "core/Environment.h"
#include "io/Files.h"
#include "scene/Director.h"

using namespace engine;

namespace {

Director& director() {
    return Director::shared();
}

// Touches arrive in the screen's coordinates, so began, moved and ended all pass their point
// through the viewport; a cancelled touch has no point to convert.
Vec2 designPointAt(jfloat x, jfloat y) {
    return director().viewport().fromTouch({x, y});
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Static, so that the pointer given to setHost stays valid after this function returns.
    static JavaHost host(*machine);
    setHost(&host);
    // The same version that JavaHost asks for when it fetches the thread's environment.
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeSetDirectories(JNIEnv* java, jobject, jstring assets,
                                                                   jstring writable, jstring record) {
    // A null string from Java becomes an empty path.
    files::setDirectories(fromJava(*java, assets).value_or(""), fromJava(*java, writable).value_or(""));
    // A null leaves the directory as it was; otherwise a slash is added, so /data/rec is kept as
    // /data/rec/.
    if (const auto directory = fromJava(*java, record))
        Settings::shared().recordDirectory = *directory + "/";
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeSetLanguage(JNIEnv* java, jobject, jstring code) {
    // Just the bare code matches: zh-CN, en and a null all give Other, since an empty optional
    // equals no string.
    setDeviceLanguage(fromJava(*java, code) == "zh" ? Language::Chinese : Language::Other);
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    // Once launched, a further call changes nothing, so it neither opens a second sound device nor
    // starts the game again.
    if (director().isLaunched())
        return;
    // The library is never told that the process ends, so the sound device stays open until then.
    audio::setDevice(openMixer().release());
    // Runs before the launch, so that whatever the launch draws at random already comes from the
    // new seed.
    reseedRandom();
    director().prepareToDraw();
    launch({width, height});
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeRender(JNIEnv*, jobject) {
    if (!director().isLaunched())
        return;
    // Each call advances the game by one interval, which the director supplies; no clock is read
    // here.
    director().step(director().frameInterval());
    director().draw();
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeTouchBegan(JNIEnv*, jobject, jint id, jfloat x,
                                                               jfloat y) {
    director().input().touchBegan(id, designPointAt(x, y));
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeTouchMoved(JNIEnv*, jobject, jint id, jfloat x,
                                                               jfloat y) {
    director().input().touchMoved(id, designPointAt(x, y));
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeTouchEnded(JNIEnv*, jobject, jint id, jfloat x,
                                                               jfloat y) {
    director().input().touchEnded(id, designPointAt(x, y));
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeTouchCancelled(JNIEnv*, jobject, jint id) {
    director().input().touchCancelled(id);
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeBackKey(JNIEnv*, jobject) {
    director().input().keyPressed(Key::Back);
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeMenuKey(JNIEnv*, jobject) {
    director().input().keyPressed(Key::Menu);
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeAcceleration(JNIEnv*, jobject, jfloat x, jfloat y,
                                                                 jfloat z) {
    // Unlike a touch, the reading is passed on as it comes, without the viewport.
    director().input().accelerated({x, y, z});
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeBackground(JNIEnv*, jobject) {
    director().enterBackground();
}

JNIEXPORT void Java_cn_quarn_Fenwisp_Renderer_nativeForeground(JNIEnv*, jobject) {
    director().enterForeground();
}

} // extern "C"
