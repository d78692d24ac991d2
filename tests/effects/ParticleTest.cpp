/*
 * Runs particle effects and explosions in a scene, frame by frame, and checks particle counts,
 * positions, opacity and drawn pixels. The base fixture writes a default settings file, and Start
 * sets up an effect from it, so a test that wants other settings has to write them before it
 * starts the effect. The tests hold references to their objects, so an ended one can still be
 * asked for inTrash and be set up again. Explosions reuse the same file for the trail that follows
 * a part.
 */
#include "effects/EffectsTest.h"
#include "objects/MySprite.h"
#include "objects/effects/ExplodePartsEffect.h"
#include "objects/effects/ParticleEffect.h"

namespace {

using namespace engine;

class Particles : public EffectsTest {
protected:
    explicit Particles(bool graphics = false) : EffectsTest(graphics) { WriteParticles({}); }

    /// Red squares of 20 units that stand still for a second, 60 a second, unless `changes` say otherwise.
    void WriteParticles(ValueMap changes) const {
        WriteList("red.plist", Dict({{"texture", Text("white.png")},
                                     {"emissionRate", Whole(60)},
                                     {"startSize", Real(20)},
                                     {"startColor", Text("{1,0,0,1}")}},
                                    std::move(changes))
                                   .asMap());
    }

    RefPtr<ParticleEffect> Start(Vec2 offset, GameObject* target = nullptr, bool grouped = false) {
        RefPtr<ParticleEffect> effect = create<ParticleEffect>();
        effect->Setup(scene, 7, "red.plist", grouped, target, offset, 0, 3);
        return effect;
    }
};

class DrawnParticles : public Particles {
protected:
    DrawnParticles() : Particles(true) {}
};

TEST_F(Particles, AOneShotEffectLastsUntilItsLastParticleIsGoneAndCanBeReplayed) {
    // 21 a second for 0.5 s makes 10.5, so 10 whole particles. At 0.9 s emission is over but the
    // oldest has not lived its full second; by 1.6 s even the last, born no later than 0.5 s, is
    // gone.
    WriteParticles({{"duration", Real(0.5)}, {"emissionRate", Whole(21)}});
    const RefPtr<ParticleEffect> effect = Start({100, 100});
    const ParticleSystemQuad* system = effect->particleSystems.front();
    for (int run = 0; run < 2; ++run) {
        RunSeconds(0.9f);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getParticleCount(), 10u);
        EXPECT_FALSE(effect->inTrash);
        RunSeconds(0.7f);
        EXPECT_TRUE(effect->inTrash);
        EXPECT_TRUE(scene->getChildren().empty());
        // A null file name starts the systems the effect already holds, so `system` stays valid
        // and the second run must give the same counts.
        effect->Setup(scene, 7, nullptr, false, nullptr, {}, 0, 3);
    }
}

TEST_F(Particles, TheNumberOfParticlesIsLimitedAndAPauseHoldsThem) {
    // At this rate a single frame would give over 16,000 particles, so the count of 5 can come
    // only from the limit.
    WriteParticles({{"maxParticles", Whole(5)}, {"emissionRate", Real(1e6)}});
    const RefPtr<ParticleEffect> effect = Start({});
    Step();
    effect->Stop(false);
    // Without the pause the particles would be gone after one second. Two seconds pass, so the
    // unchanged count shows that their age stands still too.
    effect->OnGamePaused(true);
    RunSeconds(2);
    EXPECT_EQ(effect->particleSystems.front()->getParticleCount(), 5u);
    effect->OnGamePaused(false);
    RunSeconds(1.1f);
    EXPECT_TRUE(effect->inTrash);
}

TEST_F(Particles, AnEffectFollowsItsTargetUntilItForgetsIt) {
    const RefPtr<GameObject> target = create<GameObject>();
    target->SetPosition(100.6f, 200.6f, false);
    target->SetRotation(90);
    const RefPtr<ParticleEffect> effect = create<ParticleEffect>();
    // Added before Setup, this system comes first in the list and keeps its own offset of (0, 5);
    // the one that Setup makes comes second.
    effect->AddParticleSystem("red.plist", false, {0, 5});
    effect->Setup(scene, 7, "red.plist", false, target, {10, 0}, 0, 3);
    const Node* first = effect->particleSystems.front();
    // Fractions are dropped: 100.6 + 10 gives 110, and 200.6 + 5 gives 205.
    EXPECT_EQ(first->getPosition(), (Vec2{110, 205}));
    EXPECT_EQ(effect->particleSystems.back()->getZOrder(), 4);

    // Rotation is clockwise, so 90 degrees turn the offset (10, 0) into (0, -10), and 200.6 - 10
    // is cut to 190. Inverting the rotation gives (0, 10) and 210 instead.
    effect->SetRotatePositionWithTargetRotation(true);
    EXPECT_EQ(effect->GetPosition(), (Vec2{100, 190}));
    effect->SetInvertTargetRotation(true);
    EXPECT_EQ(effect->GetPosition(), (Vec2{100, 210}));
    EXPECT_EQ(first->getRotation(), 0);
    // The systems take over the target's angle only with this switch, and they get it as 90
    // although the offset is turned the other way.
    effect->SetInheritTargetRotation(true);
    EXPECT_EQ(first->getRotation(), 90);

    Step();
    // The target goes to 150.6 and then to 200.6. A plain stop still follows it to 150; after a
    // stop that forgets the target, the effect stays there.
    for (const bool forget : {false, true}) {
        effect->Stop(forget);
        target->SetPositionX(target->GetPositionX() + 50, false);
        Step();
        EXPECT_EQ(effect->GetPosition().x, 150);
    }
}

TEST_F(Particles, AnUnfitFileGetsOneLineAndItsEffectEndsAtOnce) {
    const std::pair<const char*, Value> cases[] = {
        {"texture", Whole(1)},           {"maxParticles", Real(1e6)},  {"life", Text("{0,1}")},
        {"emissionRate", Real(-1)},      {"speed", Real(NAN)},         {"gravity", Text("{1,2,3}")},
        {"endColor", Text("{2,0,0,1}")}, {"startSize", Text("large")}, {"spin", Real(1e300)}};
    for (const auto& [key, value] : cases) {
        std::string badKey;
        // The changed key replaces a good entry of the same name, so the bad value is the only
        // reason for a refusal, and badKey must name it.
        EXPECT_FALSE(readParticleSettings(Dict({{"texture", Text("a.png")}}, {{key, value}}), badKey));
        EXPECT_EQ(badKey, key);
    }

    WriteParticles({{"life", Real(-1)}});
    RefPtr<ParticleEffect> effect;
    EXPECT_EQ(LogOf([&] { effect = Start({}); }),
              "Cannot load red.plist: its \"life\" is missing or unfit\n");
    EXPECT_FALSE(effect->IsPrecached());
    Step();
    EXPECT_TRUE(effect->inTrash);
}

TEST_F(DrawnParticles, RelativeParticlesStayBehindAndGroupedOnesComeAlong) {
    const RefPtr<ParticleEffect> relative = Start({100, 100}), grouped = Start({100, 300}, nullptr, true);
    RunFrames(5);
    // No frame is run after the moves, so no new particle can hide where the old ones went. Each
    // square reaches 10 units from its centre, far less than the 100 moved.
    relative->SetPositionX(200, true);
    grouped->SetPositionX(200, true);
    EXPECT_THAT(Pixel({100, 100}), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel({200, 100}), IsColor(0, 0, 0));
    EXPECT_THAT(Pixel({100, 300}), IsColor(0, 0, 0));
    EXPECT_THAT(Pixel({200, 300}), IsColor(255, 0, 0));
}

TEST_F(DrawnParticles, AParticleFliesFallsGrowsAndFades) {
    WriteParticles({{"maxParticles", Whole(1)},
                    {"emissionRate", Whole(100)},
                    {"angle", Real(0)},
                    {"speed", Real(200)},
                    {"gravity", Text("{0,-800}")},
                    {"endSize", Real(60)},
                    {"endColor", Text("{0,0,1,0}")}});
    const RefPtr<ParticleEffect> effect = Start({100, 300});
    // Shows the particle halfway through its second: 200 * 0.5 puts it at x = 200, and 30 steps of
    // gravity take it down about 103 to y = 197. Its size is then 40, so it ends at x = 220,
    // between the two pixels. Red and blue are at half strength and drawn at half opacity, which
    // leaves 63 of 255.
    RunFrames(31);
    EXPECT_THAT(Pixel({217, 197}), IsColor(63, 0, 63));
    EXPECT_THAT(Pixel({223, 197}), IsColor(0, 0, 0));
}

class Explosion : public Particles {
protected:
    Explosion() : explosion(create<ExplodePartsEffect>()) {}

    void Blast(Vec2 point) { explosion->Setup(scene, 0, 1, 2, point); }
    /// False when it has not ended after a minute.
    bool RunToEnd() {
        // The limit of 3600 frames turns an explosion that never ends into a failed check instead
        // of a hanging test.
        for (int frame = 0; frame < 3600 && !explosion->inTrash; ++frame) Step();
        return explosion->inTrash;
    }

    RefPtr<ExplodePartsEffect> explosion;
};

TEST_F(Explosion, WithATrailRunsToItsEndAndReplays) {
    explosion->SetSpeedRange(300, 500);
    ExplodePart* part = explosion->CreateExplodePartWithFileName("white.png", {}, false);
    explosion->CreateExplodePartWithSpriteFrameName("kunai.psd", {}, true);
    explosion->CreateExplodePart({});
    // The second part asked for a custom sprite, which must have its own transform switched off,
    // or it would not be drawn at the part's position.
    const auto* custom = dynamic_cast<MySprite*>((*std::next(explosion->parts.begin()))->GetBaseSprite());
    ASSERT_TRUE(custom && !custom->useOwnTransform);

    const RefPtr<ParticleEffect> trail = create<ParticleEffect>();
    // The first round loads the trail's file; the second passes null and replays both the trail
    // and the explosion with what they already hold.
    for (const char* file : {"red.plist", static_cast<const char*>(nullptr)}) {
        Blast({600, 300});
        trail->Setup(scene, 1, file, false, nullptr, {}, 0, 1);
        part->AttachParticleEffect(trail);
        RunFrames(5);
        EXPECT_EQ(part->baseSprite->getOpacity(), 255);
        EXPECT_GT(part->GetPositionY(), 300);
        EXPECT_EQ(trail->GetPosition(), part->GetPosition().truncated());
        EXPECT_GT(trail->particleSystems.front()->getParticleCount(), 0u);

        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(part->baseSprite->getOpacity(), 0);
        EXPECT_EQ(part->GetPositionY(), 0);
        EXPECT_TRUE(trail->inTrash);
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST_F(Explosion, APartIsLaunchedBouncesRestsAndOnlyThenFades) {
    explosion->scale = 2;
    explosion->floorLine = 50;
    explosion->baseVelocity = {30, 0};
    // Here and in the angle range the second number is below the first, and the first is the one
    // used.
    explosion->SetSpeedRange(250, 100);
    explosion->SetAngleRange(90, 0);
    explosion->SetBounceRange(1, 1);
    explosion->SetTimeToLiveRange(0.21f, 0.21f);
    const ExplodePart* part = explosion->CreateExplodePartWithFileName("white.png", {5, 10}, false);
    Blast({600, 100});
    // The scale doubles the part's offset (5, 10) to (10, 20), the speed 250 to 500 and the size
    // 40 to 80. The base velocity of 30 is added unscaled.
    EXPECT_EQ(part->GetPosition(), (Vec2{610, 120}));
    EXPECT_THAT(part->velocity, IsNear(30, 500));
    EXPECT_EQ(part->GetSizeX(), 80);

    while (part->bouncesDone == 0) Step();
    EXPECT_NEAR(part->velocity.length(), 400, 0.01);
    EXPECT_GT(part->velocity.y, 0);
    while (part->bouncesDone == 1) Step();
    EXPECT_FALSE(part->moving);
    EXPECT_EQ(part->GetPositionY(), 50);
    EXPECT_EQ(part->GetRotationSpeed(), 0);
    // The time to live starts once the part rests: 12 frames are 0.2 s, still short of 0.21, and
    // the 13th passes it and begins the fade.
    RunFrames(12);
    EXPECT_EQ(part->baseSprite->getOpacity(), 255);
    Step();
    EXPECT_EQ(part->baseSprite->getOpacity(), 251);
}

TEST_F(Explosion, WithoutAFloorItEndsWhenItsPartsFadeInFlightOrLeaveOnTheLeft) {
    explosion->noFloor = true;
    const ExplodePart* part = explosion->CreateExplodePartWithFileName("white.png", {}, false);
    // Set after the part was made but before the blast, which is when it is read. With no floor to
    // rest on, the part's time to live does not run, so leaving the screen is what ends this
    // round.
    explosion->baseVelocity = {-500, 0};
    Blast({600, 100});
    EXPECT_TRUE(RunToEnd());

    explosion->baseVelocity = {};
    // Now the time to live runs in flight, so the part finishes while it is still moving.
    explosion->ttlRunsWhileMoving = true;
    Blast({600, 100});
    EXPECT_TRUE(RunToEnd());
    EXPECT_TRUE(part->finished && part->moving);
}

}  // namespace
