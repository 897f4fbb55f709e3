#include "game/battle/cut_short.h"

#include <fmt/format.h>

#include <functional>

#include "engine/host/log.h"
#include "game/battle/raid_reward.h"
#include "game/battle/rules/tower_rules.h"
#include "game/battle/tower_reward.h"
#include "game/core/text.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace cut_short {
namespace {

using battle_in_play::Mode;
using battle_in_play::Record;

/// Long enough to be read over the hub as it opens, and above the payment's own messages, which take the centre.
constexpr float kToldFor = 4;
constexpr float kToldAbovePayment = 70;

// The texts of "battle" that tell of a battle cut short, each in the mode's own words
constexpr TextId kBossStageLeft{"battle", 2};
constexpr TextId kWeeklyBossLeft{"battle", 3};
constexpr TextId kGuildBossLeft{"battle", 4};
constexpr TextId kVareshLeft{"battle", 5};
constexpr TextId kDuelLost{"battle", 6};
constexpr TextId kDuelNotBegun{"battle", 7};
constexpr TextId kEndlessDuelLost{"battle", 8};
constexpr TextId kMirrorLost{"battle", 9};
constexpr TextId kRaidPaid{"battle", 10};
constexpr TextId kTowerPaid{"battle", 11};
constexpr TextId kWinCounted{"battle", 12};
constexpr TextId kWinCountedBefore{"battle", 13};
constexpr TextId kWinStillOwed{"battle", 14};
constexpr TextId kWinRefused{"battle", 16};

/// Whether the record names a battle that there is. A forged one may name any number.
bool names(const Record& record) {
    const auto within = [n = record.number](int first, int count) { return n >= first && n < first + count; };
    switch (record.mode) {
        case Mode::BossStage: return within(0, kBossStageCount);
        case Mode::WeeklyBoss: return within(0, kWeeklyBossCount);
        case Mode::GuildBoss: return within(0, kGuildBossCount);
        case Mode::Varesh: return within(1, kTopVareshStage);
        case Mode::Raid: return within(0, kRaidCount);
        case Mode::Tower: return within(0, rules::kTowerCount);
        case Mode::Duel:
        case Mode::EndlessDuel:
        case Mode::Mirror: return true;
    }
    return false;
}

/// What is told, and what is reported once the settling has been written.
struct Settled {
    std::string told;
    std::function<void()> report = {};
};

/// The raid pays by the damage last written, as its own end would.
Settled payRaid(const Record& record, Layer* hub) {
    player().setRaidNum(record.number);
    player().setRaidMonID(record.token);
    player().resetRaidDamage();
    player().setRaidDamage(record.damage);
    raid_reward::pay(hub);
    return {text(kRaidPaid, player().getRaidDamage()), [hub] { gameServer().onPostRaidResultUpdate(hub); }};
}

/// The climb pays by the damage of the floors behind it, as a fall would.
Settled payTower(const Record& record, Layer* hub) {
    player().setTowerNum(record.number);
    player().resetTowerDamage();
    player().setTowerDamage(record.damage);
    tower_reward::pay(hub);
    return {text(kTowerPaid, record.floors), [hub] { gameServer().onPostTowerResultUpdate(hub); }};
}

Settled settleRecord(const Record& record, Layer* hub) {
    switch (record.mode) {
        case Mode::BossStage: return {text(kBossStageLeft, record.number + 1)};
        case Mode::WeeklyBoss: return {text(kWeeklyBossLeft)};
        case Mode::GuildBoss: return {text(kGuildBossLeft)};
        case Mode::Varesh: return {text(kVareshLeft, record.number)};
        case Mode::Duel:
            if (record.admitted) return {text(kDuelLost)};
            // As the server's refusal does.
            player().setPvpEnterCount(1);
            return {text(kDuelNotBegun)};
        case Mode::EndlessDuel: return {text(kEndlessDuelLost)};
        case Mode::Mirror: return {text(kMirrorLost)};
        case Mode::Raid: return payRaid(record, hub);
        case Mode::Tower: return payTower(record, hub);
    }
    return {};
}

void tell(Layer* hub, const std::string& told) {
    ui::toast(hub, told, {.at = ui::centre(0, kToldAbovePayment), .box = {240, 40}, .stay = kToldFor});
}

/// The results that the servers had not answered when the game closed are sent again; the player hears what came of
/// them.
void reportOwedResults(Layer* hub) {
    using Heard = C_SERVER_DATA_MANAGER::ResultHeard;
    for (const battle_in_play::OwedResult& owed : battle_in_play::resultsOwed()) {
        if (owed.mode == Mode::GuildBoss) {
            guildServer().onPost_Guild_BossClear(owed, /*sentAgain=*/true);
            continue;
        }
        gameServer().reportDuelWin(owed.mode, hub, [hub = Weak<Layer>(hub)](Heard heard) {
            if (!hub) return;
            switch (heard) {
                case Heard::Taken: return tell(hub.get(), text(kWinCounted));
                case Heard::Settled: return tell(hub.get(), text(kWinCountedBefore));
                case Heard::Refused: return tell(hub.get(), text(kWinRefused));
                case Heard::Unanswered: return tell(hub.get(), text(kWinStillOwed));
            }
        });
    }
}

void settleInPlay(Layer* hub) {
    const auto record = battle_in_play::read();
    if (!record) return;
    if (!names(*record)) {
        engine::logError(fmt::format("dropped the record of a {} battle in play that names no such battle: {}",
                                     battle_in_play::nameOf(record->mode), record->number));
        battle_in_play::end();
        saveStore().flush();
        return;
    }
    Settled settled;
    {
        // What the settling pays, and the end of the record, reach the save together.
        const C_JSON_MGR::OneWrite write;
        settled = settleRecord(*record, hub);
        battle_in_play::end();
        // A duel of that ladder began after the win still owed, which the server would now count for the later one.
        // A guild boss's clear is owed from his fall, before the verdict ends the record: it is this battle's own.
        if (battle_in_play::isLadder(record->mode) && battle_in_play::forgetResult(record->mode)) {
            engine::log(fmt::format("dropped the unreported win of a {} that a later start has replaced",
                                    battle_in_play::nameOf(record->mode)));
        }
        saveStore().flush();
    }
    engine::log(fmt::format("settled a {} battle that the closing of the game cut short",
                            battle_in_play::nameOf(record->mode)));
    tell(hub, settled.told);
    if (settled.report) settled.report();
}

}  // namespace

void settle(Layer* hub) {
    settleInPlay(hub);
    reportOwedResults(hub);
}

}  // namespace cut_short
