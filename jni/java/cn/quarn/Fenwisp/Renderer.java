package cn.quarn.Fenwisp;

/**
 * The way into libfenwisp.so. Call all of it on the one thread that has the OpenGL ES 2 context current.
 * Touches are in pixels from the surface's top left.
 */
public final class Renderer {
    /**
     * Says, before the init, where the assets lie and where saved files go. With a null recordDirectory the
     * race game's record goes to the package's private directory.
     */
    public native void nativeSetDirectories(String assets, String writable, String recordDirectory);

    /** Names the device's language by its two-letter code. */
    public native void nativeSetLanguage(String code);

    /** Starts the game on a surface of this size. Every later call does nothing. */
    public native void nativeInit(int width, int height);

    /** Runs and draws one frame. Call it 60 times a second. */
    public native void nativeRender();

    public native void nativeTouchBegan(int id, float x, float y);
    public native void nativeTouchMoved(int id, float x, float y);
    public native void nativeTouchEnded(int id, float x, float y);
    public native void nativeTouchCancelled(int id);

    public native void nativeBackKey();
    public native void nativeMenuKey();

    /** In units of gravity; x is positive when the right edge of the screen is lowered. */
    public native void nativeAcceleration(float x, float y, float z);

    /** Pauses the game and saves. */
    public native void nativeBackground();
    public native void nativeForeground();
}
