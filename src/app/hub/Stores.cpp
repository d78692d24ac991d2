/*
 * Works out the app's Android store and opens a title's page there. The store is read from the
 * package name and kept in `androidPlatform`. Opening a page looks up the title, turns it into
 * that store's product id and hands this to `URLHelper`; an unknown title or a missing id ends in
 * false.
 */
#include "app/Deployment.h"
#include "app/GameManagerBase.h"
#include "app/JavaUtilities.h"
#include "app/URLHelper.h"

namespace {

/// The first of these words that a package name contains tells its store.
constexpr std::pair<const char*, EAndroidPlatform> kStoreWords[] = {
    {"amazon", AndroidPlatformAmazon}, {"samsung", AndroidPlatformSamsung}, {"opera", AndroidPlatformOpera}};

EAndroidPlatform StoreOf(const std::string& packageName) {
    for (const auto& [word, store] : kStoreWords) {
        if (packageName.find(word) != packageName.npos) return store;
    }
    // A name with none of the words counts as Google Play.
    return AndroidPlatformGooglePlay;
}

/// What a store's link takes for a title. Nothing when the store does not carry it.
std::optional<std::string> ProductId(const deployment::Title& title, int store, bool fullEdition) {
    constexpr int kFirstBeyondGooglePlay = 7;
    constexpr int kNotAtSamsungOrOpera = 15;

    const std::string package = std::string(deployment::kPackagePrefix) + title.word;
    if (store == AndroidPlatformGooglePlay) return package;
    // Titles below 7 go no further for the other stores, while 15 still reaches the Amazon line.
    if (title.number < kFirstBeyondGooglePlay) return std::nullopt;
    // The edition matters here alone: the free one ends in "free.amazon", the full one in
    // ".amazon".
    if (store == AndroidPlatformAmazon) return package + (fullEdition ? "" : "free") + ".amazon";
    if (title.number == kNotAtSamsungOrOpera) return std::nullopt;
    if (store == AndroidPlatformSamsung) return package + ".samsung";
    if (store == AndroidPlatformOpera) return std::to_string(title.operaProductId);
    return std::nullopt;
}

}  // namespace

int GameManagerBase::GetAndroidPlatform() {
    if (androidPlatform != AndroidPlatformUnknown) return androidPlatform;
    // Without a package name the platform stays unknown, so the next call tries again.
    if (const auto packageName = GetAppPackageName()) androidPlatform = StoreOf(*packageName);
    return androidPlatform;
}

bool GameManagerBase::OpenAppStore(int gameIndex, bool fullEdition) {
    const deployment::Title* title = deployment::FindTitle(gameIndex);
    if (!title) return false;
    const auto product = ProductId(*title, GetAndroidPlatform(), fullEdition);
    return product && URLHelper::Get().OpenAppStoreURL(product->c_str());
}
