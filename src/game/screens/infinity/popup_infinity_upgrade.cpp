/*
 * Lays out a short list of upgrade rows and sells each upgrade for diamonds. A tap on a row checks
 * the level and the diamonds, then asks for confirmation, and only a yes leads to the purchase.
 * The purchase does not call the row back: it sets a flag in the player state, which each row
 * polls twice a second to celebrate and redraw itself.
 */
#include "game/screens/infinity/popup_infinity_upgrade.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/infinity/infinity_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/row_list.h"
#include "game/ui/trade.h"

using namespace infinity;

namespace {

constexpr int kUpgradesOnSale = 3;

// Names, descriptions and effects each run on by row index: index 2 takes texts 59, 69 and 79.
constexpr TextId kFirstName = textId(57);
constexpr TextId kFirstDescription = textId(67);
constexpr TextId kFirstEffect = textId(77);
constexpr TextId kAskPrice = textId(87);
constexpr TextId kGainPerLevel = textId(88);

void buy(int upgrade) {
    player().buy(Currency::Dia, player().getInfinityUpgradeCost(upgrade), [upgrade] {
        player().setInfinityUpgradeLevel(upgrade, 1);
        player().setIsInfinityUpgrade(upgrade, true);
    });
}

}  // namespace

void PopupInfinityUpgrade::onInit() {
    constexpr Size kListSize{224, 150};
    Sprite* board =
        ui::addSmallFrame(this, {.title = kUpgrade, .picture = "popup_middle.png", .cross = ui::topRight(-24, -18)});
    RowList* list = RowList::addTo(ui::shade(kListSize).at(ui::centre(0, -5)).addTo(board), 0);
    list->setPosition(-4, 0);
    list->setContentSize(kListSize);
    list->setInnerHeight(kListSize.height);
    list->fill<C_Infinity_Slot>(this, kUpgradesOnSale);
}

void C_Infinity_Slot::build() {
    addFace({.style = kGrowthRow,
             .picture = formatText("infinity_upgrade_%02d.png", index() + 1),
             .title = kFirstName + index(),
             .description = kFirstDescription + index()});
    button_ = addButton([this] { offer(); }, ui::kRowDullButton);
    showLevel();
    schedule(&C_Infinity_Slot::updateTime, 0.5f);
}

void C_Infinity_Slot::showLevel() {
    badge_->setString(formatText("Lv.%03d", player().getInfinityUpgradeLevel(index())));
    value_->setString(text(kFirstEffect + index(), player().getInfinityUpgradeValue(index())));
    button_->showPrice("popup_diamond.png", player().getInfinityUpgradeCost(index()));
}

void C_Infinity_Slot::updateTime() {
    // The flag is cleared below once it has been shown, so that one purchase is celebrated once.
    if (!player().getIsInfinityUpgrade(index())) return;
    setLevelupEffect();
    showLevel();
    player().setIsInfinityUpgrade(index(), false);
}

void C_Infinity_Slot::offer() {
    // An upgrade cannot pass the player's own level: at level 30, one that stands at 30 is refused
    // before any price is asked.
    if (player().getInfinityUpgradeLevel(index()) >= player().getLevel()) {
        return ui::toast(layer(), TradeText::AtTopLevel, ui::kTradeMessage);
    }
    const double price = player().getInfinityUpgradeCost(index());
    if (player().getDia() < price) return ui::toast(layer(), TradeText::TooFewDiamonds);

    // Table rows count from 1, slots from 0.
    const double gain = cellReal(Table::InfinityStageUpgrade, index() + 1, InfinityUpgradeColumn::EffectStep);
    const ui::Dialog question{.title = kUpgrade, .message = text(kAskPrice, price), .note = text(kGainPerLevel, gain)};
    // The answer carries the index by value, so it does not need this row to exist any more.
    ui::confirm(ui::hub(), question, kUpgrade, TradeText::Cancel, [upgrade = index()] { buy(upgrade); });
}
