/*
 * Keeps a register of scene factories by number, with optional names, and makes scenes from it for
 * the director. Replacing and pushing both go through makeScene, which notes the new scene in
 * `made`; shownSceneId later matches the director's scene against those notes. Taking a scene off
 * the register leaves its key with an empty factory, so hasScene is the test for presence.
 */
#include "game/ui/scenes.h"

#include "engine/host/log.h"

namespace ui {
namespace {

std::map<SceneId, SceneFactory> factories;
// The transparent comparison lets sceneNamed look up a string_view without making a string.
std::map<std::string, SceneId, std::less<>> names;
/// The scenes made here that live, with their numbers: more than one of a number while one fades into the next.
std::vector<std::pair<SceneId, Weak<Scene>>> made;

Scene* makeScene(SceneId id) {
    if (hasScene(id)) {
        // Scenes that have died are swept out here, so the notes do not pile up as scenes come and
        // go.
        std::erase_if(made, [](const auto& scene) { return !scene.second; });
        return made.emplace_back(id, factories.at(id)()).second;
    }
    logError("No scene is registered under the number " + std::to_string(static_cast<int>(id)));
    return nullptr;
}

}  // namespace

void registerScene(SceneId id, SceneFactory factory, std::string name) {
    // A number has one name at most: registering it again drops the old one, even when no new name
    // is given. A name that another number held passes to this one.
    std::erase_if(names, [id](const auto& entry) { return entry.second == id; });
    if (factory && !name.empty()) names[std::move(name)] = id;
    // Moved last, because the line above still tests the factory.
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

std::vector<SceneId> registeredScenes() {
    std::vector<SceneId> ids;
    for (const auto& [id, factory] : factories) {
        if (factory) ids.push_back(id);
    }
    return ids;
}

std::optional<SceneId> shownSceneId() {
    const Scene* shown = director().shownScene();
    for (const auto& [id, scene] : made) {
        // A dead scene's weak pointer reads as null, so without the test of `shown` it would match
        // when no scene is shown.
        if (shown && scene == shown) return id;
    }
    return std::nullopt;
}

std::string_view sceneTitle(SceneId id) {
    switch (id) {
        case SceneId::Start: return "Start";
        case SceneId::Intro: return "Intro";
        case SceneId::Terms: return "Terms";
        case SceneId::ShortLoading: return "ShortLoading";
        case SceneId::Hub: return "Hub";
        case SceneId::Episode: return "Episode";
        case SceneId::InfinityBattle: return "InfinityBattle";
        case SceneId::VareshBattle: return "VareshBattle";
        case SceneId::BossBattle: return "BossBattle";
        case SceneId::WeeklyBossBattle: return "WeeklyBossBattle";
        case SceneId::GuildBossBattle: return "GuildBossBattle";
        case SceneId::TowerBattle: return "TowerBattle";
        case SceneId::PvpBattle: return "PvpBattle";
        case SceneId::EndlessPvpBattle: return "EndlessPvpBattle";
        case SceneId::MirrorBattle: return "MirrorBattle";
        case SceneId::RaidBattle: return "RaidBattle";
        case SceneId::PrototypeStage: return "PrototypeStage";
    }
    // Reached by a number outside the enumeration, such as one cast from an int.
    return "an unknown scene";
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
