/*
 * Pairs each number from 1 to 5 with a picture, such as bg/intro_01.jpg, and the text of the same
 * number, hands the pages to tell(), and adds a button that skips the story.
 */
#include "game/screens/startup/intro_scene.h"

#include "game/screens/startup/startup.h"

namespace {

constexpr int kPageCount = 5;
constexpr TextId kHeading{"main", 92};
constexpr TextId kSkip{"main", 351};

}  // namespace

void Intro_Scene::init() {
    reloadPlayer();
    std::vector<Page> pages;
    for (int page = 1; page <= kPageCount; ++page) {
        pages.push_back({formatText("bg/intro_%02d.jpg", page), TextId{"intro", page}});
    }
    tell(kHeading, std::move(pages));
    ui::button("main_middle_tower.png")
        .caption(kSkip, FontSize::Large, -2)
        .at(ui::centre(0, -150))
        .onTop()
        .onTap([this] { leave(); })
        .addTo(this);
}
