/*
 * Gives Java tests a surface to draw on and the colour of single pixels.
 */
#include "OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <jni.h>

extern "C" {

JNIEXPORT jboolean Java_cn_quarn_Fenwisp_TestHost_openSurface(JNIEnv*, jclass, jint width, jint height) {
    return useOffscreenSurface({width, height});
}

JNIEXPORT jint Java_cn_quarn_Fenwisp_TestHost_colorAt(JNIEnv*, jclass, jint x, jint y) {
    GLubyte pixel[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Packed as 0xRRGGBB without alpha: 255, 128, 0 becomes 0xFF8000.
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // extern "C"
