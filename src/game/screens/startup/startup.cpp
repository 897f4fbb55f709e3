/*
 * Ties the scene ids to the functions that create the scenes, and gives those scenes one shared
 * way to load the player afresh.
 */
#include "game/screens/startup/startup.h"

#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/episode_scene.h"
#include "game/screens/startup/intro_scene.h"
#include "game/screens/startup/loading_scene.h"
#include "game/screens/startup/main_loading.h"
#include "game/screens/startup/nick_scene.h"
#include "game/ui/sound_manager.h"

void registerStartup() {
    ui::registerScene(SceneId::Start, C_MAINLOADING::scene);
    ui::registerScene(SceneId::Intro, Intro_Scene::scene);
    ui::registerScene(SceneId::Terms, Nick_Scene::scene);
    ui::registerScene(SceneId::ShortLoading, Loading_Scene::scene);
    ui::registerScene(SceneId::Episode, Episode_Scene::scene);
}

void reloadPlayer() {
    // Read first, as the steps below build on it: the sound switches, for one, are known only from
    // the save.
    saveStore().readJson(false);
    C_SOUND_MGR::init();
    C_ITEM_MGR::init();
    player().initDataAll();
    chance().reseed();
}
