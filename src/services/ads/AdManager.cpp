/*
 * Starts the ad networks that the settings name and keeps a queue of delayed loads. Init fills the
 * provider lists from which ads are later selected, then starts the networks. Failed loads and
 * dismissed ads put requests into the queue with a due time; Update, driven by the game loop,
 * takes them out again and Issue hands each to its network. The banner height is derived from the
 * provider name that the showing code leaves behind.
 */
#include "services/ads/AdManager.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/plugins/Plugins.h"
#include "engine/scene/Director.h"
#include "util/Split.h"

using namespace engine;

namespace {

/// In pixels, for the networks that do not tell theirs.
constexpr int kAssumedBannerHeight = 100;

// Appends without clearing, so a second Init would list each provider twice.
void AppendProviders(std::vector<std::string>& list, const std::string& text) {
    std::ranges::move(Split(text, ','), std::back_inserter(list));
}

// Converts by the one axis that the view's policy keeps fixed. With FixedHeight, a design height
// of 640 on a frame 1280 high gives a factor of 0.5, so 100 pixels become 50 units; fractions are
// cut off. Without a view, or under another policy, the pixels are returned unchanged.
int ToDesignUnits(int pixels) {
    const View* view = director().getView();
    if (pixels < 1 || !view) return pixels;
    const Size design = view->getWindowSize(), frame = Director::getFrameSize();
    const auto scaled = [pixels](float factor) {
        return static_cast<int>(factor * static_cast<float>(pixels));
    };
    switch (view->getPolicy()) {
        case View::Policy::FixedHeight: return scaled(design.height / frame.height);
        case View::Policy::FixedWidth: return scaled(design.width / frame.width);
        default: return pixels;
    }
}

}  // namespace

void AdManager::Init() {
    const AppConfig& config = AppConfig::Get();
    AppendProviders(videoProviders, config.getVideoAdProviders());
    AppendProviders(interstitialProviders, config.getInterstitialAdProviders());
    AppendProviders(bannerProviders, config.getBannerAdProviders());

    // Tappx appears in no provider list, so its own setting decides, along with whether the
    // platform supports it.
    if (config.getEnableTappxInterstitialAds() && IsTappxSupported()) InitTappx();
    if (config.getEnablePollfish()) InitPollfish();
    // One ad kind that is switched on and names the network is enough to start it.
    if (IsProviderEnabed(kAdMob)) InitAdMob();
    if (IsProviderEnabed(kUnityAds)) InitUnityAds();
    if (IsProviderEnabed(kAppLovin)) InitAppLovin();
    if (IsProviderEnabed(kVungle)) InitVungle();
    if (IsProviderEnabed(kAmazon)) InitAmazon();
}

void AdManager::InitAdMob() {
    plugins().adMob->init();
    plugins().adMob->setListener(this);
}

void AdManager::InitUnityAds() {
    UnityAdsPlugin& plugin = *plugins().unityAds;
    plugin.init();
    plugin.setListener(this);
    plugin.placeBanner(AppConfig::Get().getBannerAdOnBottom() ? UnityAdsPlugin::BannerOnBottom
                                                              : UnityAdsPlugin::BannerOnTop);
}

bool AdManager::IsProviderEnabed(Name provider, Name adType) const {
    const AppConfig& config = AppConfig::Get();
    // This is a substring search, so the separators and the order in the setting do not matter,
    // but a name contained in a longer one would match too.
    const auto isIn = [&](const std::string& text) { return text.find(provider) != text.npos; };
    if (adType == kVideoAd) return config.getEnableVideoAds() && isIn(config.getVideoAdProviders());
    if (adType == kBannerAd) return config.getEnableBannerAds() && isIn(config.getBannerAdProviders());
    return adType == kInterstitialAd && config.getEnableInterstitialAds() &&
           isIn(config.getInterstitialAdProviders());
}

bool AdManager::IsProviderEnabed(Name provider) const {
    return IsProviderEnabed(provider, kVideoAd) || IsProviderEnabed(provider, kInterstitialAd) ||
           IsProviderEnabed(provider, kBannerAd);
}

void AdManager::ScheduleAdRequest(Name provider, Name adType, double delay) {
    // The due time is absolute on the hub's clock, so Update only has to compare and need not
    // count down.
    scheduledRequests.push_back({provider, adType, GameManagerBase::GetTimeIntervalSinceOSRefDate() + delay});
}

bool AdManager::IsAdRequestScheduled(Name provider, Name adType) const {
    return std::ranges::any_of(scheduledRequests, [&](const ScheduledAdRequest& request) {
        return request.provider == provider && request.adType == adType;
    });
}

void AdManager::Update(float) {
    // Queue order decides, not the due time: if A is queued before B with due times 12 and 11, at
    // time 13 A goes out first and B on the next call. At most one load starts per call.
    const auto due = std::ranges::find_if(scheduledRequests, [](const ScheduledAdRequest& request) {
        return request.dueTime < GameManagerBase::GetTimeIntervalSinceOSRefDate();
    });
    if (due == scheduledRequests.end()) return;
    // It leaves the queue first, since a network that fails at once adds to the queue.
    const ScheduledAdRequest request = std::move(*due);
    // The request was moved out above because erasing invalidates the iterator.
    scheduledRequests.erase(due);
    Issue(request);
}

void AdManager::Issue(const ScheduledAdRequest& request) const {
    // Unity Ads has no branch here, so a request queued under its name would be dropped without a
    // load.
    if (request.provider == kAdMob) plugins().adMob->loadAd(request.adType);
    if (request.provider == kVungle) CacheVungleAd(request.adType);
    if (request.provider == kAmazon) CacheAmazonAd(request.adType);
    if (request.provider == kTappx) LoadTappxInterstitial();
    if (request.provider == kAppLovin) CacheAppLovinAd(request.adType);
}

int AdManager::GetBannerAdHeight() const {
    Name provider = displayedBannerProvider;
    if (provider == kAdColony || provider == kUnityAds) return ToDesignUnits(kAssumedBannerHeight);
    // AppLovin's height is a stored field rather than a question to the network; its fraction is
    // cut before the conversion.
    if (provider == kAppLovin) return ToDesignUnits(static_cast<int>(appLovinBannerHeight));
    if (provider == kAdMob) return ToDesignUnits(plugins().adMob->getBannerPixelHeight(""));
    return 0;
}
