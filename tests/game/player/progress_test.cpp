// Levels, stages and quests.
#include <functional>

#include "player_test.h"

namespace {

class Levels : public PlayerTest {
protected:
    /// Every level needs 100 experience.
    Levels() {
        // The rows that are already there are copied and changed, so every other column keeps its
        // value. Column 2 is the need of the level itself and column 3 the running total: 100,
        // 200, 300 and so on.
        C_XML_MGR::Rows rows = xmlManager().rows(Table::Level);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row][2] = "100";
            rows[row][3] = std::to_string(100 * (row + 1));
        }
        xmlManager().setTable(Table::Level, rows);
        completeStory();
    }

    static void atLevel(int level) {
        // The total and the level are saved as a pair that agrees: level 3 begins at 200. A level
        // without its experience would make the sums in the tests below wrong.
        givenSaved("character_01_exp", 100.0 * (level - 1));
        givenSaved("character_01_level", level);
    }
};

TEST_F(Levels, AKillRaisesOneLevelAtMostAndSavesIt) {
    player().AddExp(99);
    EXPECT_FLOAT_EQ(player().getExpPercent(), 99);
    EXPECT_THAT(ui->takeTexts(), IsEmpty());

    // 99 + 251 = 350 is enough for level 4, but one call climbs one level only. Of the 350, level
    // 1 took 100, and 250 count towards level 2.
    player().AddExp(251);
    EXPECT_EQ(savedFile()["character_01_level"].asInt(), 2);
    EXPECT_EQ(savedFile()["character_01_exp"].asReal(), 350);
    EXPECT_EQ(player().getNowExp(), 250);
    EXPECT_THAT(ui->takeTexts(), ElementsAre("main 140", "main 141"));

    // No experience is added here. The call itself takes the next step from what is left over.
    player().AddExp(0);
    EXPECT_EQ(player().getLevel(), 3);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::Level), 3);
}

TEST_F(Levels, BoostsStackOnKillsButNotOnTheOfflineReward) {
    player().setIsVip(true);
    player().setIsExp(true);
    player().setEventInfo(ServerEvent::MoreExp, true);
    player().AddExp(10);
    // The three boosts together make 90 of the 10. The offline reward then adds its plain 410,
    // which gives 500, and climbs straight to level 6 without a message.
    EXPECT_EQ(player().getTotalExp(), 90);

    player().AddExpOfflineReward(410);
    EXPECT_EQ(savedFile()["character_01_level"].asInt(), 6);
    EXPECT_THAT(ui->takeTexts(), IsEmpty());
}

TEST_F(Levels, TheTopLevelAnnouncesNothing) {
    atLevel(179);
    // Two levels from 179 would pass the top of 180, so the call refuses both and does not take
    // the one that fits.
    EXPECT_FALSE(player().addLevel(2, kFlush));
    player().AddExpOfflineReward(1e30);
    player().AddExp(1000);
    EXPECT_EQ(player().getLevel(), 180);
    // The total still grows at the top level, up to a cap of its own.
    EXPECT_EQ(player().getTotalExp(), 9999999999999990.0);
    EXPECT_THAT(ui->takeTexts(), IsEmpty());
}

TEST_F(Levels, MilestonesUnlockAchievementsAndNewGroupsDropTheRankings) {
    struct Achievements : PlayServices {
        void unlockAchievement(const std::string& name) override { unlocked.push_back(name); }
        Calls unlocked;
    };
    ScopedService<PlayServices, Achievements> achievements;
    std::vector<int> groupStarts;
    while (player().addLevel(1, kNoFlush)) {
        // The calls are emptied after each level, so two of them mean that this very level dropped
        // both rankings. Groups begin every 25 levels up to 151, and the last one runs on to the
        // top.
        if (std::exchange(server->calls, {}).size() == 2) groupStarts.push_back(player().getLevel());
    }
    EXPECT_THAT(groupStarts, ElementsAre(26, 51, 76, 101, 126, 151));
    EXPECT_THAT(achievements->unlocked, ElementsAre("10level", "20level", "30level", "40level", "50level"));
}

/// Time away pays the experience of the hero's level and then the gold of the level that it leads to, and the box shows
/// what two answers paid before it came. The double pays the same again, and each absence counts once: as taken once,
/// then as doubled.
TEST_F(Levels, TimeAwayPaysTheGoldOfTheLevelItsExperienceReachesAndItsDoubleTheSameAgain) {
    atLevel(3);
    // Column 19 is the experience for each second away and column 20 the gold. Different rates at
    // levels 3, 6 and 9 show which level was used for which payment.
    setCells(Table::Level, 3, {{19, 0.5}, {20, 2}});
    setCells(Table::Level, 6, {{19, 0.5}, {20, 3}});
    setCells(Table::Level, 9, {{19, 4}, {20, 1}});
    const double gold = player().getGold();

    player().payTimeAway(600);
    // 600 seconds at 0.5 add 300 to the 200 of level 3, and 500 is level 6. The gold then follows
    // that level's rate: 600 times 3 is 1800, where level 3 would have paid 1200.
    EXPECT_EQ(savedFile()["character_01_level"].asInt(), 6);
    EXPECT_EQ(savedFile()["gold"].asReal(), gold + 1800);
    EXPECT_EQ(savedFile()["offline_reward_count"].asInt(), 1);
    player().payTimeAway(600);
    EXPECT_EQ(savedFile()["character_01_level"].asInt(), 9);
    // The second absence leads from 500 to 800, which is level 9, and its 600 seconds bring 600
    // gold at the rate of 1.
    EXPECT_EQ(savedFile()["gold"].asReal(), gold + 2400);

    const family::TimeAway::Paid shown = player().takeTimeAwayToShow();
    EXPECT_EQ(shown.seconds, 1200);
    EXPECT_EQ(shown.experience, 600);
    EXPECT_EQ(shown.gold, 2400);
    EXPECT_EQ(shown.absences, 2);
    EXPECT_EQ(player().takeTimeAwayToShow().absences, 0) << "shown once";

    // The double repeats the sums in the box and does not work them out again from level 9: 800 +
    // 600 = 1400 experience and another 2400 gold. Both absences move from the one counter to the
    // other.
    player().payTimeAwayAgain(shown);
    EXPECT_EQ(savedFile()["character_01_exp"].asReal(), 1400);
    EXPECT_EQ(savedFile()["gold"].asReal(), gold + 4800);
    EXPECT_EQ(savedFile()["offline_reward_count"].asInt(), 0);
    EXPECT_EQ(savedFile()["offline_reward_admob_count"].asInt(), 2);
}

/// Whatever pays the experience, the hero's stats are those of the level that it reaches, and the screens are told.
TEST_F(Levels, ANewLevelSetsTheStatsAgainAndTellsTheScreens) {
    // The health names the level that it was worked out for, so stats left over from the old level
    // are caught. One second away brings one experience.
    for (int level = 1; level <= 9; ++level) setCells(Table::Level, level, {{4, 1000.0 * level}, {19, 1}});
    const struct {
        const char* payment;
        std::function<void()> pay;
        int level;
    } cases[] = {
        {"a kill", [] { player().AddExp(100); }, 2},
        {"the time away", [] { player().payTimeAway(250); }, 3},
        {"its double at once",
         [] {
             player().payTimeAway(250);
             // The flag is cleared between the two payments, so only the doubling can set it
             // again. The 250 lead to level 3 and the doubled 500 to level 6.
             player().setStatChange(false);
             player().payTimeAwayAgain(player().takeTimeAwayToShow());
         },
         6},
        {"its double for a video",
         [] {
             player().payTimeAway(250);
             player().setStatChange(false);
             player().offerTimeAwayForVideo(player().takeTimeAwayToShow());
             player().payTimeAwayForVideo();
         },
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        atLevel(1);
        // The load sets the stats for level 1 again, after the case before has raised them. The
        // power to compare with must be read after it.
        player().initDataAll();
        // A case may leave its pay untaken, and the next double would then take it along.
        player().takeTimeAwayToShow();
        const double power = player().getAttackPower();
        player().setStatChange(false);

        c.pay();
        ASSERT_EQ(player().getLevel(), c.level);
        EXPECT_EQ(player().getHp(), 1000.0 * c.level);
        EXPECT_GT(player().getAttackPower(), power);
        EXPECT_TRUE(player().getStatChange());
    }
}

/// What time away pays is in the save at once, but the top bar shows the gold, the level and the experience within it
/// as they were until the box that tells the pay lands it, once; what no box takes lands for a box that will not come,
/// which still tells it if it comes.
TEST_F(Levels, TimeAwayIsHeldOffTheTopBarUntilItsBoxLandsIt) {
    atLevel(3);
    // The 40 within the level stay the same through both payments, because each brings exactly
    // 300, three whole levels: 240, 540, 840.
    player().AddExpOfflineReward(40);
    setCells(Table::Level, 3, {{19, 0.5}, {20, 2}});
    setCells(Table::Level, 6, {{19, 0.5}, {20, 3}});
    setCells(Table::Level, 9, {{20, 3}});
    const double gold = player().getGold();
    const auto shows = [](double gold, int level, double experience) {
        EXPECT_EQ(player().shown(Currency::Gold), gold);
        EXPECT_EQ(player().shownLevel(), level);
        EXPECT_EQ(player().shownNowExp(), experience);
        // A level holds 100 here, so the percentage is the same number as the experience.
        EXPECT_FLOAT_EQ(player().shownExpPercent(), static_cast<float>(experience));
    };

    player().payTimeAway(600);
    EXPECT_EQ(savedFile()["character_01_level"].asInt(), 6);
    EXPECT_EQ(savedFile()["gold"].asReal(), gold + 1800);
    // The save has already moved to level 6, while the bar still shows the state before the pay.
    shows(gold, 3, 40);
    family::TimeAway::Paid paid = player().takeTimeAwayToShow();
    player().landTimeAway(paid.unshown);
    shows(gold + 1800, 6, 40);
    // Landing the same pay a second time must not add it to the bar again.
    player().landTimeAway(paid.unshown);
    shows(gold + 1800, 6, 40);

    player().payTimeAway(600);
    shows(gold + 1800, 6, 40);
    // This stands for the box that never comes: the bar catches up without one.
    player().landTimeAwayUntaken();
    shows(gold + 3600, 9, 40);
    paid = player().takeTimeAwayToShow();
    // Only the second absence is in this box, because the first was taken before, and landing it
    // now changes nothing more.
    EXPECT_EQ(paid.seconds, 600);
    player().landTimeAway(paid.unshown);
    shows(gold + 3600, 9, 40);
}

using Stages = PlayerTest;

// Only the stage is set anew for each case. The best stage and the count of steps carry over, so
// the cases depend on their order. A step below 1 stops at 1 and still counts, while 3499 + 5
// stops at 3500 and leaves both the best of 101 and the count of 3 alone. A map spans 100 stages:
// 100 is on map 1 and 101 on map 2.
TEST_F(Stages, AnInfinityStepKeepsItsBoundsAndRecords) {
    const struct {
        int from, step, stage, best, steps, map;
    } cases[] = {
        {3, -5, 1, 1, 1, 1},          {99, 1, 100, 100, 2, 1},
        {100, 1, 101, 101, 3, 2},     {3499, 5, 3500, 101, 3, 35},  // An overshoot records nothing.
        {3499, 1, 3500, 3500, 4, 35}, {3500, -99, 3401, 3500, 5, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        givenSaved("stage_infinity_num", c.from);
        player().setStageInfinityNum(c.step);
        EXPECT_EQ(savedFile()["stage_infinity_num"].asInt(), c.stage);
        EXPECT_EQ(player().getInfinityMax(), c.best);
        EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::InfinityStage), c.best);
        EXPECT_EQ(player().getCumulativeInfinityValue(), c.steps);
        EXPECT_EQ(player().getInfinityMapType(), c.map);
    }
}

TEST_F(Stages, AResetKeepsASinglePrecisionShareOfTheStage) {
    setCell(Table::InfinityReset, 1500, 2, 1000);
    setCell(Table::InfinityStageUpgrade, 1, 3, 25);
    setCell(Table::InfinityStageUpgrade, 2, 3, 10);
    player().setInfinityUpgradeLevel(InfinityUpgrade::ResetSoulStones, 2);
    player().setInfinityUpgradeLevel(InfinityUpgrade::ResetStageKept, 1);
    gear->options[kOptionSoulStoneBonus] = 20;
    givenSaved("stage_infinity_num", 1500);
    // Two levels of 25 percent and the gear's 20 percent multiply: 1000 × 1.5 × 1.2 = 1800.
    EXPECT_NEAR(player().getSoulStoneValueFromReset(), 1800, 0.001);

    player().setInfinityStageReset();
    EXPECT_NEAR(player().getCumulativeSoulStone(), 1800, 0.001);
    EXPECT_EQ(player().getSoulStone(), 0) << "the caller pays it out";
    // A tenth of 1500 would be 150, but the product in single precision falls just short and is
    // cut to 149. Then 14.9 becomes 14, 1.4 becomes 1, and stage 1 is never left downwards. An
    // exact or double calculation would change the first of these.
    for (int stage : {149, 14, 1, 1}) {
        EXPECT_EQ(player().getStageInfinityNum(), stage);
        player().setInfinityStageReset();
    }
    // One reset before the loop and four in it make five. The daily quest stands at 1 after all of
    // them.
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::InfinityResets), 5);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::InfinityReset), 1);
}

TEST_F(Stages, EachEpisodeIsMarkedOnceAsTheCampaignReachesIt) {
    for (const auto& [stage, episode] :
         {std::pair{239, 0}, {240, 1}, {241, 0}, {320, 2}, {400, 3}, {420, 4}, {440, 5}}) {
        SCOPED_TRACE(stage);
        // The episode and the quest's value are cleared for each case, or the marks of an earlier
        // stage would hide a missing one.
        player().setEpisodeNum(0);
        player().setQuest_Story_Value_Max(StoryQuest::VareshStage, 0);
        givenSaved("stage_varesh_num", stage - 1);
        player().setVareshStageNum(1);
        EXPECT_EQ(player().getEpisodeNum(), episode);
        // On a stage that marks an episode the quest's value is the stage itself, on the others it
        // is 1 after this one step.
        EXPECT_EQ(savedFile()["quest_story_now_value_05"].asInt(), episode ? stage : 1);
    }
    player().setIsVareshStageNumChange(false);
    // 440 is the last stage, so a further step neither moves it nor reports a change.
    player().setVareshStageNum(1);
    EXPECT_EQ(player().getVareshStageNum(), 440);
    EXPECT_FALSE(player().getIsVareshStageNumChange());

    // A map spans 20 stages, so 20 is still on map 1, 21 is on map 2 and 440 on map 22. For 441,
    // past the last stage, the map remains 2, as it was for 21 just before.
    for (const auto& [stage, map] : {std::pair{0, 1}, {20, 1}, {440, 22}, {21, 2}, {441, 2}}) {
        player().setSelectVareshStageNum(stage);
        EXPECT_EQ(player().getVareshMapType(), map) << stage;
    }
}

TEST_F(Stages, ABuildingPaysWhenItsIntervalHasPassed) {
    // Building 2 reads row 3, since the rows count from 1 and the buildings from 0.
    setCells(Table::Varesh, 3, {{2, 100}, {3, 10}, {4, 5}, {5, 7}, {6, 2}});
    givenSaved("varesh_02_level", 3);
    EXPECT_EQ(player().getVareshUpgradeCost(2), 130);
    // The interval is 5 seconds and has to be exceeded: exactly 5 pays nothing, and the further
    // half second brings the pay once.
    player().updateVaresh(5);
    EXPECT_EQ(player().getGold(), 0);
    player().updateVaresh(0.5f);
    EXPECT_EQ(player().getGold(), 42);
    EXPECT_EQ(player().getVareshIntervalTime(2), 5);
}

using Quests = PlayerTest;

TEST_F(Quests, AStoryLineRaisesTheNoticeAtItsStagesTargetUntilItIsComplete) {
    constexpr int kLine = StoryQuest::BossWins;
    // Each line fills 40 rows, so this is the target of its last stage.
    setCell(Table::Quest, kLine * 40 + 40, 3, 5);
    player().setQuest_Story_Level(kLine, 40);
    player().setQuest_Story_Value(kLine, 4);
    EXPECT_FALSE(player().getIsReward_Quest_Notify());
    player().setQuest_Story_Value(kLine, 1);
    player().setQuest_Story_Value(kLine, 1);
    // The values add up to 4, 5 and 6. The message comes at the target and again with each count
    // beyond it, as long as the reward is not taken.
    EXPECT_THAT(ui->takeTexts(), ElementsAre("main 165", "main 165"));

    player().setQuest_Story_Level(kLine, 41);
    // 41 marks the line as complete, and a level past that is refused.
    player().setQuest_Story_Level(kLine, 42);
    player().setQuest_Story_Value(kLine, 1000);
    EXPECT_EQ(player().getQuest_Story_Level(kLine), 41);
    EXPECT_THAT(ui->takeTexts(), IsEmpty());
}

TEST_F(Quests, TheDaysFiveAreDifferentAndOnlyTheyRaiseTheNotice) {
    EXPECT_TRUE(player().isFirstQuestDaily());
    // The first five draws fill the slots as 0, 28, 5, 5, 27. 28 is no quest, as they end at 27,
    // and the second 5 is a repeat, so slots two and four draw again until a number is new: 0 is
    // taken and 9 is not, then 9 is taken and 10 is not. The order of this list therefore follows
    // the order of the draws in the code.
    draws.add({0, 28, 5, 5, 27, /* for the second */ 0, 9, /* for the fourth */ 9, 10});
    player().setRandomQuestDailyNum();
    saveStore().flush();
    // The new start shows that the five come from the save and are not drawn again.
    restart();
    std::vector<int> today;
    for (int slot = 0; slot < 5; ++slot) today.push_back(player().getQuestDailyNum(slot));
    EXPECT_THAT(today, ElementsAre(0, 9, 5, 10, 27));
    EXPECT_EQ(savedFile()["quest_daily_num_05"].asInt(), 27);
    EXPECT_FALSE(player().isFirstQuestDaily());

    // Quest 9 has its target in row 10. It is one of today's five and raises the notice at 2,
    // while quest 8 is not and stays silent even at 1000.
    setCell(Table::QuestDaily, 10, 3, 2);
    player().setQuest_Daily_Value(8, 1000);
    player().setQuest_Daily_Value(9, 1);
    EXPECT_FALSE(player().getIsReward_Quest_Notify());
    player().setQuest_Daily_Value(9, 1);
    EXPECT_TRUE(player().getIsReward_Quest_Notify());
}

TEST_F(Quests, ADailyCountStopsAtTheTargetInItsTable) {
    constexpr int kQuest = DailyQuest::MonsterKill;
    setCell(Table::QuestDaily, kQuest + 1, 3, 2);
    for (int kill = 0; kill < 3; ++kill) player().countDaily(kQuest);
    EXPECT_EQ(player().getQuest_Daily_Value(kQuest), 2);
}

TEST_F(Quests, ANewDayClearsTheFirstQuestAndTheLast) {
    // The two ends of the range are where a loop with a wrong limit would miss one. Values are
    // counted from 0 but the reward flags from 1, hence the `quest + 1`.
    for (int quest : {0, 27}) {
        player().setQuest_Daily_Value(quest, 1);
        player().setIsReward_Quest_Daily(quest + 1, true);
    }
    player().resetQuest_Daily_Value();
    player().resetIsReward_Quest_Daily();
    // Loading again shows that the clearing reached the save and not only the memory.
    player().initDataAll();
    for (int quest : {0, 27}) {
        EXPECT_EQ(player().getQuest_Daily_Value(quest), 0);
        EXPECT_FALSE(player().getIsReward_Quest_Daily(quest + 1));
    }
}

TEST_F(Quests, LevelLinesFollowTheHighestLevelAndOfTheTracksOnlyArtifacts) {
    // Index 0 is raised twice and index 1 once, so a line that followed the last change or the sum
    // would differ from the highest level. The same raises leave the pets at 2 and the skills at
    // 3.
    for (int index : {0, 0, 1}) {
        player().upgradePetLv(index, 1);
        player().upgradeSkillLv(index, 1);
    }
    player().upgradeArtiLevel(0, 1, kNoFlush);
    // Nine levels on another track must not reach the artifact line, which stays at 1.
    player().upgradePrincessLevel(0, 9, kNoFlush);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::PetLevel), 2);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::SkillLevel), 3);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ArtifactLevel), 1);
}

}  // namespace
