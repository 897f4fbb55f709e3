// Goes from scene to scene by name, so that any layer of the game can. Features register their scenes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "game/core/engine_names.h"

enum class SceneId {
    // Starting up
    Start,
    Intro,
    Terms,
    ShortLoading,
    Hub,
    // Pushed over the hub
    Episode,
    InfinityBattle,
    VareshBattle,
    BossBattle,
    WeeklyBossBattle,
    GuildBossBattle,
    TowerBattle,
    PvpBattle,
    EndlessPvpBattle,
    MirrorBattle,
    RaidBattle,
    // Opened by nothing in the game: a scene for those who test it
    PrototypeStage,
};

namespace ui {

/// A scene that was pushed over the hub puts this back on as it leaves.
inline constexpr const char* kHubMusic = "sounds/bg3.mp3";

using SceneFactory = std::function<Scene*()>;

/// An empty factory takes the scene off the register. A name lets tools open it.
void registerScene(SceneId id, SceneFactory factory, std::string name = {});
/// The scene registered under that name, if one is.
std::optional<SceneId> sceneNamed(std::string_view name);
/// Ask this before charging for a battle.
bool hasScene(SceneId id);
/// Every number with a factory, in order.
std::vector<SceneId> registeredScenes();
/// The number of the scene in sight, if it was made here.
std::optional<SceneId> shownSceneId();
/// What lists of the game's screens call it, such as "Hub".
std::string_view sceneTitle(SceneId id);

// Both do nothing, and return false, for a scene that nobody has registered.
bool replaceScene(SceneId id, Fade fade = {});
bool pushScene(SceneId id, Fade fade = {});

/// A scene around a new `Content` layer whose `init` has run.
template <class Content>
Scene* sceneOf() {
    auto* content = make<Content>();
    content->init();
    return Scene::around(content);
}

}  // namespace ui
