#include "game/screens/guild/guild_results.h"

#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/guild/guild_list_manager.h"
#include "game/screens/guild/guild_texts.h"
#include "game/screens/hub/doors.h"
#include "game/ui/message.h"

namespace guild {
namespace {

constexpr TextId kTooHeavy{"main", 41};
constexpr TextId kNoEntryLeft{"main", 115};
constexpr ui::MessageLook kSentLook{.stay = 1.5f};
constexpr ui::MessageLook kBossRefusalLook{.stay = 1};
constexpr Fade kIntoBattle{.seconds = 1};

struct Pack {
    int result;
    int price;
    int product;
};
constexpr Pack kPacks[] = {{kBuySmallPack, 300, 500}, {kBuyLargePack, 1000, 501}};

void say(TextId words, const ui::MessageLook& look = kSentLook) {
    ui::toast(player().getMainSceneLayer(), words, look);
}

void enterBoss() {
    const int boss = player().getBossGuildNum();
    if (!player().isBattleOk()) return say(kTooHeavy, kBossRefusalLook);
    if (player().getBossGuildCount(boss) < 1) return say(kNoEntryLeft, kBossRefusalLook);
    if (!doors::leadsTo(SceneId::GuildBossBattle, player().getMainSceneLayer())) return;
    popups().deletePopup(popups().getCheckPopup());
    player().setBossGuildCount(boss, 1);
    ui::pushScene(SceneId::GuildBossBattle, kIntoBattle);
    guildServer().onPost_Guild_BossEnter();
    gameServer().onHttpPostUserDataAutoSave();
}

/// The server takes the dia when it agrees, as it does for a new guild.
void handOver() {
    if (player().getDia() < C_SERVER_GUILD_MANAGER::kDelegationPrice) return say(words::kTooFewDia);
    const SelectedMember& member = guildLists().selectedMember();
    guildServer().onPost_Guild_Delegation(member.name, member.uuid);
}

void buy(const Pack& pack) {
    // The shop's row has checked the coins and the room, and said why not; a result that comes without them buys
    // nothing.
    if (player().getGuildCoin() < pack.price) return;
    player().minGuildCoin(pack.price);
    player().payment(pack.product);
    player().saveGuildCoin(true);
    gameServer().onPostUserDataUpdate(player().getMainSceneLayer());
    gameServer().onHttpPostUserDataAutoSave();
}

}  // namespace

void carryOut(int result) {
    switch (result) {
        case kEnterBoss: return enterBoss();
        case kDisbandGuild: guildServer().onPost_Guild_Drop(); return say(words::kDisbandSent);
        case kExpelMember: {
            const SelectedMember& member = guildLists().selectedMember();
            guildServer().onPost_Guild_Member_Release(member.name, member.uuid);
            return say(words::kExpelSent);
        }
        case kLeaveGuild: guildServer().onPost_Guild_Member_Drop(); return say(words::kLeaveSent);
        case kHandOverGuild: return handOver();
        default:
            if (const Pack* pack = std::ranges::find(kPacks, result, &Pack::result); pack != std::end(kPacks)) {
                buy(*pack);
            }
    }
}

}  // namespace guild
