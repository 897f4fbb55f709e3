#include <gmock/gmock.h>
#include <json/value.h>

#include <fstream>

#include "driver/game.h"
#include "engine/host/plugins.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/player_links.h"
#include "game/screens/draws/draw_rows.h"
#include "game/screens/draws/draw_rules.h"
#include "game/screens/shop/packages.h"
#include "game/screens/shop/stock_rows.h"
#include "game/ui/currency_bar.h"
#include "game/ui/hub.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/row_list.h"
#include "support/kill_points.h"
#include "support/temp_dir.h"

namespace {

using namespace shop;

TEST(DrawRules, StoneGradesChangeAtTheirBounds) {
    using enum STONE::E_STONE_GRADE;
    // The first and last draw of each grade, from the rarest.
    const auto expectBands = [](auto roll, std::vector<std::pair<int, std::optional<STONE::E_STONE_GRADE>>> lastDraws) {
        int first = 0;
        for (const auto& [last, grade] : lastDraws) {
            for (const int draw : {first, last}) {
                ScriptedChance dice{draw};
                EXPECT_EQ(roll(dice), grade) << draw;
            }
            first = last + 1;
        }
    };
    expectBands([](Chance& dice) { return rules::rollDrawnStoneGrade(false, dice); },
                {{19, kRadiant}, {59, kPolished}, {159, kCut}, {999, kRough}});
    expectBands([](Chance& dice) { return rules::rollDrawnStoneGrade(true, dice); },
                {{29, kRadiant}, {89, kPolished}, {239, kCut}, {999, kRough}});
    expectBands([](Chance& dice) { return rules::rollStoneAmongMaterials(kStandardMaterials, dice); },
                {{4, kPolished}, {14, kCut}, {54, kRough}, {999, std::nullopt}});
    expectBands([](Chance& dice) { return rules::rollStoneAmongMaterials(kDiamondMaterials, dice); },
                {{40, kRough}, {999, std::nullopt}});
}

TEST(DrawRules, EachRowBoundsItsLevelsInItsOwnWay) {
    using namespace rules;
    const struct {
        LevelRange (*formula)(int);
        int level;
        LevelRange range;
    } cases[] = {{diamondDrawLevels, 1, {1, 1}},     {diamondDrawLevels, 100, {24, 26}},
                 {diamondDrawLevels, 180, {43, 44}}, {groupDrawLevels, 103, {25, 50}},
                 {groupDrawLevels, 180, {45, 50}},   {randomDrawLevels, 171, {41, 43}},
                 {randomDrawLevels, 180, {42, 46}},  {diamondMaterialDrawLevels, 172, {42, 42}},
                 {materialDrawLevels, 1, {-1, 1}}};
    for (const auto& [formula, level, range] : cases) EXPECT_EQ(formula(level), range) << level;
}

class ShopTest : public testing::Test {
protected:
    void open(ShopTab tab) {
        ui::openShop(tab);
        game.wait(1.1);
    }
    void tapRow(int row) { game.tap(Vec2{216, 360.f - 49 * row}); }
    /// Closes the game, opens it again that many seconds later and taps past the start screen, until `shown` is seen.
    void openAgain(double secondsAway, const std::string& shown = "main_button_gacha.png") {
        game.restart(secondsAway);
        game.until("Start", 5);
        game.tap("Start");
        game.until(shown, 10);
    }
    bool sees(TextId id) const { return game.sees(text(id)); }
    /// Whether a short message says it, now or when its turn comes.
    bool told(TextId id) const { return game.told(text(id)); }

    static int itemCount() {
        itemManager().loadItemData(ITEM::kAllItems);
        return itemManager().getItemCountMax();
    }
    /// Stores items as a battle does: the list of owned items does not show them.
    static void leaveItemRoom(int room) {
        while (itemManager().hasRoomFor(room + 1))
            itemManager().createGachaItem(ITEM::kDrawFree, 1, false, false, false);
        itemManager().removeAll();
    }
    static void leaveStoneRoom(int room) {
        while (stoneManager().hasRoomFor(room + 1)) stoneManager().createGachaStone(STONE::kTreeStone, STONE::kRough);
    }

    driver::Game game{{.player = driver::Player::Mid}};
};

TEST_F(ShopTest, EveryProductDrawsItsNumberOfResultsAndLeavesNoCells) {
    const struct {
        int product, items, stones;
    } cases[] = {{10, 5, 0}, {21, 10, 0},  {30, 5, 0},  {52, 15, 0}, {60, 10, 0},
                 {72, 1, 0}, {110, 12, 0}, {600, 0, 1}, {609, 0, 5}};
    for (const auto& [product, items, stones] : cases) {
        const int itemsBefore = itemCount();
        const int stonesBefore = stoneManager().getStoneCountMax();
        player().payment(product);
        EXPECT_EQ(itemCount() - itemsBefore, items) << product;
        EXPECT_EQ(stoneManager().getStoneCountMax() - stonesBefore, stones) << product;
        popups().resetPopup();
        EXPECT_FALSE(inventory().getGachaSlot(0) || inventory().getStoneGachaSlot(0) || inventory().getPackageSlot(0));
    }
    EXPECT_EQ(game.saved("cha_01_item_88.nLv").asInt(), ITEM::kMaxLevel);
    EXPECT_EQ(game.saved("cha_01_stone_16.eGrade").asInt(), STONE::kEternal);
}

TEST_F(ShopTest, RoomIsJudgedByTheStoredRecordsAndARefusalChangesNothing) {
    const struct {
        ShopTab tab;
        int row, itemRoom, stoneRoom;
        TextId refusal;
    } cases[] = {{kShopDiamondDraws, 3, 19, 9, kBagTooFull},
                 {kShopDiamondDraws, 0, 9, 9, kBagTooFull},
                 {kShopFreeDraws, 2, 4, 9, kBagTooFull},
                 {kShopDiamondDraws, 5, 4, 4, drawText(116)},
                 {kShopDiamondDraws, 1, 4, 2, drawText(115)}};
    for (const auto& [tab, row, itemRoom, stoneRoom, refusal] : cases) {
        open(tab);
        leaveItemRoom(itemRoom);
        leaveStoneRoom(stoneRoom);
        tapRow(row);
        EXPECT_TRUE(told(refusal)) << tab << " " << row;
        EXPECT_EQ(popups().getLastPopup(), nullptr);
        game.wait(1);
    }
    EXPECT_EQ(player().getDia(), 20'000);
    EXPECT_EQ(player().getPurchasePoint(), 0);
    EXPECT_EQ(player().getFreeGachaTime(2), 0u);

    // Diamonds are tested first.
    player().minDia(19'001);
    tapRow(1);
    EXPECT_TRUE(told(kTooFewDiamonds));
}

TEST_F(ShopTest, AStoneWithoutAFreeSlotBecomesAMaterial) {
    struct Lucky : Chance {
        int next() override { return draws++ % 7 * 1000; }
        void reseed() override {}
        int draws = 0;
    } alwaysAStone;
    leaveStoneRoom(3);
    setChance(&alwaysAStone);
    player().payment(Product::FirstMaterialDraw + 2);
    setChance(nullptr);
    EXPECT_EQ(inventory().getStoneGachaSlotCount(), 3);
    EXPECT_EQ(inventory().getGroceryGachaSlotCount(), 2);
}

TEST_F(ShopTest, ACountdownCatchesUpWithTheServersClockAfterItsTicksHaveStopped) {
    open(kShopFreeDraws);
    tapRow(2);
    popups().resetPopup();
    // A battle's three hours, with its return flag cleared before the row could see it.
    player().setServerTime(player().getServerTime() + 3 * 3600);
    game.wait(1.05);
    EXPECT_TRUE(game.sees("08:59:5"));
}

TEST_F(ShopTest, TheCoolDownStartsWithTheVideoButNotWithoutOne) {
    struct Unrewarding : RewardedAds {
        bool isAvailable(const std::string&) override { return available; }
        void show(const std::string&) override {}
        bool available = false;
    };
    const ScopedService<RewardedAds, Unrewarding> videos;
    open(kShopFreeDraws);
    tapRow(0);
    EXPECT_TRUE(told({"main", 199}));
    EXPECT_EQ(player().getFreeGachaTime(0), 0u);

    videos->available = true;
    tapRow(0);
    EXPECT_EQ(game.saved("free_gacha_time_00").asInt(), player().getServerTime());
    EXPECT_EQ(player().getFreeGachaCount(), 0);
}

TEST_F(ShopTest, EachTabHasTheTutorialThatSpeaksOfIt) {
    player().setIsAllTutorial(false);
    const std::pair<ShopTab, std::string> pages[] = {{kShopFreeDraws, "These draws cost nothing"},
                                                     {kShopDiamondDraws, "I open the good chests"},
                                                     {kShopGold, "I trade gold"},
                                                     {kShopDiamonds, "Short of diamonds?"},
                                                     {kShopGoods, "My special goods!"}};
    for (const auto& [tab, words] : pages) {
        ui::openShop(tab);
        game.until(words, 5);
        popups().resetPopup();
    }
}

TEST_F(ShopTest, EventsChangeTheRowsWithinASecond) {
    open(kShopDiamonds);
    player().setEventInfo(ServerEvent::DoubleDia, true);
    player().setEventInfo(ServerEvent::StoneDraw, true);
    game.wait(1);
    EXPECT_TRUE(game.sees("+2,400 diamonds"));
    open(kShopDiamondDraws);
    EXPECT_TRUE(sees(drawText(162)));
}

TEST_F(ShopTest, ThePackageRowStaysLastAfterTheMembershipIsTaken) {
    const auto heightOf = [](const std::string& picture) {
        std::vector<float> heights;
        for (const driver::Sight& sight : driver::look()) {
            if (sight.text == picture) heights.push_back(sight.box.centre().y);
        }
        EXPECT_EQ(heights.size(), 1u) << picture;
        return heights.at(0);
    };
    player().setIsMembership(true);
    open(kShopGoods);
    open(kShopGoods);
    game.drag({135, 130}, {135, 330});
    game.wait(2);
    EXPECT_NEAR(heightOf("exp_potion_01.png") - heightOf("betting_package_01.png"), RowList::kPitch, 0.5);
}

TEST_F(ShopTest, APackageIsUploadedWithAllItsGoodsAndOnlyWithinItsLimits) {
    struct Uploads : PlayerServerLink {
        void onHttpPostUserDataAutoSave() override { onUpload(); }
        std::function<void()> onUpload;
    };
    const ScopedService<PlayerServerLink, Uploads> server;
    std::vector<std::pair<int, int>> uploaded;
    server->onUpload = [&] {
        uploaded.emplace_back(game.saved("purchase_count").asInt(), game.saved("package_purchase_count_03").asInt());
    };

    packages::buy(4);
    game.wait(0.2);
    EXPECT_TRUE(told(drawText(85)));
    player().setPackagePurchaseCount(3, 4);
    packages::buy(3);
    packages::buy(3);
    game.wait(0.2);
    EXPECT_TRUE(told(drawText(114)));
    EXPECT_THAT(uploaded, testing::ElementsAre(std::pair{30, 0}));
}

TEST_F(ShopTest, APackagesPreviewGoesWithItsList) {
    packages::openList(ui::hub(), 3);
    const int preview = inventory().getPackageSlot(11)->getItemUniqueNum();
    ASSERT_NE(itemManager().findItem(preview), nullptr);
    game.back();
    EXPECT_EQ(itemManager().findItem(preview), nullptr);
    EXPECT_EQ(inventory().getPackageSlot(0), nullptr);
}

TEST_F(ShopTest, ARunningTicketIsNotOverwrittenWithoutTheServersClock) {
    const int end = player().getServerTime() + 10 * 86400;
    player().setGoldticketPossibleTime(end);
    open(kShopGoods);
    // A clock that reads 0 while the game counts itself connected, as the week's answer leaves it after a failed
    // request, is none either.
    player().setServerTime(0);
    tapRow(0);
    EXPECT_TRUE(told(kOffline));
    EXPECT_EQ(player().getGoldticketPossibleTime(), end);
    game.wait(3);

    game.stopServer();
    player().getIsServerConnect();
    game.until([] { return player().getServerTime() == 0; }, 10);
    // The ticket is read by the clock last told: the row goes on reading it, and offers no ticket that may well be
    // running.
    game.wait(2);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 10);
    EXPECT_TRUE(game.sees(text(ticketText(14), 10)));
    tapRow(0);
    EXPECT_TRUE(told(kOffline));
    EXPECT_EQ(player().getGoldticketPossibleTime(), end);
}

/// In an opening whose time requests fail while the rest are answered, no clock is told: the ticket is read by the
/// latest clock that the save kept, run on, so that the hub and the shop's row go on showing it running. A tap on the
/// row still needs the server.
TEST_F(ShopTest, AnOpeningToldNoClockReadsTheTicketByTheLatestClockRead) {
    const int end = player().getServerTime() + 10 * 86400 - 100;
    player().setGoldticketPossibleTime(end);
    const TempDir folder;
    const std::filesystem::path noClock = folder.path() / "no_clock.json";
    std::ofstream(noClock) << "{}";
    game.holdReply(noClock.string(), "test2.php");
    openAgain(60);
    game.wait(2);
    ASSERT_EQ(player().getServerTime(), 0);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 10);
    EXPECT_TRUE(game.sees(text({"pop_ticket", 10}, 10)));

    open(kShopGoods);
    EXPECT_TRUE(game.sees(text(ticketText(14), 10)));
    tapRow(0);
    EXPECT_TRUE(told(kOffline));
    EXPECT_EQ(player().getGoldticketPossibleTime(), end);
}

/// Before the opening's first clock, the latest clock read lies as far behind as the game was closed: a ticket that
/// ended meanwhile still reads as running, but spares no video. The time away's double waits for the video's answer.
TEST_F(ShopTest, ATicketReadByTheLatestClockReadSparesNoVideo) {
    player().setGoldticketPossibleTime(player().getServerTime() + 3600);
    const TempDir folder;
    const std::filesystem::path noClock = folder.path() / "no_clock.json";
    std::ofstream(noClock) << "{}";
    game.holdReply(noClock.string(), "test2.php");
    openAgain(3 * 86400, "Welcome back");
    ASSERT_EQ(player().getServerTime(), 0);
    const double gold = game.saved("gold").asDouble();

    game.wait(1);
    game.tap("Take double");
    game.until("Video reward", 1);
    EXPECT_DOUBLE_EQ(game.saved("gold").asDouble(), gold) << "nothing more before the video's answer";
    game.until([this] { return !game.sees("Video reward"); }, 60, "the video's end");
    game.wait(1);
    EXPECT_GT(game.saved("gold").asDouble(), gold);
}

/// The open row and the ticket's box follow the ticket's days as they change, and the row offers the ticket again once
/// it has ended, not before.
TEST_F(ShopTest, AnOpenTicketRowFollowsItsDaysAndOffersTheTicketOnceItHasEnded) {
    constexpr int kDay = 86400;
    const int taken = player().getGoldticketGetCount();
    player().setGoldticketPossibleTime(player().getServerTime() + kDay + 3);
    open(kShopGoods);
    EXPECT_TRUE(game.sees(text(ticketText(14), 2)));
    tapRow(0);
    game.wait(3);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 1);
    EXPECT_TRUE(game.sees(text(ticketText(7), 1, taken)));
    popups().resetPopup();
    EXPECT_TRUE(game.sees(text(ticketText(14), 1)));

    player().setGoldticketPossibleTime(player().getServerTime() + 2);
    game.wait(3);
    EXPECT_FALSE(game.sees(text(ticketText(14), 1)));
    tapRow(0);
    game.wait(3);
    EXPECT_EQ(player().getGoldticketPossibleTime(), player().getGoldticketPurchaseTime() + 30 * kDay);
    EXPECT_EQ(player().getGoldticketRemainingDays(), 30);
}

/// A running ticket is one ticket however far back the clock is: its row offers nothing and a tap on it shows the
/// running ticket, whose gift is not paid again; the hub, the row and the ticket's box read the same days, those begun
/// until its end, never 0. Forward again its end is where the purchase put it.
TEST_F(ShopTest, ARunningTicketIsOneTicketHoweverFarBackTheClockIs) {
    constexpr std::int64_t kDay = 86400, kNewYear2000 = 946'684'800;
    const auto reopen = [this](std::int64_t secondsAway) {
        openAgain(secondsAway);
        game.wait(6);
    };
    const auto daysShown = [this](int days) {
        return game.sees(text({"pop_ticket", 10}, days)) && !game.sees(text({"pop_ticket", 10}, days - 1));
    };
    open(kShopGoods);
    tapRow(0);
    game.wait(3);
    popups().resetPopup();
    const int end = player().getGoldticketPossibleTime();
    const double diamonds = player().getDia();
    ASSERT_EQ(end, player().getGoldticketPurchaseTime() + 30 * kDay);
    ASSERT_EQ(player().getGoldticketGetCount(), 1);
    ASSERT_TRUE(game.sees(text(ticketText(14), 30)));

    // Days back and the days then left, a part of a day counting as one; 0 back for a clock whose battery has died, at
    // the first day of 2000.
    const struct {
        std::int64_t back;
        int days;
    } clocks[] = {{2, 32}, {21, 51}, {22, 52}, {60, 90}, {365, 395}, {0, 9912}};
    for (const auto [daysBack, days] : clocks) {
        const std::int64_t away = daysBack > 0 ? daysBack * kDay : game.now() - kNewYear2000;
        SCOPED_TRACE(away);
        reopen(-away);
        EXPECT_EQ(player().getGoldticketRemainingDays(), days);
        EXPECT_TRUE(daysShown(days));

        open(kShopGoods);
        EXPECT_TRUE(game.sees(text(ticketText(14), days)));
        tapRow(0);
        game.wait(3);
        EXPECT_TRUE(game.sees(text(ticketText(7), days, 1)));
        popups().resetPopup();

        EXPECT_EQ(player().getGoldticketPossibleTime(), end);
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), 1);
        EXPECT_EQ(player().getDia(), diamonds);
        EXPECT_FALSE(player().getIsGoldTicketGetReward());

        reopen(away);
        EXPECT_EQ(player().getGoldticketPossibleTime(), end);
        EXPECT_EQ(player().getGoldticketRemainingDays(), 30);
        EXPECT_TRUE(daysShown(30));
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), 1);
    }
}

/// What the counters of the popup in front show, in the order in which it added them.
std::vector<std::string> countersShown() {
    std::vector<std::string> shown;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* bar = dynamic_cast<const ui::CurrencyBar*>(&node)) shown.push_back(bar->label()->getString());
        for (const auto& child : node.getChildren()) collect(*child);
    };
    if (const Custom_Pop* popup = popups().getLastPopup()) collect(*popup);
    return shown;
}

/// The ticket's box pays nothing: it shows a gift already paid, once, its counters rising reward by reward from the
/// amounts before the gift, and a box opened after it shows the amounts as they are.
TEST_F(ShopTest, TheTicketsBoxShowsAGiftPaidOnceAndCountsItUpRewardByReward) {
    using Shown = std::vector<std::string>;
    const auto paidOnce = [this] {
        EXPECT_EQ(game.saved("dia").asInt(), 21'000);
        EXPECT_EQ(game.saved("vip_potion_value").asInt(), 5);
        EXPECT_EQ(game.saved("enhance_roll").asInt(), 21'000);
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), 1);
    };
    player().payGoldTicketGift();
    game.step();
    paidOnce();

    ui::openPopup(E_POPUPLIST::Ticket, ui::hub());
    game.step();
    ASSERT_EQ(countersShown(), (Shown{"20,000", "0", "20,000"}));
    EXPECT_TRUE(player().getBackKeyLock());
    for (const Shown& landed : {Shown{"21,000", "0", "20,000"}, Shown{"21,000", "5", "20,000"}}) {
        game.until([&] { return countersShown() == landed; }, 1, landed[1]);
        EXPECT_TRUE(player().getBackKeyLock());
    }
    game.until([] { return countersShown() == Shown{"21,000", "5", "21,000"}; }, 1, "the scrolls");
    EXPECT_TRUE(told(ticketText(13)));
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_TRUE(game.sees(text(ticketText(7), 0, 1)));
    popups().resetPopup();

    ui::openPopup(E_POPUPLIST::Ticket, ui::hub());
    game.step();
    EXPECT_EQ(countersShown(), (Shown{"21,000", "5", "21,000"}));
    EXPECT_FALSE(player().getBackKeyLock());
    game.wait(3);
    EXPECT_FALSE(told(ticketText(11)));
    EXPECT_EQ(countersShown(), (Shown{"21,000", "5", "21,000"}));
    paidOnce();
}

/// Each day visited while the ticket runs pays its gift once, the purchase day's in the purchase's write and every
/// other in the write that takes the day: a game closed at any moment of the day's visit and opened again that day pays
/// it neither twice nor never, and every save that a kill could leave holds a gift for each day taken and no more.
TEST_F(ShopTest, EachDayOfTheTicketPaysOnceWhereverTheGameIsClosed) {
    constexpr double kDay = 86400, kLater = 600;
    const double diamonds = game.saved("dia").asDouble();
    const KillPoints kills;
    const auto launch = [this](double away) {
        game.restart(away);
        game.until("Start", 5);
    };
    const auto toHub = [this] {
        game.tap("Start");
        game.until("main_button_gacha.png", 10);
    };
    const auto toTicketsBox = [this] {
        game.until("waiting in your mail", 10);
        game.tap("OK");
        game.wait(0.5);
        game.tap("popup_button_x.png");
        game.until("Days left", 3);
    };
    const struct {
        const char* moment;
        std::function<void()> reach;
    } closes[] = {
        {"before the day's answer", [] {}},
        {"between the answer and the box, on the check-in box",
         [&] {
             toHub();
             game.until("Check-ins", 10);
         }},
        {"while the box runs",
         [&] {
             toHub();
             toTicketsBox();
             game.wait(0.5);
         }},
        {"after the box",
         [&] {
             toHub();
             toTicketsBox();
             game.wait(2.5);
             game.tap(text(ticketText(2)));
         }},
    };
    const auto paidFor = [&](int days) {
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), days);
        EXPECT_EQ(game.saved("dia").asDouble(), diamonds + 1000 * days);
    };

    // Closed on the purchase's box, as it runs.
    open(kShopGoods);
    tapRow(0);
    game.wait(0.5);
    const int boughtOn = game.saved("attendance_date").asInt();
    launch(kLater);
    toHub();
    game.wait(3);
    paidFor(1);

    int days = 1;
    for (const auto& close : closes) {
        SCOPED_TRACE(close.moment);
        launch(kDay);
        close.reach();
        launch(kLater);
        toHub();
        game.wait(6);
        paidFor(++days);
    }
    // The next day, after a day closed at its last moment.
    launch(kDay);
    toHub();
    game.wait(6);
    paidFor(++days);
    EXPECT_EQ(game.saved("attendance_date").asInt(), boughtOn + days - 1);

    ASSERT_FALSE(kills.left().empty());
    for (const KillPoints::Left& kill : kills.left()) {
        const Json::Value& save = kill.save;
        const int taken =
            save["ticket_gold_purchase_time"].asInt() > 0 ? save["attendance_date"].asInt() - boughtOn + 1 : 0;
        EXPECT_EQ(save["ticket_gold_get_count"].asInt(), taken) << save["attendance_date"].asInt();
        EXPECT_EQ(save["dia"].asDouble(), diamonds + 1000 * taken);
        EXPECT_EQ(save["vip_potion_value"].asInt(), 5 * taken);
        EXPECT_FALSE(save["ticket_gold_is_get_reward"].asBool());
    }
}

/// A game left open across midnight takes the new day only at its next check-in. A ticket bought in between is bought
/// on that day and has paid its gift, which the check-in then pays no more; one bought a minute before midnight leaves
/// the new day's gift to the check-in.
TEST_F(ShopTest, ATicketPaysTheGiftOfItsPurchaseDayOnceThoughTheDayIsTakenAfterIt) {
    constexpr std::int64_t kDay = 86400;
    const struct {
        const char* bought;
        std::int64_t fromMidnight;
        int paidByTheCheckIn;
    } cases[] = {{"a minute before midnight", -60, 1}, {"a minute after midnight", 60, 0}};
    for (const auto& [bought, fromMidnight, paidByTheCheckIn] : cases) {
        SCOPED_TRACE(bought);
        player().setGoldticketPossibleTime(player().getServerTime());
        // Minimised until a few minutes before, and then left open across midnight: coming back takes the day as it is.
        const std::int64_t buyAt = (game.now() / kDay + 1) * kDay + fromMidnight;
        game.background();
        game.wait(static_cast<double>(buyAt - 180 - game.now()));
        game.foreground();
        game.idle(static_cast<double>(buyAt - game.now()));
        const int taken = game.saved("ticket_gold_get_count").asInt();
        const double diamonds = game.saved("dia").asDouble();
        open(kShopGoods);
        tapRow(0);
        game.wait(3);
        popups().resetPopup();
        ASSERT_EQ(game.saved("ticket_gold_get_count").asInt(), taken + 1);

        openAgain(120);
        // The check-in board's gift, mailed on the server's word.
        game.until("waiting in your mail", 10);
        game.tap("OK");
        EXPECT_EQ(game.saved("attendance_date").asInt(), game.now() / kDay);
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), taken + 1 + paidByTheCheckIn);
        EXPECT_EQ(game.saved("dia").asDouble(), diamonds + 1000 * (1 + paidByTheCheckIn));
        // The ticket's box, which waits for the board's turn.
        while (popups().getLastPopup()) {
            popups().resetPopup();
            game.wait(0.1);
        }
    }
}

/// The clock stands still while the game is in the background. A new day heard as it comes back is judged by the clock
/// as the server tells it then: a ticket that ended meanwhile pays no gift, and one that still runs pays its own once.
TEST_F(ShopTest, ADayHeardAfterTheBackgroundReadsTheTicketByTheClockAsItIs) {
    constexpr int kHours = 3600;
    const struct {
        int hoursLeft;
        int gifts;
    } tickets[] = {{1, 0}, {3, 1}};
    for (const auto [hoursLeft, gifts] : tickets) {
        SCOPED_TRACE(hoursLeft);
        const int now = player().getServerTime();
        player().setAttendanceDate(now / 86400 - 1);
        player().setGoldticketPossibleTime(now + hoursLeft * kHours);
        const int taken = game.saved("ticket_gold_get_count").asInt();
        game.background();
        game.wait(2 * kHours);
        game.foreground();
        // As the hub asks for the day when its videos have run out, with no clock asked first.
        gameServer().onPostAttendance(ui::hub());
        game.wait(3);
        popups().resetPopup();
        EXPECT_EQ(game.saved("attendance_date").asInt(), now / 86400);
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), taken + gifts);
        EXPECT_EQ(player().getServerTime(), game.now());
    }
}

/// A ticket bought just past midnight, before the game has heard of the new day, pays that day's gift with the
/// purchase: the day's answer that follows pays nothing more for it, and the next day pays its own.
TEST_F(ShopTest, ATicketBoughtBeforeTheDaysAnswerPaysThatDayOnce) {
    constexpr double kDay = 86400;
    const double diamonds = game.saved("dia").asDouble();
    const auto reopen = [this](double away) {
        openAgain(away);
        game.wait(6);
        popups().resetPopup();
    };
    // From the morning to two minutes before midnight, and on past it with the game open.
    reopen(static_cast<double>(kDay - game.now() % 86400 - 120));
    const int yesterday = game.saved("attendance_date").asInt();
    game.idle(240);
    ASSERT_EQ(game.now() / 86400, yesterday + 1);
    ASSERT_EQ(game.saved("attendance_date").asInt(), yesterday) << "the new day is not heard yet";
    open(kShopGoods);
    tapRow(0);
    game.wait(3);
    popups().resetPopup();
    ASSERT_EQ(game.saved("ticket_gold_get_count").asInt(), 1);

    const struct {
        double away;
        int gifts;
    } openings[] = {{600, 1}, {kDay, 2}};
    for (const auto [away, gifts] : openings) {
        reopen(away);
        EXPECT_EQ(game.saved("attendance_date").asInt(), yesterday + gifts);
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), gifts);
        EXPECT_EQ(game.saved("dia").asDouble(), diamonds + 1000 * gifts);
    }
}

/// A save of an earlier build that owes the ticket's gift, which its box would have paid, is paid it once as the game
/// next opens, and the ticket's box shows it arriving; the opening after that pays nothing more, nor does its box.
TEST_F(ShopTest, AGiftOwedByAnEarlierBuildIsPaidOnceAtTheNextOpening) {
    player().setGoldticketPossibleTime(player().getServerTime() + 10 * 86400);
    player().setIsGoldTicketGetReward(true);
    const double diamonds = game.saved("dia").asDouble();
    const int taken = game.saved("ticket_gold_get_count").asInt();
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the next opening" : "the one after");
        openAgain(60, "vip_02.png");
        EXPECT_EQ(game.saved("ticket_gold_get_count").asInt(), taken + 1);
        EXPECT_EQ(game.saved("dia").asDouble(), diamonds + 1000);
        EXPECT_FALSE(game.saved("ticket_gold_is_get_reward").asBool());
        game.wait(1);
        game.tap("vip_02.png");
        game.wait(1.2);
        EXPECT_EQ(told(ticketText(11)), first);
        game.wait(2);
        EXPECT_TRUE(game.sees(text(ticketText(7), 10, taken + 1)));
    }
}

TEST_F(ShopTest, SoulCoinsNeedBothGoldAndSoulStones) {
    const auto exchange = [this] {
        ui::openPopup(E_POPUPLIST::SoulCoinExchange, ui::hub());
        game.wait(0.4);
        game.tap("potion_plus.png");
        game.tap("Exchange");
        EXPECT_EQ(popups().getLastPopup(), nullptr);
    };
    player().addGold(2e11, false);
    player().addSoulStone(2e11 - 20'001, false);
    exchange();
    EXPECT_EQ(player().getSoulCoin(), 20'000);

    player().addSoulStone(1, false);
    exchange();
    EXPECT_EQ(game.saved("soul_coin").asDouble(), 22'000);
    EXPECT_EQ(game.saved("soul_stone").asDouble(), 0);
    EXPECT_EQ(game.saved("gold").asDouble(), 5e7);
}

TEST_F(ShopTest, TheRowsThatNoListHasStillSell) {
    const auto takeFrom = [this]<class RowType>(std::type_identity<RowType>, int rows, const std::string& button) {
        auto* base = ui::sprite("popup_base_a.png").onTop().addTo(ui::hub());
        auto* list = RowList::addTo(base);
        for (RowType* row : list->fill<RowType>(ui::hub(), rows)) row->setExplain();
        EXPECT_FALSE(game.sees("%d"));
        list->clear();
        list->add<RowType>(ui::hub(), rows > 1 ? 1 : 0);
        game.step();
        game.tap(button);
        base->removeFromParent();
    };
    const auto drawnCells = [] {
        const int cells = inventory().getGachaSlotCount() + inventory().getStoneGachaSlotCount() +
                          inventory().getGroceryGachaSlotCount();
        popups().resetPopup();
        return cells;
    };
    takeFrom(std::type_identity<C_Gacha_Slot>{}, 6, "Take");
    EXPECT_EQ(drawnCells(), 10);
    takeFrom(std::type_identity<C_Shop_Ad_Slot>{}, 8, "Take");
    EXPECT_EQ(drawnCells(), 10);
    takeFrom(std::type_identity<C_Random_Gacha_Slot>{}, 4, "Take");
    EXPECT_EQ(drawnCells(), 10);
    takeFrom(std::type_identity<C_Grocery_Gacha_Slot>{}, 2, "Take");
    EXPECT_EQ(drawnCells(), 20);
    EXPECT_EQ(player().getPurchasePoint(), 20 + 19 + 35);

    takeFrom(std::type_identity<C_Vip_Potion_Slot_10>{}, 1, "900");
    game.wait(0.4);
    game.tap("Buy");
    EXPECT_EQ(game.saved("vip_potion_value").asInt(), 10);
    EXPECT_EQ(game.saved("dia").asInt(), 19'100);
}

}  // namespace
