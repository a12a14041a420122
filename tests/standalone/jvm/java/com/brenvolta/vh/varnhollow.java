package com.brenvolta.vh;

/** As much of the main activity as the test needs. */
public class varnhollow {
    public static String entered = "";

    public native void nativePushCallbackMsg(String key, String first, String second);

    public static void loadingSuccess(int id, String name, int server, String region, int level,
                                      int extra) {
        entered = id + "," + name + "," + server + "," + region + "," + level + "," + extra;
    }

    public static int getLoginState() { return 2; }
    public static boolean hasTokens() { return true; }
    public static String getPlayId() { return "용사 🛡"; }
    public static String givesNull() { return null; }
    public static String throwsUp() { throw new IllegalStateException(); }
}
