#include "server/accounts.h"

#include <algorithm>
#include <array>

#include "server/calendar.h"
#include "server/json_text.h"
#include "server/names.h"

namespace server {
namespace {

constexpr std::size_t kUuidLength = 32;
/// A running game is heard from at least every five minutes.
constexpr std::int64_t kShortestAbsence = 600;
/// What one absence pays for at most, as the game's offline reward has it: twelve hours.
constexpr std::int64_t kLongestAbsence = 43200;
constexpr std::array<std::string_view, 4> kTextFields{"user_name", "guild_name", "device_info", "lan_type"};

std::optional<Account> firstAccount(Query row) {
    if (!row.executeStep()) return std::nullopt;
    return Account{row.getColumn(0).getInt64(),         row.getColumn(1).getString(), row.getColumn(2).getString(),
                   Sanction{row.getColumn(3).getInt()}, row.getColumn(4).getInt64(),  row.getColumn(5).getString()};
}

std::string unusedUuid(Call& call) {
    return call.unusedCode(kUuidLength, CodeMaker::kHexadecimal, "SELECT 1 FROM account WHERE uuid = ?");
}

Json::Value numberOrList(const std::string& text) {
    const Json::Value value = parseJson(text);
    const auto isNumber = [](const Json::Value& element) { return element.isNumeric(); };
    if (isNumber(value) || (value.isArray() && std::all_of(value.begin(), value.end(), isNumber))) return value;
    throw MalformedRequest("a field is not a number");
}

}  // namespace

std::optional<Account> accountNamed(Database& database, const std::string& name) {
    return firstAccount(database.query(
        "SELECT id, name, uuid, sanction, sanction_until, former_name FROM account WHERE name = ?", name));
}

std::int64_t formerNamesHeldSince(std::int64_t now) {
    return now - kFormerNameDays * calendar::kSecondsPerDay;
}

std::optional<Account> accountRenamedFrom(Database& database, const std::string& name, const std::string& uuid,
                                          std::int64_t heldSince) {
    return firstAccount(database.query(
        "SELECT id, name, uuid, sanction, sanction_until, former_name FROM account WHERE uuid = ?1 AND former_name = "
        "?2 AND former_name != '' AND (renamed_heard = 0 OR renamed_heard >= ?3)",
        uuid, name, heldSince));
}

bool isFormerName(Database& database, const std::string& name, std::int64_t heldSince) {
    return database.exists(
        "SELECT 1 FROM account WHERE former_name = ?1 AND former_name != '' AND (renamed_heard = 0 OR renamed_heard >= "
        "?2)",
        name, heldSince);
}

void noteHeardAfterRename(Database& database, const Account& account, const std::string& sentName, std::int64_t now) {
    if (account.formerName.empty()) return;
    database.change("UPDATE account SET renamed_heard = ?1 WHERE id = ?2 AND renamed_heard = 0 AND former_name != ?3",
                    now, account.id, sentName);
}

std::optional<Account> accountWithUuid(Database& database, const std::string& uuid) {
    return firstAccount(database.query(
        "SELECT id, name, uuid, sanction, sanction_until, former_name FROM account WHERE uuid = ?", uuid));
}

std::string accountState(const std::string& result, std::int64_t secondsLeft) {
    Json::Value reply;
    reply["Result"] = result;
    if (secondsLeft > 0) reply["Time_Scale"] = secondsLeft;
    return toText(reply);
}

std::string blockState(const Account& account, std::int64_t now) {
    const std::string block = account.sanction == Sanction::Chat ? "block_01" : "block_02";
    const std::int64_t left = account.blockLeft(now);
    return left > 0 ? accountState(block, left) : accountState(block + "_unlock");
}

Account createAccount(Call& call, const std::string& name) {
    const std::string uuid = unusedUuid(call);
    call.database.change("INSERT INTO account (name, uuid, last_seen) VALUES (?, ?, ?)", name, uuid, call.serverTime);
    return accountWithUuid(call.database, uuid).value();
}

std::optional<Account> reinstateAccount(Call& call, const std::string& name, const std::string& uuid) {
    const bool isUuid = uuid.size() == kUuidLength && uuid.find_first_not_of(CodeMaker::kHexadecimal) == uuid.npos;
    if (!isUuid || !isWellFormedName(name)) return std::nullopt;
    // The save's word is taken for the account, and so for the days on which its board was checked in.
    const auto boardDays = static_cast<std::int64_t>(call.catalog.boardGifts.size());
    call.database.change(
        "INSERT INTO account (name, uuid, last_seen, days_seen) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (uuid) DO UPDATE SET name = ?1",
        name, uuid, call.serverTime, boardDays);
    return accountWithUuid(call.database, uuid);
}

std::string replaceUuid(Call& call, const Account& account) {
    std::string uuid = unusedUuid(call);
    call.database.change("UPDATE account SET uuid = ? WHERE id = ?", uuid, account.id);
    return uuid;
}

std::int64_t markSeen(Call& call, const Account& account) {
    // The absence is banked here because the offline check is not the first request of a returning player. Only a
    // time past the latest one seen counts: a clock set back and then forward again brings back no day and no absence
    // that were counted once. Each absence is banked up to its own cap, so that one that an unheard check leaves
    // banked is paid in full beside the next, which the check then hands out with it.
    // The connection that the other players are shown follows the clock as it is, set back or not.
    call.database.change(
        "UPDATE account SET away_seconds = away_seconds + IIF(?1 - last_seen >= ?2, min(?1 - last_seen, ?5), 0), "
        "days_seen = days_seen + (?1 / ?3 > last_seen / ?3), last_seen = max(last_seen, ?1), connected = ?1 "
        "WHERE id = ?4",
        call.serverTime, kShortestAbsence, calendar::kSecondsPerDay, account.id, kLongestAbsence);
    return call.database.number("SELECT last_seen FROM account WHERE id = ?", account.id);
}

bool claimOnce(Call& call, const Account& account, const char* kind, const std::string& item) {
    return call.database.change("INSERT OR IGNORE INTO claim (account, kind, item, claimed_as) VALUES (?, ?, ?, ?)",
                                account.id, kind, item, call.requestName) == 1;
}

int reportedLevel(const Form& form, const Catalog& catalog) {
    return form.integer("user_level", 1, static_cast<int>(catalog.levels.size()));
}

double storeLevel(Call& call, const Account& account, int level, std::optional<double> exp) {
    if (!exp) {
        auto kept = call.database.query("SELECT exp FROM account WHERE id = ?", account.id);
        kept.executeStep();
        exp = kept.getColumn(0).getDouble();
    }
    const LevelBase& row = call.catalog.levels.at(static_cast<std::size_t>(level) - 1);
    const double kept = std::clamp(*exp, row.expOnReaching, row.expOnCompleting);
    call.database.change("UPDATE account SET level = ?, exp = ? WHERE id = ?", level, kept, account.id);
    return kept;
}

void storeReport(Call& call, const Account& account, const char* kind) {
    Json::Value report(Json::objectValue);
    for (const auto& [key, value] : call.form.fields()) {
        if (key == "user_uuid") continue;
        const bool isText = std::ranges::find(kTextFields, key) != kTextFields.end();
        report[key] = isText ? Json::Value(call.form.storedText(key)) : numberOrList(value);
    }
    call.database.change("INSERT OR REPLACE INTO report VALUES (?, ?, ?)", account.id, kind, toText(report));
}

}  // namespace server
