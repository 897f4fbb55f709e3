// What the player state's rules rely on in the default pack.
#include "game/core/tables.h"
#include "player_test.h"
#include "support/stage.h"

namespace {

class DefaultTables : public testing::Test, public PlayerFixture, public Stage {};

// Paying exactly what a level asks has to land on the next one with nothing left over. A gap or an
// overlap between two rows of the table would show as a wrong level or a remainder, and the
// assertions stop there, since every later level would be off as well.
TEST_F(DefaultTables, EveryLevelBeginsWhereTheOneBeforeEnds) {
    for (int level = 1; level < kTopHeroLevel; ++level) {
        ASSERT_EQ(player().getLevel(), level);
        ASSERT_EQ(player().getNowExp(), 0);
        player().AddExp(player().getMaxExp());
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(DefaultTables, AHeroWithEverythingFindsEveryCellAndCanStillBeHurt) {
    givenSaved("character_01_level", kTopHeroLevel);
    givenSaved("stage_infinity_num", kTopInfinityStage);
    for (int entry = 0; entry < kTrackEntryCount; ++entry) {
        for (Track track : {Track::Artifact, Track::Princess, Track::VareshManage, Track::Devil, Track::Angel}) {
            // One short of the top, each entry must still have a cost to show.
            player().raiseTrack(track, entry, kTopUpgradeLevel - 1, kNoFlush);
            EXPECT_GT(player().trackCost(track, entry), 0);
        }
        player().upgradeCostumeLv(entry, kTopUpgradeLevel - 1);
        player().upgradePurchaseCostumeLv(entry, kTopUpgradeLevel - 1);
        player().setPurchaseCostumeIsPayment(entry, true);
    }
    player().setInfinityUpgradeLevel(InfinityUpgrade::ResetStageKept, kTopUpgradeLevel);
    player().setStateAll();
    // Even with the upgrade for the kept share at its top, a reset has to give up more than half
    // of the stages.
    player().setInfinityStageReset();
    EXPECT_LT(player().getDEF(), 50) << "equipment, pets and the guild add theirs, and 100 stops all damage";
    EXPECT_LT(player().getStageInfinityNum(), kTopInfinityStage / 2);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(DefaultTables, EveryStoryStageLiesAboveItsBase) {
    constexpr int kBaseColumn = 4;
    // The rows count from 1 and run through the stages of one line before those of the next.
    for (int row = 1; row <= StoryQuest::kLineCount * StoryQuest::kStagesPerLine; ++row) {
        EXPECT_GT(cellInt(Table::Quest, row, QuestColumn::Target), cellInt(Table::Quest, row, kBaseColumn)) << row;
    }
}

TEST_F(DefaultTables, MoreDamageNeverPaysALowerStep) {
    // Both steps start from 1, so even the smallest damage here has to reach the first step and
    // not fall below the table.
    int tower = 1, raid = 1;
    // Growth by a factor crosses twenty powers of ten in fewer than 200 rounds and still tries
    // several amounts within each.
    for (double more = 1; more < 1e20; more *= 1.3) {
        player().setTowerDamage(more);
        player().setRaidDamage(more);
        ASSERT_GE(player().getTowerDamageStep(), tower);
        ASSERT_GE(player().getRaidDamageStep(), raid);
        tower = player().getTowerDamageStep();
        raid = player().getRaidDamageStep();
    }
    EXPECT_EQ(tower, 25);
    EXPECT_EQ(raid, 25);
}

TEST_F(DefaultTables, TheShopShowsTheDiaThatItGrants) {
    constexpr int kDiaColumn = 10;
    for (int product = Product::FirstDia; product <= Product::LastDia; ++product) {
        // The balance is emptied before each purchase, so that what it holds afterwards is the
        // grant alone and no cap can cut it.
        player().minDia(player().getDia());
        player().payment(product);
        EXPECT_EQ(player().getDia(), cellInt(Table::Shop, product, kDiaColumn));
    }
    // For these products it is enough that the payment finds all its cells.
    for (int product : {Product::Membership, Product::GoldTicket, Product::BoostPack, Product::RouletteRefill}) {
        player().payment(product);
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
