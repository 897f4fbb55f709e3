// The weekly bosses' battle, against a boss that only falls when a test says so.
#include <json/value.h>

#include <cstdlib>

#include "engine/host/plugins.h"
#include "engine/host/service.h"
#include "engine/scene/director.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battlefield.h"
#include "game/battle/modes/boss_week_scene.h"
#include "game/core/format.h"
#include "game/core/quest_names.h"

namespace {

// Enters weekly-boss battles through the game's own start, forces or awaits an outcome, and checks
// what the player then finds: boxes, entries, diamonds, clock, back key and save. The fixture puts
// a Dummy in the boss's place, so its tests pick the moment of each fall; most wait for him with
// boss() before they act. A start takes its entry at once, and a retry takes another. The two
// tests at the end use no fixture: they fight the real boss with a late player and compare his
// purse with the save.
class BossWeekScene : public BattleFixture {
protected:
    // The registration outlives the fixture, so without this the later tests that need the real
    // boss would meet a Dummy.
    ~BossWeekScene() override { unit_factory::registerType(UnitType::WeeklyBoss, realWeeklyBoss_); }

    /// Until the fade into the battle is over.
    void enterWeekly(int boss) {
        // A failed ASSERT returns from this helper alone, not from the test that called it, and
        // compiles only in a function returning void.
        ASSERT_TRUE(startWeeklyBoss(boss));
        game.step();
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }
    // Returns at once if a monster already stands on the field, otherwise waits for one. The
    // unchecked cast holds only because the fixture registered Dummy for this unit type, so call
    // it before adding other monsters.
    Dummy& boss() {
        game.until([] { return units().getMon() != nullptr; }, 12, "the boss");
        return static_cast<Dummy&>(*units().getMon());
    }
    void loseTo(const char* outcome) {
        boss();
        hero().setDie();
        game.until(outcome, 10);
    }
    static int entries(int boss) { return player().getBossWeekCount(boss); }
    // Read from the save instead of the player, so a count that was never written shows up too. A
    // missing key reads as 0.
    int enteredInAll() const { return game.saved("week_total_enter_count").asInt(); }
    static double diamonds() { return player().getDia(); }
    void shot(const std::string& name) {
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot("boss_week_" + name + ".png");
    }

private:
    // One call does both halves of the swap: it installs Dummy and hands back the creator it
    // replaced, which the destructor needs. As a member initialiser it runs before any test body.
    const unit_factory::Creator realWeeklyBoss_ =
        unit_factory::registerType(UnitType::WeeklyBoss, unit_factory::create<Dummy>);
};

struct NoVideos final : RewardedAds {
    bool isAvailable(const std::string&) override { return false; }
};

TEST_F(BossWeekScene, AWinCostsOneEntryRunsInRealTimeAndItsBoxOutlastsTheBackKey) {
    player().setGameSpeed(2);
    player().setSwingModeOn(true);
    // The second argument is a step, not a level: from difficulty 1, a step of 2 gives the 3
    // asserted next.
    player().setBossWeekDifficulty(1, 2);
    ASSERT_EQ(player().getBossWeekDifficulty(1), 3);
    const int before = enteredInAll();
    enterWeekly(1);
    EXPECT_EQ(entries(1), 2);
    EXPECT_EQ(enteredInAll(), before + 1);
    EXPECT_TRUE(game.sees("BOSS 02"));
    EXPECT_EQ(director().getTimeScale(), 1) << "whatever the game speed";
    EXPECT_EQ(player().getSwingGagePoint(), 0.5f) << "the swing mode halves the hero's blows";

    // The back key waits for the boss.
    game.back();
    EXPECT_FALSE(game.sees("Paused"));
    const Dummy& comes = boss();
    EXPECT_EQ(comes.setup.num, 13) << "boss 1 at difficulty 3";
    EXPECT_EQ(comes.setup.unitType, UnitType::WeeklyBoss);
    EXPECT_EQ(comes.setup.from.x, Battlefield::kWidth + 250);
    EXPECT_EQ(comes.setup.option, 1);
    shot("arrival");

    // The server's clock keeps to real seconds.
    const int clock = player().getServerTime();
    game.wait(10);
    // The tolerance of 1 allows for a clock of whole seconds, yet would still catch the game speed
    // of 2, under which 10 seconds could count as 20.
    EXPECT_NEAR(player().getServerTime() - clock, 10, 1);

    boss().setDie();
    game.until("Victory", 8);
    shot("victory");
    EXPECT_TRUE(game.sees("Entries left: 2"));
    EXPECT_TRUE(game.sees("+30 diamonds"));
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::BossWin), 1);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Victory")) << "the back key rests once the outcome is known";

    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    // The 0.5 of the swing mode belongs to the battle and must not follow the hero into the hub.
    EXPECT_EQ(player().getSwingGagePoint(), 1);
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_EQ(entries(1), 2);
}

TEST_F(BossWeekScene, TheVipBoostComesAndGoesWithoutTouchingTheSpeed) {
    player().setGameSpeed(1.5);
    // The boost ends at a moment on the server's clock. Set 20 seconds ahead, it runs out during
    // the battle and within the 25 seconds waited for its end.
    player().setVipTime(player().getServerTime() + 20);
    enterWeekly(2);
    game.until([] { return player().getIsVip(); }, 3, "the boost");
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_EQ(player().getGameSpeed(), 1.5f);
    game.until([] { return !player().getIsVip(); }, 25, "the boost's end");
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_EQ(player().getGameSpeed(), 1.5f);
}

TEST_F(BossWeekScene, AMinionsFallKeepsTheBattleInRealTimeWhateverTheGameSpeed) {
    player().setGameSpeed(2);
    enterWeekly(0);
    const Dummy& summoner = boss();
    C_UNIT* minion = units().createMon({.layer = summoner.setup.layer,
                                        .from = {Battlefield::kWidth / 2 + 150, 260},
                                        .home = summoner.setup.home,
                                        .num = 1,
                                        .level = 1,
                                        .unitType = UnitType::Minion,
                                        .body = {0, 0, 120, 120},
                                        .runSpeed = 3.5f});
    ASSERT_NE(minion, nullptr);
    minion->setDie();
    // setDie only begins the fall. The time scale is checked once isDead reports it finished, so
    // that whatever the fall triggers has had its chance.
    game.until([minion] { return minion->isDead(); }, 5, "the minion's fall");
    EXPECT_EQ(director().getTimeScale(), 1) << "a minion's fall keeps the battle in real time";

    // The clock keeps to real seconds after it.
    const int clock = player().getServerTime();
    game.wait(6);
    EXPECT_NEAR(player().getServerTime() - clock, 6, 1);
}

TEST_F(BossWeekScene, ADefeatStillOffersTheBonusWhichAVideoPaysInTheHub) {
    const double held = diamonds();
    enterWeekly(0);
    loseTo("Defeated");
    shot("defeat");
    EXPECT_TRUE(game.sees("Entries left: 2"));
    game.back();
    game.step();
    ASSERT_TRUE(game.sees("Defeated")) << "the back key must not take the bonus away";

    game.tap("Bonus");
    EXPECT_TRUE(isInHub());
    // The hub comes first and the payment after it, so the message is awaited before the diamonds
    // are compared.
    game.until("You received 30 diamonds.", 4);
    EXPECT_EQ(diamonds(), held + 30);
    EXPECT_EQ(game.saved("dia").asDouble(), held + 30);
    EXPECT_EQ(entries(0), 2) << "the bonus spends no entry";
}

TEST_F(BossWeekScene, WithoutAVideoTheBonusSaysSoAndTheBoxStays) {
    // Kept in a named variable so that it lasts for the whole test; a temporary would be gone
    // before Bonus is tapped.
    const engine::ScopedService<RewardedAds, NoVideos> noVideos;
    const double held = diamonds();
    enterWeekly(2);
    loseTo("Defeated");
    game.tap("Bonus");
    game.until("No video", 1);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Defeated"));
    EXPECT_EQ(diamonds(), held);
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
}

TEST_F(BossWeekScene, TheBackKeysBoxRetriesForAnEntryAndThePauseButtonsFirstButtonLeaves) {
    enterWeekly(3);
    boss();
    game.back();
    game.until("Paused", 1);
    shot("pause");
    game.tap("Restart");
    // Three entries became 2 on entering and become 1 here. The count is part of the condition
    // because the fade alone may not have begun right after the tap.
    game.until([] { return !director().isFading() && entries(3) == 1; }, 4, "the retry");
    EXPECT_EQ(enteredInAll(), 2);

    // With the last entry spent, a retry is refused and the box stays.
    boss();
    game.back();
    game.tap("Restart");
    game.until([] { return !director().isFading() && entries(3) == 0; }, 4, "the second retry");
    // Every retry is a new battle, in which the back key waits for the boss again.
    boss();
    game.back();
    game.tap("Restart");
    game.step();
    EXPECT_TRUE(game.sees("This boss has no entries left today."));
    EXPECT_TRUE(game.sees("Paused"));
    game.tap("Close");

    game.tap("main_top_pause.png");
    shot("pause_button_box");
    EXPECT_TRUE(game.sees("Entries left: 0"));
    game.tap("To Bosses");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(BossWeekScene, LeavingBeforeTheBossComesFreesTheBackKey) {
    enterWeekly(4);
    // Without this check, the unlocked key at the end could merely mean that it had never been
    // locked.
    ASSERT_TRUE(player().getBackKeyLock());
    game.tap("main_top_pause.png");
    game.tap("Leave");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(BossWeekScene, ABossWithoutEntriesOrAHeroWhoCarriesTooMuchIsRefusedAndNothingIsSpent) {
    for (int spent = 0; spent < 3; ++spent) player().setBossWeekCount(0, 1);
    // Taken after the entries are spent, so that only a start could change it.
    const int before = enteredInAll();
    EXPECT_EQ(weeklyBossRefusal(0), BonusBossRefusal::NoEntries);
    EXPECT_FALSE(startWeeklyBoss(0));
    // The nearest numbers on either side of the valid range, 0 to kWeeklyBossCount - 1.
    for (const int unknown : {-1, kWeeklyBossCount}) {
        EXPECT_EQ(weeklyBossRefusal(unknown), BonusBossRefusal::Unknown);
        EXPECT_FALSE(startWeeklyBoss(unknown));
    }

    // The overweight comes last because it hides the other refusals: boss 0, refused above for
    // NoEntries, now answers TooHeavy.
    player().setPotionEa(0, 100000);
    ASSERT_FALSE(player().isBattleOk());
    EXPECT_EQ(weeklyBossRefusal(1), BonusBossRefusal::TooHeavy);
    EXPECT_EQ(weeklyBossRefusal(0), BonusBossRefusal::TooHeavy) << "the weight is told first, as at every start";
    EXPECT_FALSE(startWeeklyBoss(1));
    EXPECT_EQ(entries(1), 3);
    EXPECT_EQ(enteredInAll(), before);
    // A scene change that a refused start had queued would show after this step.
    game.step();
    EXPECT_TRUE(isInHub());
}

}  // namespace

namespace {

bool isOver(const driver::Game& game) {
    return game.sees("victory.png") || game.sees("defeat.png");
}

TEST(BossWeekBattle, TheRealBossFallsToALatePlayerAndWhatHePaysIsSavedBeneathItsBox) {
    driver::Game game({.player = driver::Player::Late});
    player().setAutoType(AutoMode::PotionsAndSkills);
    // Room in the purse for what the boss pays.
    player().addGold(-player().getGold(), false);
    ASSERT_TRUE(startWeeklyBoss(0));
    // Looks once a second, for at most 600. A defeat ends the loop as well, and then fails the
    // assertion below without using up the time.
    for (int second = 0; second < 600 && !isOver(game); ++second) {
        game.wait(1);
        if (std::getenv("ZARVOLUN_SHOTS") && second % 2 == 0) game.shot(formatText("boss_week_real_%03d.png", second));
    }
    ASSERT_TRUE(game.sees("victory.png"));
    game.until("Victory", 5);
    // The coins land after the victory's save, but before its box.
    EXPECT_GT(player().getGold(), 0);
    EXPECT_NEAR(game.saved("gold").asDouble(), player().getGold(), 0.01) << "closing the game at the box loses nothing";
    game.tap("To Bosses");
    EXPECT_TRUE(ui::hub()->isRunning());
    EXPECT_GT(player().getGold(), 0);
    EXPECT_NEAR(game.saved("gold").asDouble(), player().getGold(), 0.01);
}

TEST(BossWeekBattle, LeavingAsTheBossFallsBeneathThePauseBoxStillPaysTheCoinsInTheAir) {
    driver::Game game({.player = driver::Player::Late});
    player().addGold(-player().getGold(), false);
    // At the top difficulty, where the boss outlives the first seconds.
    constexpr int kTopDifficulty = 10;
    // The setter adds, so it is given the difference: from difficulty 1 that is 9, which makes 10.
    player().setBossWeekDifficulty(0, kTopDifficulty - player().getBossWeekDifficulty(0));
    ASSERT_TRUE(startWeeklyBoss(0));
    game.until([] { return units().getMon() != nullptr; }, 10, "the boss");
    C_UNIT* boss = units().getMon();
    game.wait(2);

    // The pause button's box lets the skills in the air strike; the last one fells the boss.
    game.tap("main_top_pause.png");
    ASSERT_TRUE(game.sees("Paused"));
    boss->setTouchHit(boss->getHp() + 1);
    ASSERT_TRUE(boss->isDie());
    // Tapped with no wait after the fatal hit, while the coins are still in the air. The purse was
    // emptied at the start, so any gold found in the hub was paid by this battle.
    game.tap("Leave");
    ASSERT_TRUE(ui::hub()->isRunning());
    EXPECT_GT(player().getGold(), 0);
    EXPECT_NEAR(game.saved("gold").asDouble(), player().getGold(), 0.01);
}

}  // namespace
