/*
 * Builds the sheet from the member record that the guild server's manager already holds, so the
 * record has to be there before the popup opens; closing it clears the inventory's PvP items.
 */
#include "game/screens/guild/popup_guild_member.h"

#include "game/online/server_guild_manager.h"
#include "game/online/snapshot.h"
#include "game/player/data_manager.h"
#include "game/screens/arena/player_sheet.h"
#include "game/ui/frames.h"
#include "game/ui/items/inventory_manager.h"

namespace {

constexpr TextId kSheetTitle{"pop_guild", 2};

}  // namespace

void PopupGuildMember::onInit() {
    const auto frame =
        ui::addLargeFrame(this, {.title = kSheetTitle, .help = NAMEINFO::kHelpCharacterSheet, .base = {}});
    const Snapshot member = Snapshot::read(guildServer().getJsonGuildMemberInfoRootCopy());
    // The duels look for the hero last seen on a sheet, wherever it was opened.
    player().setLatestPvpUserName(member.name);
    buildPlayerSheet({.page = frame.board, .screen = this, .hero = member, .layout = kGuildMemberSheet});
}

void PopupGuildMember::closePopup() {
    // Done before the base class closes the box; this override must still call the base, or the
    // box would stay.
    inventory().removePvpItemAll();
    Custom_Pop::closePopup();
}
