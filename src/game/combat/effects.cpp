/*
 * Turns the Clip and Burst records into nodes on a parent, and starts reading their files ahead of
 * use. The records hold the looks; the caller gives the parent and the position, and for a clip
 * the facing.
 */
#include "game/combat/effects.h"

#include "engine/animation/particle_recipe.h"
#include "engine/animation/skeleton_data.h"
#include "game/ui/effects.h"
#include "game/ui/sound_manager.h"

namespace effects {
namespace {

constexpr Burst kBreath{
    .file = "images/effects/particle_flame03.plist", .scale = 0.75f, .rotation = -5, .z = kTopZ - 1};
constexpr Burst kEnemyBreath{
    .file = "images/effects/particle_flame_pvp.plist", .scale = 0.75f, .rotation = 3, .z = kTopZ - 1};
/// Where the dragon's mouth is, from the field's middle toward the caster.
constexpr Vec2 kMouth{-60, 95};

}  // namespace

// Only the horizontal scale takes the sign of `facing`, so -1 mirrors the figure without turning
// it upside down.
Skeleton* show(const Clip& clip, Node* parent, Vec2 position, float facing) {
    return ui::skeleton(clip.skeleton)
        .playOnce(clip.animation)
        .timeScale(clip.timeScale)
        .scale(facing * clip.scale, clip.scale)
        .color(clip.color)
        .at(position)
        .z(clip.z)
        .raised(covers(clip.z))
        .addTo(parent);
}

void readAhead(const Clip& clip) {
    const std::string stem = clip.skeleton;
    engine::SkeletonData::prefetch(stem + ".json", stem + ".atlas");
}

void readAhead(const Burst& burst) {
    engine::ParticleRecipe::readAhead(burst.file);
}

void breatheDragonFire(Node* field, bool enemy) {
    playSound("sounds/dragon_01.mp3");
    const float side = enemy ? -1 : 1;
    // The mouth is 60 left of the field's middle for the player's dragon and 60 right of it for an
    // enemy's, at the same height.
    emit(enemy ? kEnemyBreath : kBreath, field, field->getContentSize().centre() + Vec2{kMouth.x * side, kMouth.y});
}

void emit(const Burst& burst, Node* parent, Vec2 position) {
    auto particles = ui::particles(burst.file);
    // Without a speed of its own, the burst leaves the particles at the speed they came with.
    if (burst.speed) particles.speed(*burst.speed);
    particles.duration(burst.seconds).scale(burst.scale).rotation(burst.rotation).color(burst.color);
    particles.at(position).z(burst.z).raised(covers(burst.z)).addUnlessSavingBattery(parent);
}

}  // namespace effects
