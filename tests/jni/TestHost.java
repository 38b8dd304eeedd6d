package cn.quarn.Fenwisp;

import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

/** Drives the library as a phone would. Arguments: the test's name, the library, the surface library, the assets. */
public final class TestHost {
    static final List<String> calls = new ArrayList<>();

    /** The game is drawn at half size, between bars. */
    private static final int WIDTH = 400, HEIGHT = 480, BAR = 65;
    private static final Renderer renderer = new Renderer();

    private static native boolean openSurface(int width, int height);
    private static native int colorAt(int x, int y);
    private static native void openCatalogue();
    private static native boolean askForMusic(String bridgeClass);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        System.load(arguments[2]);
        File data = Files.createTempDirectory("fenwisp").toFile();
        try {
            check(openSurface(WIDTH, HEIGHT), "there is a GL context");
            renderer.nativeRender();
            renderer.nativeSetDirectories(arguments[3], data.getPath(), data.getPath());
            renderer.nativeSetLanguage("zh");
            renderer.nativeInit(WIDTH, HEIGHT);
            if (arguments[0].equals("game"))
                playGame(data);
            else
                browseCatalogue();
        } finally {
            for (File file : data.listFiles())
                file.delete();
            data.delete();
        }
    }

    private static void playGame(File data) {
        run(200);
        renderer.nativeInit(100, 100);
        run(1);
        int title = colorAt(200, 100);
        check(title != 0 && colorAt(BAR - 1, 240) == 0 && colorAt(WIDTH - BAR - 1, 470) != 0,
              "the title fills the first surface between its bars");

        tap(45, 50);
        tap(502, 38);
        renderer.nativeMenuKey();
        renderer.nativeAcceleration(1, 0, 0);
        check(calls.equals(List.of("about")), "a missing method and a throwing one do no harm");

        File store = new File(data, "UserData.db");
        store.setLastModified(0);
        tap(399, 512);
        run(70);
        check(colorAt(200, 100) != title, "a touch leads to the story selection");
        tap(100, 860);
        run(40);
        tap(380, 618);
        renderer.nativeBackground();
        check(store.lastModified() != 0, "going to the background saves the purchase");
        renderer.nativeForeground();

        for (int press = 0; press < 3; ++press) {
            renderer.nativeBackKey();
            run(70);
        }
        check(calls.equals(List.of("about", "exitGame")), "the back key leads out");
    }

    private static void browseCatalogue() {
        check(askForMusic("cn/quarn/Fenwisp/Bridge"), "a boolean comes back");
        check(!askForMusic("cn/quarn/Fenwisp/Absent"), "a missing class answers false");

        openCatalogue();
        run(1);
        for (int download = 0; download < 2; ++download) {
            tap(380, 737);
            tap(380, 530);
        }
        check(calls.equals(List.of("http://localhost/boat.apk \u5FEB\u8247 \uD83D\uDEA4\uFFFD")),
              "address and title arrive, and no second download starts while that one runs: " + calls);
    }

    private static void run(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            renderer.nativeRender();
    }

    /** At a point of the design area. */
    private static void tap(float x, float y) {
        renderer.nativeTouchBegan(0, BAR + x / 2, HEIGHT - y / 2);
        renderer.nativeTouchMoved(0, BAR + x / 2, HEIGHT - y / 2);
        renderer.nativeTouchEnded(0, BAR + x / 2, HEIGHT - y / 2);
        run(1);
    }

    private static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("expected that " + what);
    }
}
