#include "engine/animation/particle_recipe.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/files/file_system.h"
#include "engine/files/property_list.h"
#include "engine/host/log.h"
#include "engine/host/work_aside.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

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

/// Loaded once, by full path, from the list read ahead if it was; reports nothing.
const ParticleRecipe& loadOnce(const std::string& path) {
    const auto [entry, isNew] = loaded().try_emplace(files::fullPath(path));
    if (isNew) {
        // The list alone is read ahead: its picture is the texture cache's, which only this thread touches.
        auto ahead = readsAhead().extract(entry->first);
        const auto list = ahead ? ahead.mapped().get() : PropertyList::load(path);
        if (list) entry->second = read(*list, path);
    }
    return entry->second;
}

/// Hands the recipe's picture to the drawer, decoded on other threads, unless it has it: the frame that first shows
/// the particles decodes nothing.
void drawAhead(const ParticleRecipe& recipe) {
    if (recipe.texture) textures().drawAhead({recipe.texture});
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& path) {
    const ParticleRecipe& recipe = loadOnce(path);
    if (recipe.maxParticles == 0) reportMissing("particles", path);
    return recipe;
}

void ParticleRecipe::readAhead(const std::string& path) {
    const std::string full = files::fullPath(path);
    if (const auto found = loaded().find(full); found != loaded().end()) return drawAhead(found->second);
    if (readsAhead().contains(full)) return;
    // The full path, for another pack may be set before the read begins. Once read, the list names its picture, which
    // the main thread loads and hands to the drawer at the next frame, unless the pack has changed meanwhile.
    readsAhead().try_emplace(full, [path, full] {
        auto list = PropertyList::load(full);
        director().post([path, full] {
            if (files::fullPath(path) == full) drawAhead(loadOnce(path));
        });
        return list;
    });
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
