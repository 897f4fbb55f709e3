#include "server/boards.h"

#include <algorithm>

#include "server/calendar.h"
#include "server/json_text.h"
#include "server/rivals.h"

namespace server {
namespace {

/// The rank lists show as many rows.
constexpr int kListedDamage = 100;
/// A raid boss takes at most its hit points; the blow that beats it counts in full beyond them, and no blow of a
/// hero who could face that boss is worth more than the boss itself.
constexpr double kRaidDamagePerBossHp = 2;
/// The made rivals on each day's board: so few that the players of a small server find room among the fifty that the
/// game shows.
constexpr int kRivalsOnBoard = 30;
/// The boards that a player's list may still show: today's, and yesterday's for a start made before midnight.
constexpr std::int64_t kBoardDaysKept = 2;
/// A made rival deals from half its typical damage to twice it, a different share each day.
constexpr double kLeastRivalShare = 0.5;
constexpr double kRivalShareSpan = 1.5;
constexpr int kRivalShareSteps = 1000;

int boardNumber(Board board) {
    return static_cast<int>(board);
}

std::int64_t bossOf(std::int64_t day, int raid) {
    return day * kRaidCount + raid;
}

/// The day whose boss of the raid that is, on whose board its result counts.
std::int64_t dayOfBoss(std::int64_t boss, int raid) {
    return (boss - raid) / kRaidCount;
}

/// Keeps the better of the player's results of the day on the board.
void record(Call& call, Board board, int kind, std::int64_t day, std::int64_t rival, double damage) {
    call.database.change(
        "INSERT INTO board_entry (board, kind, day, rival, damage, results) VALUES (?1, ?2, ?3, ?4, ?5, 1) "
        "ON CONFLICT (board, kind, day, rival) DO UPDATE SET damage = max(damage, ?5), results = results + 1",
        boardNumber(board), kind, day, rival, damage);
}

/// Some of the server's own rivals of the board's levels, others each day, join a day's board when it is first shown,
/// each with its damage for the day: what its power is worth against that raid or tower, more or less by a share that
/// its number and the day pick. Picking them sorts the rivals once a day; the board itself is read off its index.
void seedBoard(Call& call, Board board, int kind, std::int64_t today) {
    const int number = boardNumber(board);
    if (call.database.change("INSERT OR IGNORE INTO board_seeded (board, kind, day) VALUES (?, ?, ?)", number, kind,
                             today) == 0) {
        return;
    }
    call.database.change("DELETE FROM board_entry WHERE day <= ?", today - kBoardDaysKept);
    call.database.change("DELETE FROM board_seeded WHERE day <= ?", today - kBoardDaysKept);

    const RaidRules& rules = call.catalog.raids;
    const BoardRivals& rivals = board == Board::Raid ? rules.raids[kind - 1].rivals : rules.towers[kind - 1].rivals;
    const double damagePerPower = rivals.damage / typicalPower(call.catalog, rivals.lowestLevel);
    call.database.change(
        "INSERT OR IGNORE INTO board_entry (board, kind, day, rival, damage) "
        "SELECT ?1, ?2, ?3, id, round(power * ?4 * (?5 + ((id * 7919 + ?3 * 104729 + ?2) % ?6) * ?7 / ?6)) "
        "FROM rival WHERE account IS NULL AND level BETWEEN ?8 AND ?9 ORDER BY (id * 7907 + ?3 * 7919 + ?2) % ?6 "
        "LIMIT ?10",
        number, kind, today, damagePerPower, kLeastRivalShare, kRivalShareSteps, kRivalShareSpan, rivals.lowestLevel,
        rivals.highestLevel, kRivalsOnBoard);
}

}  // namespace

std::optional<std::string> startRaid(Call& call, std::int64_t rival, int raid) {
    const RaidRules& rules = call.catalog.raids;
    // The starts are the player's own, of his day; the boss is everyone's, the server's day's.
    const std::int64_t today = calendar::dayNumber(call.playerTime);
    const auto startsToday = call.database.number(
        "SELECT starts_today FROM raid_start WHERE rival = ? AND raid = ? AND day = ?", rival, raid, today);
    if (startsToday >= rules.dailyStarts) return std::nullopt;

    const std::int64_t bossDay = calendar::dayNumber(call.serverTime);
    const std::int64_t boss = bossOf(bossDay, raid);
    Json::Value reply = rules.raids[raid - 1].stats;
    reply["raid_mon_type"] = raid;
    reply["attack_type"] = rules.elements[(bossDay + raid) % rules.elements.size()];
    reply["mon_id"] = boss;
    const std::string goAhead = toText(reply);
    // The start keeps the name that opened it and the boss that it gave: the same start sent again, however late, is
    // answered with that boss.
    call.database.change(
        "INSERT INTO raid_start (rival, raid, boss, day, starts_today, settled, started_as, go_ahead) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 0, ?6, ?7) ON CONFLICT (rival, raid) DO UPDATE SET boss = ?3, day = ?4, "
        "starts_today = ?5, settled = 0, started_as = ?6, go_ahead = ?7",
        rival, raid, boss, today, startsToday + 1, call.requestName, goAhead);
    return goAhead;
}

bool settleRaid(Call& call, std::int64_t rival, int raid, int boss, double damage) {
    if (call.database.change("UPDATE raid_start SET settled = 1 WHERE rival = ? AND raid = ? AND boss = ? AND "
                             "settled = 0",
                             rival, raid, boss) != 1) {
        return false;
    }
    const double most = kRaidDamagePerBossHp * call.catalog.raids.raids[raid - 1].hp;
    record(call, Board::Raid, raid, dayOfBoss(boss, raid), rival, std::min(damage, most));
    return true;
}

bool settleTower(Call& call, std::int64_t rival, int tower, double damage) {
    const RaidRules& rules = call.catalog.raids;
    // The entries are the player's own, of his day; the board is everyone's, the server's day's.
    const std::int64_t today = calendar::dayNumber(call.playerTime);
    if (call.database.change(
            "INSERT INTO tower_entry (rival, tower, day, results) VALUES (?1, ?2, ?3, 1) ON CONFLICT (rival, tower) "
            "DO UPDATE SET results = CASE WHEN day = ?3 THEN results + 1 ELSE 1 END, day = ?3 "
            "WHERE day != ?3 OR results < ?4",
            rival, tower, today, rules.towerDailyResults) == 0) {
        return false;
    }
    const Tower& floors = rules.towers[tower - 1];
    record(call, Board::Tower, tower, calendar::dayNumber(call.serverTime), rival,
           std::min(damage, floors.damagePerHp * floors.hp));
    return true;
}

Json::Value boardTop(Call& call, Board board, int kind) {
    const std::int64_t today = calendar::dayNumber(call.serverTime);
    seedBoard(call, board, kind, today);
    auto rows = call.database.query(
        "SELECT coalesce(account.name, rival.name), coalesce(account.level, rival.level), damage "
        "FROM board_entry INDEXED BY board_order JOIN rival ON rival.id = board_entry.rival "
        "LEFT JOIN account ON account.id = rival.account "
        "WHERE board = ? AND kind = ? AND day = ? ORDER BY damage DESC, board_entry.rival LIMIT ?",
        boardNumber(board), kind, today, kListedDamage);
    Json::Value list(Json::arrayValue);
    while (rows.executeStep()) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["user_name"] = rows.getColumn(0).getString();
        entry["user_level"] = rows.getColumn(1).getInt();
        entry["damage"] = rows.getColumn(2).getDouble();
    }
    return list;
}

}  // namespace server
