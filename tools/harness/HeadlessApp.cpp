/*
 * Starts, steers and ends the whole app inside one process. Creating an app first ends the one
 * before, and launching is a separate step so that a caller can change things in between. The
 * steering finds buttons through the app's own objects but presses them with taps on the window,
 * so the app's input handling runs too. OpenLevel has to start from the title screen, and
 * BeginPlay from the intro that it leads to.
 */
#include "harness/HeadlessApp.h"

#include "app/AppConfig.h"
#include "app/GameManager.h"
#include "app/LocalizationManager.h"
#include "app/URLHelper.h"
#include "app/scenes/MenuScene.h"
#include "game/PlayLayer.h"
#include "game/menus/MainMenuLayer.h"
#include "game/menus/SelectLevelMenuLayer.h"
#include "objects/physics/B2ShapeCache.h"
#include "services/CloudStoreManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/LocalPushNotificationManager.h"
#include "services/SocialGamingManager.h"
#include "services/ads/AdManager.h"
#include "services/social/FacebookManager.h"

namespace harness {
namespace {

/// A real process never ends these; one that starts the app again has to.
template <class... Kinds>
void DeleteSingletons() {
    (delete Kinds::Singleton, ...);
}

// Outside the menu scene, whatever is neither the pause menu nor the token menu is taken for the
// finished one. Call it only while a menu is on show.
const ButtonMenu* MenuOnShow() {
    if (Hub().IsSceneRunning(SceneIdMenu)) {
        return static_cast<MenuScreen*>(MenuLayer::GetMenuLayer(Hub().menuScene->currentMenuId))
            ->GetActiveMenu();
    }
    const PlayLayer& layer = PlayLayer::Get();
    return layer.shownMenu == PlayLayer::PauseMenu      ? layer.pauseMenuNode
           : layer.shownMenu == PlayLayer::UseTokenMenu ? layer.useTokenMenuNode
                                                        : layer.gameFinishedMenuNode;
}

}  // namespace

// The base class ends the engine but knows nothing of the singletons, which would otherwise
// outlive it.
HeadlessApp::~HeadlessApp() {
    EndApp();
}

void HeadlessApp::CreateApp(const Options& options) {
    EndApp();
    StartEngine(options);
    app = engine::createApplication();
}

void HeadlessApp::LaunchApp() {
    constexpr int kLoadingFrames = 2;
    app->onLaunch();
    RunFrames(kLoadingFrames);
}

void HeadlessApp::StartApp(const Options& options) {
    CreateApp(options);
    LaunchApp();
}

void HeadlessApp::EndApp() {
    // The application goes first, then the singletons in the order listed, and the engine last, so
    // that it is still there while they are destroyed.
    app.reset();
    DeleteSingletons<GameManager, AdManager, FacebookManager, CloudStoreManager, GameAnalyticsManager,
                     LocalPushNotificationManager, SocialGamingManager, URLHelper, LocalizationManager,
                     B2ShapeCache, AppConfig>();
    StopEngine();
}

void HeadlessApp::TapOn(const engine::Node* button) {
    // A node's position is measured in its parent, so the parent has to convert it.
    Tap(button->getParent()->convertToWorldSpace(button->getPosition()));
}

void HeadlessApp::TapButton(int tag) {
    TapOn(MenuOnShow()->getChildByTag(tag));
}

PlayLayer& HeadlessApp::OpenLevel(int level) {
    constexpr int kSlots = SelectLevelMenuLayer::kSlotCount;
    GameManager& game = GameManager::Get();
    // Only a locked level is changed; any other state is kept.
    if (game.GetLevelState(level) == LevelLocked) game.SetLevelState(level, LevelUnlocked);
    TapButton(MainMenuLayer::TagPlay);
    // Slots are tagged from 0 on each page. If a page had 10, level 23 would take two taps on next
    // and then slot 2.
    for (int page = 0; page < (level - 1) / kSlots; ++page) TapButton(SelectLevelMenuLayer::TagNext);
    TapButton((level - 1) % kSlots);
    return PlayLayer::Get();
}

void HeadlessApp::BeginPlay() {
    const PlayLayer& layer = PlayLayer::Get();
    while (layer.subState == PlayLayer::SubStateSlideIn) Step();
    // The second loop waits only if the slide out has begun, for which the frames run by the tap
    // leave time.
    Tap(WindowCentre());
    while (layer.subState == PlayLayer::SubStateSlideOut) Step();
}

}  // namespace harness
