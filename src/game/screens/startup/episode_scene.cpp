#include "game/screens/startup/episode_scene.h"

#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/startup.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr int kEpisodePageCount = 3;
constexpr int kSecondsPerDay = 86400;
/// Chapter 0's; the later chapters follow.
constexpr TextId kEpisodeHeading{"episode", 1};
constexpr TextId kFirstPage{"episode", 4};

}  // namespace

void Episode_Scene::init() {
    // The hub lives on beneath, and what it has not flushed yet must survive the reload.
    saveStore().saveJson();
    reloadPlayer();

    const int episode = player().getEpisodeNum();
    std::vector<Page> pages;
    for (int page = 0; page < kEpisodePageCount; ++page) {
        pages.push_back({formatText("bg/episode_%02d_%02d.jpg", episode, page + 1),
                         kFirstPage + (kEpisodePageCount * episode + page)});
    }
    // Taking the last number uses it up, as making an item does.
    pages[0].words = formatText(pages[0].words, player().getUserName(), player().getPlayTime() / kSecondsPerDay,
                                player().getDeadMonEa(), player().getItemUniqueNum());
    tell(kEpisodeHeading + episode, std::move(pages));
}

void Episode_Scene::leave() {
    restartMusic(ui::kHubMusic);
    director().popScene();
}
