/*
 * Moves, ages, emits and draws the particles of one recipe. Each step of a visible system moves
 * the living particles, drops the expired, then spawns what the recipe's rate owes; a particle's
 * values are rolled once, at birth. Its position is relative to the world point where it was born,
 * and painting joins the two again, so a moving node leaves its older particles behind.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/director.h"

namespace engine {

struct ParticleSystem::Particle {
    void move(Vec2 gravity, float dt) {
        const float distance = position.length();
        // At the source itself nothing is outward, and dividing by zero would spoil the position
        // for good.
        const Vec2 outward = distance > 0 ? position / distance : Vec2{};
        // The tangent is the outward direction turned a quarter: (1, 0) gives (0, 1).
        velocity += (gravity + outward * radial + Vec2{-outward.y, outward.x} * tangential) * dt;
        position += velocity * dt;
        age += dt;
    }

    Color colorAt(float share) const {
        const auto channel = [&](size_t i) {
            return static_cast<int>(std::lerp(startColor[i], endColor[i], share) * 255);
        };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

    /// Where the emitter stood at its birth, in world points.
    Vec2 source;
    Vec2 position;
    Vec2 velocity;
    float radial = 0;
    float tangential = 0;
    float life = 0;
    float startSize = 0;
    float endSize = 0;
    float startSpin = 0;
    float endSpin = 0;
    std::array<float, 4> startColor{};
    std::array<float, 4> endColor{};
    float age = 0;
};

ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : recipe_(std::move(recipe)), random_(static_cast<unsigned>(director().frameCount() * 7919 + liveCount())) {}

ParticleSystem::~ParticleSystem() = default;

size_t ParticleSystem::getParticleCount() const {
    return particles_.size();
}

void ParticleSystem::advance(float dt) {
    // What nobody sees costs nothing: a hidden system keeps its clock, and so ends on time, but holds no particles.
    // Shown again, it begins to emit afresh.
    if (!isVisibleInTree()) {
        particles_.clear();
        owed_ = 0;
        if (isEmitting()) {
            elapsed_ += dt;
        } else if (autoRemove_) {
            removeFromParent();
        }
        return;
    }
    for (Particle& particle : particles_) particle.move(recipe_.gravity, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting()) {
        // The last step emits only for the time left: with a duration of 1 and 0.99 elapsed, a
        // step of 0.02 counts as 0.01.
        emit(recipe_.duration < 0 ? dt : std::min(dt, recipe_.duration - elapsed_));
        elapsed_ += dt;
    } else if (particles_.empty() && autoRemove_) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    // Negated so that NaN is turned away too; a zero would divide below.
    if (!(recipe_.life.mean > 0)) return;
    const auto most = static_cast<float>(recipe_.maxParticles);
    // The rate fills the maximum in one mean life: 300 particles of 1.6 seconds make 187.5 a
    // second, so a step of 1/60 owes 3.125, spawns three and carries 0.125. Capping at the free
    // places keeps the count within the maximum, and no debt piles up while it is full.
    owed_ = std::min(owed_ + most / recipe_.life.mean * dt, most - static_cast<float>(particles_.size()));
    if (owed_ < 1) return;
    const Vec2 source = convertToWorldSpace({});
    for (; owed_ >= 1; --owed_) particles_.push_back(spawn(source));
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 source) {
    const float angle = roll(recipe_.angle) * std::numbers::pi_v<float> / 180;
    const float size = std::max(0.f, roll(recipe_.startSize));
    // Fields are initialised in this order, so reordering them changes which roll each one gets. A
    // negative mean end size copies the start size already rolled.
    return {.source = source,
            .position = {roll({0, recipe_.sourceVariance.x}), roll({0, recipe_.sourceVariance.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(recipe_.speed),
            .radial = roll(recipe_.radialAcceleration),
            .tangential = roll(recipe_.tangentialAcceleration),
            .life = roll(recipe_.life),
            .startSize = size,
            .endSize = recipe_.endSize.mean < 0 ? size : std::max(0.f, roll(recipe_.endSize)),
            .startSpin = roll(recipe_.startSpin),
            .endSpin = roll(recipe_.endSpin),
            .startColor = rollColor(recipe_.startColor),
            .endColor = rollColor(recipe_.endColor)};
}

float ParticleSystem::roll(ParticleRecipe::Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

std::array<float, 4> ParticleSystem::rollColor(const ParticleRecipe::ColorSpread& spread) {
    std::array<float, 4> color{};
    // Clamped because a mean of 1 with a variance of 0.2 can roll 1.1, which colorAt would turn
    // into 280.
    for (size_t i = 0; i < color.size(); ++i) color[i] = std::clamp(roll(spread[i]), 0.f, 1.f);
    return color;
}

void ParticleSystem::paint(DrawList& list, const Appearance& look) {
    if (!recipe_.texture) return;
    const Material material{.texture = recipe_.texture.get(), .blend = recipe_.blend};
    for (const Particle& particle : particles_) {
        // A life rolled at 0 or below stays listed until the next step, and cannot be divided by.
        if (particle.life <= 0) continue;
        const float share = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        const float spin = std::lerp(particle.startSpin, particle.endSpin, share);
        // Keeps the node's present rotation and scale but sets the origin to the birthplace, so
        // old particles turn with the node without travelling with it.
        Transform fromSource = look.toWorld;
        fromSource.tx = particle.source.x;
        fromSource.ty = particle.source.y;
        list.addQuad(material, fromSource * Transform::of(particle.position, spin, {size, size}), {-0.5f, -0.5f, 1, 1},
                     {0, 0, 1, 1}, look.tint * particle.colorAt(share));
    }
}

}  // namespace engine
