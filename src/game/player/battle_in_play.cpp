#include "game/player/battle_in_play.h"

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/log.h"
#include "game/core/json_manager.h"
#include "game/core/request_id.h"
#include "game/core/save_document.h"
#include "game/core/tables.h"
#include "game/player/families/battle_settings.h"
#include "game/player/families/calendar.h"
#include "game/player/families/entries.h"

namespace battle_in_play {
namespace {

// Both are written at every moment of a battle. Each write hashes the save's text from the first member that changed,
// and the members stand in key order: these names keep them after the inventory's 400 KB of records, which a name
// sorting before it had every battle's write hash again.
constexpr std::string_view kKey = "unsettled_battle";
constexpr std::string_view kOwedKey = "owed_battle_results";
/// Where the game kept both before; read while the new member is absent, and dropped by its first write.
constexpr std::string_view kFormerKey = "battle_in_play";
constexpr std::string_view kFormerOwedKey = "battle_results_owed";
/// Where an older game kept only a raid under way; read once and then written as a record.
constexpr std::array kOldRaidKeys{"raid_in_play", "raid_in_play_mon_id", "raid_in_play_damage"};

constexpr std::array kModeNames{
    "boss stage",     "weekly boss", "guild boss",    "varesh",     "duel",           "endless duel", "mirror",
    "raid",           "tower",       "board gift",    "daily gift", "level gift",     "thanks gift",  "coupon",
    "guild check-in", "mail gift",   "referral gift", "time away",  "guild founding", "rename",       "referral code"};

/// The member, or where an earlier game kept it while it is absent.
const Json::Value& storedUnder(std::string_view key, std::string_view formerKey) {
    const Json::Value& value = saveStore().peek(key);
    return value.isNull() ? saveStore().peek(formerKey) : value;
}

void write(const Record& record, bool flush) {
    Json::Value stored(Json::objectValue);
    stored["mode"] = std::string(nameOf(record.mode));
    stored["number"] = record.number;
    stored["token"] = record.token;
    stored["damage"] = record.damage;
    stored["floors"] = record.floors;
    stored["admitted"] = record.admitted;
    saveStore().setRemoveForKey(kFormerKey, kNoFlush);
    saveStore().setArrayForKey(kKey, stored, flush);
}

std::optional<Mode> modeNamed(const Json::Value& name) {
    if (!name.isString()) return std::nullopt;
    const auto found = std::ranges::find(kModeNames, name.asString());
    if (found == kModeNames.end()) return std::nullopt;
    return Mode(found - kModeNames.begin());
}

/// Damage that a hand or a fault made nonsense of counts as none.
double soundDamage(const Json::Value& damage) {
    const double value = damage.isNumeric() ? damage.asDouble() : 0;
    return std::isfinite(value) ? std::max(value, 0.0) : 0;
}

int integerOr0(const Json::Value& value) {
    return value.isInt() ? value.asInt() : 0;
}

std::optional<Record> oldRaid() {
    const int raid = saveStore().getIntegerForKey(kOldRaidKeys[0]);
    if (raid <= 0) return std::nullopt;
    return Record{.mode = Mode::Raid,
                  .number = raid - 1,
                  .token = saveStore().getIntegerForKey(kOldRaidKeys[1]),
                  .damage = soundDamage(saveStore().peek(kOldRaidKeys[2]))};
}

/// What each kind of result owed names besides its mode and key, and how many of it may be owed at once. A ladder's
/// win is owed once: a later start on it makes the earlier stale. Each guild boss's clear settles an entry of its own
/// on the guild server, which holds no more of them unsettled than a day's entries; the raids' and the towers'
/// results are each a day's entry's. A claim is asked for once at a time, and asking again is the same claim, but a
/// player may ask for several thanks tiers, levels' gifts or coupons before any answer comes, and a day's claim while
/// an earlier day's awaits its answer.
struct OwedKind {
    Mode mode;
    /// The guild that it was fought or checked in for, as the guild hub named it then.
    bool namesGuild = false;
    /// How hard the boss was.
    bool namesDifficulty = false;
    /// The raid boss that the server's start named.
    bool namesBoss = false;
    /// How many raids or towers there are, of which it names one, with its damage; none for a result that names none.
    int battles = 0;
    /// A claim that names a number: the day, the level's gifts or the tier; and how many there are to name, where the
    /// game's tables tell.
    bool numbered = false;
    int (*choices)() = nullptr;
    bool namesCode = false;
    bool namesMail = false;
    int mostOwed = 1;
    /// What its answer pays, held while it is owed.
    std::optional<Price> holds = std::nullopt;
};
/// A claim that the server counts by the day that it hears it on is owed for each earlier day whose answer was lost or
/// never came, beside the new day's: each is its own claim, which the server answers as itself. Kept to two days, an
/// opening on a third day lost its gift, for the day is stored before it is asked for.
constexpr int kClaimsAskedAtOnce = 20;
constexpr std::array kOwedKinds{
    OwedKind{.mode = Mode::Duel},
    OwedKind{.mode = Mode::EndlessDuel},
    OwedKind{.mode = Mode::Mirror},
    OwedKind{.mode = Mode::GuildBoss,
             .namesGuild = true,
             .namesDifficulty = true,
             .mostOwed = kGuildBossCount * family::Entries::kGuildEntries},
    OwedKind{.mode = Mode::Raid,
             .namesBoss = true,
             .battles = kRaidCount,
             .mostOwed = kRaidCount * family::Entries::kRaidEntries},
    OwedKind{.mode = Mode::Tower, .battles = kTowerCount, .mostOwed = kTowerCount * family::Entries::kTowerEntries},
    // Each day taken owes its own, and a save of an earlier build may owe all of the board's days at once.
    OwedKind{.mode = Mode::BoardGift,
             .numbered = true,
             .choices = [] { return rowCount(Table::Attendance); },
             .mostOwed = family::Calendar::kBoardDays},
    // The daily gifts and the guild check-in name the server's day that they were asked on.
    OwedKind{.mode = Mode::DailyGift, .numbered = true, .mostOwed = kClaimsAskedAtOnce},
    OwedKind{.mode = Mode::LevelGift, .numbered = true, .mostOwed = kClaimsAskedAtOnce},
    OwedKind{.mode = Mode::ThanksGift,
             .numbered = true,
             .choices = [] { return rowCount(Table::ThanksPoint); },
             .mostOwed = kClaimsAskedAtOnce},
    OwedKind{.mode = Mode::Coupon, .namesCode = true, .mostOwed = kClaimsAskedAtOnce},
    OwedKind{.mode = Mode::GuildCheckIn, .namesGuild = true, .numbered = true, .mostOwed = kClaimsAskedAtOnce},
    OwedKind{.mode = Mode::MailGift, .numbered = true, .namesMail = true, .mostOwed = kClaimsAskedAtOnce},
    // It pays for every friend not yet paid for: asked again, it is the same claim.
    OwedKind{.mode = Mode::ReferralGift},
    // It hands out all the time banked: asked again, it is the same claim.
    OwedKind{.mode = Mode::TimeAway},
    // The player founds one guild at a time, under the name that he typed.
    OwedKind{.mode = Mode::GuildFounding, .namesCode = true, .holds = Price{Currency::Dia, kGuildFoundingPrice}},
    // The player asks for one new name at a time.
    OwedKind{.mode = Mode::Rename, .namesCode = true},
    // An account enters one friend's code, once: another code asked while the first awaits its answer is not sent.
    OwedKind{.mode = Mode::ReferralCode, .namesCode = true},
};

/// Nothing for a mode whose results are not owed.
const OwedKind* kindOf(Mode mode) {
    const auto kind = std::ranges::find(kOwedKinds, mode, &OwedKind::mode);
    return kind == kOwedKinds.end() ? nullptr : &*kind;
}

/// Each result is stored with its key and what its report names; a win that an earlier game owed, with no key, as
/// that game stored it.
Json::Value stored(const OwedResult& owed) {
    if (isLadder(owed.mode) && owed.key.empty()) return std::string(nameOf(owed.mode));
    Json::Value result(Json::objectValue);
    result["mode"] = std::string(nameOf(owed.mode));
    result["key"] = owed.key;
    const OwedKind* kind = kindOf(owed.mode);
    if (!kind) return result;
    if (kind->namesGuild) {
        result["guild_id"] = owed.guildId;
        result["guild_name"] = owed.guildName;
    }
    if (kind->namesDifficulty) result["difficulty"] = owed.difficulty;
    if (kind->namesBoss) result["token"] = owed.token;
    if (kind->battles > 0 || kind->numbered) result["number"] = owed.number;
    if (kind->battles > 0) result["damage"] = owed.damage;
    if (kind->namesCode) result["code"] = owed.code;
    if (kind->namesMail) {
        result["box"] = owed.box;
        result["gift_type"] = owed.giftType;
        result["amount"] = owed.amount;
    }
    return result;
}

/// What a result of that kind needs besides its mode, or nothing when the stored one lacks it or names what there is
/// not.
std::optional<OwedResult> completed(OwedResult owed, const Json::Value& stored) {
    const OwedKind* kind = kindOf(owed.mode);
    if (!kind) return std::nullopt;
    if (kind->namesGuild) {
        const Json::Value &guildId = stored["guild_id"], &guildName = stored["guild_name"];
        if (!guildId.isString() || guildId.asString().empty() || !guildName.isString()) return std::nullopt;
        owed.guildId = guildId.asString();
        owed.guildName = guildName.asString();
    }
    if (kind->namesDifficulty) {
        owed.difficulty = integerOr0(stored["difficulty"]);
        if (owed.difficulty < 1 || owed.difficulty > family::BattleSettings::kTopBossDifficulty) return std::nullopt;
    }
    if (kind->namesBoss) owed.token = integerOr0(stored["token"]);
    if (kind->battles > 0 || kind->numbered) owed.number = integerOr0(stored["number"]);
    if (kind->battles > 0) {
        // To the digits that the file keeps, whether or not the save has been written since.
        owed.damage = savedReal(soundDamage(stored["damage"]));
        if (owed.number < 0 || owed.number >= kind->battles) return std::nullopt;
    }
    if (kind->numbered && (owed.number < 0 || (kind->choices && owed.number >= kind->choices()))) return std::nullopt;
    if (kind->namesCode) {
        const Json::Value& code = stored["code"];
        if (!code.isString() || code.asString().empty()) return std::nullopt;
        owed.code = code.asString();
    }
    if (kind->namesMail) {
        owed.box = integerOr0(stored["box"]);
        owed.giftType = integerOr0(stored["gift_type"]);
        owed.amount = integerOr0(stored["amount"]);
        if (owed.box < 0 || owed.box > 1) return std::nullopt;
    }
    return owed;
}

/// A result owed; an earlier game stored a duel's win as its ladder's name alone, without a key. Anything else, or a
/// result that lacks what its report names, was written by another hand, and is ignored.
std::optional<OwedResult> owedIn(const Json::Value& stored) {
    if (stored.isString()) {
        const auto ladder = modeNamed(stored);
        if (!ladder || !isLadder(*ladder)) return std::nullopt;
        return OwedResult{.mode = *ladder};
    }
    if (!stored.isObject()) return std::nullopt;
    const auto mode = modeNamed(stored["mode"]);
    if (!mode) return std::nullopt;
    // A key that the game never makes, which the server would refuse at every sending, counts as none: the result is
    // named anew, as an earlier game's.
    const Json::Value& key = stored["key"];
    const bool made = key.isString() && isMadeRequestId(key.asString());
    return completed({.mode = *mode, .key = made ? key.asString() : std::string()}, stored);
}

void writeOwed(const std::vector<OwedResult>& owed, bool flush) {
    saveStore().setRemoveForKey(kFormerOwedKey, kNoFlush);
    if (owed.empty()) return saveStore().setRemoveForKey(kOwedKey, flush);
    Json::Value list(Json::arrayValue);
    for (const OwedResult& result : owed) list.append(stored(result));
    saveStore().setArrayForKey(kOwedKey, list, flush);
}

/// The result under a key of its own, as the save reads it back: what is sent is what is kept, and what its answer
/// forgets.
OwedResult keptAs(OwedResult result) {
    if (result.key.empty()) result.key = newRequestId();
    return owedIn(stored(result)).value_or(result);
}

bool hasRoomFor(const std::vector<OwedResult>& owed, Mode mode) {
    const OwedKind* kind = kindOf(mode);
    return std::ranges::count(owed, mode, &OwedResult::mode) < (kind ? kind->mostOwed : 1);
}

/// The results that the save owes, as it holds them: those without a key are still without one.
std::vector<OwedResult> storedOwed() {
    const Json::Value& list = storedUnder(kOwedKey, kFormerOwedKey);
    std::vector<OwedResult> owed;
    if (!list.isArray()) return owed;
    for (const Json::Value& stored : list) {
        const auto result = owedIn(stored);
        if (result && hasRoomFor(owed, result->mode)) owed.push_back(*result);
    }
    return owed;
}

}  // namespace

bool isLadder(Mode mode) {
    return mode == Mode::Duel || mode == Mode::EndlessDuel || mode == Mode::Mirror;
}

bool isClaim(Mode mode) {
    return mode >= Mode::BoardGift;
}

std::string_view nameOf(Mode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

bool begin(const Record& record, const std::function<bool()>& pay) {
    const C_JSON_MGR::OneWrite write;
    if (!pay()) return false;
    battle_in_play::write(record, kFlush);
    return true;
}

void keep(double damage, int floors, bool flush) {
    auto record = read();
    if (!record) return;
    record->damage = damage;
    record->floors = floors;
    write(*record, flush);
}

void admit(Mode mode) {
    write({.mode = mode}, kFlush);
}

void end() {
    saveStore().setRemoveForKey(kKey, kNoFlush);
    saveStore().setRemoveForKey(kFormerKey, kNoFlush);
    for (const char* key : kOldRaidKeys) saveStore().setRemoveForKey(key, kNoFlush);
}

std::optional<Record> read() {
    const Json::Value& record = storedUnder(kKey, kFormerKey);
    if (record.isNull()) return oldRaid();
    const auto mode = record.isObject() ? modeNamed(record["mode"]) : std::nullopt;
    if (!mode) {
        engine::logError("dropped the record of a battle in play that names no known battle");
        saveStore().setRemoveForKey(kFormerKey, kNoFlush);
        saveStore().setRemoveForKey(kKey, kFlush);
        return std::nullopt;
    }
    return Record{.mode = *mode,
                  .number = integerOr0(record["number"]),
                  .token = integerOr0(record["token"]),
                  .damage = soundDamage(record["damage"]),
                  .floors = std::max(integerOr0(record["floors"]), 0),
                  .admitted = !record["admitted"].isBool() || record["admitted"].asBool()};
}

OwedResult oweResult(OwedResult result) {
    auto owed = resultsOwed();
    result = keptAs(std::move(result));
    // A result is won or paid before it is owed, and its battle is over: with as many of its kind owed as there are a
    // day's entries, as when an earlier day's wait for the server, it still goes, unowed. Its board counts it if the
    // answer comes; held back, it would never count.
    if (hasRoomFor(owed, result.mode)) owed.push_back(result);
    writeOwed(owed, kNoFlush);
    return result;
}

std::optional<OwedResult> oweClaim(OwedResult claim) {
    claim.key.clear();
    auto owed = resultsOwed();
    // The owed claim that this one is, but for its key. A claim of another day is not: the server answers the earlier
    // one under its name as the day that it counted, and would never count the new one.
    const auto same = std::ranges::find_if(owed, [&claim](const OwedResult& earlier) {
        OwedResult asked = claim;
        asked.key = earlier.key;
        return asked == earlier;
    });
    if (same != owed.end()) return *same;
    // No claim goes unowed: a lost answer would lose what it asks.
    if (!hasRoomFor(owed, claim.mode)) return std::nullopt;
    claim = keptAs(std::move(claim));
    owed.push_back(claim);
    writeOwed(owed, kNoFlush);
    return claim;
}

std::vector<OwedResult> resultsOwed() {
    auto owed = storedOwed();
    // One held without a whole key, as an earlier game's or one whose key was damaged, is named now, and all of them
    // reach the file in one write before any is sent: the server takes a request that names nothing for a new one at
    // each sending, and would count a raid's damage or pay a boss's clear again. A duel's win stays as it was kept:
    // the server settles it by the duel still open on its ladder, which the first report closes.
    bool namedNow = false;
    for (OwedResult& result : owed) {
        if (!result.key.empty() || isLadder(result.mode)) continue;
        result.key = newRequestId();
        namedNow = true;
    }
    if (namedNow) writeOwed(owed, kFlush);
    return owed;
}

bool forgetResult(Mode mode) {
    auto owed = resultsOwed();
    if (std::erase_if(owed, [mode](const OwedResult& result) { return result.mode == mode; }) == 0) return false;
    writeOwed(owed, kFlush);
    return true;
}

bool isOwed(const OwedResult& result) {
    const auto owed = resultsOwed();
    return std::ranges::find(owed, result) != owed.end();
}

bool forgetResult(const OwedResult& answered) {
    auto owed = resultsOwed();
    const auto found = std::ranges::find(owed, answered);
    if (found == owed.end()) return false;
    owed.erase(found);
    writeOwed(owed, kFlush);
    return true;
}

std::optional<Price> priceOf(Mode mode) {
    const OwedKind* kind = kindOf(mode);
    return kind ? kind->holds : std::nullopt;
}

double heldOf(Currency currency, std::optional<Mode> kind) {
    // Read from the owed list itself, each time: a second record of the holds could part from it at a kill.
    double held = 0;
    for (const OwedResult& owed : storedOwed()) {
        const auto price = priceOf(owed.mode);
        if (price && price->currency == currency && (!kind || owed.mode == *kind)) held += price->amount;
    }
    return held;
}

}  // namespace battle_in_play
