package com.quillmarsh.android;

import static com.quillmarsh.android.Script.*;

/** A double of the shell's social-network class. */
final class FacebookManager {
    static void init() { note(); }
    static boolean isLoggedIn() { return asBoolean(note()); }
    static void logIn(boolean withFriends) { note(withFriends); }
    static void logOut() { note(); }
    static String getMeUserId() { return note(); }
    static void fetchMeDetails(String fields) { note(fields); }
    static String getMeDetails() { return note(); }
    static void fetchFriendsDetails(String fields) { note(fields); }
    static int getFetchedFriendsCount() { return (int) asNumber(note()); }
    static String getFetchedFriendDetails(int index) { return note(index); }
    static void fetchPendingGameRequests() { note(); }
    static void deletePendingGameRequest(String id) { note(id); }
    static void gameRequest(String a, String b, String c, boolean flag) { note(a, b, c, flag); }
    static void gameRequestActionSend(String a, String b, String c, boolean flag) { note(a, b, c, flag); }
    static void gameRequestActionSend(String a, String b, String c, String d) { note(a, b, c, d); }
    static void gameRequestActionAskFor(String a, String b, String c, boolean flag) { note(a, b, c, flag); }
    static void appEvent(String name) { note(name); }

    static native void nativeOnLogin(boolean ok);
    static native void nativeOnFetchMeDetails(boolean ok);
    static native void nativeOnFetchFriendsDetails(boolean ok);
    static native void nativeOnGameRequestResult(int code, String recipientIds);
    static native void nativeOnShareResult(boolean ok, String text);
    static native void nativeOnFetchPendingGameRequests(boolean ok);
    static native void nativeOnFetchPendingGameRequest(String id, String a, String b, String c);
    static native void nativeOnDeletePendingGameRequest(boolean ok, String id);
}
