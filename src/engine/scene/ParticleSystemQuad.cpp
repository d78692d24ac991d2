/*
 * Simulates particles on the CPU and draws each as a textured quad. Every update ages and moves
 * the living particles, drops the dead and then emits new ones, until the duration has passed or
 * `stop` is called. A particle draws its random values once, at birth; its size, colour and
 * rotation are worked out from its age when it is drawn.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include <random>

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// All systems share this generator. It starts from its default seed, so each run of the program
// draws the same sequence.
float randomFraction() {
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>()(generator);
}

// The default argument is evaluated anew at each call. For {0, 360} a fraction of 0.25 gives 90.
float pick(const ParticleSettings::Range& range, float fraction = randomFraction()) {
    return std::lerp(range[0], range[1], fraction);
}

}  // namespace

bool ParticleSystemQuad::initWithFile(const std::string& file) {
    std::string badKey;
    // An unreadable file arrives here as an empty value and fails on "texture". It was reported
    // while loading, and a file is logged only once, so the first reason is the one that shows.
    std::optional<ParticleSettings> read = readParticleSettings(loadPropertyList(file), badKey);
    if (!read) {
        files().reportBadFile(file, format("its \"%s\" is missing or unfit", badKey.c_str()).c_str());
        return false;
    }
    const RefPtr<Texture> picture = textures().get(fileBeside(file, read->texture));
    if (!picture) return false;
    initWithSettings(std::move(*read), picture);
    return true;
}

void ParticleSystemQuad::initWithSettings(ParticleSettings value, Texture* picture) {
    settings = std::move(value);
    texture = picture;
    reset();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystemQuad::reset() {
    particles.clear();
    active = true;
    elapsed = 0;
    due = 0;
}

// Particles move before new ones are emitted, so a newborn is first drawn at its starting point
// with age 0. Removing the dead first also frees their places for `emit`.
void ParticleSystemQuad::update(float dt) {
    const Vec2 pull = Vec2{settings.gravity[0], settings.gravity[1]} * dt;
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity += pull;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (active) emit(dt);
}

void ParticleSystemQuad::emit(float dt) {
    // The last frame counts only up to the duration: with 0.95 of 1 second elapsed and a step of
    // 0.1, just 0.05 seconds emit. `elapsed` cannot pass the duration before this, because
    // reaching it stops the emitting until `reset`.
    const bool ends = settings.duration >= 0 && elapsed + dt >= settings.duration;
    due += settings.emissionRate * (ends ? settings.duration - elapsed : dt);
    // At 10 a second, a step of 0.25 makes 2.5 due: two particles now, and 0.5 carried over to the
    // next frame.
    for (; due >= 1 && std::ssize(particles) < settings.maxParticles; --due) {
        particles.push_back(makeParticle());
    }
    // What a full system had no room for is not made up for later.
    due -= std::floor(due);
    elapsed += dt;
    if (ends) stop();
}

ParticleSystemQuad::Particle ParticleSystemQuad::makeParticle() const {
    const Vec2 direction = Vec2{1, 0}.rotated(pick(settings.angle) * kRadiansPerDegree);
    // Both sizes use one fraction, so a particle that starts large within its range also ends
    // large. With {10, 20} and {0, 4}, 0.5 gives 15 and 2.
    const float sizeFraction = randomFraction();
    return {.birthplace = AffineTransform::of(getNodeToParentTransform()),
            .position = {settings.area[0] * (randomFraction() - 0.5f),
                         settings.area[1] * (randomFraction() - 0.5f)},
            .velocity = direction * pick(settings.speed),
            .life = pick(settings.life),
            .spin = pick(settings.spin),
            .startSize = pick(settings.startSize, sizeFraction),
            .endSize = pick(settings.endSize, sizeFraction)};
}

Quad ParticleSystemQuad::makeQuad(const Particle& particle, Blend blend) const {
    // Stays below 1, since `update` removes a particle as soon as its age reaches its life.
    const float progress = particle.age / particle.life;
    const auto channel = [&](size_t index) {
        return toByte(std::lerp(settings.startColor[index], settings.endColor[index], progress));
    };
    const float size = std::lerp(particle.startSize, particle.endSize, progress);
    const Size picture = texture->getSize();
    Quad quad = Quad::make(Rect::around({}, {size, size}), Rect::anchored({}, picture, {}), picture,
                           vertexColor({channel(0), channel(1), channel(2)}, channel(3), blend));
    // Positive rotation is counter-clockwise and `spin` is clockwise, hence the minus.
    const float radians = -particle.spin * particle.age * kRadiansPerDegree;
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        // The quad is built around the origin, so rotating before moving turns the particle about
        // its own centre.
        vertex->position = particle.position + vertex->position.rotated(radians);
    }
    return quad;
}

void ParticleSystemQuad::draw(Renderer& renderer, const Mat4& transform) {
    if (!texture || !getParent()) return;
    const Blend blend = blendFor(*texture);
    const Mat4 parentTransform = getParent()->getNodeToWorldTransform();
    for (const Particle& particle : particles) {
        const bool grouped = positionType == PositionType::Grouped;
        // A relative particle uses the system's transform from its birth, so only later movement
        // of the parent carries it along. A grouped one uses the system's current transform.
        renderer.addQuad(texture, blend, makeQuad(particle, blend),
                         grouped ? transform : parentTransform * particle.birthplace.toMatrix());
    }
}

}  // namespace engine
