#include "game/combat/effects.h"

#include "engine/animation/skeleton_data.h"
#include "game/ui/effects.h"

namespace effects {

Skeleton* show(const Clip& clip, Node* parent, Vec2 position, float facing) {
    return ui::skeleton(clip.skeleton)
        .playOnce(clip.animation)
        .timeScale(clip.timeScale)
        .scale(facing * clip.scale, clip.scale)
        .color(clip.color)
        .at(position)
        .z(clip.z)
        .addTo(parent);
}

void readAhead(const Clip& clip) {
    const std::string stem = clip.skeleton;
    engine::SkeletonData::prefetch(stem + ".json", stem + ".atlas");
}

void emit(const Burst& burst, Node* parent, Vec2 position) {
    auto particles = ui::particles(burst.file);
    if (burst.speed) particles.speed(*burst.speed);
    particles.duration(burst.seconds).scale(burst.scale).rotation(burst.rotation).color(burst.color);
    particles.at(position).z(burst.z).addUnlessSavingBattery(parent);
}

}  // namespace effects
