/*
 * Shows the opponent's sheet and the start of a duel on a single board, without tabs or scrolling.
 * onInit reads the server's copy of the opponent into a snapshot, builds the sheet from it and
 * only then calls setEquipment, which needs the board that the builder returned.
 */
#include "game/screens/arena/popup_pvp_search.h"

#include "game/items/item_manager.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/duel_start.h"
#include "game/screens/arena/player_sheet.h"
#include "game/ui/frames.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kSearchPopupTitle{"pop_pvp", 1};

}  // namespace

void PopupPvpSearch::onInit() {
    const auto frame =
        addLargeFrame(this, {.title = kSearchPopupTitle, .help = NAMEINFO::kHelpCharacterSheet, .base = {}});
    board_ = frame.board;
    start_ =
        place(make<DuelStart>(this, DuelStart::Terms{.startsOnPress = true, .refillsAtOnce = true, .countdownY = -26}))
            .at(centre(0, -180))
            .addTo(board_);

    // SheetTerms refers to this local snapshot, which ends with onInit, so nothing on the sheet
    // may keep a reference to it.
    const Snapshot opponent = Snapshot::read(gameServer().getJsonPvpCopy());
    player().setLatestPvpUserName(opponent.name);
    equipmentBoard_ = buildPlayerSheet({.page = board_, .screen = this, .hero = opponent, .layout = kSearchSheet});
    setEquipment();
}

void PopupPvpSearch::setEquipment() {
    showWornItems(equipmentBoard_, this, [](ITEM::E_ITEM_TYPE part) { return itemManager().getPvpItem(part); });
}

void PopupPvpSearch::setTutorial1() {
    showTutorialOnce(NAMEINFO::kTutorialCharacterSheet);
}

void PopupPvpSearch::closePopup() {
    inventory().removePvpItemAll();
    Custom_Pop::closePopup();
}
