/*
 * Sets the play layer up once, starts a level whenever the layer is shown, and drives each frame.
 * The batch node is made before the messages because their banners are added to it, and a single
 * ninja is created that every attempt sets up again. OnShow builds the level and begins its intro;
 * from then on update steps the play state, except while a menu is up. ResetLevel brings an
 * attempt back to its start, including the freeze and slow timers that GetBallSpeedFactor reads.
 */
#include "game/PlayLayer.h"

#include "app/AppConfig.h"
#include "app/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Text.h"
#include "game/levels/LevelMaker.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace {

constexpr size_t kBatchCapacity = 29;
constexpr float kFloorHeight = 100;
constexpr float kSlowFactor = 0.4f;
/// After the pooled actors, and before the layer.
constexpr int kNinjaPriority = -1;

}  // namespace

PlayLayer& PlayLayer::Get() {
    return *GameManager::Get().GetPlayLayer();
}

bool PlayLayer::init() {
    if (!GameLayer::init()) return false;
    AppConfig::Get().setAdParentNode(this);
    isTablet = Hub().IsTablet();
    hudLayer = GameObject::GetGameLayer(InGameUILayerTag);

    batchNode = create<SpriteBatchNode>("game.png", kBatchCapacity);
    // The smallest balls are a sixth as wide as their picture.
    if (Texture* sheet = batchNode->getTexture()) sheet->useMipmaps();
    addChild(batchNode, ZBatchNode);
    backgroundSprite = Sprite::create();
    backgroundSprite->setPosition(WindowCentre());
    addChild(backgroundSprite, ZBackground);

    BuildMessages();
    BuildHud();
    BuildControls();
    BuildMenus();
    floorY = kFloorHeight * ActorScale();
    ninja = Ninja::create();
    return true;
}

void PlayLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    registerKeyboardEventListener();
    registerMouseEventListener();
    scheduleUpdate();

    ResetAchievementNotice();
    hudLayer->setVisible(true);
    HideMenu();
    SetupControls();
    // The level is built before its intro begins, because the intro copies levelTitle into the
    // message label.
    BuildCurrentLevel();
    BeginPlayState(PlayStateIntro);
}

void PlayLayer::OnHide() {
    GameLayer::OnHide();
    hudLayer->setVisible(false);
    HideMenu();
}

void PlayLayer::update(float dt) {
    GameLayer::update(dt);
    AdManager::Get().Update(dt);
    if (shownMenu != kNoMenu) return;
    // The step returns false in the frame that loses the level, and the HUD then keeps its last
    // values.
    if (StepPlayState(deltaTime)) RefreshHud(deltaTime);
}

void PlayLayer::OnApplicationEnterBackground() {
    if (!IsGamePaused()) Pause();
}

bool PlayLayer::IsGamePaused() const {
    // A level that was left for the menu scene keeps its actors, and they must not play on unseen.
    return !isVisible() || shownMenu != kNoMenu || playState != PlayStatePlaying;
}

void PlayLayer::PauseGame(bool pause) {
    pause ? simpleEffects().pauseAll() : simpleEffects().resumeAll();
    ninja->OnGamePaused(pause);
    ForEachPool([pause](const auto& pool) {
        for (GameObject* actor : pool) actor->OnGamePaused(pause);
    });
}

void PlayLayer::BuildCurrentLevel() {
    // The reset must come first, since it empties the pools and clears the title and the speed
    // scale.
    ResetLevel(false);
    LevelMaker::CreateLevel(currentLevel, this);
}

void PlayLayer::ResetLevel(bool) {
    ResetTouchControls();
    FreeAllObjects();
    // This has to follow FreeAllObjects, which cleans the ninja up if it is still attached.
    ninja->Setup(batchNode, kNinjaPriority);

    tokenSkip = false;
    levelRecorded = false;
    score = 0;
    levelTitle.clear();
    speedScale = 1;
    slowBallsTimer = 0;
    freezeBallsTimer = 0;

    LightControls();
    powerUpIcon->setVisible(false);
    bestScoreLabel->setVisible(GameManager::Get().GetLevelBestScore(currentLevel) > 0);
    // The exchange stores the new level and yields the old one, so a retry keeps the loaded
    // texture. Level 7 loads level007.jpg.
    if (std::exchange(loadedBackgroundLevel, currentLevel) != currentLevel) {
        backgroundSprite->setTexture(format("level%03i.jpg", currentLevel));
    }
}

// A freeze outranks a slow: the factor is 0 while frozen, 0.4 while slowed and 1 otherwise.
float PlayLayer::GetBallSpeedFactor() const {
    return freezeBallsTimer > 0 ? 0 : slowBallsTimer > 0 ? kSlowFactor : 1;
}
