#include "game/battle/modes/boss_guild_scene.h"

#include "game/battle/modes/back_to_hub.h"
#include "game/combat/monsters/bosses.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/json_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"

namespace {

constexpr BattleMode kGuildBoss = [] {
    BattleMode mode = bonusBossMode(SceneId::GuildBossBattle);
    mode.uploadsAtEnd = true;
    return mode;
}();

const BonusBosses kGuildBosses{.count = kGuildBossCount,
                               .table = Table::BossGuild,
                               .kind = boss_kinds::kGuild,
                               .unitType = UnitType::GuildBoss,
                               .texts = "pop_guild_boss",
                               .bonus = AdReward::GuildBoss,
                               .scene = SceneId::GuildBossBattle,
                               .inPlay = battle_in_play::Mode::GuildBoss,
                               .chosen = &family::Selections::getBossGuildNum,
                               .choose = &family::Selections::setBossGuildNum,
                               .difficulty = &family::BattleSettings::getBossGuildDifficulty,
                               .entriesLeft = &family::Entries::getBossGuildCount,
                               .spend = &family::Entries::setBossGuildCount};

/// The guild hub's tab of the guild bosses.
constexpr int kGuildBossTab = 2;

}  // namespace

BonusBossRefusal guildBossRefusal(int boss) {
    return bonusBossRefusal(kGuildBosses, boss);
}

bool startGuildBoss(int boss, std::function<void()> onEntered) {
    if (!canStartBonusBoss(kGuildBosses, boss)) return false;
    // A guild that never heard of the entry refuses the clear: the battle waits for the server to record it.
    return guildServer().onPost_Guild_BossEnter([boss, onEntered = std::move(onEntered)] {
        if (!online::hubAwaits() || !startBonusBoss(kGuildBosses, boss)) return;
        if (onEntered) onEntered();
        gameServer().onHttpPostUserDataAutoSave();
    });
}

BOSS_GUILD_SCENE::BOSS_GUILD_SCENE() : BonusBossBattle(kGuildBoss, kGuildBosses) {}

/// The coins come with the server's answer, which nothing waits for. The save owes the clear from the write that
/// keeps the boss's fall, or the verdict, until that answer: a game closed before it sends the clear again as it opens.
void BOSS_GUILD_SCENE::reportClear() {
    if (m_bClearReported) return;
    m_bClearReported = true;
    battle_in_play::OwedResult clear = guildServer().bossClear(difficulty());
    if (!clear.guildId.empty()) {
        clear = battle_in_play::oweResult(clear);
        saveStore().flush();
    }
    guildServer().onPost_Guild_BossClear(clear);
}

/// As his drops are kept: a game closed before the verdict would never tell the guild.
void BOSS_GUILD_SCENE::onBossFall() {
    if (isCleared()) reportClear();
}

void BOSS_GUILD_SCENE::setClearPop() {
    reportClear();
    BonusBossBattle::setClearPop();
}

bool BOSS_GUILD_SCENE::onResult(Custom_Pop* box, int result) {
    // The pause button's box lets the skills in the air land: the last of them may have felled the boss beneath it.
    if (result == kPauseLeave && isCleared()) reportClear();
    if (result == kPauseRestart && !isDecided()) {
        retryOnceEntered(box);
        return true;
    }
    return BonusBossBattle::onResult(box, result);
}

/// Every battle is an entry to the guild server, so that it never hears of a clear without one: a retry, as the
/// battle from the hub, is spent and fought only once the server has recorded its entry. The box stays meanwhile.
void BOSS_GUILD_SCENE::retryOnceEntered(Custom_Pop* box) {
    // A retry is a start as the hub's is, refused for the same reasons before the guild hears of it.
    if (refuseRetry()) return;
    const auto entered = [battle = Weak<BOSS_GUILD_SCENE>(this), box = Weak(box)] {
        if (battle && box && battle->isRunning()) battle->retry(box);
    };
    guildServer().onPost_Guild_BossEnter(entered, this);
}

void BOSS_GUILD_SCENE::onBackInHub(Hub& hub, int) {
    hub.setStat();
    if (openOverHub(hub, E_POPUPLIST::Guild, kGuildBossTab)) guildServer().onPost_Guild_Info();
}
