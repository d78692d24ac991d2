#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Transform.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace engine {

/// Emits square particles of one picture, from the moment that it is on stage. It has a random generator
/// of its own, so effects never change the course of a game.
class ParticleSystemQuad : public Node {
public:
    enum class PositionType {
        Relative,  ///< A particle stays behind in the parent's space when the system moves on.
        Grouped,   ///< All particles move, turn and scale with the system.
    };
    /// After the game objects, which move the systems.
    static constexpr int kUpdatePriority = 1;

    /// See `ParticleSettings` for the file. False, and reported, when it or its picture cannot be used.
    bool initWithFile(const std::string& file);
    /// Without a texture the system runs but shows nothing.
    void initWithSettings(ParticleSettings value, Texture* picture);

    void setPositionType(PositionType value) { positionType = value; }
    /// Ends the emitting. The particles live on.
    void stop() { active = false; }
    /// Drops all particles and starts emitting anew.
    void reset();
    bool isActive() const { return active; }
    size_t getParticleCount() const { return particles.size(); }

    bool isAwake() const override { return isOnStage(); }
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Particle {
        AffineTransform birthplace;  ///< The system's place in its parent when the particle was emitted.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float spin = 0;
        float startSize = 0;
        float endSize = 0;
    };

    void emit(float dt);
    Particle makeParticle() const;
    Quad makeQuad(const Particle& particle, Blend blend) const;

    ParticleSettings settings;
    RefPtr<Texture> texture;
    PositionType positionType = PositionType::Relative;
    std::vector<Particle> particles;
    bool active = false;
    float elapsed = 0;
    float due = 0;  ///< The fraction of a particle that the last frame left over.
};

}  // namespace engine
