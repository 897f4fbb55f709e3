// Products, packages, the secret shop, boosts and crafting.
#include <algorithm>
#include <climits>

#include "engine/scene/layer.h"
#include "game/player/battle_in_play.h"
#include "player_test.h"
#include "support/stage.h"

namespace {

using Popup = E_POPUPLIST;

struct RecordingBoxes : MessageBoxes {
    void show(const std::string& title, const std::string& text) override { shown.push_back(title + ": " + text); }
    Calls shown;
};

class Shop : public PlayerTest, public Stage {
protected:
    Shop() {
        player().setBgLayer(background);
        player().setMainSceneLayer(hub);
    }

    Layer* background = add(Layer::create());
    Layer* hub = add(Layer::create());
    ScopedService<MessageBoxes, RecordingBoxes> boxes;
};

TEST_F(Shop, ADrawProductSetsItsKindBeforeItsPopupOpens) {
    const struct {
        int product, kind;
        Popup popup;
        Layer* layer;
    } cases[] = {
        {10, 1, Popup::GachaAni, background},         {21, 4, Popup::GachaAni, background},
        {31, 6, Popup::GachaAni, background},         {53, 4, Popup::RandomGachaAni, background},
        {60, 10, Popup::RandomGachaAni, background},  {70, 2, Popup::GroupGachaAni, background},
        {71, 4, Popup::GroupGachaAni, background},    {72, 5, Popup::GroupGachaAni, background},
        {500, 1, Popup::GroceryGachaAni, background}, {502, 3, Popup::GroceryGachaAni, background},
        {607, 8, Popup::StoneGachaAni, hub},          {609, 21, Popup::StoneGachaAni, hub},
        {611, 11, Popup::StoneGachaAni, background},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        player().payment(c.product);
        EXPECT_THAT(std::exchange(ui->popups, {}), ElementsAre(testing::FieldsAre(c.popup, c.layer, c.kind)));
    }
    EXPECT_THAT(ui->takeTexts(), ElementsAre("grocery 9 +100", "grocery 1 +50", "grocery 9 +500"));
    EXPECT_EQ(server->uploaded["grocery_009_values"].asReal(), 600);
    for (const char* key :
         {"equipmentgacha_purchase_count_00", "equipmentgacha_purchase_count_01", "stonegacha_purchase_count_01"}) {
        EXPECT_EQ(server->uploaded[key].asInt(), 1) << key;
    }
}

TEST_F(Shop, SomeNumbersOpenNothingButAllUpload) {
    player().payment(41);
    EXPECT_EQ(player().getGachaType(), 8);
    player().freeGacha(16);
    for (int unlisted : {0, 6, 12, 111, 300, 612}) player().payment(unlisted);
    player().freeGacha(20);
    EXPECT_EQ(player().getGachaType(), 7);
    EXPECT_THAT(ui->popups, IsEmpty());
    EXPECT_THAT(boxes->shown, IsEmpty());
    EXPECT_EQ(server->calls, Calls(9, "save"));
}

TEST_F(Shop, WhatAPopupGrantsIsInTheUploadedFile) {
    ui->whenOpened = [] { SaveKey<int>("granted").add(12, kNoFlush); };
    player().payment(110);
    EXPECT_EQ(player().getPackageType(), 110);
    EXPECT_EQ(server->uploaded["granted"].asInt(), 12);
    player().freeGacha(15);
    EXPECT_EQ(server->uploaded["granted"].asInt(), 24);
    EXPECT_THAT(ui->popups, ElementsAre(testing::FieldsAre(Popup::PackageAni, background, 0),
                                        testing::FieldsAre(Popup::FreeGachaAni, background, 6)));
}

TEST_F(Shop, DiaAndPassesPayTheirGoodsWithAReceipt) {
    player().payment(1);
    player().setEventInfo(ServerEvent::DoubleDia, true);
    for (int product : {5, 200, 220, 700}) player().payment(product);
    EXPECT_EQ(server->uploaded["dia"].asReal(), 100 + 40000 + 500 + 2000);
    EXPECT_EQ(player().getEnhanceRoll(), 4500);
    EXPECT_EQ(player().getVipPotionValue(), 205);
    EXPECT_EQ(player().getExpPotionValue(), 200);
    EXPECT_TRUE(player().getIsMembership() && player().getIsPurchaseBoostPack());
    EXPECT_TRUE(player().getIsVipPurchase() && player().getIsExpPurchase());
    EXPECT_THAT(boxes->shown,
                ElementsAre("pop_shop 31: pop_shop 32", "pop_shop 31: pop_shop 83", "pop_shop 46: pop_shop 47",
                            "pop_shop 66: pop_shop 66", "pop_post 82: pop_post 83"));
}

/// Its days are those begun until its end by the clock as it is: 30 through its first day, 1 on its last, none once it
/// has ended. A clock set back counts them up to the end, however far back, and one that comes forward again finds
/// them as they were. A clock that reads 0 reads them by the clock last told. The purchase day's gift is paid before
/// the box opens, in the purchase's write.
TEST_F(Shop, TheGoldTicketRunsThirtyDaysByTheServersClock) {
    constexpr int kBought = 1'000'000'000, kDay = 86400;
    player().setServerTime(kBought);
    ui->whenOpened = [] {
        EXPECT_EQ(player().getGoldticketGetCount(), 1);
        EXPECT_EQ(player().getDia(), 1000);
    };
    player().payment(Product::GoldTicket);
    EXPECT_EQ(ui->popups.size(), 1u);
    EXPECT_EQ(savedFile()["ticket_gold_get_count"].asInt(), 1);
    EXPECT_EQ(savedFile()["dia"].asInt(), 1000);
    EXPECT_EQ(savedFile()["vip_potion_value"].asInt(), 5);
    EXPECT_FALSE(savedFile()["ticket_gold_is_get_reward"].asBool());
    for (const auto& [time, days] : {std::pair{kBought, 30},
                                     {kBought + 1, 30},
                                     {kBought + kDay - 1, 30},
                                     {kBought + kDay, 29},
                                     {kBought + 29 * kDay, 1},
                                     {kBought + 30 * kDay - 1, 1},
                                     {kBought + 30 * kDay, 0},
                                     {kBought + 31 * kDay, 0},
                                     {kBought - 2 * kDay, 32},
                                     {kBought - 20 * kDay, 50},
                                     {kBought - 21 * kDay, 51},
                                     {kBought - 22 * kDay, 52},
                                     {kBought - 60 * kDay, 90},
                                     {kBought - 365 * kDay, 395},
                                     {946'684'800, 648},
                                     {kBought + 1, 30},
                                     {0, 30},
                                     {kBought + 30 * kDay, 0},
                                     {0, 0}}) {
        player().setServerTime(time);
        EXPECT_EQ(player().getGoldticketRemainingDays(), days) << time;
    }
    EXPECT_EQ(player().getGoldticketPurchaseTime(), kBought);
    EXPECT_EQ(player().getGoldticketPossibleTime(), kBought + 30 * kDay);
    // Opened again, before its first clock, it reads them by the latest clock that the file kept, the purchase's.
    player().setServerTime(kBought);
    restart();
    EXPECT_EQ(player().getGoldticketRemainingDays(), 30);
}

/// While the clock reads 0, after a failed request or in an opening that has been told none yet, the ticket is read by
/// the clock last told, or by the latest clock that the file kept, which runs on: it goes on running, and ends when its
/// end comes. Only a save that has never read a clock reads no ticket.
TEST_F(Shop, WithoutAClockTheTicketRunsOnByTheClockLastToldAndEnds) {
    constexpr int kEnd = 1'000'000'000;
    player().setGoldticketPossibleTime(kEnd);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 0);
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "an opening told no clock yet" : "a failed request");
        player().setServerTime(kEnd - 2);
        // Its flush takes the latest clock read to the file.
        player().setGoldticketPossibleTime(kEnd);
        reopened ? restart() : player().setServerTime(0);
        EXPECT_EQ(player().getGoldticketRemainingDays(), 1);
        player().updateServerTime();
        EXPECT_EQ(player().getGoldticketRemainingDays(), 1);
        player().updateServerTime();
        EXPECT_EQ(player().getGoldticketRemainingDays(), 0);
        EXPECT_EQ(player().getServerTime(), 0);
    }
}

/// Bought on a clock behind the latest one read, or on one that reads 0, the ticket runs thirty days from the latest
/// clock, so that the clock that comes forward again finds all of them.
TEST_F(Shop, AGoldTicketBoughtOnAClockSetBackLosesNoDay) {
    constexpr int kRead = 1'000'000'000, kDay = 86400;
    for (const auto& [clock, daysThen] : {std::pair{kRead - 2 * kDay, 32}, {0, 30}}) {
        SCOPED_TRACE(clock);
        player().setServerTime(kRead);
        player().setServerTime(clock);
        player().payment(Product::GoldTicket);
        EXPECT_EQ(player().getGoldticketPurchaseTime(), kRead);
        EXPECT_EQ(player().getGoldticketPossibleTime(), kRead + 30 * kDay);
        EXPECT_EQ(player().getGoldticketRemainingDays(), daysThen);
        player().setServerTime(kRead);
        EXPECT_EQ(player().getGoldticketRemainingDays(), 30);
    }
}

TEST_F(Shop, AnAdPaysOneDiaAndOnlyTheTwentiethIsThankedFor) {
    player().setUnityFail();
    player().setUnityReward();
    EXPECT_THAT(ui->sounds, ElementsAre("sounds/miracle.mp3", "sounds/healing.mp3"));
    EXPECT_EQ(savedFile()["dia"].asInt(), 1);
    EXPECT_TRUE(savedFile()["is_unityads"].asBool());

    player().setRewardAdsSuccessCount(19);
    EXPECT_THAT(boxes->shown, IsEmpty());
    player().setRewardAdsSuccessCount(1);
    EXPECT_EQ(boxes->shown.size(), 1u);
    restart();
    player().setRewardAdsSuccessCount(1);
    EXPECT_EQ(player().getRewardAdsSuccessCount(), 21);
    EXPECT_EQ(boxes->shown.size(), 1u);
}

TEST_F(Shop, AGoldPackGrowsWithTheLevel) {
    setCells(Table::Shop, 2, {{6, 1000}, {8, 2}});
    givenSaved("character_01_level", 3);
    EXPECT_EQ(player().getPurchaseGoldDest(2), 12000);
}

TEST_F(Shop, TheTenthBundleIsAnnouncedAndStartsTheCountAgain) {
    givenSaved("stonegacha_purchase_count_01", 8);
    player().setStoneGachaPurchaseCount(1, 1);
    EXPECT_EQ(player().getStoneGachaPurchaseCount(1), 9);
    EXPECT_THAT(ui->takeTexts(), IsEmpty());
    player().setStoneGachaPurchaseCount(1, 1);
    EXPECT_EQ(player().getStoneGachaPurchaseCount(1), 0);
    EXPECT_THAT(ui->takeTexts(), ElementsAre("main 263"));
}

TEST_F(Shop, ARefillOfThePackagesHoldsAtOnce) {
    player().resetPackagePurchaseCountAll();
    EXPECT_EQ(savedFile()["package_purchase_count_09"].asInt(), 5);
    player().setPackagePurchaseCount(9, 1);
    saveStore().flush();
    restart();
    EXPECT_EQ(player().getPackagePurchaseCount(9), 4);
}

TEST_F(Shop, TheSecretShopSkipsRowsWithoutAnAmount) {
    setCell(Table::SecretShop, 1, 4, 0);
    setCells(Table::SecretShop, 420, {{3, 7}, {4, 8}, {5, 9}, {6, 10}});
    player().setIsPurchaseSecretShopList(5, true);
    draws.add({0, 420, 419, 419, 1, 2, 3, 4});
    player().resetSecretShopList(kFlush);
    restart();
    const C_DATA_MANAGER& p = player();
    EXPECT_THAT((std::vector{p.getSecretShopListGroceryType(0), p.getSecretShopListGroceryValue(0),
                             p.getSecretShopListPurchaseDiaValue(1), p.getSecretShopListSaleValue(1)}),
                ElementsAre(7, 8, 9, 10));
    EXPECT_EQ(p.getSecretShopListNum(5), 5);
    EXPECT_FALSE(p.getIsPurchaseSecretShopList(5));
}

TEST_F(Shop, ASecretShopWithNothingToOfferStaysEmpty) {
    for (const C_XML_MGR::Rows& rows : {C_XML_MGR::Rows{}, C_XML_MGR::Rows(420, {"", "", "", "1", "0", "50", "0"})}) {
        xmlManager().setTable(Table::SecretShop, rows);
        player().resetSecretShopList(kNoFlush);
        EXPECT_EQ(player().getSecretShopListPurchaseDiaValue(0), 0);
        EXPECT_EQ(draws.drawsMade(), 0);
    }
}

TEST_F(Shop, APotionStartsOrLengthensItsBoost) {
    TimedBoost& boost = player().expBoost();
    player().addExpPotionValue(2);
    boost.drink(1000);
    EXPECT_TRUE(savedFile()["is_exp"].asBool());
    boost.drink(4500);
    EXPECT_EQ(player().getExpPotionValue(), 0);
    for (const auto& [time, left] : {std::pair{4500, 3700}, {8200, 0}, {8199, 1}, {-20'000'000, 0}}) {
        EXPECT_EQ(boost.refresh(time, 0), left);
        EXPECT_EQ(player().getIsExp(), left > 0);
    }
}

/// A potion lengthens a boost up to its longest end and no further: one that would pass it, and lose the whole boost as
/// an end beyond belief, is refused. An end is a clock and whole hours after it, which never wrap.
TEST_F(Shop, APotionLengthensABoostUpToItsLongestEndAndNoFurther) {
    constexpr int kNow = family::ServerStatus::kLatestClock, kLongest = TimedBoost::kLongestBoost;
    TimedBoost& boost = player().vipBoost();
    player().addVipPotionValue(2);
    boost.end.set(kNow + kLongest - 3600);
    ASSERT_TRUE(boost.takesAnotherHour(kNow));
    boost.drink(kNow);
    EXPECT_EQ(player().getVipTime(), static_cast<unsigned>(INT_MAX));
    EXPECT_EQ(boost.refresh(kNow, kNow), kLongest);
    EXPECT_FALSE(boost.takesAnotherHour(kNow));
    EXPECT_TRUE(boost.takesAnotherHour(kNow + 3600));
    EXPECT_EQ(player().getVipPotionValue(), 1);
    EXPECT_EQ(savedFile()["vip_time"].asInt(), INT_MAX);
    // An end that has passed starts from the clock.
    boost.end.set(1000);
    EXPECT_TRUE(boost.takesAnotherHour(kNow));
}

/// The clock runs on between replies, and a boost drunk up to its longest end on it may lie further off than that from
/// a reply that comes a little earlier without being behind the latest read. It keeps all of its time, and a potion
/// drunk then is refused rather than starting the boost anew from the clock.
TEST_F(Shop, ABoostKeepsItsLongestEndAtAReplyThatComesALittleEarlier) {
    constexpr int kRead = 1'000'000'000, kRanOn = kRead + 600, kLongest = TimedBoost::kLongestBoost;
    TimedBoost& boost = player().vipBoost();
    player().addVipPotionValue(1);
    boost.end.set(kRanOn + kLongest);
    for (const int clock : {kRead, kRead + 60}) {
        EXPECT_EQ(boost.refresh(clock, kRead), kRanOn + kLongest - clock) << clock;
        EXPECT_TRUE(player().getIsVip());
        EXPECT_FALSE(boost.takesAnotherHour(clock));
    }
    EXPECT_EQ(player().getVipTime(), static_cast<unsigned>(kRanOn + kLongest));
}

/// Behind the latest clock read a boost waits: off, its end where the potion put it, its time not counted down, so that
/// a boost that has ended does not come back on a clock set back, and one with time left runs it once the clock has
/// come forward again. A clock of 0 reads no time; a save from before the latest read was kept counts by the clock.
TEST_F(Shop, ABoostWaitsWhileTheClockIsBehindTheLatestRead) {
    constexpr int kDrunk = 1'000'000'000, kEnd = kDrunk + 3600, kDay = 86400;
    struct Case {
        const char* what;
        int clock;
        int latest;
        int left;
        bool waits;
    };
    const Case cases[] = {
        {"half an hour left", kDrunk + 1800, kDrunk + 1800, 1800, false},
        {"half an hour left, the clock two days back", kDrunk + 1800 - 2 * kDay, kDrunk + 1800, 0, true},
        {"a second behind the latest read", kDrunk + 1799, kDrunk + 1800, 0, true},
        {"forward again, a minute on", kDrunk + 1860, kDrunk + 1800, 1740, false},
        {"ended an hour ago, the clock twenty days back", kDrunk + 7200 - 20 * kDay, kDrunk + 7200, 0, false},
        {"ended an hour ago, forward again", kDrunk + 7200, kDrunk + 7200, 0, false},
        {"a clock of 0", 0, kDrunk + 1800, 0, false},
        {"a save from before the latest read", kDrunk + 1800, 0, 1800, false},
    };
    TimedBoost& boost = player().vipBoost();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        boost.end.set(kEnd);
        boost.on.set(true);
        EXPECT_EQ(boost.refresh(each.clock, each.latest), each.left);
        EXPECT_EQ(player().getIsVip(), each.left > 0);
        EXPECT_EQ(boost.waits(each.clock, each.latest), each.waits);
        EXPECT_EQ(savedFile()["vip_time"].asInt(), kEnd);
    }
}

/// A save written by the build that stored the moment of a boost's last potion and brought boosts and the gold ticket
/// back to a clock set behind them: it loads with its ends as they are, each boost counting its end less the clock, and
/// the stamps, restamped or still ahead of the clock, lengthen or shorten nothing and are never written again.
TEST_F(Shop, ASaveWithDrinksStampedKeepsItsEndsAndPaysNothingForTheStamps) {
    constexpr int kNow = 1'000'000'000, kDay = 86400;
    const std::pair<const char*, int> written[] = {
        // An hour's potion whose stamps were brought back to a clock of 100 seconds ago.
        {"exp_drink_time", kNow - 100},
        {"exp_time", kNow + 3500},
        // One drunk on a clock twenty days ahead, which that build had not yet seen behind it.
        {"vip_drink_time", kNow + 20 * kDay},
        {"vip_time", kNow + 20 * kDay + 3600},
        // A ticket whose purchase was brought back a day ago, with the 29 days that it had then.
        {"ticket_gold_purchase_time", kNow - kDay},
        {"ticket_gold_possible_time", kNow + 29 * kDay},
    };
    for (const auto& [key, value] : written) saveStore().setIntegerForKey(key, value, kFlush);
    saveStore().setBoolForKey("is_exp", true, kFlush);
    saveStore().setBoolForKey("is_vip", true, kFlush);
    restart();
    player().setServerTime(kNow);
    EXPECT_EQ(player().expBoost().refresh(kNow, kNow), 3500);
    EXPECT_EQ(player().vipBoost().refresh(kNow, kNow), 20 * kDay + 3600);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 29);
    player().addVipPotionValue(1);
    player().vipBoost().drink(kNow);
    EXPECT_EQ(player().getVipTime(), static_cast<unsigned>(kNow + 20 * kDay + 7200));
    EXPECT_EQ(savedFile()["exp_time"].asInt(), kNow + 3500);
    EXPECT_EQ(savedFile()["vip_drink_time"].asInt(), kNow + 20 * kDay);
    EXPECT_EQ(savedFile()["ticket_gold_purchase_time"].asInt(), kNow - kDay);
}

TEST_F(Shop, ARecipeTakesItsMaterialsAndASaleRefundsAFifth) {
    xmlManager().setTable(Table::Craft, {std::vector<std::string>(29, "0")});
    setCells(Table::Craft, 1, {{7, 12}, {28, 4}});
    player().setGroceryValue(1, 13);
    player().setGroceryValue(22, 3);
    EXPECT_FALSE(player().getIsCraftStone(1));
    player().setGroceryValue(22, 1);
    EXPECT_TRUE(player().getIsCraftStone(1));

    player().setCraftStoneMinValue(1);
    player().setSellStoneRefundValue(1);
    EXPECT_EQ(player().getGroceryValue(1), 3);
    EXPECT_EQ(player().getGroceryValue(22), 0);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].parent, hub);
    EXPECT_EQ(ui->messages[1].delay, 2);
    EXPECT_THAT(ui->takeTexts(), ElementsAre("grocery 1 +2", "grocery 22 +0"));
}

}  // namespace

/// The board's gifts that a save of an earlier build left unclaimed are owed once an opening: a day that the server
/// refuses, as one it has yet to see, is not owed again, with its words, each time the hub is built anew.
TEST_F(Shop, TheBoardsGiftsThatAnEarlierBuildLeftAreOwedOnceAnOpening) {
    const auto boardDaysOwed = [] {
        return std::ranges::count_if(battle_in_play::resultsOwed(), [](const battle_in_play::OwedResult& owed) {
            return owed.mode == battle_in_play::Mode::BoardGift;
        });
    };
    player().setAttendanceValue(3);
    player().oweBoardGiftsLeftByAnEarlierBuild();
    EXPECT_EQ(boardDaysOwed(), 3);
    for (const battle_in_play::OwedResult& owed : battle_in_play::resultsOwed()) battle_in_play::forgetResult(owed);
    player().oweBoardGiftsLeftByAnEarlierBuild();
    EXPECT_EQ(boardDaysOwed(), 0);
}
