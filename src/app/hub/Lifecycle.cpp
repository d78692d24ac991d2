/*
 * Sets up the hub, switches scenes and carries the game through the background and back. The
 * constructor detects the device, and Init then loads the audio switches, the content scale and,
 * if configured, the ads. Scenes are found by id, and the same lookup decides which one counts as
 * running and so receives events.
 */
#include <box2d/b2_world.h>

#include <cstdio>

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "app/LocalizationManager.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MenuScene.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserStore.h"
#include "objects/TextMessage.h"
#include "objects/physics/B2ContactListener.h"
#include "services/QMHAdLayer.h"
#include "services/ads/AdManager.h"

using namespace engine;

GameManagerBase::GameManagerBase() {
    DetectDevice();
}

// std::unique_ptr needs the complete b2World and B2ContactListener to delete them, and the
// includes above provide both here.
GameManagerBase::~GameManagerBase() = default;

void GameManagerBase::PreInit() {
    if (AppConfig::Get().getEnableQMHAds()) qmhAdLayer = create<QMHAdLayer>();
}

bool GameManagerBase::Init() {
    LoadAudioSwitches();
    DetectContentScale();
    const AppConfig& config = AppConfig::Get();
    if (config.getEnableVideoAds() || config.getEnableInterstitialAds() || config.getEnableBannerAds() ||
        config.getEnableTappxInterstitialAds()) {
        AdManager::Get().Init();
    }
    return true;
}

void GameManagerBase::SaveUserDefault(bool flush) {
    if (flush) userStore().flush();
}

CommonScene* GameManagerBase::FindScene(int sceneId) const {
    switch (sceneId) {
        case SceneIdLoading: return loadingScene;
        case SceneIdMenu: return menuScene;
        case SceneIdGame: return gameScene;
        default: return nullptr;
    }
}

bool GameManagerBase::IsSceneRunning(int sceneId) const {
    const CommonScene* scene = FindScene(sceneId);
    // Without the null check, a scene that does not exist would count as running while the
    // director has none.
    return scene && scene == director().getRunningScene();
}

CommonScene* GameManagerBase::GetRunningScene() const {
    // The loading scene is not asked, so the result is null while it runs.
    for (const int sceneId : {SceneIdMenu, SceneIdGame}) {
        if (IsSceneRunning(sceneId)) return FindScene(sceneId);
    }
    return nullptr;
}

void GameManagerBase::RunSceneWithId(int sceneId, int menuId) {
    // OnHide goes out before the switch, while the old scene still counts as the running one.
    TellRunningScene(&CommonScene::OnHide);
    CommonScene* target = FindScene(sceneId);
    if (!target) return;
    // The new scene is prepared before the director takes it over; menuId matters to the menu
    // only.
    if (sceneId == SceneIdMenu) menuScene->OnSceneRun(menuId);
    if (sceneId == SceneIdGame) gameScene->OnSceneRun();
    director().runScene(target);
}

void GameManagerBase::ChangeLanguage(LanguageType language) {
    // The new language is in place before the scenes are told, so their handlers already find it
    // there.
    const LanguageType oldLanguage = std::exchange(LocalizationManager::Get().currentLanguage, language);
    TellBothScenes(&CommonScene::OnLanguageChanged, oldLanguage, language);
    FreeAllTextMessages();
    ReleaseAllTextMessages();
}

void GameManagerBase::OnApplicationEnterBackground() {
    std::puts("GameManagerBase::OnApplicationEnterBackground()");
    inBackground = true;
    PauseAllAudio();
    TellRunningScene(&CommonScene::OnApplicationEnterBackground);
}

void GameManagerBase::OnApplicationEnterForeground() {
    std::puts("GameManagerBase::OnApplicationEnterForeground()");
    // A return without an earlier move to the background changes nothing.
    if (!inBackground) return;
    inBackground = false;
    ReloadInBackgroundLoadedSprites();
    ResumeAllAudio();
    TellRunningScene(&CommonScene::OnApplicationEnterForeground);
    director().resume();
}
