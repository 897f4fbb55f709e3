#pragma once

#include <json/value.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

constexpr int kRaidCount = 3;
constexpr int kTowerCount = 3;

/// The server's own rivals that stand on a day's board: those of a band of levels, where a rival of the typical power
/// of the lowest deals `damage`, and a stronger one more in proportion.
struct BoardRivals {
    int lowestLevel = 0;
    int highestLevel = 0;
    double damage = 0;
};

/// One raid's boss: a wave monster of the pack's difficulty curve, made many times tougher and fiercer, so that the
/// raid stays a race for damage at the level that opens it.
struct RaidBoss {
    /// The boss as the game reads its raid start, but for its kind, element and id, which change with the day.
    Json::Value stats;
    double hp = 0;
    int unlockLevel = 0;
    BoardRivals rivals;
};

struct Tower {
    /// The hit points of all its floors.
    double hp = 0;
    /// A floor takes its hit points, and the last blow counts in full beyond them; a hero floor also drinks potions.
    double damagePerHp = 0;
    BoardRivals rivals;
};

/// The raids and towers, from the server's data and the game's tables.
struct RaidRules {
    std::array<RaidBoss, kRaidCount> raids;
    std::array<Tower, kTowerCount> towers;
    /// The elements that the bosses take in turn, a day after another.
    std::vector<int> elements;
    /// A raid's starts on a day of the server's calendar, as many as the game refills each day.
    int dailyStarts = 0;
    /// The tower results taken on a day, as many as the entries that the game refills each day.
    int towerDailyResults = 0;
};

/// Throws std::runtime_error when the data or a table that it names is missing or faulty.
RaidRules readRaidRules(const Json::Value& data, const std::filesystem::path& pack);

}  // namespace server
