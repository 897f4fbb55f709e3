// A node that emits particles from its position. They stay behind when it moves, which makes a trail.
#pragma once

#include <random>

#include "engine/animation/particle_recipe.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem final : public Node {
public:
    static constexpr float kEndless = -1;

    explicit ParticleSystem(ParticleRecipe recipe);
    ~ParticleSystem() override;

    /// Never null: a missing file is reported and gives a system that emits nothing.
    static ParticleSystem* create(const std::string& path) { return make<ParticleSystem>(ParticleRecipe::load(path)); }
    static ParticleSystem* createFlower(const std::string& picture) {
        return make<ParticleSystem>(ParticleRecipe::flower(picture));
    }

    /// Seconds of emission, or `kEndless`.
    void setDuration(float seconds) { recipe_.duration = seconds; }
    /// The particles' mean speed at birth, in points a second. Its variance and the forces stay.
    void setSpeed(float speed) { recipe_.speed.mean = speed; }
    /// Removes the node once the emission is over and the last particle has gone.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    bool isEmitting() const { return recipe_.duration < 0 || elapsed_ < recipe_.duration; }
    size_t getParticleCount() const;

    void onEnter() override { schedule(&ParticleSystem::advance); }
    void paint(DrawList& list, const Appearance& look) override;

private:
    struct Particle;

    void advance(float dt);
    void emit(float dt);
    Particle spawn(Vec2 source);
    float roll(ParticleRecipe::Spread spread);
    std::array<float, 4> rollColor(const ParticleRecipe::ColorSpread& spread);

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    /// Its own, so that effects never disturb the game's chance.
    std::minstd_rand random_;
    float elapsed_ = 0;
    /// The part of a particle that the last frame was too short for.
    float owed_ = 0;
    bool autoRemove_ = false;
};

}  // namespace engine
