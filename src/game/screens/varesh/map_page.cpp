/*
 * Keeps one scrolling map page whose buttons are made once, in stage order, and whose background
 * tiles come and go. The owner hands the highest cleared stage to showProgress, which repaints the
 * buttons and moves the marker. Each draw compares the scroll offset with the tiles and loads or
 * drops them through loadTile, and releaseTiles drops them all for a page out of sight.
 */
#include "game/screens/varesh/map_page.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "game/core/tables.h"
#include "game/player/families/campaign.h"
#include "game/ui/effects.h"

namespace {

enum class MapColumn { X = 2, Y };

/// A tile shows one land.
constexpr float kTileHeight = 338;

// Lands count from 1. Taking 1 off first keeps a land's last stage in it: were a land 20 stages
// long, stage 20 would give 19 / 20 + 1 = 1 and stage 21 would give 2.
int landOf(int stage) {
    return (stage - 1) / kVareshStagesPerMap + 1;
}

}  // namespace

VareshMapPage::VareshMapPage(const Extent& extent, Size size, const std::function<void(int)>& onStageTapped)
    : extent_(extent), tiles_(landOf(extent.lastStage) - landOf(extent.firstStage) + 1) {
    setContentSize(size);
    setScrollBar(4, {2, 2}, kWhite);
    setInnerContainerSize({size.width, kTileHeight * static_cast<float>(tiles_.size())});
    // stageAt finds a stage by its distance from firstStage, so they must be added in order and
    // without gaps.
    for (int stage = extent.firstStage; stage <= extent.lastStage; ++stage) addStage(stage, onStageTapped);
}

void VareshMapPage::addStage(int stage, const std::function<void(int)>& onTapped) {
    const TableRow row{Table::VareshMap, stage};
    auto* button = ui::button(buttonPicture(stage, false))
                       .scale(1.25f)
                       .tag(stage)
                       .at({row.integer(MapColumn::X), row.integer(MapColumn::Y)})
                       .onTap([onTapped, stage] { onTapped(stage); })
                       .addTo(this);
    stages_.push_back({button, ui::place(Sprite::create()).at(ui::centre()).addTo(button)});
    ui::label(formatText("- %03d -", stage), FontSize::Small).outlined().at(ui::centre(0, -14)).addTo(button);
}

std::string VareshMapPage::buttonPicture(int stage, bool cleared) const {
    const char* kind = stage % kVareshStagesPerMap == 0 ? extent_.bossButton : "map_stage";
    return formatText("%s_%s.png", kind, cleared ? "on" : "off");
}

// With 5 cleared, stages 1 to 5 get the "on" picture and flag 000; stage 6 shows its land's flag
// and can be tapped; from 7 on touch is off.
void VareshMapPage::showStage(int stage, int cleared) {
    const bool done = stage <= cleared;
    const auto [button, flag] = stageAt(stage);
    button->setPicture(buttonPicture(stage, done));
    button->setTouchEnabled(stage <= cleared + 1);
    flag->setPicture(formatText("varesh_flag_%03d.png", done ? 0 : landOf(stage)));
}

bool VareshMapPage::showProgress(int cleared) {
    for (int stage = extent_.firstStage; stage <= extent_.lastStage; ++stage) showStage(stage, cleared);
    const int next = cleared + 1;
    if (next < extent_.firstStage || next > extent_.lastStage) return false;

    const Vec2 position = stageAt(next).button->getPosition();
    mark(position);
    glideTo(position.y);
    return true;
}

void VareshMapPage::mark(Vec2 position) {
    if (!marker_) {
        marker_ = ui::skeleton("ui/spine/mark/btn_mark").loop("idle").scale(0.3f).onTop().addTo(this);
        mark_ = ui::sprite("main_ab_emark.png").onTop().addTo(this);
    }
    marker_->setPosition(position);
    // moveBy starts from wherever the node stands, so an old loop left running would add its steps
    // to those of the new one.
    mark_->stopAllActions();
    mark_->setPosition(position);
    mark_->runAction(act::repeatForever(act::sequence({act::moveBy(0.3f, {0, 10}), act::moveBy(0.7f, {0, -10})})));
}

/// A point stands as high in the view as it does on the page, but never so near an edge that its stage is cut off.
void VareshMapPage::glideTo(float y) {
    constexpr float kMargin = 40;
    const float view = getContentSize().height;
    // In a view 400 high on five tiles, 1690 in all, y = 845 gives 200; with a maximum offset of
    // 1290 the scroll is then 100 - 645 * 100 / 1290 = 50 percent. The view must be at least 80
    // high, or the bounds of this clamp cross.
    const float inView = std::clamp(y * view / getInnerContainerSize().height, kMargin, view - kMargin);
    scrollToPercent(std::clamp(100 - (y - inView) * 100 / getMaxOffset(), 0.f, 100.f), 2);
}

void VareshMapPage::draw() {
    // The offset is measured down from the page's top, but the tiles are counted up from its foot.
    const float top = getInnerContainerSize().height - getOffset();
    const float bottom = top - getContentSize().height;
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
        const float foot = kTileHeight * static_cast<float>(index);
        loadTile(index, foot < top && foot + kTileHeight > bottom);
    }
}

void VareshMapPage::releaseTiles() {
    for (std::size_t index = 0; index < tiles_.size(); ++index) loadTile(index, false);
}

void VareshMapPage::loadTile(std::size_t index, bool wanted) {
    Sprite*& tile = tiles_[index];
    if (wanted == (tile != nullptr)) return;
    // The slot is emptied as the sprite goes, so a later draw finds null and loads the tile
    // afresh.
    if (!wanted) return std::exchange(tile, nullptr)->removeFromParent();

    const std::string file = formatText("ui/varesh/map_%03d.jpg", landOf(extent_.firstStage) + index);
    const Vec2 centre{getContentSize().width / 2, kTileHeight * (static_cast<float>(index) + 0.5f)};
    tile = ui::sprite(file).at(centre).z(kBottomZ).addTo(this);
    // The sprite alone keeps the picture from here on.
    textures().remove(file);
}
