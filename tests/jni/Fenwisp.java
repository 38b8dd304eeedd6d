package cn.quarn.Fenwisp;

/** The bubble game's activity, which runs one download at a time. */
final class Fenwisp {
    private static String running;

    static void startCustomService(String address, String title) {
        TestHost.calls.add(address + " " + title);
        running = title;
    }

    static String getDownLoadFileName() {
        return running;
    }
}
