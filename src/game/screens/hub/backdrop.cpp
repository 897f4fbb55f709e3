/*
 * Shows the picture of the current chapter, keeps it slowly breathing, and drops textures when the
 * layer exits. The constructor runs setBg, so picture_ is set before changeBG can swap its
 * picture; both ask chapterPicture, which reads the story flags afresh. The clouds are independent
 * sprites that remove themselves.
 */
#include "game/screens/hub/backdrop.h"

#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"

namespace {

/// Each is shown until the story of its number has been told.
constexpr const char* kChapterPictures[kStoryCount] = {
    "ui/main/main_bg_varesh.jpg",       "ui/main/main_bg_devildom.jpg", "ui/main/main_bg_revelation.jpg",
    "ui/main/main_bg_anotherworld.jpg", "ui/main/main_bg_apostle.jpg",
};
constexpr const char* kLastPicture = "ui/main/main_bg.jpg";

const char* chapterPicture() {
    // The first story not yet open decides: with 1 and 2 open and 3 not, it is entry 2 of the
    // array. kLastPicture is left for when all five are open.
    for (int story = 1; story <= kStoryCount; ++story) {
        if (!player().getIsScenarioOpen(story)) return kChapterPictures[story - 1];
    }
    return kLastPicture;
}

void sendCloud(Node* layer, ui::Spot start, float distance, int z) {
    // The drift takes 50 to 59 seconds between two fades of 2, so a cloud is gone after about a
    // minute, and nothing here sends another.
    const auto seconds = static_cast<float>(chance().between(50, 59));
    const Action drift =
        act::sequence({act::fadeIn(2), act::moveBy(seconds, {distance, 0}), act::fadeOut(2), act::removeSelf()});
    Sprite* cloud = ui::sprite("ui/main/main_cloud.png").scale(2).opacity(0).at(start).z(z).run(drift).addTo(layer);
    cloud->setSampling(Sampling::Nearest);
}

}  // namespace

void Backdrop::setBg() {
    const Action breathe = act::repeatForever(act::sequence({act::scaleTo(3, 1.05f), act::scaleTo(5, 1.1f)}));
    // The breathing keeps setting the picture's own scale, so the widening for the screen goes on
    // this layer around it. A screen 600 wide with a picture of 480 gives 1.25; a narrower screen
    // keeps 1.
    Layer* frame = ui::place(Layer::create()).addTo(this);
    picture_ = ui::sprite(chapterPicture()).opacity(200).scale(1.25f).run(breathe).addTo(frame);

    // A squat screen is wider than the picture.
    frame->setScale(std::max(1.f, getContentSize().width / picture_->getContentSize().width));
}

void Backdrop::changeBG() {
    picture_->setPicture(chapterPicture());
}

void Backdrop::setFog(Node* foreground) {
    const float width = getContentSize().width;
    sendCloud(this, ui::left(0, -45), width, kTopZ);
    sendCloud(foreground, ui::right(0, -85), -width, kBottomZ);
}

// Makes room for the battle's pictures. Those still on show live on until their sprites go.
void Backdrop::onExit() {
    constexpr int kMapPictures = 16;
    for (const char* picture :
         {kLastPicture, "ui/main/main_cloud.png", "ui/main/main_board.png", "ui/popup/popup_varesh.png"}) {
        textures().remove(picture);
    }
    // Covers map_001.jpg to map_016.jpg.
    for (int map = 1; map <= kMapPictures; ++map) textures().remove(formatText("ui/varesh/map_%03d.jpg", map));
}
