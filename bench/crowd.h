// A server's database of many players, made by hand since the scripts would take minutes for as many.
#pragma once

#include <fmt/format.h>

#include <ctime>
#include <random>

#include "server/database.h"

namespace bench {

constexpr int kLadders = 3;
/// The boards of the server, and the first raid or tower on each.
constexpr int kRaidBoard = 0;
constexpr int kTowerBoard = 1;
constexpr int kFirstOfBoard = 1;

/// Accounts 1 to `players`, named P1, P2..., each with a snapshot-less hero on every ladder with random points and
/// games in the database's season, and on today's boards of the first raid and tower with random damage.
inline void addCrowd(server::Database& database, int players) {
    std::mt19937 chance(players);
    std::uniform_int_distribution points(0, 3000), games(0, 500), level(1, 180);
    std::uniform_real_distribution damage(0.0, 3e7);
    const std::int64_t today = std::time(nullptr) / 86400;
    SQLite::Transaction transaction = database.begin();
    for (int player = 1; player <= players; ++player) {
        database.change("INSERT INTO account (id, name, uuid, last_seen, level, exp) VALUES (?1, ?2, ?3, 0, ?4, ?5)",
                        player, fmt::format("P{}", player), fmt::format("{:032x}", player), level(chance),
                        games(chance));
        database.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 1, 1)", player);
        for (int ladder = 0; ladder < kLadders; ++ladder) {
            database.change(
                "INSERT INTO standing (rival, ladder, points, wins, losses, season) SELECT ?, ?, ?, ?, ?, number "
                "FROM season",
                player, ladder, points(chance), games(chance), games(chance));
        }
        for (const int board : {kRaidBoard, kTowerBoard}) {
            database.change("INSERT INTO board_entry (board, kind, day, rival, damage) VALUES (?, ?, ?, ?, ?)", board,
                            kFirstOfBoard, today, player, damage(chance));
        }
    }
    transaction.commit();
}

}  // namespace bench
