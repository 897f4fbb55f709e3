// Builders for skeletons and particles, in the manner of builders.h.
#pragma once

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "game/core/tables.h"
#include "game/ui/builder.h"

namespace ui {

class SkeletonBuilder : public Builder<SkeletonBuilder, Skeleton> {
public:
    using Builder::Builder;

    SkeletonBuilder& loop(const std::string& animation, int track = 0);
    SkeletonBuilder& playOnce(const std::string& animation, int track = 0);
    SkeletonBuilder& attach(const std::string& slot, const std::string& attachment);
    SkeletonBuilder& timeScale(float scale);
};

class ParticleBuilder : public Builder<ParticleBuilder, ParticleSystem> {
public:
    using Builder::Builder;

    ParticleBuilder& duration(float seconds);
    ParticleBuilder& endless() { return duration(ParticleSystem::kEndless); }
    ParticleBuilder& speed(float pointsPerSecond);
    /// For mere decoration: nothing is added, and null returned, while the player saves battery.
    ParticleSystem* addUnlessSavingBattery(Node* parent);
};

/// From `stem`.json and `stem`.atlas.
SkeletonBuilder skeleton(const std::string& stem);
/// From the two files that a table row names.
SkeletonBuilder skeleton(const TableRow& row, Column data, Column atlas);
/// They remove themselves when they have finished.
ParticleBuilder particles(const std::string& file);

// The game's stock effects
/// Greets a gain: a level, a purchase, a potion drunk.
ParticleBuilder gainSparks();
/// Shorter and quicker, as a gift lands in its frame.
ParticleBuilder landingSparks();
/// A word that bobs over an offer: "hot", "free" or "event".
SkeletonBuilder sticker(const std::string& word, const std::string& animation = "basic_01");

}  // namespace ui
