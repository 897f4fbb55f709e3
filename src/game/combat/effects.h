#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace engine {
class Skeleton;
}

/// The animations and particle bursts of a battle, as records that the units and skills declare.
namespace effects {

/// Whether an effect at `z` covers all of a battle's field: at the two top orders it stands over every body, and so
/// over the names and numbers raised over them too.
constexpr bool covers(int z) {
    return z >= kTopZ - 1;
}

/// A skeletal animation that plays once.
struct Clip {
    const char* skeleton = nullptr;  ///< the path of its two files, without their endings
    float scale = 1;
    const char* animation = "animation";
    float timeScale = 1;
    Color color = kWhite;
    int z = kTopZ;  ///< see `covers`
};

inline constexpr const char* kSmoke = "images/skill/effect_smoke/skeleton";

/// A `facing` of -1 mirrors it.
Skeleton* show(const Clip& clip, Node* parent, Vec2 position, float facing = 1);
/// Reads its skeleton on another thread, for a clip that a battle is about to show.
void readAhead(const Clip& clip);

/// A summoned dragon's roar and fire, breathed over the middle of `field` from its caster's side; an enemy's dragon
/// burns in its own colours.
void breatheDragonFire(Node* field, bool enemy);

/// Particles that remove themselves when they have burnt out.
struct Burst {
    const char* file = nullptr;
    float scale = 1;
    float seconds = 1;
    float rotation = 0;
    std::optional<float> speed = {};
    Color color = kWhite;
    int z = kTopZ;
};

/// Does nothing while the player saves battery.
void emit(const Burst& burst, Node* parent, Vec2 position);
/// Reads its particles' recipe on another thread, for a burst that a battle is about to show.
void readAhead(const Burst& burst);

}  // namespace effects
