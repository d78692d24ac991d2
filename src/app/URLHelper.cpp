/*
 * Opens store pages, the home page and social pages through the engine's platform layer. Store
 * links depend on which Android store the hub reports, as each has its own address scheme. Every
 * public method ends in OpenURL and returns what the platform answers.
 */
#include "app/URLHelper.h"

#include "app/Deployment.h"
#include "app/GameManagerBase.h"
#include "app/JavaUtilities.h"
#include "engine/core/Platform.h"
#include "engine/core/Text.h"

using namespace deployment;
using engine::format;

namespace {

std::string AppLink(const char* appId) {
    switch (Hub().GetAndroidPlatform()) {
        case AndroidPlatformGooglePlay: return format("market://details?id=%s", appId);
        case AndroidPlatformSamsung: return format("samsungapps://ProductDetail/%s", appId);
        case AndroidPlatformAmazon: return format("amzn://apps/android?p=%s", appId);
        case AndroidPlatformOpera:
            return format("%s/badge.php?a=c&v=dark_v2&did=%s&pid=%s", kOperaStore, kOperaVendorId, appId);
        default: return {};
    }
}

std::string DeveloperLink() {
    switch (Hub().GetAndroidPlatform()) {
        case AndroidPlatformGooglePlay: return "market://search?q=pub:Quillmarsh";
        case AndroidPlatformSamsung: return format("samsungapps://SellerDetail/%s", kSamsungSellerId);
        case AndroidPlatformOpera:
            return format("%s/en_rs/catalog.php?vendor_id=%s", kOperaStore, kOperaVendorId);
        case AndroidPlatformAmazon:
            // The Amazon link is built from this app's own package name, and without a shell to
            // ask for it the home page is used instead.
            if (const auto package = GetAppPackageName()) {
                return format("%s/gp/mas/dl/android?p=%s&showAll=1", kAmazonStore, package->c_str());
            }
            return kHomePage;
        default: return kHomePage;
    }
}

}  // namespace

bool URLHelper::OpenURL(const char* url) const {
    return engine::platform().openUrl(url);
}

bool URLHelper::OpenAppStoreURL(const char* appId) const {
    // The built string lives only until this call returns, so the pointer must not be kept.
    return OpenURL(AppLink(appId).c_str());
}

bool URLHelper::OpenDeveloperAppStoreURL() const {
    return OpenURL(DeveloperLink().c_str());
}

bool URLHelper::OpenHomePageURL() const {
    return OpenURL(kHomePage);
}

bool URLHelper::OpenTwitterURL() const {
    return OpenURL(kTwitterPage);
}

bool URLHelper::OpenFacebookURL() const {
    return OpenURL(kFacebookPage);
}
