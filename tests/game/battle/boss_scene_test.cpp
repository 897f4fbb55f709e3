// The boss stages' battle, against a boss that only falls when a test says so.
#include <json/value.h>

#include <cstdlib>

#include "driver/screen.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battlefield.h"
#include "game/battle/modes/boss_scene.h"
#include "game/core/quest_names.h"
#include "game/core/xml_manager.h"
#include "game/items/gear_record.h"
#include "game/items/item_manager.h"

namespace {

class BossScene : public BattleFixture {
protected:
    BossScene() {
        // Every stage is open to the new player; the pack's levels are tested with the boss hub.
        C_XML_MGR::Rows rows = xmlManager().rows(Table::BossStage);
        for (auto& row : rows) row.at(kLevelNeeded) = "1";
        xmlManager().setTable(Table::BossStage, std::move(rows));
    }
    ~BossScene() override { unit_factory::registerType(UnitType::Boss, realStageBoss_); }

    /// Until the fade into the battle is over.
    void enterBoss(int stage, bool swing = false) {
        ASSERT_TRUE(startBossStage(stage, 1, swing));
        game.step();
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }
    Dummy& boss() {
        game.until([] { return units().getMon() != nullptr; }, 12, "the boss");
        return static_cast<Dummy&>(*units().getMon());
    }
    /// Beats the boss, and waits for what follows the victory.
    void beatBoss() {
        boss().setDie();
        game.until("victory.png", 3);
        game.wait(3);
    }
    static int entries(int stage) { return player().getBossCount(stage); }
    void shot(const std::string& name) {
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot("boss_" + name + ".png");
    }

private:
    static constexpr int kLevelNeeded = 37;
    const unit_factory::Creator realStageBoss_ =
        unit_factory::registerType(UnitType::Boss, unit_factory::create<Dummy>);
};

TEST_F(BossScene, AWinCostsOneEntryAndCountsItsQuestsAndLeadsBackToTheBosses) {
    const int wins = player().getQuest_Story_Value(StoryQuest::BossWins);
    const size_t popupsInHub = popups().getPopupNowCount();
    enterBoss(2);
    EXPECT_EQ(entries(2), 2);
    EXPECT_TRUE(game.sees("BOSS 03"));
    EXPECT_TRUE(game.sees("Bog Lord"));

    // The back key waits for the boss, who runs in 1.3 seconds after the start.
    game.back();
    EXPECT_FALSE(game.sees("Paused"));
    const Dummy& comes = boss();
    EXPECT_EQ(comes.setup.num, 3);
    EXPECT_EQ(comes.setup.from.x, Battlefield::kWidth + 250);
    EXPECT_EQ(comes.setup.option, 1);
    shot("arrival");
    game.back();
    game.until("Paused", 1);
    game.tap("Close");
    EXPECT_FALSE(game.sees("Paused"));

    beatBoss();
    shot("victory");
    EXPECT_TRUE(game.sees("Victory"));
    EXPECT_TRUE(game.sees("Entries left: 2"));
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::BossStage), 3);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::BossWins), wins + 1);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::BossWin), 1);
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    EXPECT_EQ(popups().getPopupNowCount(), popupsInHub + 1) << "the boss hub, and nothing else, is open";
    EXPECT_EQ(entries(2), 2);
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(BossScene, TheBossHubOpensOnItsStagesAfterwardsWithoutItsHelpComingBack) {
    // A player who closed the help before its end is offered it by the hub's Bosses button, not by the way back.
    player().setIsTutorialPop(false, NAMEINFO::kTutorialBoss);
    enterBoss(0);
    beatBoss();
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    game.wait(1);
    EXPECT_TRUE(game.sees("1.Goblin King"));
    EXPECT_FALSE(game.sees("Sage Orla")) << "the guide of the help";
}

TEST_F(BossScene, WinsGoOnByThemselvesWhileEntriesLastThenToTheNextBossButNeverPastTheLast) {
    player().setIsAutoRestart_Boss(true, true);
    player().setIsAutoNext_Boss(true, true);
    enterBoss(0);
    beatBoss();
    EXPECT_EQ(entries(0), 1) << "a restart pays its entry";
    beatBoss();
    beatBoss();
    EXPECT_EQ(entries(0), 0);
    EXPECT_EQ(player().getBossNum(), 1);
    EXPECT_EQ(entries(1), 2);
    game.until("BOSS 02", 3);
}

TEST_F(BossScene, TheLastBossHasNoNextOneAndItsVictoryShowsTheBox) {
    player().setIsAutoRestart_Boss(true, true);
    player().setIsAutoNext_Boss(true, true);
    for (int spent = 0; spent < 2; ++spent) player().setBossCount(19, 1);
    enterBoss(19);
    beatBoss();
    EXPECT_TRUE(game.sees("Victory"));
    EXPECT_TRUE(game.sees("Entries left: 0"));
    EXPECT_EQ(player().getBossNum(), 19);
}

TEST_F(BossScene, ARetryWithoutAnEntryIsRefusedAndTheBoxStays) {
    for (int spent = 0; spent < 2; ++spent) player().setBossCount(4, 1);
    enterBoss(4);
    ASSERT_EQ(entries(4), 0);
    hero().setDie();
    game.until("Defeated", 10);
    shot("defeat");
    game.tap("Retry");
    game.step();
    EXPECT_TRUE(game.sees("This boss has no entries left."));
    EXPECT_TRUE(game.sees("Defeated"));
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
}

TEST_F(BossScene, APauseBoxOfTheButtonRetriesForAnEntryAndLeavesFreeingTheBackKey) {
    enterBoss(1, true);
    // The swing lasts until 8.1 seconds; the back key is locked until the boss comes.
    game.wait(2);
    game.tap("main_top_pause.png");
    shot("pause_button_box");
    EXPECT_TRUE(game.sees("Entries left: 2"));
    EXPECT_FALSE(game.sees("swing_bg.png")) << "the swing's gauge stands out of the box's dim as if it were live";
    game.back();
    game.step();
    EXPECT_FALSE(game.sees("Entries left: 2")) << "the back key closes the box, though it cannot open one yet";
    EXPECT_TRUE(game.sees("swing_bg.png")) << "the swing comes back with the battle";
    game.back();
    game.step();
    EXPECT_FALSE(game.sees("Paused"));
    game.tap("main_top_pause.png");
    game.tap("Retry");
    game.until([] { return !director().isFading() && entries(1) == 1; }, 4, "the retry");
    game.wait(2);
    game.tap("main_top_pause.png");
    game.tap("Leave");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(player().getBackKeyLock()) << "the hub's back key works again";
    EXPECT_EQ(entries(1), 1);
}

TEST_F(BossScene, AnImpatientPlayerNeitherHurriesTheBossNorCoversItsVictory) {
    enterBoss(0, true);
    game.wait(1);
    game.tap("main_top_pause.png");
    // Past the swing's end: the battle waits beneath the box, and so does the boss.
    game.wait(10);
    EXPECT_EQ(units().getMon(), nullptr);
    game.back();
    game.step();
    EXPECT_FALSE(game.sees("Paused")) << "the back key closes the box";
    game.back();
    game.step();
    EXPECT_FALSE(game.sees("Paused")) << "but opens none until the boss comes";
    boss();
    game.wait(0.5);

    // From the boss's fall, neither the back key nor the pause button opens a box until the result.
    boss().setDie();
    for (double waited = 0; waited < 4; waited += 0.1) {
        game.back();
        game.tap("main_top_pause.png");
        game.wait(0.1);
        ASSERT_FALSE(game.sees("Paused")) << "after " << waited << " s";
    }
    game.until("Victory", 2);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Victory"));
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(BossScene, ABoxOverWhichTheBossFallsCannotRestartTheWonBattle) {
    enterBoss(3);
    boss();
    game.wait(0.5);
    game.tap("main_top_pause.png");
    // A skill that was in the air when the box opened.
    boss().setDie();
    game.tap("Retry");
    game.until("Victory", 6);
    EXPECT_EQ(entries(3), 2) << "only the first battle's entry";
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::BossStage), 4);
}

TEST_F(BossScene, SwingsRaiseTheMultiplierWhichAnAutomaticRestartKeeps) {
    player().setIsAutoRestart_Boss(true, true);
    enterBoss(0, true);
    EXPECT_EQ(player().getSwingGagePoint(), 1);
    game.wait(3);
    shot("swing");
    // The gauge stands a little right of the middle, above the count.
    const auto sights = driver::look();
    const auto panel = std::ranges::find(sights, std::string("swing_bg.png"), &driver::Sight::text);
    ASSERT_NE(panel, sights.end());
    EXPECT_FLOAT_EQ((panel->box.minX() + panel->box.maxX()) / 2, director().getWinSize().width / 2 + 5);
    for (int swing = 0; swing < 10; ++swing) {
        director().input().tilt({-1, 0});
        game.step();
        director().input().tilt({1, 0});
        game.step();
    }
    game.wait(3);
    const float multiplier = player().getSwingGagePoint();
    EXPECT_GT(multiplier, 1.4f);
    EXPECT_LE(multiplier, 1.5f);
    boss();
    EXPECT_TRUE(game.sees(formatText("ATK x %.1f%%", multiplier * 100)));

    beatBoss();
    EXPECT_EQ(player().getSwingGagePoint(), multiplier);
    // The next battle keeps it and starts at once.
    boss();
    EXPECT_EQ(player().getSwingGagePoint(), multiplier);
}

TEST_F(BossScene, WithTheAutomaticSaleOnTheDropsAreSoldOrKeptInTheSaveBeneathTheResultBox) {
    player().setIsItemAutoSell(true, true);
    player().setItemAutoSellGrade(ITEM::kTopGrade);
    player().setItemAutoSellLevel(0);
    enterBoss(0);
    boss();
    C_ITEM* kept = itemManager().createBossStageItem(0, 1, 1, false);
    const int keptRecord = kept->nItemNum;
    // The sale takes the boss's other drop, of his lowest level, and not one above its limit.
    player().setItemAutoSellLevel(1);
    kept->nLv = 2;
    itemManager().createBossStageItem(0, 1, 1, false)->nLv = 1;
    const double gold = player().getGold();
    beatBoss();
    ASSERT_TRUE(game.sees("Victory"));
    // As though the game were closed now.
    EXPECT_FALSE(game.saved(itemRecordKey(keptRecord)).isNull()) << "the kept drop";
    EXPECT_GT(game.saved("gold").asDouble(), gold) << "the sold drop's price";
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(game.saved(itemRecordKey(keptRecord)).isNull());
}

TEST_F(BossScene, AStageThatIsLockedOrEmptyOrAHeroWhoCarriesTooMuchIsRefusedAndNothingIsSpent) {
    C_XML_MGR::Rows rows = xmlManager().rows(Table::BossStage);
    rows.at(5).at(37) = "99";
    xmlManager().setTable(Table::BossStage, std::move(rows));
    for (int spent = 0; spent < 3; ++spent) player().setBossCount(6, 1);

    EXPECT_EQ(bossStageRefusal(5), BossStageRefusal::Locked);
    EXPECT_EQ(bossStageRefusal(6), BossStageRefusal::NoEntries);
    EXPECT_FALSE(startBossStage(5, 1, false));
    EXPECT_FALSE(startBossStage(6, 1, false));
    EXPECT_FALSE(startBossStage(20, 1, false));
    EXPECT_EQ(entries(5), 3);

    player().setPotionEa(0, 100000);
    EXPECT_EQ(bossStageRefusal(0), BossStageRefusal::TooHeavy);
    EXPECT_FALSE(startBossStage(0, 1, false));
    EXPECT_EQ(entries(0), 3);
    game.step();
    EXPECT_TRUE(isInHub());
}

}  // namespace
