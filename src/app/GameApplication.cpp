/*
 * Starts the game and hands the engine's lifecycle events on to the hub. `createApplication` makes
 * the application object, and `onLaunch` then prepares the plugins, the engine and the shared
 * `AppConfig` before `PreInit` puts the first scene up. The order matters because a changed
 * setting notifies nobody: whatever is read during start-up must already be in place.
 */
#include "app/GameApplication.h"

#include <cstdlib>

#include "app/AppConfig.h"
#include "app/Deployment.h"
#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/plugins/Plugins.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "services/ads/AdManager.h"
#include "services/social/FacebookManager.h"

using namespace engine;

namespace {

constexpr int kGameId = 14;
constexpr Size kDesignSize{1024, 768};
constexpr Size kResourceSize{1024, 768};  ///< The screen that the pictures are drawn for.

void StartPlugins() {
    plugins().storeReview->init();
    plugins().playServices->init();
    plugins().misc->init();
}

void ConfigureEngine() {
    // A view that already exists is kept, with its own title.
    if (!director().getView()) director().setView(View("Kestrova"));
    director().setStatisticsShown(false);
    director().setFrameInterval(1.0f / 60);
    director().getView()->setDesignResolutionFixedHeight(kDesignSize);
    // Both widths are 1024, so the scale is 1. Pictures drawn for a screen 2048 wide would make it
    // 2.
    director().setContentScale(kResourceSize.width / kDesignSize.width);
    for (const char* folder : {"graphics", "music", "sounds", "levels"}) files().addSearchPath(folder);
}

void ConfigureSwitches(AppConfig& config) {
    config.setGameID(kGameId);
    config.setEnablePushNotificationTypeBadge(true);
    config.setEnablePushNotificationTypeSound(true);
    config.setEnablePushNotificationTypeAlert(true);
    config.setEnableVideoAds(true);
    config.setEnableInterstitialAds(true);
    config.setEnableBannerAds(false);
    config.setEnableTappxInterstitialAds(false);
}

void ConfigureAdNetworks(AppConfig& config) {
    // Any store but Amazon, an unknown one included, takes the second branch. The hub is asked
    // here before its `PreInit` has run, so finding the platform must not depend on that.
    if (Hub().GetAndroidPlatform() == AndroidPlatformAmazon) {
        config.setVideoAdProviders("Chartboost,AdColony");
        AdManager::Get().videoSelectMode = AdManager::SelectFirstReady;
        config.setVungleAppID(deployment::kVungleAppId);
        config.setVungleDefaultPlacementID(deployment::kVungleDefaultPlacementId);
    } else {
        config.setVideoAdProviders("AdMob,UnityAds");
        config.setInterstitialAdProviders("AdMob,UnityAds");
        config.setBannerAdProviders("AdMob,UnityAds");
        config.setTappxAppID(deployment::kTappxAppId);
        AdManager::Get().videoSelectMode = AdManager::SelectAtRandom;
        AdManager::Get().interstitialSelectMode = AdManager::SelectFirstReady;
    }
}

}  // namespace

std::unique_ptr<Application> engine::createApplication() {
    logDebug("main", "Kestrova starts");
    return std::make_unique<GameApplication>();
}

// The framework sees only the base class, but the object is this game's `GameManager`, so virtual
// calls through here reach its overrides.
GameManagerBase& Hub() {
    return *GameApplication::sharedGameManager();
}

GameApplication::GameApplication() {
    instance = this;
}

GameApplication::~GameApplication() {
    sharedGameManager()->EndAudio();
    // Keeps `sharedGameApplication` from returning a pointer to a destroyed object.
    instance = nullptr;
}

GameManager* GameApplication::sharedGameManager() {
    return &GameManager::Get();
}

SurfaceAttributes GameApplication::getSurfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::onLaunch() {
    StartPlugins();
    ConfigureEngine();
    // Without a seed, `std::rand` would give the same sequence in every run.
    std::srand(static_cast<unsigned>(platform().now()));

    AppConfig& config = AppConfig::Get();
    ConfigureSwitches(config);
    ConfigureAdNetworks(config);
    // Both switches are off by default, so each is only ever turned on here, where the feature is
    // supported.
    if (FacebookManager::Get().IsAvailable()) config.setEnableFacebook(true);
    if (GameManagerBase::IsRateAppByUserSupported()) config.setEnableRateAppByUser(true);

    // Comes last, since it runs the loading scene and from then on components may read the
    // settings.
    Hub().PreInit();
    return true;
}

void GameApplication::onEnterBackground() {
    // The frames stop before the hub hears of the background; on return they start again before it
    // hears of the foreground.
    director().stopAnimation();
    Hub().OnApplicationEnterBackground();
}

void GameApplication::onEnterForeground() {
    director().startAnimation();
    Hub().OnApplicationEnterForeground();
}
