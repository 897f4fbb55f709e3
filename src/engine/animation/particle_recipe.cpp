#include "engine/animation/particle_recipe.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/files/file_system.h"
#include "engine/files/property_list.h"
#include "engine/host/log.h"
#include "engine/host/work_aside.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr float kMostParticles = 5000;
/// The blend factor "one".
constexpr float kAddsToBackground = 1;

ParticleRecipe::ColorSpread colorsOf(const PropertyList& list, const std::string& stem) {
    const auto channel = [&](const char* name) {
        return ParticleRecipe::Spread{list[stem + name].number(), list[stem + "Variance" + name].number()};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

ParticleRecipe read(const PropertyList& list, const std::string& path) {
    const auto spread = [&](const std::string& key, const std::string& varianceKey = "") {
        return ParticleRecipe::Spread{list[key].number(),
                                      list[varianceKey.empty() ? key + "Variance" : varianceKey].number()};
    };
    return {.texture = textures().load(files::besideFile(path, list["textureFileName"].text)),
            .blend = list["blendFuncDestination"].number() == kAddsToBackground ? Blend::Additive : Blend::Normal,
            .maxParticles = static_cast<int>(std::min(kMostParticles, std::max(0.f, list["maxParticles"].number()))),
            .duration = list["duration"].number(),
            .life = spread("particleLifespan"),
            .sourceVariance = {list["sourcePositionVariancex"].number(), list["sourcePositionVariancey"].number()},
            .angle = spread("angle"),
            .speed = spread("speed"),
            .gravity = {list["gravityx"].number(), list["gravityy"].number()},
            .radialAcceleration = spread("radialAcceleration", "radialAccelVariance"),
            .tangentialAcceleration = spread("tangentialAcceleration", "tangentialAccelVariance"),
            .startSize = spread("startParticleSize"),
            .endSize = spread("finishParticleSize"),
            .startSpin = spread("rotationStart"),
            .endSpin = spread("rotationEnd"),
            .startColor = colorsOf(list, "startColor"),
            .endColor = colorsOf(list, "finishColor")};
}

/// By full path. Both are this thread's alone; what crosses to another thread is a read ahead's result.
std::map<std::string, ParticleRecipe>& loaded() {
    static std::map<std::string, ParticleRecipe> recipes;
    return recipes;
}

std::map<std::string, WorkAside<std::optional<PropertyList>>>& readsAhead() {
    static std::map<std::string, WorkAside<std::optional<PropertyList>>> reads;
    return reads;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& path) {
    const auto [entry, isNew] = loaded().try_emplace(files::fullPath(path));
    if (isNew) {
        // The list alone is read ahead: its picture is the texture cache's, which only this thread touches.
        auto ahead = readsAhead().extract(entry->first);
        const auto list = ahead ? ahead.mapped().get() : PropertyList::load(path);
        if (list) entry->second = read(*list, path);
    }
    if (entry->second.maxParticles == 0) reportMissing("particles", path);
    return entry->second;
}

void ParticleRecipe::readAhead(const std::string& path) {
    const std::string full = files::fullPath(path);
    if (loaded().contains(full) || readsAhead().contains(full)) return;
    // The full path, for another pack may be set before the read begins.
    readsAhead().try_emplace(full, [full] { return PropertyList::load(full); });
}

ParticleRecipe ParticleRecipe::flower(const std::string& picture) {
    constexpr Spread kAnyHue{0.7f, 0.3f};
    return {.texture = textures().load(picture),
            .blend = Blend::Additive,
            .maxParticles = 300,
            .duration = -1,
            .life = {1.6f, 0.3f},
            .angle = {0, 180},
            .speed = {55, 6},
            .radialAcceleration = {-45},
            .tangentialAcceleration = {20},
            .startSize = {14, 4},
            .endSize = {6},
            .startColor = {kAnyHue, kAnyHue, kAnyHue, Spread{1}},
            .endColor = {kAnyHue, kAnyHue, kAnyHue, Spread{0}}};
}

}  // namespace engine
