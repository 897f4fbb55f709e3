/*
 * Claims story and daily quests in the popup and compares the save file with what the quest
 * promised. The story tests first rewrite a row of the quest table, then put the player on that
 * stage, and only then open the popup and claim. Claim and reward must be saved together at once,
 * while the counters on screen follow later, so several tests look at the file both before and
 * after the reward has landed.
 */
#include "game/core/quest_names.h"
#include "game/core/static_class.h"
#include "game/core/xml_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/quests/quest_manager.h"
#include "hub_player.h"

namespace {

class QuestTest : public HubPlayer {
protected:
    /// Sets a stage of the line of hero levels.
    static void setStage(int stage, int target, QuestReward reward, int amount) {
        // Works on a copy of the table, which is handed back whole at the end; the change has no
        // effect before setTable().
        C_XML_MGR::Rows rows = xmlManager().rows(Table::Quest);
        const auto cell = [&](QuestColumn column) -> auto& {
            // Stages count from 1 and rows from 0, so stage 1 is rows[0]. The cell is returned by
            // reference so that the lines below can assign to it.
            return rows[stage - 1][static_cast<size_t>(column)];
        };
        cell(QuestColumn::Base) = "0";
        cell(QuestColumn::Target) = std::to_string(target);
        cell(QuestColumn::RewardKind) = std::to_string(static_cast<int>(reward));
        cell(QuestColumn::RewardAmount) = std::to_string(amount);
        xmlManager().setTable(Table::Quest, std::move(rows));
    }

    // Gives the line of hero levels a progress of 5. That is enough for the stages set up with a
    // target of 5 and too little for one with a target of 99.
    static void reach(int stage) {
        SaveKey<int>("quest_story_type_01").set(stage, kFlush);
        player().correctStoryProgress(StoryQuest::Level, 5);
    }
};

TEST_F(QuestTest, AClaimPaysExactlyWhatItsOwnStageShowedHoweverSoonThePopupGoes) {
    const struct {
        QuestReward reward;
        const char* key;
        int amount;
        double secondsOpen;
    } cases[] = {
        {QuestReward::Dia, "dia", 1, 1.5},
        {QuestReward::Dia, "dia", 15, 0.9},
        {QuestReward::SoulStone, "soul_stone", 37, 0},
        {QuestReward::EnhanceRoll, "enhance_roll", 10, 1.5},
        {QuestReward::HighEnhanceRoll, "high_enhance_roll", 3, 1.5},
        {QuestReward::Gold, "gold", 999, 1.5},
        {QuestReward::VipPotion, "vip_potion_value", 7, 0},
    };
    for (const auto& [reward, key, amount, secondsOpen] : cases) {
        SCOPED_TRACE(key);
        setStage(1, 5, reward, amount);
        // The next stage pays 500 of another kind, so a claim that took its reward from the stage
        // after its own would miss the expected sum.
        setStage(2, 99, reward == QuestReward::Dia ? QuestReward::SoulStone : QuestReward::Dia, 500);
        reach(1);
        const double before = saved(key);

        open(E_POPUPLIST::Quest);
        game.tap("Claim");
        // With 0 seconds the popup goes right after the claim, with 0.9 a little later, and with
        // 1.5 the reward has had time to land. The sum must be the same in each case.
        game.wait(secondsOpen);
        popups().resetPopup();
        game.step();

        EXPECT_EQ(saved(key), before + amount);
        // Nothing may be left over from the claim, neither a reward still marked as pending nor a
        // pointer to the flying picture.
        EXPECT_FALSE(player().isQuestGetRewards());
        EXPECT_EQ(player().getDiaSprite(), nullptr);
    }
}

// A game closed while the reward still flies keeps both the claim and the reward, and the counters rise as it lands.
TEST_F(QuestTest, TheClaimIsWrittenWithItsRewardWhileTheRewardIsStillShownLanding) {
    const struct {
        QuestReward reward;
        const char* key;
        int amount;
        /// Whether the popup has a counter of it.
        bool counted;
    } cases[] = {
        {QuestReward::Dia, "dia", 15, true},
        {QuestReward::EnhanceRoll, "enhance_roll", 10, true},
        {QuestReward::Gold, "gold", 999, false},
    };
    player().addDia(1234, false);
    player().addEnhanceRoll(4321, false);
    for (const auto& [reward, key, amount, counted] : cases) {
        SCOPED_TRACE(key);
        setStage(1, 5, reward, amount);
        reach(1);
        const double before = saved(key);
        open(E_POPUPLIST::Quest);

        game.tap("Claim");
        // One step after the tap the file already holds stage 2 and the full amount, while the
        // counter must still show the old total.
        game.step();
        EXPECT_EQ(saved("quest_story_type_01"), 2);
        EXPECT_EQ(saved(key), before + amount);
        if (counted) {
            game.expect(withCommas(before));
            EXPECT_FALSE(game.sees(withCommas(before + amount)));
        }

        game.wait(1.5);
        if (counted) game.expect(withCommas(before + amount));
        popups().resetPopup();
        game.step();
        // Landing and closing the popup must not add the amount a second time.
        EXPECT_EQ(saved(key), before + amount) << "paid once";
    }
}

TEST_F(QuestTest, TheLastStagePaysAndFinishesItsLine) {
    // No stage follows this one, so the claim has to pay and close the line without reading a next
    // row.
    setStage(StoryQuest::kStagesPerLine, 5, QuestReward::SoulStone, 40);
    reach(StoryQuest::kStagesPerLine);
    press("Quests");
    game.tap("Claim");
    game.wait(1.5);

    EXPECT_EQ(saved("soul_stone"), 40);
    for (const char* shown : {"Lv.40", "+ 0", "Done"}) game.expect(shown);
    EXPECT_FALSE(questManager().isStorySlotAchieves());
}

TEST_F(QuestTest, ADailyQuestIsDoneByPlayAndClaimedOnce) {
    using namespace DailyQuest;
    for (int place = 0; const int quest : {MonsterKill, SocialPage, BossWin, CommunityPage, Draw}) {
        // `place` is raised before use, so the five quests go to the keys ending in 01 to 05.
        // initQuestDailyNum() comes after these writes so that it finds them.
        SaveKey<int>("quest_daily_num_%02d", ++place).set(quest, kNoFlush);
    }
    player().initQuestDailyNum();
    const double dia = player().getDia();
    const auto order = [] {
        std::vector<int> quests;
        for (const QuestRow* row : questManager().getDailySlotArrary()) quests.push_back(row->index());
        return quests;
    };

    press("main_top_option.png");
    press("option_cafe.png");
    // The second press must not count further: the quest still reads 1/1.
    press("option_cafe.png");
    game.back();
    press("Quests");
    press("Daily");
    game.expect("1/1");
    game.tap("Claim");
    game.step();
    // The key is numbered by the quest and not by its place, which was 4.
    EXPECT_TRUE(game.saved("quest_daily_reward_13").asBool());
    EXPECT_EQ(saved("dia"), dia + 10) << "in the claim's own write";
    game.wait(1.5);
    // Pressing a quest that has been claimed must pay nothing: the diamonds stay at 10 more than
    // before and the total of claims at 1.
    press("Done");

    // The rows do not follow the places given above: MonsterKill was put first and is shown third.
    EXPECT_EQ(order(), (std::vector<int>{CommunityPage, BossWin, MonsterKill, Draw, SocialPage}));
    EXPECT_EQ(saved("dia"), dia + 10);
    EXPECT_TRUE(game.saved("quest_daily_reward_13").asBool());
    EXPECT_EQ(saved("quest_daily_get_reward_total_count"), 1);
}

}  // namespace
