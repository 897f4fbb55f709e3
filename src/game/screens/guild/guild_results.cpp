#include "game/screens/guild/guild_results.h"

#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_boss_rows.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_shop_rows.h"
#include "game/screens/guild/guild_texts.h"
#include "game/ui/message.h"

namespace guild {
namespace {

constexpr ui::MessageLook kSentLook{.stay = 1.5f};

void say(TextId words) {
    ui::toast(player().getMainSceneLayer(), words, kSentLook);
}

/// The server takes the dia when it agrees, as it does for a new guild.
void handOver() {
    if (player().getDia() < C_SERVER_GUILD_MANAGER::kDelegationPrice) return say(words::kTooFewDia);
    const SelectedMember& member = guildLists().selectedMember();
    guildServer().onPost_Guild_Delegation(member.name, member.uuid);
}

void buyPackOf(int result) {
    for (const C_Guild_Shop_Slot_01::Pack& pack : C_Guild_Shop_Slot_01::kPacks) {
        // The shop's row has checked the coins and the room, and said why not; without the coins nothing is bought.
        if (pack.result == result && player().getGuildCoin() >= pack.price) C_Guild_Shop_Slot_01::buy(pack);
    }
}

}  // namespace

void carryOut(int result) {
    switch (result) {
        case kEnterBoss: return enterGuildBoss();
        case kDisbandGuild: guildServer().onPost_Guild_Drop(); return say(words::kDisbandSent);
        case kExpelMember: {
            const SelectedMember& member = guildLists().selectedMember();
            guildServer().onPost_Guild_Member_Release(member.name, member.uuid);
            return say(words::kExpelSent);
        }
        case kLeaveGuild: guildServer().onPost_Guild_Member_Drop(); return say(words::kLeaveSent);
        case kHandOverGuild: return handOver();
        case kBuySmallPack:
        case kBuyLargePack: return buyPackOf(result);
        default: return;
    }
}

}  // namespace guild
