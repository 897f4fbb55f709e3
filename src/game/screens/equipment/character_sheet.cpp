/*
 * Lays out the stats grid and the vitals bar, and hangs the switch on the bar. A tap flips the
 * sheet's own flag and passes it to the callback, which does the actual change of sides. The
 * numbers are read from the player only in the constructor and in refresh(), so the owner has to
 * call that after a change.
 */
#include "game/screens/equipment/character_sheet.h"

#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

using namespace ui;

namespace {

constexpr TextId kItems{"pop_equipment", 26};
constexpr TextId kStones{"pop_equipment", 27};
constexpr const char* kOnItems = "equip_btn_1.png";
constexpr const char* kOnStones = "equip_btn_2.png";
/// In bytes.
constexpr std::size_t kLongCaption = 7;

}  // namespace

CharacterSheet::CharacterSheet(Node* screen, Size board, std::function<void(bool)> onSwitch)
    : onSwitch_(std::move(onSwitch)) {
    setScale(0.89f);
    stats_ = make<StatGrid>(screen, GridStats::ofPlayer(), StatGrid::kAttackOnSheets, StatGrid::Names::AllNarrowed);
    place(stats_).at(centre(0, 116).in(board)).addTo(this);
    vitals_ = place(make<VitalsBar>()).at(centre(0, 164).in(board)).addTo(this);
    // The switch becomes a child of vitals_, so the bar has to exist by now.
    addSwitch();
    refresh();
}

void CharacterSheet::addSwitch() {
    switch_ = button(kOnItems).onTap([this] { flip(); }).addTo(vitals_);
    Label* items = label(kItems, FontSize::Large).outlined().at(centre(-15, -1)).addTo(switch_);
    // Takes 0.2 off the scale the label already has instead of setting a fixed one.
    if (items->getString().size() >= kLongCaption) items->setScaleX(items->getScaleX() - 0.2f);
    label(kStones, FontSize::Large).outlined().fit(27).at(centre(15, -1)).addTo(switch_);
}

void CharacterSheet::flip() {
    showsStones_ = !showsStones_;
    switch_->setPicture(showsStones_ ? kOnStones : kOnItems);
    playSound("sounds/equipment.mp3");
    onSwitch_(showsStones_);
}

void CharacterSheet::refresh() {
    stats_->show(GridStats::ofPlayer());
    // The same value is passed twice because the sheet shows full totals, not what is left in a
    // fight.
    vitals_->showHp(player().getHp(), player().getHp());
    vitals_->showMp(player().getMp(), player().getMp());
}
