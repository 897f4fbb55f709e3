#include "game/player/battle_in_play.h"

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/log.h"
#include "game/core/json_manager.h"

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

constexpr std::array kModeNames{"boss stage",   "weekly boss", "guild boss", "varesh", "duel",
                                "endless duel", "mirror",      "raid",       "tower"};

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

void writeOwed(const std::vector<Mode>& ladders, bool flush) {
    saveStore().setRemoveForKey(kFormerOwedKey, kNoFlush);
    if (ladders.empty()) return saveStore().setRemoveForKey(kOwedKey, flush);
    Json::Value stored(Json::arrayValue);
    for (Mode ladder : ladders) stored.append(std::string(nameOf(ladder)));
    saveStore().setArrayForKey(kOwedKey, stored, flush);
}

bool reportsWin(Mode mode) {
    return mode == Mode::Duel || mode == Mode::EndlessDuel || mode == Mode::Mirror;
}

}  // namespace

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

void oweResult(Mode ladder) {
    auto owed = resultsOwed();
    if (std::ranges::find(owed, ladder) == owed.end()) owed.push_back(ladder);
    writeOwed(owed, kNoFlush);
}

std::vector<Mode> resultsOwed() {
    const Json::Value& names = storedUnder(kOwedKey, kFormerOwedKey);
    std::vector<Mode> owed;
    if (!names.isArray()) return owed;
    for (const Json::Value& name : names) {
        const auto ladder = modeNamed(name);
        // Only a duel's win is reported; anything else was written by another hand, and is ignored.
        if (ladder && reportsWin(*ladder) && std::ranges::find(owed, *ladder) == owed.end()) owed.push_back(*ladder);
    }
    return owed;
}

bool forgetResult(Mode ladder) {
    auto owed = resultsOwed();
    if (std::erase(owed, ladder) == 0) return false;
    writeOwed(owed, kFlush);
    return true;
}

}  // namespace battle_in_play
