#include "game/ui/scenes.h"

#include "engine/host/log.h"

namespace ui {
namespace {

std::map<SceneId, SceneFactory> factories;
std::map<std::string, SceneId, std::less<>> names;

Scene* makeScene(SceneId id) {
    if (hasScene(id)) return factories.at(id)();
    logError("No scene is registered under the number " + std::to_string(static_cast<int>(id)));
    return nullptr;
}

}  // namespace

void registerScene(SceneId id, SceneFactory factory, std::string name) {
    std::erase_if(names, [id](const auto& entry) { return entry.second == id; });
    if (factory && !name.empty()) names[std::move(name)] = id;
    factories[id] = std::move(factory);
}

std::optional<SceneId> sceneNamed(std::string_view name) {
    const auto found = names.find(name);
    if (found == names.end() || !hasScene(found->second)) return std::nullopt;
    return found->second;
}

bool hasScene(SceneId id) {
    const auto found = factories.find(id);
    return found != factories.end() && found->second;
}

bool replaceScene(SceneId id, Fade fade) {
    Scene* scene = makeScene(id);
    if (scene) director().replaceScene(scene, fade);
    return scene != nullptr;
}

bool pushScene(SceneId id, Fade fade) {
    Scene* scene = makeScene(id);
    if (scene) director().pushScene(scene, fade);
    return scene != nullptr;
}

}  // namespace ui
