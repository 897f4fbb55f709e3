/*
 * Answers questions about guilds from the database, changes their membership and experience, and
 * builds the JSON documents that describe them. The membership lookups build on one another, from
 * any guild to the guild named in the request to its master. The documents share a few row readers
 * that take columns by position, so the column order of each query and of the guild_player view is
 * part of the contract with its reader. Levels and contribution totals are worked out when a
 * document is built; the stored values behind them are each guild's experience and each member's
 * contribution.
 */
#include "server/guilds.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "server/guild_rules.h"
#include "server/rivals.h"

namespace server {
namespace {

// Stands in a document where there is no time to show, as for a member with no check-in in this
// guild.
constexpr const char* kNever = "-";

/// The game reads every number of a guild document as a signed 32-bit integer.
Json::Value whole(std::int64_t value) {
    // A plain cast would change a large value beyond recognition; the clamp sends 3000000000 as
    // 2147483647.
    return static_cast<Json::Int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<Json::Int>::min(), std::numeric_limits<Json::Int>::max()));
}

// A NULL has to be caught before the conversion, since SQLite reads it as the integer 0, which
// would be shown as a time in 1970.
Json::Value timeOrNever(const SQLite::Column& column) {
    return column.isNull() ? Json::Value(kNever) : Json::Value(guildTime(column.getInt64()));
}

/// The columns of the guild_player view, in its order, from `first` on.
void readPlayer(SQLite::Statement& row, int first, Json::Value& entry) {
    // The callers select player.* first, which fills columns 0 to 7, though only the first seven
    // are read here. Their own columns start at 8, so a column added to the view moves the indexes
    // in each of them.
    const std::int64_t rival = row.getColumn(first).getInt64();
    entry["list_no"] = whole(rival);
    // The code carries the id in full, where list_no is clamped; rivalListedAs turns the code back
    // into the id.
    entry["user_uuid"] = memberCode(rival);
    entry["user_name"] = row.getColumn(first + 1).getString();
    entry["user_level"] = whole(row.getColumn(first + 2).getInt64());
    entry["user_attack_power_now"] = whole(row.getColumn(first + 3).getInt64());
    entry["user_attack_power_max"] = whole(row.getColumn(first + 4).getInt64());
    entry["costume_type"] = whole(row.getColumn(first + 5).getInt64());
    entry["costume_num"] = whole(row.getColumn(first + 6).getInt64());
    entry["user_comment"] = "";
}

/// The guild_player view's columns and the time of the application after them.
void readApplication(SQLite::Statement& row, Json::Value& entry) {
    readPlayer(row, 0, entry);
    // An applicant is not yet a member, so these two are fixed, and join_time carries the time of
    // his application.
    entry["is_master"] = 0;
    entry["contribution_point"] = 0;
    entry["join_time"] = guildTime(row.getColumn(8).getInt64());
}

Json::Value listOf(const char* key, Json::Value entries) {
    Json::Value document(Json::objectValue);
    document[key] = std::move(entries);
    return document;
}

/// The guild's summary as the recommended list and the ranking show it.
void readGuild(SQLite::Statement& row, Json::Value& entry) {
    // Both queries that use this select the same seven columns first: id, code, name, mark,
    // experience, contribution and member count. What else they select starts at column 7 and is
    // read by the caller, as it differs between the two.
    entry["list_no"] = whole(row.getColumn(0).getInt64());
    entry["guild_id"] = row.getColumn(1).getString();
    entry["guild_name"] = row.getColumn(2).getString();
    entry["guild_mark_no"] = whole(row.getColumn(3).getInt64());
    const std::int64_t exp = row.getColumn(4).getInt64();
    // The level is the number of starts already reached: 3000 experience has passed 0, 1000 and
    // 3000, which makes level 3. It is taken from the unclamped value.
    entry["guild_level"] = guild_rules::levelOf(exp);
    entry["guild_contribution_point"] = whole(row.getColumn(5).getInt64());
    entry["guild_mem_cnt_now"] = whole(row.getColumn(6).getInt64());
}

}  // namespace

// The comparison with the guild's master comes back from SQLite as 0 or 1, so one query settles
// both the guild and the rank. A rival in no guild gives nullopt.
std::optional<Membership> membershipOf(Database& database, std::int64_t rival) {
    auto row = database.query(
        "SELECT guild, guild.master = rival FROM guild_member JOIN guild ON guild.id = guild WHERE rival = ?", rival);
    if (!row.executeStep()) return std::nullopt;
    return Membership{rival, row.getColumn(0).getInt64(), row.getColumn(1).getInt() != 0};
}

std::optional<Membership> membershipInNamedGuild(Call& call, std::int64_t rival) {
    auto membership = membershipOf(call.database, rival);
    // An unknown code gives an empty optional, which differs from every guild id, so it fails just
    // as another guild's code does. The form is read only for a rival who is in a guild; for him a
    // missing guild_id throws MalformedRequest.
    if (!membership || guildWithCode(call.database, call.form.text("guild_id")) != membership->guild) {
        return std::nullopt;
    }
    return membership;
}

// Gives nullopt alike for a rival in no guild, in another guild than the named one, or in it
// without being its master; the caller cannot tell these apart.
std::optional<Membership> mastershipOfNamedGuild(Call& call, std::int64_t rival) {
    auto membership = membershipInNamedGuild(call, rival);
    if (!membership || !membership->isMaster) return std::nullopt;
    return membership;
}

std::optional<std::int64_t> guildWithCode(Database& database, const std::string& code) {
    const auto id = database.number("SELECT id FROM guild WHERE code = ?", code);
    // Zero is taken to mean that no guild was found, so no guild may have the id 0. disband relies
    // on the same meaning when it sets a guild column to 0.
    return id ? std::optional(id) : std::nullopt;
}

std::optional<std::int64_t> guildNamed(Database& database, const std::string& name) {
    const auto id = database.number("SELECT id FROM guild WHERE name = ?", name);
    return id ? std::optional(id) : std::nullopt;
}

std::string memberCode(std::int64_t rival) {
    return std::to_string(rival);
}

// The code alone would be enough to find the rival, but the name must belong to the same row, so a
// code paired with someone else's name finds nobody.
std::optional<std::int64_t> rivalListedAs(Database& database, const std::string& name, const std::string& code) {
    std::int64_t rival = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), rival);
    // The code must be a number to its last character: "12a" and an empty code are no rival's.
    if (error != std::errc() || end != code.data() + code.size()) return std::nullopt;
    if (!database.exists("SELECT 1 FROM guild_player WHERE rival = ? AND name = ?", rival, name)) return std::nullopt;
    return rival;
}

void storeCard(Call& call, std::int64_t rival) {
    const auto power = [&](const char* key) {
        // amount has already refused negative and infinite values, so after the cap the number
        // lies between 0 and kHighestPower. The cap must come before the cast, because casting a
        // double that is out of range is undefined. The cast drops the fraction.
        return static_cast<std::int64_t>(std::min(call.form.amount(key), kHighestPower));
    };
    // The arguments are evaluated before the statement runs, so a field that throws leaves the old
    // card as it was.
    call.database.change(
        "INSERT OR REPLACE INTO guild_card (rival, level, power_now, power_max, costume_type, costume_num) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        rival, reportedLevel(call.form, call.catalog), power("user_attack_power_now"), power("user_attack_power_max"),
        call.form.integer("costume_type", 0, 1), call.form.integer("costume_num", INT32_MIN, INT32_MAX));
}

int memberCount(Database& database, std::int64_t guild) {
    return static_cast<int>(database.number("SELECT count(*) FROM guild_member WHERE guild = ?", guild));
}

void admit(Call& call, std::int64_t rival, std::int64_t guild) {
    // Clears the rival's applications to every guild, not just to the one that takes him, so no
    // other master still finds him in his list.
    call.database.change("DELETE FROM guild_application WHERE rival = ?", rival);
    call.database.change("INSERT INTO guild_member (rival, guild, joined) VALUES (?, ?, ?)", rival, guild,
                         call.serverTime);
}

// The same points go to two places because the documents read them separately: a guild's
// contribution is summed from its member rows, while its level comes from its own exp. Raising
// only one would let the two drift apart.
void earn(Database& database, const Membership& member, int points) {
    database.change("UPDATE guild_member SET contribution = contribution + ? WHERE rival = ?", points, member.rival);
    database.change("UPDATE guild SET exp = exp + ? WHERE id = ?", points, member.guild);
}

void disband(Database& database, std::int64_t guild) {
    // The day's check-ins and entries stay counted, in no guild: a new guild may take the id of the last one.
    for (const char* sql :
         {"DELETE FROM guild_member WHERE guild = ?", "DELETE FROM guild_application WHERE guild = ?",
          "UPDATE guild_attendance SET guild = 0 WHERE guild = ?",
          "UPDATE guild_boss_entry SET guild = 0, unsettled = 0 WHERE guild = ?", "DELETE FROM guild WHERE id = ?"}) {
        // Each statement takes the guild as its one parameter, and the guild's own row goes last.
        // A check-in left under the old id would appear in the member list of a new guild with
        // that id, as memberList matches check-ins by guild.
        database.change(sql, guild);
    }
}

// The guild must exist and its master must be in the guild_player view, since the join gives no
// row otherwise and there would be no columns to read.
Json::Value guildDocument(Call& call, std::int64_t guild) {
    auto row = call.database.query(
        "SELECT guild.id, code, guild.name, master.name, exp, mark, notice, join_free, join_open, "
        "(SELECT sum(contribution) FROM guild_member WHERE guild = guild.id), "
        "(SELECT count(*) FROM guild_member WHERE guild = guild.id) "
        "FROM guild JOIN guild_player AS master ON master.rival = guild.master WHERE guild.id = ?",
        guild);
    row.executeStep();
    Json::Value document(Json::objectValue);
    document["list_no"] = whole(row.getColumn(0).getInt64());
    document["guild_id"] = row.getColumn(1).getString();
    document["guild_name"] = row.getColumn(2).getString();
    document["guild_master"] = row.getColumn(3).getString();
    const std::int64_t exp = row.getColumn(4).getInt64();
    // Only the number sent is clamped; the level below uses the full experience.
    document["guild_exp"] = whole(exp);
    document["guild_level"] = guild_rules::levelOf(exp);
    document["guild_mark_no"] = whole(row.getColumn(5).getInt64());
    document["guild_notice"] = row.getColumn(6).getString();
    document["join_free"] = whole(row.getColumn(7).getInt64());
    document["join_open"] = whole(row.getColumn(8).getInt64());
    document["guild_contribution_point"] = whole(row.getColumn(9).getInt64());
    document["guild_mem_cnt_now"] = whole(row.getColumn(10).getInt64());
    return document;
}

Json::Value memberList(Call& call, std::int64_t guild) {
    // A member's last connection is the server's clock at his latest sign of life, never his own later time; and no
    // time that the lists show is past the clock, which may have been set back since.
    Json::Value members(Json::arrayValue);
    // The numbered parameters let the clock be bound once and used twice. With two arguments min
    // compares values within a row and gives NULL if either is NULL, so a member without a
    // check-in keeps a NULL time, which timeOrNever shows as a dash. The check-in is joined on the
    // guild as well as the rival, so one made in another guild does not show.
    auto rows = call.database.query(
        "SELECT player.*, member.contribution, guild.master = member.rival, "
        "min(coalesce(player.connected, member.joined), ?2), min(attendance.at, ?2) "
        "FROM guild_member AS member JOIN guild ON guild.id = member.guild "
        "JOIN guild_player AS player ON player.rival = member.rival "
        "LEFT JOIN guild_attendance AS attendance ON attendance.rival = member.rival AND attendance.guild = guild.id "
        // In the order that the hub's first sort caption names: the master, then by power and level.
        "WHERE member.guild = ?1 ORDER BY guild.master = member.rival DESC, player.power_max DESC, player.level DESC, "
        "member.joined, member.rival",
        guild, call.serverTime);
    while (rows.executeStep()) {
        // append returns a reference to the new element, which is then filled in place.
        Json::Value& entry = members.append(Json::objectValue);
        readPlayer(rows, 0, entry);
        entry["contribution_point"] = whole(rows.getColumn(8).getInt64());
        entry["is_master"] = rows.getColumn(9).getInt();
        entry["latest_connect_time"] = guildTime(rows.getColumn(10).getInt64());
        entry["guild_attendance_time"] = timeOrNever(rows.getColumn(11));
    }
    return listOf("guild_member_list", std::move(members));
}

// Lists those who wait to join the guild, the longest waiting first; rivals who applied in the
// same second are ordered by id, so the list keeps its order between requests.
Json::Value applicantList(Call& call, std::int64_t guild) {
    Json::Value applicants(Json::arrayValue);
    auto rows = call.database.query(
        "SELECT player.*, min(application.applied, ?2) FROM guild_application AS application "
        "JOIN guild_player AS player ON player.rival = application.rival "
        "WHERE application.guild = ?1 ORDER BY application.applied, application.rival",
        guild, call.serverTime);
    while (rows.executeStep()) {
        readApplication(rows, applicants.append(Json::objectValue));
    }
    return listOf("guild_join_confirm_list", std::move(applicants));
}

// The other side of applicantList: one rival's applications to different guilds. The player's own
// fields are therefore the same in each entry, and guild_name and guild_id tell the entries apart.
Json::Value applicationList(Call& call, std::int64_t rival) {
    Json::Value applications(Json::arrayValue);
    auto rows = call.database.query(
        "SELECT player.*, application.applied, guild.name, guild.code FROM guild_application AS application "
        "JOIN guild ON guild.id = application.guild JOIN guild_player AS player ON player.rival = application.rival "
        "WHERE application.rival = ? ORDER BY application.applied, guild.id",
        rival);
    while (rows.executeStep()) {
        Json::Value& entry = applications.append(Json::objectValue);
        readApplication(rows, entry);
        entry["guild_name"] = rows.getColumn(9).getString();
        entry["guild_id"] = rows.getColumn(10).getString();
    }
    return listOf("guild_join_list", std::move(applications));
}

Json::Value recommendedGuilds(Call& call, std::int64_t rival) {
    // Those that take a player at once come first, so that a newcomer can join without waiting for a master. The
    // member limit stands in the text as the index of the guilds with room writes it, which it must match for the list
    // to be read off that index instead of passing every full guild.
    static const std::string kWithRoom = fmt::format(
        "SELECT guild.id, code, name, mark, exp, "
        "(SELECT coalesce(sum(contribution), 0) FROM guild_member WHERE guild = guild.id), members, join_free, "
        "min((SELECT max(coalesce(player.connected, member.joined)) FROM guild_member AS member "
        " JOIN guild_player AS player ON player.rival = member.rival WHERE member.guild = guild.id), ?3) "
        "FROM guild WHERE join_open = 1 AND members < {} "
        "AND id NOT IN (SELECT guild FROM guild_member WHERE rival = ?1) "
        "ORDER BY join_free DESC, exp DESC, id LIMIT ?2",
        guild_rules::kMemberLimit);
    Json::Value guilds(Json::arrayValue);
    // The rival's id leaves his own guild out of the list. The text is formatted once, on the
    // first call, which is enough because the member limit is a compile-time constant; what
    // differs between calls is bound here.
    auto rows = call.database.query(kWithRoom.c_str(), rival, guild_rules::kListedGuilds, call.serverTime);
    while (rows.executeStep()) {
        Json::Value& entry = guilds.append(Json::objectValue);
        readGuild(rows, entry);
        entry["join_free"] = rows.getColumn(7).getInt();
        // The latest connection among all the members, where one who has no recorded connection
        // counts from the time he joined; the query caps it at the server's clock.
        entry["last_connect_time"] = guildTime(rows.getColumn(8).getInt64());
    }
    return listOf("guild_recommend_list", std::move(guilds));
}

// Unlike the recommended list, this one takes in full and closed guilds and the player's own.
// Guilds with equal experience are ordered by id, the smaller first.
Json::Value guildRanking(Call& call) {
    Json::Value guilds(Json::arrayValue);
    auto rows = call.database.query(
        "SELECT guild.id, code, guild.name, mark, exp, "
        "(SELECT coalesce(sum(contribution), 0) FROM guild_member WHERE guild = guild.id), "
        "(SELECT count(*) FROM guild_member WHERE guild = guild.id), master.name "
        "FROM guild JOIN guild_player AS master ON master.rival = guild.master ORDER BY exp DESC, guild.id LIMIT ?",
        guild_rules::kListedGuilds);
    while (rows.executeStep()) {
        Json::Value& entry = guilds.append(Json::objectValue);
        readGuild(rows, entry);
        // Column 7 is the master's name in this query, where the recommended list has join_free.
        entry["guild_master"] = rows.getColumn(7).getString();
    }
    return listOf("guild_rank", std::move(guilds));
}

// Formats seconds since 1970 in UTC, whatever the server's time zone, and drops the seconds: 90
// becomes "1970-01-01 00:01".
std::string guildTime(std::int64_t time) {
    return fmt::format("{:%Y-%m-%d %H:%M}", std::chrono::sys_seconds(std::chrono::seconds(time)));
}

}  // namespace server
