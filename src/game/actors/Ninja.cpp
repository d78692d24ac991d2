/*
 * Turns the play layer's controls and the collected power-ups into the ninja's walking, throwing
 * and effects. Tick walks first, then runs the weapon and speed timers, updates the shield and the
 * mirror image, and handles a waiting throw last. OnPowerUpPickup starts timers and effects, and
 * Tick brings them to their end. The shield and the mirror image share one scheme: a timer runs
 * out, then a blink count takes over, and both phases count as active.
 */
#include "game/actors/Ninja.h"

#include "engine/core/Text.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "util/Timing.h"

using namespace engine;

namespace {

constexpr float kWalkSpeed = 213;
constexpr float kBoostedWalkSpeed = 320;
/// The part of the sprite that balls hit.
constexpr Size kBodyShare{0.51f, kNinjaBodyHeightShare};
constexpr Size kShieldShare{1.25f, 1.5f};

constexpr float kShortPowerUp = 5;
constexpr float kLongPowerUp = 10;
/// The shield and the mirror image fade out this often before they are gone.
constexpr int kBlinks = 4;
constexpr float kShieldPulseSpeed = 5;
constexpr float kShieldBlinkPace = 0.75f;
constexpr float kMirrorOpacity = 0.5f;
constexpr float kMirrorBlinkSpeed = 2;

RefPtr<Action> EndlessAnimation(const char* name, std::initializer_list<int> numbers, float secondsPerFrame) {
    std::vector<Animation::Frame> frames;
    for (const int number : numbers)
        frames.push_back({spriteFrames().require(format("%s%i.psd", name, number))});
    return makeRef<RepeatForever>(makeRef<Animate>(makeRef<Animation>(frames, secondsPerFrame)));
}

}  // namespace

bool Ninja::init() {
    className = "Ninja";
    // The numbers run up and back without repeating the end frames, so the loop has no pause at
    // its turns. Four frames of 0.1 s make a cycle of 0.4 s.
    idleAction = EndlessAnimation("ninja_idle", {1, 2, 3, 2}, 0.1f);
    walkAction = EndlessAnimation("ninja_move", {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2}, 0.033f);
    baseSprite = CreateActorSprite("ninja_idle1.psd");
    mirrorSprite = CreateActorSprite("ninja_pose.psd");

    shieldSprite = Sprite::create("shield.pvr");
    shieldSprite->setVisible(false);
    shieldSprite->setBlend(Blend::Straight);
    shieldSprite->setScaleX(GetSizeX() * kShieldShare.width / shieldSprite->getContentSize().width *
                            ActorScale());
    shieldSprite->setScaleY(GetSizeY() * kShieldShare.height / shieldSprite->getContentSize().height *
                            ActorScale());

    SetupCollisionShapeRect(kBodyShare.width * GetSizeX(), kBodyShare.height * GetSizeY(), 0);
    return GameObject::init();
}

void Ninja::Setup(Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    PlayLayer& layer = PlayLayer::Get();
    mirrorSprite->setVisible(false);
    shieldSprite->setVisible(false);
    parent->addChild(mirrorSprite, ZNinja);
    parent->addChild(baseSprite, ZNinja);
    layer.addChild(shieldSprite, ZShield);
    SetState(StateIdle);
    SetDirection(FacingRight);

    shurikenTimer = doubleKunaiTimer = grapplerTimer = 0;
    speedBoostTimer = shieldTimer = mirrorTimer = drunkTimer = 0;
    speed.x = kWalkSpeed * ActorScale();
    ResetMirrorBlink();
    shieldOpacity = 0;
    shieldBlinkCount = kNotBlinking;
    // Half the height of the collision shape, not of the sprite, lifts the centre above the floor.
    // The shape must therefore be set up before, which init does.
    SetPosition(WindowCentre().x, std::trunc(layer.floorY) + GetCollisionHeight(0) / 2, true);
}

void Ninja::Cleanup() {
    // SetState ignores a state that is already set. Without this reset, a ninja that was idle at
    // cleanup would get no idle animation from the next Setup, because its actions are stopped
    // here.
    state = StateNone;
    baseSprite->stopAllActions();
    mirrorSprite->removeFromParent();
    shieldSprite->removeFromParent();
    GameObject::Cleanup();
}

void Ninja::SetState(EState value) {
    // Walk calls this in each tick, so an unchanged state must return early, or the animation
    // would start again from its first frame every time.
    if (std::exchange(state, value) == value) return;
    baseSprite->stopAllActions();
    switch (state) {
        case StateNone: break;
        case StateIdle: baseSprite->runAction(idleAction); break;
        case StateMoving: baseSprite->runAction(walkAction); break;
        case StateLevelComplete: baseSprite->setFrame("ninja_pose.psd"); break;
        case StateFailed: baseSprite->setFrame("ninja_failed.psd"); break;
    }
}

void Ninja::SetDirection(EDirection value) {
    facing = value;
    baseSprite->setFlippedX(facing != FacingRight);
}

bool Ninja::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    PlayLayer& layer = PlayLayer::Get();
    Walk(dt);

    // At most one weapon timer runs, so the first positive one is the current weapon. With no
    // weapon, this falls through to the stopped grappler timer.
    float& weaponTimer = shurikenTimer > 0      ? shurikenTimer
                         : doubleKunaiTimer > 0 ? doubleKunaiTimer
                                                : grapplerTimer;
    if (CountDown(weaponTimer, dt)) layer.OnPowerUpTimerEnd();
    // The boost replaced the walking speed, so its end has to put the normal one back.
    if (CountDown(speedBoostTimer, dt)) speed.x = kWalkSpeed * ActorScale();
    RunShield(dt);
    RunMirror(dt);
    if (CountDown(drunkTimer, dt)) {
        layer.OnPowerUpTimerEnd();
        PlaySound("drunkmode_end");
    }

    // Reading the press also clears it, so one press gives no more than one throw attempt, even if
    // the kunai limit turns it down.
    if (std::exchange(layer.shootControl.pressed, false)) Throw();
    return true;
}

void Ninja::Walk(float dt) {
    const PlayLayer& layer = PlayLayer::Get();
    // With neither or both of the controls pressed, the ninja stands still. Past this line exactly
    // one is pressed, so looking at the left one is enough.
    if (layer.leftControl.pressed == layer.rightControl.pressed) return SetState(StateIdle);

    // While the ninja is drunk the controls are swapped: left pressed and drunk gives true !=
    // true, which is false, so it walks right.
    const bool toLeft = layer.leftControl.pressed != (drunkTimer > 0);
    const float halfWidth = GetSizeX() / 2;
    SetDirection(toLeft ? FacingLeft : FacingRight);
    // The centre stays at least half a sprite width away from both window edges.
    SetPositionX(toLeft ? std::max(position.x - speed.x * dt, halfWidth)
                        : std::min(position.x + speed.x * dt, WindowSize().width - halfWidth),
                 true);
    SetState(StateMoving);
}

void Ninja::RunShield(float dt) {
    if (!IsShieldActive()) return;
    // While the timer runs, the opacity swings between 0.5 and 1. After that it swings down to 0
    // at a slower pace, and the blinks are counted.
    if (shieldTimer > 0) {
        Rebound(shieldOpacity, shieldPulseSpeed, dt, 0.5f, 1);
        if (CountDown(shieldTimer, dt)) {
            // The count leaves kNotBlinking in the same tick in which the timer ends, so
            // IsShieldActive stays true without a gap. The negative speed makes the blinking begin
            // with a fade-out.
            shieldBlinkCount = 0;
            shieldPulseSpeed = -std::abs(shieldPulseSpeed);
        }
    } else if (Rebound(shieldOpacity, shieldPulseSpeed, dt * kShieldBlinkPace, 0, 1)) {
        CountBlink(shieldBlinkCount, *shieldSprite);
    }
    shieldSprite->setOpacity(toByte(shieldOpacity));
}

void Ninja::RunMirror(float dt) {
    if (!IsMirrorActive()) return;
    // The opacity stays at kMirrorOpacity until the timer ends. Only then does the fading start,
    // downwards, as ResetMirrorBlink has prepared it.
    if (mirrorTimer > 0) {
        if (CountDown(mirrorTimer, dt)) mirrorBlinkCount = 0;
    } else if (Pulse(mirrorOpacity, mirrorFadeDirection, dt * kMirrorBlinkSpeed, 0, kMirrorOpacity)) {
        CountBlink(mirrorBlinkCount, *mirrorSprite);
    }
    CopyToMirror();
}

void Ninja::CountBlink(int& blinkCount, Sprite& sprite) {
    // From 0, the first three calls only raise the count. The fourth sets it back to kNotBlinking,
    // which ends the effect for IsShieldActive or IsMirrorActive, and hides the sprite.
    if (++blinkCount < kBlinks) return;
    blinkCount = kNotBlinking;
    sprite.setVisible(false);
}

void Ninja::Throw() {
    PlayLayer& layer = PlayLayer::Get();
    const bool throwsShuriken = shurikenTimer > 0;
    // The mirror image doubles the limit, since it throws too: one kunai normally, two with either
    // double kunai or the mirror image, four with both. Shurikens have no limit here.
    const size_t kunaiLimit = size_t{doubleKunaiTimer > 0 ? 2u : 1u} * (IsMirrorActive() ? 2 : 1);
    if (!throwsShuriken && layer.kunais.activeList.size() >= kunaiLimit) return;

    const auto throwFrom = [&](Vec2 hand) {
        throwsShuriken ? layer.CreateShuriken(hand.x, hand.y)
                       : layer.CreateKunai(hand.x, hand.y, grapplerTimer > 0);
    };
    throwFrom(position);
    if (IsMirrorActive()) throwFrom(MirrorPosition());
}

void Ninja::OnPowerUpPickup(PowerUp::EPowerUpType kind) {
    switch (kind) {
        case PowerUp::ShurikenPowerUp: TakeWeapon(shurikenTimer, kShortPowerUp); break;
        case PowerUp::DoubleKunai: TakeWeapon(doubleKunaiTimer, kLongPowerUp); break;
        case PowerUp::GrapplerPowerUp: TakeWeapon(grapplerTimer, kLongPowerUp); break;
        case PowerUp::DrunkMode: drunkTimer = kShortPowerUp; break;
        // A second pick-up sets the timer afresh instead of adding to it, so the time left is
        // never more than kShortPowerUp.
        case PowerUp::ExtraSpeed:
            speedBoostTimer = kShortPowerUp;
            speed.x = kBoostedWalkSpeed * ActorScale();
            break;
        case PowerUp::Shield:
            shieldTimer = kShortPowerUp;
            shieldOpacity = 0.5f;
            shieldPulseSpeed = kShieldPulseSpeed;
            // A shield picked up while the old one blinks out must drop the old count, or
            // IsShieldActive would stay true after a pose has cleared the timer.
            shieldBlinkCount = kNotBlinking;
            shieldSprite->setVisible(true);
            shieldSprite->setOpacity(toByte(shieldOpacity));
            shieldSprite->setPosition(position);
            break;
        case PowerUp::NinjaInMirror:
            mirrorTimer = kLongPowerUp;
            ResetMirrorBlink();
            mirrorSprite->setVisible(true);
            CopyToMirror();
            break;
        default: break;  // The others act on the level.
    }
}

// `timer` refers to one of the three members, so they must be cleared before it is set. This keeps
// the rule that at most one weapon runs, on which the choice in Tick depends.
void Ninja::TakeWeapon(float& timer, float seconds) {
    shurikenTimer = doubleKunaiTimer = grapplerTimer = 0;
    timer = seconds;
}

void Ninja::ResetMirrorBlink() {
    mirrorOpacity = kMirrorOpacity;
    mirrorFadeDirection = -1;
    mirrorBlinkCount = kNotBlinking;
}

void Ninja::CopyToMirror() {
    mirrorSprite->setOpacity(toByte(mirrorOpacity));
    mirrorSprite->setPosition(MirrorPosition());
    // The image faces the other way from the ninja. Tick calls this after Walk, so position,
    // direction and frame are those of the current tick.
    mirrorSprite->setFlippedX(!baseSprite->isFlippedX());
    SetNinjaInMirrorDisplayFrame();
}

Vec2 Ninja::MirrorPosition() const {
    // Reflects the position in the vertical middle line of the window: with a width of 480, x =
    // 100 becomes 380.
    return {WindowSize().width - position.x, position.y};
}

void Ninja::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    if (IsShieldActive()) {
        shieldSprite->setPosition(position);
    } else if (IsMirrorActive()) {
        mirrorSprite->setPosition(MirrorPosition());
    }
}

void Ninja::LevelFailed() {
    StrikePose(StateFailed);
    PlaySound("ninja_hit");
}

// The pose lasts only until Tick next reaches Walk, which sets the idle or the moving state
// whatever the state was.
void Ninja::StrikePose(EState pose) {
    shieldTimer = 0;
    shieldOpacity = 0;
    SetState(pose);
}
