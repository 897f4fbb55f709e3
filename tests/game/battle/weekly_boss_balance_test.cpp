// The weekly bosses' table against the players that the driver builds, with real bosses.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver/game.h"
#include "game/battle/modes/boss_week_scene.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"

namespace {

constexpr int kDifficulties = 10;
/// Longer than any weekly battle lasts, which runs in real time.
constexpr int kLongestSeconds = 600;
/// The boss's least attack, two columns past his HP.
constexpr Column kMinAttack = Column(BossColumn::FirstStat) + 2;

struct Outcome {
    bool won = false;
    double seconds = 0;
};

/// Fights weekly `boss` at `difficulty` as the weekly battle's players do: the automatic mode with potions and
/// skills, the swing off and the speed the battle keeps.
Outcome fight(driver::Player who, int boss, int difficulty) {
    driver::Game game({.player = who});
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setSwingModeOn(false);
    player().setBossWeekDifficulty(boss, difficulty - player().getBossWeekDifficulty(boss));
    EXPECT_EQ(player().getBossWeekDifficulty(boss), difficulty);
    EXPECT_TRUE(startWeeklyBoss(boss));

    int frames = 0;
    const auto over = [&game] { return game.sees("victory.png") || game.sees("defeat.png"); };
    while (!over() && frames < kLongestSeconds * driver::Game::kFramesPerSecond) {
        game.step();
        ++frames;
    }
    const Outcome outcome{game.sees("victory.png"), static_cast<double>(frames) / driver::Game::kFramesPerSecond};
    std::printf("weekly boss %d at %d: %s after %.1f s\n", boss + 1, difficulty, outcome.won ? "won" : "lost",
                outcome.seconds);
    return outcome;
}

struct Case {
    driver::Player who;
    int difficulty;
};

class WeeklyBossBalance : public testing::TestWithParam<Case> {};

TEST_P(WeeklyBossBalance, EachBossFalls) {
    for (int boss = 0; boss < kWeeklyBossCount; ++boss)
        EXPECT_TRUE(fight(GetParam().who, boss, GetParam().difficulty).won) << "boss " << boss + 1;
}

// The weekly tab opens at level 25: a mid player beats each boss at the first difficulty, one who owns everything at
// the last.
INSTANTIATE_TEST_SUITE_P(Players, WeeklyBossBalance,
                         testing::Values(Case{driver::Player::Mid, 1}, Case{driver::Player::Late, kDifficulties}),
                         [](const auto& info) {
                             return info.param.difficulty == 1 ? "MidAtTheFirst" : "LateAtTheLast";
                         });

TEST(WeeklyBossBalance, EachDifficultyIsTougherFiercerAndPaysMore) {
    driver::Game game({.player = driver::Player::Fresh});
    for (int boss = 0; boss < kWeeklyBossCount; ++boss) {
        for (int difficulty = 2; difficulty <= kDifficulties; ++difficulty) {
            const TableRow easier{Table::BossWeek, boss * kDifficulties + difficulty - 1};
            const TableRow harder{Table::BossWeek, boss * kDifficulties + difficulty};
            for (Column column :
                 {Column(BossColumn::FirstStat), kMinAttack, Column(BossColumn::Gold), Column(BossColumn::Exp)})
                EXPECT_GT(harder.real(column), easier.real(column))
                    << "boss " << boss + 1 << " at " << difficulty << ", column " << column.number;
        }
    }
}

}  // namespace
