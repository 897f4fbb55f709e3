/*
 * Ties six popup ids to the classes of the guild's boards, so that the popup manager can open one
 * by its id. A new guild board needs its line here as well as its E_POPUPLIST entry.
 */
#include "game/screens/guild/guild_popups.h"

#include "game/screens/guild/guild_text_popups.h"
#include "game/screens/guild/popup_guild_boss_enter.h"
#include "game/screens/guild/popup_guild_mark.h"
#include "game/screens/guild/popup_guild_member.h"
#include "game/ui/popup_manager.h"

void registerGuildPopups() {
    ui::registerPopup<PopupGuildMake>(E_POPUPLIST::GuildMake);
    ui::registerPopup<PopupGuildMark>(E_POPUPLIST::GuildMark);
    ui::registerPopup<PopupGuildNotice>(E_POPUPLIST::GuildNotice);
    ui::registerPopup<PopupGuildSearchJoin>(E_POPUPLIST::GuildSearchJoin);
    ui::registerPopup<PopupGuildBossEnter>(E_POPUPLIST::GuildBossEnter);
    ui::registerPopup<PopupGuildMember>(E_POPUPLIST::GuildMember);
}
