package cn.quarn.Fenwisp;

/** The bubble game's bridge class. It lacks "moreGame" on purpose, and its "about" throws. */
final class Bridge {
    static void about() {
        TestHost.calls.add("about");
        throw new IllegalStateException("the about page is out of order");
    }

    static void exitGame() {
        TestHost.calls.add("exitGame");
    }

    static boolean isJniMusicOpen() {
        return true;
    }
}
