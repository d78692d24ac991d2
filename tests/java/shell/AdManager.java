package com.quillmarsh.android;

import static com.quillmarsh.android.Script.*;

/** A double of the shell's ad class. */
final class AdManager {
    static void initTappx(String publisherId) { note(publisherId); }
    static boolean canShowTappxAd() { return asBoolean(note()); }
    static void cacheTappxAd() { note(); }
    static void showTappxAd() { note(); }
    static void initAppLovin(boolean banner, boolean interstitial, boolean video) {
        note(banner, interstitial, video);
    }
    static void initVungle(String appId, String video, String interstitial) {
        note(appId, video, interstitial);
    }
    static boolean canShowVungleAd(String placement) { return asBoolean(note(placement)); }
    static void showVungleAd(String placement) { note(placement); }
    static void cacheVungleAd(String placement) { note(placement); }
    static void initAmazon(String appId, boolean banner, boolean interstitial) {
        note(appId, banner, interstitial);
    }
    static boolean canShowAmazonAd(String kind) { return asBoolean(note(kind)); }
    static void showAmazonAd(String kind) { note(kind); }
    static void cacheAmazonAd(String kind) { note(kind); }

    static native void nativeOnAdShow(String provider, String name);
    static native void nativeOnAdHide(String provider, String name);
    static native void nativeOnVideoAdCompleted(boolean skipped);
    static native void nativeOnVungleInitialized();
    static native void nativeOnVungleAdCompleted(boolean skipped, String placement);
    static native void nativeOnAdLoaded(String provider, String name);
    static native void nativeOnAdLoadFailed(String provider, String name);
}
