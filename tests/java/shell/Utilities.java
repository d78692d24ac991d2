package com.quillmarsh.android;

import static com.quillmarsh.android.Script.*;

/** A double of the shell's utility class. */
final class Utilities {
    static String getAppVersionString() { return note(); }
    static String getAppBuildString() { return note(); }
    static String generateUUID() { return note(); }
    static String getAppPackageName() { return note(); }
    static void quitApp() { note(); }
    static void sendEmail(String recipient, String subject, String body) { note(recipient, subject, body); }
    static double getTimeIntervalFromDateInLocalTime(String date, String pattern) {
        return asNumber(note(date, pattern));
    }
    static double getGetTimeIntervalBetweenDates(String first, String second) {
        return asNumber(note(first, second));
    }
    static String timeToDate(double seconds) { return note(seconds); }

    /** Not in the real class: a method for the helper that passes one int. */
    static void takeNumber(int value) { note(value); }
}
