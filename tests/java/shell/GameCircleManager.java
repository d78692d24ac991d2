package com.quillmarsh.android;

import static com.quillmarsh.android.Script.*;

/** A double of the shell's class for the Amazon store's game service. */
final class GameCircleManager {
    static boolean isInitialized() { return asBoolean(note()); }
    static boolean isSignedIn() { return asBoolean(note()); }
    static void signIn() { note(); }
    static void submitScore(String leaderboard, int score) { note(leaderboard, score); }
    static void updateAchievement(String name, float percent) { note(name, percent); }
    static void showLeaderboard(String name) { note(name); }
    static void showAchievements() { note(); }

    static void cloudSyncData() { note(); }
    static void cloudSetBoolForKey(String key, boolean value) { note(key, value); }
    static void cloudSetIntegerForKey(String key, int value) { note(key, value); }
    static void cloudSetFloatForKey(String key, float value) { note(key, value); }
    static void cloudSetDoubleForKey(String key, double value) { note(key, value); }
    static void cloudSetStringForKey(String key, String value) { note(key, value); }
    static boolean cloudGetBoolForKey(String key, boolean fallback) { return asBoolean(note(key, fallback)); }
    static int cloudGetIntegerForKey(String key, int fallback) { return (int) asNumber(note(key, fallback)); }
    static float cloudGetFloatForKey(String key, float fallback) {
        return (float) asNumber(note(key, fallback));
    }
    static double cloudGetDoubleForKey(String key, double fallback) { return asNumber(note(key, fallback)); }
    static String cloudGetStringForKey(String key, String fallback) { return note(key, fallback); }
}
