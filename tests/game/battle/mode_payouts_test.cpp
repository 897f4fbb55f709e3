// What each mode can pay in a day by its tables, against what the road pays in an hour, so that no table makes the
// road stop mattering. A mode is counted as a player plays it who takes every entry of every row open to him, every
// day: the stage bosses at their top difficulty, the weekly and guild bosses and the towers' floors as far as his level
// reaches, the raids at their top damage step; the day is spread over 24 hours of play.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/idler.h"
#include "game/battle/rules/game_speed.h"
#include "game/battle/rules/tower_rules.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/bosses/banner_row.h"
#include "game/screens/bosses/popup_boss.h"
#include "game/screens/hub/mode_column.h"

namespace {

using driver::Player;

/// No mode may pay more than this many times what the road pays in the same hours.
constexpr double kMostTimesTheRoad = 3;
constexpr double kHoursADay = 24;

struct Payout {
    double gold = 0;
    double diamonds = 0;

    Payout& operator+=(const Payout& more) {
        gold += more.gold;
        diamonds += more.diamonds;
        return *this;
    }
    Payout operator*(double times) const { return {gold * times, diamonds * times}; }
};

/// The mean of a count drawn as its least value plus a remainder below the difference.
double meanCount(const TableRow& row, Column least) {
    const double low = row.real(least);
    const double high = row.real(least + 1);
    return high > low ? low + (high - low - 1) / 2 : low;
}

/// A boss of the boss tables when it falls, with the factor of a stage boss's difficulty on gold and diamonds.
Payout bossFalls(Table table, int row, double goldTimes = 1, double diamondTimes = 1) {
    const TableRow boss{table, row};
    constexpr double kPercent = 100;
    return {.gold = meanCount(boss, BossColumn::Gold) * goldTimes,
            .diamonds =
                boss.real(BossColumn::DiamondChance) / kPercent * meanCount(boss, BossColumn::Diamonds) * diamondTimes};
}

// The stage bosses' top difficulty multiplies their gold by ten and their diamonds by three.
constexpr double kTopDifficulty = 10;
constexpr double kDifficultyDiamonds = 1 + 0.2 * kTopDifficulty;
constexpr int kBossStageRefillsADay = 86'400 / PopupBoss::kResetPeriod;

Payout bossStagesADay(int level) {
    Payout day;
    for (int boss = 0; boss < kBossStageCount; ++boss) {
        if (bossStageLevel(boss) > level) continue;
        day += bossFalls(Table::BossStage, boss + 1, kTopDifficulty, kDifficultyDiamonds) *
               (family::Entries::kBossEntries * kBossStageRefillsADay);
    }
    return day;
}

/// The weekly and guild bosses build their ten difficulties on the monsters of levels from 20 to 180, evenly apart: a
/// player beats those of his level, and the first in any case.
int difficultyBeatenAt(int level) {
    constexpr int kFirstLevel = 20;
    constexpr int kDifficulties = 10;
    constexpr double kLevelsADifficulty = (kTopHeroLevel - kFirstLevel) / (kDifficulties - 1.0);
    return std::clamp(1 + static_cast<int>((level - kFirstLevel) / kLevelsADifficulty), 1, kDifficulties);
}

Payout hardestBeatenADay(Table table, int bosses, int entries, int level) {
    constexpr int kDifficulties = 10;
    Payout day;
    for (int boss = 0; boss < bosses; ++boss) {
        day += bossFalls(table, boss * kDifficulties + difficultyBeatenAt(level)) * entries;
    }
    return day;
}

Payout weeklyBossesADay(int level) {
    // Sunday opens three of the five.
    constexpr int kBossesOnTheBusiestDay = 3;
    return hardestBeatenADay(Table::BossWeek, kWeeklyBossCount, family::Entries::kWeeklyEntries, level) *
           (static_cast<double>(kBossesOnTheBusiestDay) / kWeeklyBossCount);
}

Payout raidsADay(int level) {
    constexpr int kRaidLevelColumn = 4;
    constexpr int kTopStep = 25;
    Payout day;
    for (int raid = 1; raid <= rowCount(Table::RaidList); ++raid) {
        if (cellInt(Table::RaidList, raid, kRaidLevelColumn) > level) continue;
        day.diamonds += cellReal(Table::RaidReward, kTopStep, DamageRewardColumn::Dia) * family::Entries::kRaidEntries;
    }
    return day;
}

/// A climb of each tower up to the floors that his level has opened: the boss and dragon towers' floors are built on
/// the stage bosses, the hero tower's heroes have levels of their own.
Payout towersADay(int level) {
    enum TowerHeroSpoils { Level = 4, LeastGold = 41, DiamondChance = 44, LeastDiamonds };
    Payout climbs;
    for (int floor = 1; floor <= rules::towerFloors(rules::kBossTower); ++floor) {
        if (bossStageLevel(floor - 1) <= level) climbs += bossFalls(Table::TowerBoss, floor);
    }
    for (int floor = 1; floor <= rules::towerFloors(rules::kDragonTower); ++floor) {
        if (bossStageLevel(floor - 1) <= level) climbs += bossFalls(Table::TowerDragon, floor);
    }
    for (int floor = 1; floor <= rules::towerFloors(rules::kHeroTower); ++floor) {
        const TableRow hero{Table::TowerHero, floor};
        if (hero.integer(Level) > level) continue;
        climbs += {.gold = meanCount(hero, LeastGold),
                   .diamonds = hero.real(DiamondChance) / 100 * meanCount(hero, LeastDiamonds)};
    }
    player().resetCompetitionCount(CompetitionMode::FirstTower);
    return climbs * player().getCompetitionCount(CompetitionMode::FirstTower);
}

struct Mode {
    const char* name;
    /// What the mode pays in a day to a player of the level, or nothing while it is shut to him.
    Payout (*aDay)(int level);
};

constexpr int kGuildLevel = 50;

constexpr Mode kModes[] = {
    {"boss stages", bossStagesADay},
    {"weekly bosses",
     [](int level) { return level >= PopupBoss::kWeeklyTabLevel ? weeklyBossesADay(level) : Payout{}; }},
    {"raids", raidsADay},
    {"towers", [](int level) { return level >= kPvpLevel ? towersADay(level) : Payout{}; }},
    {"guild bosses",
     [](int level) {
         return level >= kGuildLevel
                    ? hardestBeatenADay(Table::BossGuild, kGuildBossCount, family::Entries::kGuildEntries, level)
                    : Payout{};
     }},
};

struct Sample {
    Player who;
    std::optional<int> level = {};
    std::optional<int> stage = {};
};

/// The road, an hour of it: gold as it came in a short stretch, diamonds as the boss waves of his stage are worth.
Payout roadAnHour(driver::Game& game) {
    constexpr double kStretch = 600;
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(rules::kTopSpeed);
    driver::Idler idler(game);
    const int stage = player().getStageInfinityNum();
    const double gold = player().getGold();
    idler.fightFor(kStretch);
    const double hours = idler.secondsPlayed() / 3600;
    const int stages = idler.diary().clears + idler.diary().defeats;
    // A boss wave's elite is of its stage's level or up to four above. Of the road's monsters only the elites drop
    // diamonds, and the boss of every hundredth stage, which is left out: the road pays at least this.
    constexpr int kLevelsAbove = 2;
    const TableRow elite{Table::MonsterStat, stage + kLevelsAbove};
    const double diamondsAStage =
        elite.real(MonsterColumn::DiamondChance) / 1000 * meanCount(elite, MonsterColumn::Diamonds);
    return {.gold = (player().getGold() - gold) / hours, .diamonds = stages * diamondsAStage / hours};
}

TEST(ModePayouts, NoModeAddsMoreThanThreeTimesWhatTheRoadPaysInTheSameHours) {
    // Where the balance player stood when the arena and its towers opened to him.
    constexpr int kArenaStage = 178;
    const Sample samples[] = {{Player::Fresh, kPvpLevel, kArenaStage}, {Player::Mid}, {Player::Late}};
    for (const Sample& sample : samples) {
        driver::Game game({.player = sample.who, .stage = sample.stage, .level = sample.level});
        const int level = player().getLevel();
        const Payout road = roadAnHour(game);
        std::printf("level %d, the road: %.0f gold and %.1f diamonds an hour\n", level, road.gold, road.diamonds);
        for (const Mode& mode : kModes) {
            const Payout hour = mode.aDay(level) * (1 / kHoursADay);
            std::printf("  %s: %.0f gold and %.1f diamonds\n", mode.name, hour.gold, hour.diamonds);
            EXPECT_LE(hour.gold, kMostTimesTheRoad * road.gold) << mode.name << " at level " << level;
            EXPECT_LE(hour.diamonds, kMostTimesTheRoad * road.diamonds) << mode.name << " at level " << level;
        }
    }
}

}  // namespace
