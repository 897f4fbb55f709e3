#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

struct Gift;
using Gifts = std::vector<Gift>;

/// The game's three ladders, numbered as the game stores them.
enum class Ladder { Duel = 0, Endless = 1, Mirror = 2 };
constexpr int kLadderCount = 3;
/// The parts of a hero's gear, in the game's order.
constexpr int kGearParts = 12;

/// What an uploaded hero may wear, from the game's tables.
struct GearRules {
    /// The rows of each part's table.
    std::array<int, kGearParts> partRows{};
    int grades = 0;
    int highestEnhance = 0;
    /// The highest value that an option can roll, before enhancement.
    double highestOption = 0;
    /// By enhancement level, what it multiplies an option by at most.
    std::vector<double> enhanceFactors;
};

/// A hero's own values at one level, before gear: a row of the game's level table.
struct LevelBase {
    double hp = 0, mp = 0, weight = 0, minAttack = 0, maxAttack = 0, magic = 0;
    double defence = 0, magicDefence = 0, accuracy = 0, dodge = 0, penetration = 0, critical = 0, criticalDamage = 0;
    /// The experience that a hero has gathered in all when he reaches the level: the least that he can hold there.
    double expOnReaching = 0;
    /// What he has gathered when the level is complete: the most that counts there, the top level's too.
    double expOnCompleting = 0;
};

struct SeasonReward {
    /// The band covers the ranks after the previous band's, up to this one.
    int bestRank = 0;
    Gifts gifts;
};

/// How the ladders count, from the server's data.
struct LadderRules {
    int startPoints = 0;
    int winPoints = 0;
    /// Each win in the streak before this one adds this much, up to mostStreakBonus wins.
    int streakBonusPoints = 0;
    int mostStreakBonus = 0;
    int lossPoints = 0;
    /// The points at which each grade begins, grade 0 first.
    std::vector<int> gradePoints;
    int seasonDays = 0;
    /// By ladder, on a day of the server's calendar; 0 is no limit.
    std::array<int, kLadderCount> dailyStarts{};
    /// The 1:1 duel's tickets that the game holds at most and refills once a day, and the gift that brings more.
    int duelTickets = 0;
    int duelTicketGift = 0;
    /// By ladder; a ladder without a title pays nothing at the end of a season.
    std::array<std::string, kLadderCount> rewardTitles;
    std::vector<SeasonReward> seasonRewards;

    std::vector<std::string> rivalNames;
    int rivalsPerLevelBand = 0;
    int rivalLevelBand = 0;

    int gradeOf(int points) const;
};

GearRules readGearRules(const std::filesystem::path& pack);
/// Level 1 first.
std::vector<LevelBase> readLevelBases(const std::filesystem::path& pack);

}  // namespace server
