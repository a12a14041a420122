package com.brenvolta.vh;

public class Achievement {
    public static String reported = "";

    public static void reportAchievement(String id, float progress) {
        reported = id + "=" + progress;
    }
}
