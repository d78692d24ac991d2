// The native methods of the shell's ad class. The shell calls them on the main thread.

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/java/Jni.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManager.h"

using engine::fromJavaString;

namespace {

/// The kind of the full-screen ad that a report is about; empty for any other ad.
std::string FullScreenKind(const std::string& provider, const std::string& name) {
    // Networks other than Vungle already report the kind as the name. A banner becomes empty,
    // which the raising functions match to no event.
    if (provider != kVungle) return name == kBannerAd ? "" : name;
    // Vungle names its placement instead.
    if (name == AppConfig::Get().getVungleInterstitialPlacementID()) return kInterstitialAd;
    return name == AppConfig::Get().getVungleDefaultPlacementID() ? kVideoAd : "";
}

}  // namespace

// The JVM finds these functions by their exported name, built from package, class and method.
// Renaming one here or in the Java class breaks the link between them, and extern "C" keeps the
// C++ compiler from altering the name.
#define NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_com_quillmarsh_android_AdManager_##name

NATIVE(nativeOnAdShow)(JNIEnv* env, jclass, jstring provider, jstring name) {
    RaiseAdShown(FullScreenKind(fromJavaString(env, provider), fromJavaString(env, name)));
}

NATIVE(nativeOnAdHide)(JNIEnv* env, jclass, jstring provider, jstring name) {
    const std::string network = fromJavaString(env, provider);
    RaiseAdClosed(FullScreenKind(network, fromJavaString(env, name)));
    // Tappx gets this extra call because the manager handles the end of its interstitials itself;
    // the hub has heard of the closing by then.
    if (network == kTappx) AdManager::Get().OnCloseTappxInterstitial();
}

NATIVE(nativeOnVideoAdCompleted)(JNIEnv*, jclass, jboolean skipped) {
    Hub().OnVideoAdVideoCompleted(skipped);
}

NATIVE(nativeOnVungleInitialized)(JNIEnv*, jclass) {
    AdManager::Get().OnVungleInitialized();
}

NATIVE(nativeOnVungleAdCompleted)(JNIEnv* env, jclass, jboolean skipped, jstring placement) {
    // Vungle reports completion for its interstitial placement too. Only the default placement is
    // a video, so only that one may reach the hub as a completed video.
    if (fromJavaString(env, placement) == AppConfig::Get().getVungleDefaultPlacementID()) {
        Hub().OnVideoAdVideoCompleted(skipped);
    }
}

NATIVE(nativeOnAdLoaded)(JNIEnv* env, jclass, jstring /*provider*/, jstring name) {
    // The name goes on unfiltered here, so a loaded banner does raise its event, unlike in the
    // show and hide reports.
    RaiseAdLoaded(fromJavaString(env, name));
}

NATIVE(nativeOnAdLoadFailed)(JNIEnv* env, jclass, jstring provider, jstring name) {
    const std::string network = fromJavaString(env, provider);
    // Only these two are retried from here, after kLoadDelay, that is 10 seconds; a failure of
    // another network queues nothing.
    if (network == kTappx || network == kAmazon) {
        AdManager::Get().ScheduleAdRequest(network, fromJavaString(env, name), AdManager::kLoadDelay);
    }
}
