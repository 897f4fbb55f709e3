#include "game/battle/cut_short.h"

#include <fmt/format.h>

#include <optional>

#include "engine/host/log.h"
#include "game/battle/raid_reward.h"
#include "game/battle/rules/tower_rules.h"
#include "game/battle/tower_reward.h"
#include "game/core/text.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace cut_short {
namespace {

using battle_in_play::Mode;
using battle_in_play::Record;
using battle_in_play::ResultHeard;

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
constexpr TextId kResultStillOwed{"battle", 14};
constexpr TextId kWinRefused{"battle", 16};
constexpr TextId kClearCounted{"battle", 25};

/// Whether the record names a battle that there is. A forged one may name any number.
bool names(const Record& record) {
    const auto within = [n = record.number](int first, int count) { return n >= first && n < first + count; };
    switch (record.mode) {
        case Mode::BossStage: return within(0, kBossStageCount);
        case Mode::WeeklyBoss: return within(0, kWeeklyBossCount);
        case Mode::GuildBoss: return within(0, kGuildBossCount);
        case Mode::Varesh: return within(1, kTopVareshStage);
        case Mode::Raid: return within(0, kRaidCount);
        case Mode::Tower: return within(0, kTowerCount);
        case Mode::Duel:
        case Mode::EndlessDuel:
        case Mode::Mirror: return true;
        // No battle is played for a claim.
        case Mode::BoardGift:
        case Mode::DailyGift:
        case Mode::LevelGift:
        case Mode::ThanksGift:
        case Mode::Coupon:
        case Mode::GuildCheckIn:
        case Mode::MailGift:
        case Mode::ReferralGift:
        case Mode::TimeAway:
        case Mode::GuildFounding:
        case Mode::Rename:
        case Mode::ReferralCode: return false;
    }
    return false;
}

/// The raid pays by the damage last written, as its own end would, and owes its result, which goes with the others.
std::string payRaid(const Record& record, Layer* hub) {
    player().setRaidNum(record.number);
    player().setRaidMonID(record.token);
    player().resetRaidDamage();
    player().setRaidDamage(record.damage);
    raid_reward::pay(hub);
    C_SERVER_DATA_MANAGER::oweRaidResult();
    return text(kRaidPaid, player().getRaidDamage());
}

/// The climb pays by the damage of the floors behind it, as a fall would.
std::string payTower(const Record& record, Layer* hub) {
    player().setTowerNum(record.number);
    player().resetTowerDamage();
    player().setTowerDamage(record.damage);
    tower_reward::pay(hub);
    C_SERVER_DATA_MANAGER::oweTowerResult();
    return text(kTowerPaid, record.floors);
}

std::string settleRecord(const Record& record, Layer* hub) {
    switch (record.mode) {
        case Mode::BossStage: return text(kBossStageLeft, record.number + 1);
        case Mode::WeeklyBoss: return text(kWeeklyBossLeft);
        case Mode::GuildBoss: return text(kGuildBossLeft);
        case Mode::Varesh: return text(kVareshLeft, record.number);
        case Mode::Duel:
            if (record.admitted) return text(kDuelLost);
            // As the server's refusal does.
            player().setPvpEnterCount(1);
            return text(kDuelNotBegun);
        case Mode::EndlessDuel: return text(kEndlessDuelLost);
        case Mode::Mirror: return text(kMirrorLost);
        case Mode::Raid: return payRaid(record, hub);
        case Mode::Tower: return payTower(record, hub);
        default: return {};
    }
}

void tell(Layer* hub, const std::string& told) {
    ui::toast(hub, told, {.at = ui::centre(0, kToldAbovePayment), .box = {240, 40}, .stay = kToldFor});
}

/// What the player hears of a result owed from before this opening, or nothing. A raid's or a climb's that the server
/// counts needs no word: its board shows it.
std::optional<TextId> toldOf(Mode mode, ResultHeard heard) {
    // A claim's answer shows its own words, as when the player asked for it.
    if (battle_in_play::isClaim(mode))
        return heard == ResultHeard::Unanswered ? std::optional(kResultStillOwed) : std::nullopt;
    switch (mode) {
        case Mode::GuildBoss:
            switch (heard) {
                case ResultHeard::Taken: return kClearCounted;
                case ResultHeard::Unanswered: return kResultStillOwed;
                default: return online::kClearRefusedText;
            }
        case Mode::Raid:
        case Mode::Tower:
            if (heard == ResultHeard::Unanswered) return kResultStillOwed;
            if (heard == ResultHeard::Taken) return std::nullopt;
            return C_SERVER_DATA_MANAGER::refusalOf(mode);
        default:
            switch (heard) {
                case ResultHeard::Taken: return kWinCounted;
                case ResultHeard::Settled: return kWinCountedBefore;
                case ResultHeard::Refused: return kWinRefused;
                case ResultHeard::Unanswered: return kResultStillOwed;
            }
    }
    return std::nullopt;
}

/// The results that the servers had not answered before are sent again; the player hears what came of them.
void reportOwedResults(Layer* hub) {
    gameServer().reportOwed(hub, [hub = Weak<Layer>(hub)](const battle_in_play::OwedResult& owed, ResultHeard heard) {
        const auto told = toldOf(owed.mode, heard);
        if (hub && told) tell(hub.get(), text(*told));
    });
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
    std::string told;
    {
        // What the settling pays, and the end of the record, reach the save together.
        const C_JSON_MGR::OneWrite write;
        told = settleRecord(*record, hub);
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
    tell(hub, told);
}

}  // namespace

void settle(Layer* hub) {
    settleInPlay(hub);
    reportOwedResults(hub);
}

}  // namespace cut_short
