// What each amount, level and counter does at its ends.
#include <json/value.h>

#include "player_test.h"

namespace {

using Bounds = PlayerTest;

// 1e20 lies above every cap, so one gain reaches the cap and one payment of the same size empties
// the balance. Paying more than there is leaves zero, never a debt.
TEST_F(Bounds, CurrenciesStopAtTheirCapsAndAtZero) {
    using enum Currency;
    const std::pair<Currency, double> caps[] = {
        {Gold, 10000000272564224.0},    {Dia, 9999999},       {SoulStone, 9999999999999990.0},
        {SoulCoin, 9999999999999990.0}, {GuildCoin, 9999999}, {EnhanceRoll, 9999999},
        {HighEnhanceRoll, 9999999},     {PowerRoll, 100},
    };
    for (const auto& [currency, cap] : caps) {
        player().gain(currency, 1e20, false);
        EXPECT_EQ(player().balance(currency), cap);
        player().pay(currency, 1e20);
        EXPECT_EQ(player().balance(currency), 0);
    }
}

TEST_F(Bounds, ABalanceThatLoadsUnsoundIsHeldAtTheNearestSoundOneWithAWarning) {
    using enum Currency;
    // Each case puts a raw JSON value into the save and names the balance expected after the load.
    // A number out of range goes to the nearer end, a value of another kind to 0, even a string
    // made of digits. Only 12.5 is sound and stays.
    const struct {
        Currency currency;
        const char* key;
        Json::Value saved;
        double held;
    } cases[] = {
        {Gold, "gold", -1e9, 0},          {Gold, "gold", 1e308, 10000000272564224.0},
        {Gold, "gold", "lots", 0},        {Dia, "dia", Json::arrayValue, 0},
        {SoulCoin, "soul_coin", true, 0}, {PowerRoll, "power_roll", 250, 100},
        {Gold, "gold", 12.5, 12.5},       {Gold, "gold", std::string(100000, '9'), 0},
    };
    for (const auto& c : cases) {
        Json::Value saved = c.saved;
        saveStore().setArrayForKey(c.key, saved, kFlush);
        // The capture must begin before the load, because the load itself writes the warning.
        testing::internal::CaptureStderr();
        player().initDataAll();
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string what = std::string(c.key) + " " + c.saved.toStyledString();

        EXPECT_EQ(player().balance(c.currency), c.held) << what;
        // The held number becomes a JSON value here, and such values differ by type as well as by
        // amount. A sound case must therefore be written as a double, as 12.5 is: a saved integer
        // 12 held at 12.0 would count as changed and expect a warning.
        EXPECT_EQ(said.find(c.key) != std::string::npos, c.held != c.saved) << what << said;
        // The string of 100000 nines is the case that tests this limit.
        EXPECT_LT(said.size(), 200u) << what << "the warning quotes no more of the save than a line holds";
        // The flush comes first so that the mended balance has been written when it is compared.
        saveStore().flush();
        EXPECT_DOUBLE_EQ(saveStore().peek(c.key).asDouble(), c.held) << what << "the file is mended";
    }
}

/// The warning quotes an unsound balance as the save holds it, its letters of any script as they are.
TEST_F(Bounds, AnUnsoundBalanceIsQuotedAsTheSaveHoldsIt) {
    Json::Value saved = "골드";
    saveStore().setArrayForKey("gold", saved, kFlush);
    testing::internal::CaptureStderr();
    player().initDataAll();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(R"(the save's gold was "골드"; it is held at 0)"));
}

TEST_F(Bounds, TheGoldEventRaisesOnlyGold) {
    player().setEventInfo(ServerEvent::MoreGold, true);
    player().addGold(100, false);
    player().addDia(100, false);
    // The same 100 is added to both: the event makes 150 of the gold and leaves the dia at 100.
    EXPECT_EQ(player().getGold(), 150);
    EXPECT_EQ(player().getDia(), 100);
}

// Three ways to meet a limit. A clamped counter stops at the limit, as 198 + 5 gives 200 inventory
// places. A refused step changes nothing: a potion at 198 takes one level to 199, but two levels
// leave it at 198. A difficulty raised past its top starts again at the bottom, 10 to 1 for
// bosses, while a step below the bottom stays there.
TEST_F(Bounds, CountersClampRefuseOrWrap) {
    const struct {
        const char* key;
        int from;
        // Most steps pass an amount to add, even where the method is called `set`. INT_MAX added
        // to 3 keys must still give 99, so the sum may not overflow. The steps on dead monsters
        // end with `saveDeadMonEa`, because the check reads the save and not the player.
        std::function<void(C_DATA_MANAGER&)> step;
        // The resets differ too: the roulette's count is only filled up to 3, so 5 stays 5, while
        // its count of videos is set to 3 even from 5.
        int to;
    } cases[] = {
        {"key_gold_value", 3, [](auto& p) { p.setKeyGold(-5); }, 0},
        {"key_gold_value", 3, [](auto& p) { p.setKeyGold(INT_MAX); }, 99},
        {"inventory_max", 198, [](auto& p) { p.setInventoryMax(5); }, 200},
        {"stone_inventory_max", 40, [](auto& p) { p.setStoneInventoryMax(-30); }, 25},
        {"stone_inventory_max", 40, [](auto& p) { p.setStoneInventoryMax(30); }, 50},
        {"pvp_enter_count", 8, [](auto& p) { p.setPvpEnterCount(5); }, 10},
        {"unityads_daily_count", 23, [](auto& p) { p.setUnityAdsDailyCount(3); }, 25},
        {"boss_count_05", 0, [](auto& p) { p.setBossCount(5, 1); }, 0},
        {"vip_potion_value", 2, [](auto& p) { p.minVipPotionValue(5); }, 0},
        {"grocery_003_values", 4, [](auto& p) { p.setGroceryValue(3, -10); }, 0},

        {"vip_potion_value", 2, [](auto& p) { p.minVipPotionValue(-3); }, 2},
        {"potion_level_01", 198, [](auto& p) { p.upgradePotionLv(1, 1); }, 199},
        {"potion_level_01", 198, [](auto& p) { p.upgradePotionLv(1, 2); }, 198},
        {"skill_level_01", 198, [](auto& p) { p.upgradeSkillLv(1, 2); }, 198},
        {"pet_level_01", 198, [](auto& p) { p.upgradePetLv(1, 2); }, 198},
        {"costume_level_01", 198, [](auto& p) { p.upgradeCostumeLv(1, 2); }, 198},
        {"infinity_upgrade_01_level", 199, [](auto& p) { p.setInfinityUpgradeLevel(1, 1); }, 199},
        {"boss_Stage", 28, [](auto& p) { p.setBossStage(5); }, 28},
        {"quest_castle", 0, [](auto& p) { p.setQuestCastle(51); }, 0},
        {"dead_monster_count", 3, [](auto& p) { p.setDeadMonEa(-5), p.setDeadMonEa(1), p.saveDeadMonEa(); }, 4},
        {"dead_monster_count", 199'999'998, [](auto& p) { p.setDeadMonEa(1), p.saveDeadMonEa(); }, 199'999'998},

        {"infinity_stage_difficulty", 4, [](auto& p) { p.setInfinityDifficulty(1); }, 0},
        {"infinity_stage_difficulty", 0, [](auto& p) { p.setInfinityDifficulty(-1); }, 0},
        {"boss_stage_difficulty", 10, [](auto& p) { p.setBossDifficulty(1); }, 1},
        {"boss_week_difficulty_01", 1, [](auto& p) { p.setBossWeekDifficulty(1, -1); }, 1},
        {"boss_guild_difficulty_01", 10, [](auto& p) { p.setBossGuildDifficulty(1, 1); }, 1},

        {"roulette_now_count", 5, [](auto& p) { p.resetRouletteCountNow(); }, 5},
        {"roulette_now_count", 1, [](auto& p) { p.resetRouletteCountNow(); }, 3},
        {"roulette_ads_count", 5, [](auto& p) { p.resetRouletteAdsCount(); }, 3},
        {"competition_count_00", 0, [](auto& p) { p.resetCompetitionCount(0); }, 50},
        {"competition_count_05", 0, [](auto& p) { p.resetCompetitionCount(5); }, 3},
        {"competition_count_07", 0, [](auto& p) { p.resetCompetitionCount(7); }, 1},
    };
    for (const auto& c : cases) {
        // Every case writes its own start, so the order of the cases does not matter even where
        // they share a key.
        givenSaved(c.key, c.from);
        c.step(player());
        EXPECT_EQ(saveStore().getIntegerForKey(c.key), c.to) << c.key << " from " << c.from;
    }
}

TEST_F(Bounds, WhatIsOnlyHeldIsGoneAfterALoad) {
    // 197 + 5 stops at 199, but that level lives in memory only: the load brings back 197,
    // although the call passed `kFlush`. The switch for the automatic restart likewise returns to
    // true.
    givenSaved("devil_arti_level_00", 197);
    player().upgradeDevilArtiLevel(0, 5, kFlush);
    player().setIsAutoRestart(false, false);
    EXPECT_EQ(player().getDevilArtiLevel(0), 199);
    EXPECT_FALSE(player().getIsAutoRestart());
    player().initDataAll();
    EXPECT_EQ(player().getDevilArtiLevel(0), 197);
    EXPECT_TRUE(player().getIsAutoRestart());
}

TEST_F(Bounds, DifficultiesOutsideTheirTablesMultiplyByOne) {
    // The first tuple spells out the type for the whole list, and its 1.0 makes the middle member
    // a double, so that 1.5 fits. Difficulty 7 is past the end of the infinity table but still
    // inside that of the bosses, which is why its two results differ.
    for (const auto& [difficulty, infinity, boss] :
         {std::tuple{-1, 1.0, 1}, {0, 1, 1}, {1, 1.5, 1}, {4, 5, 4}, {6, 10, 6}, {7, 1, 7}, {11, 1, 1}}) {
        givenSaved("infinity_stage_difficulty", difficulty);
        givenSaved("boss_stage_difficulty", difficulty);
        EXPECT_EQ(player().getInfinityDifficultyDest(), infinity);
        EXPECT_EQ(player().getBossDifficultyDest(), boss);
    }
}

TEST_F(Bounds, RatesAreZeroWithoutGamesOrPlayers) {
    // The ranks are set before the totals, so the zeros that follow come from the missing totals
    // and not from a missing rank.
    player().setPvpMirrorMyRank(25);
    player().setMyLvRank(3);
    EXPECT_EQ(player().getPvpMirrorWinRate(), 0);
    EXPECT_EQ(player().getPvpMirrorMyRankRate(), 0);
    EXPECT_EQ(player().getMyLvRankRate(), 0);

    player().setPvpMirrorWin(7);
    player().setPvpMirrorLose(3);
    player().setPvpMirrorTotalUserCount(200);
    player().setTotalUser(4);
    // 7 wins in 10 games are 70 percent, and rank 25 of 200 is 12.5. The level rank counts the
    // other way, by the share of players behind: rank 3 of 4 gives 75 where the plain quotient
    // would also be 75.
    EXPECT_EQ(player().getPvpMirrorWinRate(), 70);
    EXPECT_EQ(player().getPvpMirrorMyRankRate(), 12.5);
    EXPECT_EQ(player().getMyLvRankRate(), 75);
}

TEST_F(Bounds, DamageFallsIntoAStepWhoseRowPaysByBoss) {
    // Step n covers the damage from 10n to 10n + 10, and each reward is 100 times its step plus
    // its column. A result thus tells which cell was read: 206 is step 2, column 6.
    C_XML_MGR::Rows steps, rewards;
    for (int step = 1; step <= 25; ++step) {
        steps.push_back({"", "", std::to_string(step * 10), std::to_string(step * 10 + 10)});
        rewards.emplace_back();
        for (int column = 0; column <= 11; ++column) rewards.back().push_back(std::to_string(step * 100 + column));
    }
    xmlManager().setTable(Table::RaidDamageStep, steps);
    xmlManager().setTable(Table::RaidReward, rewards);
    // The damage adds up from one entry to the next: 9, 10, 259.5, 260 and so on. The large
    // negative entry brings the total to zero and not below, or the 20 after it could not reach
    // step 2. At and beyond the last band's end the last step holds.
    for (const auto& [more, step] :
         {std::pair{9.0, 0}, {1, 1}, {249.5, 25}, {0.5, 25}, {1e12, 25}, {-1e13, 0}, {20, 2}}) {
        player().setRaidDamage(more);
        EXPECT_EQ(player().getRaidDamageStep(), step) << player().getRaidDamage();
    }
    EXPECT_EQ(player().getRaidRewardGem(1), 202);
    EXPECT_EQ(player().getRaidRewardMythril(2), 206);
    EXPECT_EQ(player().getRaidRewardSpecialGrocery(3), 210);
    EXPECT_EQ(player().getRaidDia(3), 211);
    // There are three bosses, and a number past them pays nothing.
    EXPECT_EQ(player().getRaidDia(4), 0);

    xmlManager().setTable(Table::TowerDamageStep, steps);
    xmlManager().setTable(Table::TowerReward, rewards);
    EXPECT_EQ(player().getTowerRewardGem(2), 105) << "no step pays as the first";
    // 30 ends step 2 and begins step 3, and it counts as step 3.
    player().setTowerDamage(30);
    EXPECT_EQ(player().getTowerRewardMythril(1), 303);
    EXPECT_EQ(player().getTowerRewardSpecialGrocery(1), 304);
    // The best result earns the most.
    player().setTowerDamage(1e9);
    EXPECT_EQ(player().getTowerRewardGem(3), 2508);
    // A gap between two bands pays as the first.
    steps[3][3] = "45";
    // The changed row is step 4, which now covers 40 to 45, while step 5 begins at 50. Damage of
    // 47 lies in neither, so the step is 0 and the reward comes from row 1.
    xmlManager().setTable(Table::TowerDamageStep, steps);
    player().resetTowerDamage();
    player().setTowerDamage(47);
    EXPECT_EQ(player().getTowerDamageStep(), 0);
    EXPECT_EQ(player().getTowerRewardGem(1), 102);
}

}  // namespace
