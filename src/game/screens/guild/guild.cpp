/*
 * Connects the guild screens with the rest of the game. registerGuild() ties the two popups to
 * their entries in the popup list and installs the service through which server replies refresh or
 * clear the rows. That service keeps no state of its own and passes each call on to guildLists().
 */
#include "game/screens/guild/guild.h"

#include "engine/host/service.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/popup_guild.h"
#include "game/screens/guild/popup_guild_loading.h"
#include "game/ui/popup_manager.h"

namespace {

/// How the guild server's replies reach the rows.
class GuildListRows final : public GuildRows {
    void setGuildMemberSlot() override { guildLists().setGuildMemberSlot(); }
    void setGuildJoinSlot() override { guildLists().setGuildJoinSlot(); }
    void setGuildJoinConfirmSlot() override { guildLists().setGuildJoinConfirmSlot(); }
    void setGuildRecommendSlot() override { guildLists().setGuildRecommendSlot(); }
    void deleteGuildMemberAll() override { guildLists().deleteGuildMemberAll(); }
    void deleteGuildJoinConfirmAll() override { guildLists().deleteGuildJoinConfirmAll(); }
    void deleteGuildRecommendAll() override { guildLists().deleteGuildRecommendAll(); }
};

}  // namespace

void registerGuild() {
    ui::registerPopup<PopupGuild>(E_POPUPLIST::Guild);
    ui::registerPopup<PopupGuildLoading>(E_POPUPLIST::GuildLoading);
    // Registered under the interface, so a caller needs only GuildRows and not the list manager.
    setService<GuildRows>(std::make_shared<GuildListRows>());
}
