/*
 * Builds the game's scenes in two stages and answers the framework's questions about the level in
 * play. `PreInit` shows only the loading scene; `Init` later reads the progress, loads the sheets
 * and builds the menu and game scenes. After that, most queries go to the play layer, which is
 * looked up by its tag at each call. One audio id stands for the current music, so starting a
 * track first stops the one before.
 */
#include "app/GameManager.h"

#include <cinttypes>
#include <cstdio>

#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MenuScene.h"
#include "engine/plugins/Plugins.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "game/PlayLayer.h"
#include "game/menus/CreditsMenuLayer.h"
#include "game/menus/MainMenuLayer.h"
#include "game/menus/OptionsMenuLayer.h"
#include "game/menus/SelectLevelMenuLayer.h"
#include "objects/CollisionBox.h"
#include "services/SocialGamingManager.h"

using namespace engine;

namespace {

constexpr float kGameMusicVolume = 0.4f;

}  // namespace

void GameManager::PreInit() {
    GameManagerBase::PreInit();
    loadingScene = create<LoadingScene>();
    RunSceneWithId(SceneIdLoading, kNoMenu);
    plugins().playServices->setListener(this);
}

bool GameManager::Init() {
    // `OnInitDone` sets this flag at the end, so a later call neither reads the progress again nor
    // replaces the scenes.
    if (initDone) return true;
    GameManagerBase::Init();
    // Sounds named without a dot get this extension, in place of the base class's `.mp3`.
    soundExtension = ".wav";
    musicAudioId = GetInvalidAudioId();

    LoadProgress();
    // Needs the level states that were just loaded. With 78 levels in groups of 6, it checks 13
    // milestones at each start.
    if (SocialGamingManager::Get().IsAvailable()) {
        for (int milestone = 1; milestone <= kMilestoneCount; ++milestone)
            ReportMilestoneIfReached(milestone);
    }

    // The sheets go in before the scenes are built, so that their frames are there for the layers.
    for (const char* sheet :
         {"game.plist", "levels_thumb.plist", "levels_thumb_locked.plist", "misc.plist"}) {
        spriteFrames().addSheet(sheet);
    }
    BuildMenuScene();
    BuildGameScene();

    initTime = GetTimeIntervalSinceOSRefDate();
    OnInitDone();
    return true;
}

void GameManager::BuildMenuScene() {
    menuScene = create<MenuScene>();
    menuScene->AddMenuLayer(create<MainMenuLayer>(), MenuIdMain, false);
    menuScene->AddMenuLayer(create<OptionsMenuLayer>(), MenuIdOptions, false);
    menuScene->AddMenuLayer(create<CreditsMenuLayer>(), MenuIdCredits, false);
    menuScene->AddMenuLayer(create<SelectLevelMenuLayer>(), MenuIdSelectLevel, false);
    menuScene->defaultMenuId = MenuIdMain;
}

void GameManager::BuildGameScene() {
    gameScene = create<GameScene>();
    // The play layer builds its HUD on this one.
    gameScene->AddGameLayer(create<InGameUILayer>(), InGameUILayerTag, InGameUILayerTag);
    gameScene->AddGameLayer(create<PlayLayer>(), PlayLayerTag, PlayLayerTag);
    gameScene->defaultMenuId = 0;
}

void GameManager::OnApplicationEnterForeground() {
    if (IsSceneRunning(SceneIdMenu)) PlayMenuMusic();
    if (IsSceneRunning(SceneIdGame)) PlayGameMusic();
    GameManagerBase::OnApplicationEnterForeground();
}

void GameManager::OnApplicationQuit() {
    // The base call saves, so a result recorded after it would miss that save.
    if (IsSceneRunning(SceneIdGame)) GetPlayLayer()->RecordFinishedLevel();
    GameManagerBase::OnApplicationQuit();
}

void GameManager::OnAchievementReported(const char* name, float percent) {
    if (percent != 100 || !IsSceneRunning(SceneIdGame) || !GetPlayLayer()) return;
    for (int milestone = 1; milestone <= kMilestoneCount; ++milestone) {
        // The exchange runs only when the name matches, so the other flags stay as they are.
        // "Milestone3" uses index 2: the first time it finds false, sets true and goes on to the
        // announcement; the next time it finds true and returns. Other achievements match nothing
        // and are announced each time.
        if (name == MilestoneName(milestone) && std::exchange(milestoneUnlocked[milestone - 1], true)) return;
    }
    GetPlayLayer()->OnAchievementUnlocked(name);
}

void GameManager::onScoreSubmitted(const std::string& leaderboard, int64_t score) {
    std::printf("onScoreSubmitted: %s %" PRId64 "\n", leaderboard.c_str(), score);
}

PlayLayer* GameManager::GetPlayLayer() const {
    // The cast is unchecked, so only a `PlayLayer` may be registered under this tag.
    return static_cast<PlayLayer*>(GameObject::GetGameLayer(PlayLayerTag));
}

bool GameManager::IsGamePaused() {
    return GetPlayLayer()->IsGamePaused();
}

void GameManager::MoveToTrash(GameObject* object) {
    GetPlayLayer()->MoveToTrash(object);
}

void GameManager::AddCollisionBox(CollisionBox* box) {
    GetPlayLayer()->addChild(box, ZCollisionBox);
}

int GameManager::GetCurrentScore() const {
    return GetPlayLayer()->score;
}

int GameManager::GetCurrentLevel() const {
    return GetPlayLayer()->currentLevel;
}

float GameManager::GetUserInterfaceStart() const {
    const Size window = AsLandscape(director().getWindowSize());
    // In a window of 1366 by 768 the band is 1024 wide and starts at 171. A window narrower than
    // 4:3 gives a negative start.
    return (window.width - window.height * kFourThirds) * 0.5f;
}

float GameManager::GetUserInterfaceEnd() const {
    // The band is centred, so the same margin is taken from the right: 1366 - 171 = 1195.
    return AsLandscape(director().getWindowSize()).width - GetUserInterfaceStart();
}

void GameManager::PlayMenuMusic() {
    // Has to come first, because it also clears `menuMusicPlaying`, which is set below.
    StopMusic();
    musicAudioId = PlayAudio("music_menu", true, 1, true);
    menuMusicPlaying = true;
}

void GameManager::PlayGameMusic() {
    StopMusic();
    musicAudioId = PlayAudio("music_game", true, kGameMusicVolume, true);
}

void GameManager::StopMusic() {
    // The stored id becomes invalid at once, so a later pause or stop cannot reach the old track.
    StopAudio(std::exchange(musicAudioId, GetInvalidAudioId()));
    menuMusicPlaying = false;
}
