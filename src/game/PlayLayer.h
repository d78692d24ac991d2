#pragma once

#include <array>
#include <string>

#include "app/GameManagerBase.h"
#include "app/scenes/GameLayer.h"
#include "engine/scene/Label.h"
#include "game/ActorPool.h"
#include "game/Playfield.h"
#include "game/actors/Ball.h"
#include "game/actors/ForceField.h"
#include "game/actors/Grappler.h"
#include "game/actors/Kunai.h"
#include "game/actors/Laser.h"
#include "game/actors/Ninja.h"
#include "game/actors/Obstacle.h"
#include "game/actors/PowerUp.h"
#include "game/actors/Shuriken.h"

class ButtonMenu;

/// The state of one on-screen button.
struct TouchControl {
    bool pressed = false;  ///< For the shoot control, a request that the ninja clears when it has seen it.
    int touchId = -1;      ///< The finger that holds the button.
};

/// Runs the game, one level at a time. It owns the actors, which have ticked before its own update in
/// each frame, and takes every decision about what hit what. Positions are in pixels from the window's
/// bottom-left corner. Each group of operations has its bodies in the file that its heading names.
class PlayLayer : public GameLayer {
public:
    enum EPlayState {
        PlayStateIntro,
        PlayStateNextIntro,  ///< After a retry or the level before; it fades in from black.
        PlayStatePlaying,
        PlayStateFailed,
        PlayStateComplete,  ///< Won, or skipped with a token.
        PlayStateTimeOut,
    };
    /// The steps of an intro and of the outro of a completed level.
    enum ESubState { SubStateSlideIn, SubStateSlideOut, SubStateWait, SubStateDone };
    enum EMenu { PauseMenu = 0, UseTokenMenu = 1, GameFinishedMenu = 3 };
    enum EMenuTag {
        TagResume,
        TagQuit,
        TagUseToken,
        TagYes,
        TagNo,
        TagMoreGames = 6,
        TagQuitWhenFinished,
    };

    /// The one play layer, once the hub has built the game scene.
    static PlayLayer& Get();

    // ---- PlayLayer: set-up and the frame

    bool init() override;
    /// Builds `currentLevel` and starts its intro.
    void OnShow() override;
    void OnHide() override;
    void update(float dt) override;
    /// Opens the pause menu if a level is being played.
    void OnApplicationEnterBackground() override;

    /// True unless a level is on show and being played, with no menu over it.
    bool IsGamePaused() const;
    /// Pauses or resumes the actors' animations and the simple effects.
    void PauseGame(bool pause);
    /// Empties the playfield and resets the attempt. The flag is not used.
    void ResetLevel(bool);
    void SetCurrentLevelTimer(int seconds) { levelTimer = static_cast<float>(seconds); }
    /// What the freeze and slow power-ups leave of the speed of balls and blocks.
    float GetBallSpeedFactor() const;

    int currentLevel = 0;  ///< 0 after the last level.
    int score = 0;
    float levelTimer = 0;  ///< Seconds left.
    float floorY = 0;
    float slowBallsTimer = 0;
    float freezeBallsTimer = 0;
    bool isTablet = false;
    engine::RefPtr<Ninja> ninja;
    engine::SpriteBatchNode* batchNode = nullptr;
    engine::Sprite* backgroundSprite = nullptr;

    // The level's header. The colours go to the actors that are created afterwards.
    std::string levelTitle;
    float speedScale = 1;  ///< On the hops of balls and the flight of pentagons.
    Ball::EColor ballColor = Ball::ColorBlack;
    Ball::EColor pentagonColor = Ball::ColorBlack;
    Obstacle::EColorType obstacleColor = Obstacle::BlockRed;

    // ---- States: intro, play, failure and outro

    void BeginPlayState(EPlayState state);

    EPlayState playState = PlayStateIntro;
    ESubState subState = SubStateSlideIn;
    float progress = 0;  ///< Of a slide or fade, from 0 to 1; the seconds waited in the outro.
    bool tokenSkip = false;
    engine::Sprite* tapToStartSprite = nullptr;
    engine::Sprite* levelCompleteSprite = nullptr;
    engine::Label* messageLabel = nullptr;

    // ---- Progression

    /// Records the level, saves, and builds the next one if there is one.
    void GotoNextLevel(bool skipped);
    /// During the outro, records the level in the hub, unless that has been done. It does not save.
    void RecordFinishedLevel();
    /// Reports the current level's milestone if all its levels are unlocked.
    void EvalSubmitMilestoneAchievement() const;

    // ---- Pools and factories. Actors are placed by their centres; blocks and fields by their
    // bottom-left corners.

    Ball* CreateBall(float x, float y, Ball::ESize size, Ball::EDirection direction);
    Ball* CreateBall(float x, float y, Ball::ESize size, Ball::EDirection direction, Ball::ESpeed speed,
                     bool rolling = false);
    /// A ball that starts upwards, as the half of a split does.
    Ball* CreateBallBounce(float x, float y, Ball::ESize size, Ball::EDirection direction, Ball::ESpeed speed,
                           bool rolling);
    Ball* CreatePentagon(float x, float y, Ball::ESize size, engine::Vec2 direction);
    Ball* CreatePentagon(float x, float y, Ball::ESize size, engine::Vec2 direction, Ball::ESpeed speed);
    /// A kunai starts on the floor, whatever `y` is.
    void CreateKunai(float x, float y, bool grapplerMode);
    void CreateShuriken(float x, float y);
    /// `height` is in texture units.
    void CreateGrappler(float x, float y, float height);
    void CreatePowerUp(float x, float y, int kind);
    /// Drops a power-up of any kind, `percent` times in a hundred.
    void MaybeDropPowerUp(engine::Vec2 at, int percent);
    void CreateLaser(float x, float baseY);
    Obstacle* CreateObstacle(float x, float y, int blocksWide, int blocksHigh, bool breakable);
    void CreateStandardForceField(ForceField::EForceDirection direction, float x, float y, int tiles);
    void CreateDirectionSwitcherForceField(ForceField::EForceDirection direction, float x, float y, int tiles,
                                           float period);

    /// Takes back an actor that has ended. Anything that is in no pool is ignored.
    void MoveToTrash(GameObject* object);
    void FreeAllObjects();
    /// Frees the rope with the least time left, if there is one.
    void ReleaseOldestGrappler();

    engine::RefPtr<Ball> GetBallFromFreeList() { return balls.GetFromFreeList(); }
    engine::RefPtr<Kunai> GetKunaiFromFreeList() { return kunais.GetFromFreeList(); }
    engine::RefPtr<Shuriken> GetShurikenFromFreeList() { return shurikens.GetFromFreeList(); }
    engine::RefPtr<Grappler> GetGrapplerFromFreeList() { return grapplers.GetFromFreeList(); }
    engine::RefPtr<PowerUp> GetPowerUpFromFreeList() { return powerUps.GetFromFreeList(); }
    engine::RefPtr<Laser> GetLaserFromFreeList() { return lasers.GetFromFreeList(); }
    engine::RefPtr<Obstacle> GetObstacleFromFreeList() { return obstacles.GetFromFreeList(); }
    engine::RefPtr<ForceField> GetForceFieldFromFreeList() { return forceFields.GetFromFreeList(); }
    void ReleaseBall(Ball* ball) { balls.FreeGameObject(ball); }
    void ReleaseKunai(Kunai* kunai) { kunais.FreeGameObject(kunai); }
    void ReleaseShuriken(Shuriken* shuriken) { shurikens.FreeGameObject(shuriken); }
    void ReleaseGrappler(Grappler* grappler) { grapplers.FreeGameObject(grappler); }
    void ReleasePowerUp(PowerUp* powerUp) { powerUps.FreeGameObject(powerUp); }
    void ReleaseLaser(Laser* laser) { lasers.FreeGameObject(laser); }
    void ReleaseObstacle(Obstacle* obstacle) { obstacles.FreeGameObject(obstacle); }
    void ReleaseForceField(ForceField* field) { forceFields.FreeGameObject(field); }

    ActorPool<Ball> balls;  ///< Pentagons too.
    ActorPool<Kunai> kunais;
    ActorPool<Shuriken> shurikens;
    ActorPool<Grappler> grapplers;
    ActorPool<PowerUp> powerUps;
    ActorPool<Laser> lasers;
    ActorPool<Obstacle> obstacles;
    ActorPool<ForceField> forceFields;

    // ---- Hud

    /// A text that rises and fades.
    void ShowBonusMessage(const char* text, engine::Vec2 at);
    /// Starts the blinking notice in the next frame of play.
    virtual void OnAchievementUnlocked(const char* /*name*/) { achievementPending = true; }
    void OnPowerUpTimerEnd() { powerUpIcon->setVisible(false); }
    /// How far the top row is pushed down. No banner ever lies over it.
    static float GetHUDDeltaY() { return 0; }

    engine::Node* hudLayer = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* tokensLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* bestScoreLabel = nullptr;
    engine::Label* achievementLabel = nullptr;
    engine::Sprite* powerUpIcon = nullptr;

    // ---- InGameMenus

    virtual void ShowMenu(int menu);
    virtual void HideMenu();
    void MenuCallback(engine::Ref* sender) override;

    int shownMenu = kNoMenu;
    engine::Sprite* overlay = nullptr;
    ButtonMenu* pauseMenuNode = nullptr;
    ButtonMenu* useTokenMenuNode = nullptr;
    ButtonMenu* gameFinishedMenuNode = nullptr;

    // ---- Controls

    /// Places the three buttons for the player's handedness.
    void SetupControls();
    void ResetTouchControls() { leftControl = rightControl = shootControl = {}; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override { onTouchEnded(touch, event); }
    void onMouseDown(engine::Event* event) override;

    TouchControl leftControl;
    TouchControl rightControl;
    TouchControl shootControl;
    engine::Sprite* leftButton = nullptr;
    engine::Sprite* rightButton = nullptr;
    engine::Sprite* shootButton = nullptr;

private:
    // PlayLayer
    void BuildCurrentLevel();
    template <class Visitor>
    void ForEachPool(Visitor visit) {
        const auto visitEach = [&](auto&... pools) { (visit(pools), ...); };
        visitEach(balls, kunais, shurikens, grapplers, powerUps, lasers, obstacles, forceFields);
    }

    // States. A step returns false when it ends the frame before the HUD is refreshed.
    void BuildMessages();
    bool StepPlayState(float dt);
    void StepIntro(float dt);
    bool StepPlaying(float dt);
    void StepFailed(float dt);
    void StepComplete(float dt);
    void CompleteLevel();
    void LeaveOutro();
    /// A tap anywhere, outside play.
    void TapToGoOn();
    void Slide(engine::Sprite* banner, float offCentre);

    // Progression
    void RecordLevel(bool skipped);

    // Hits: weapons against balls and blocks, and what follows
    void CollideKunai();
    void CollideShuriken();
    void CollideLasers();
    void CollideGrapplers();
    void HitBallsWith(const Kunai& kunai);
    void HitBall(Ball& ball, int points);
    void AddDrunkBonus(const Ball& ball);
    void BreakBlock(Obstacle& block);
    void AddBonus(int points, engine::Vec2 at);
    void SplitHitBalls();
    void SplitApart(const Ball& ball);
    void SplitBeside(const Ball& ball, float lineX, float clearance);
    void CreateHalf(const Ball& ball, engine::Vec2 at, Ball::EDirection drift, engine::Vec2 heading);
    void BreakHitBlocks();

    // BallCollisions: false when a ball has hit the ninja
    bool CollideBalls();

    // Pickups
    void RunEffectTimers(float dt);
    void CollectPowerUps();
    void ApplyPowerUp(const PowerUp& powerUp);

    // Hud
    void BuildHud();
    engine::Sprite* AddHudSprite(const char* frameName, float factor);
    void RefreshHud(float dt);
    void PlaceTopRow();
    void RefreshLabels();
    void ShowPowerUpIcon(PowerUp::EPowerUpType kind);
    void ResetAchievementNotice();
    void StartAchievementNotice();
    void BlinkAchievementNotice(float dt);

    // InGameMenus
    void BuildMenus();
    void ShowOnly(int menu);
    void Pause();
    void Resume();
    void QuitToMenu();

    // Controls
    struct ControlButton {
        TouchControl* control = nullptr;
        engine::Sprite* button = nullptr;
    };
    std::array<ControlButton, 3> GetControls();
    void BuildControls();
    void LightControls();

    int loadedBackgroundLevel = 0;
    float timeOutTimer = 0;
    bool levelRecorded = false;
    int multiHitCount = 0;  ///< The balls that one kunai hit in this frame.
    engine::Vec2 multiHitPosition;
    float powerUpIconAlpha = 1;
    float powerUpIconFadeDirection = -1;
    bool achievementPending = false;
    float achievementFadeDirection = -1;
    int achievementBlinkCount = 0;
    std::array<engine::Label*, 3> useTokenTextLabels{};
    std::array<engine::Label*, 3> gameFinishedTextLabels{};
};
