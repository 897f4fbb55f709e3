#include <ranges>

#include "driver/screen.h"
#include "engine/animation/skeleton.h"
#include "engine/render/screenshot.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/core/name_info.h"
#include "game/online/server_data_manager.h"
#include "game/screens/shop/roulette_prizes.h"
#include "game/ui/message_queue.h"
#include "hub_player.h"
#include "support/kill_points.h"

namespace {

using SoulCoinBuyTest = HubPlayer;
using ThanksTest = HubPlayer;
using KilledPurchaseTest = HubPlayer;
using ShopTutorialTest = HubPlayer;

TEST(RouletteRules, OnlyTheFirstRollGivesTheJackpot) {
    const std::pair<ScriptedChance, int> cases[] = {
        {{4}, 7}, {{5, 0}, 1}, {{99, 7}, 8}, {{5, 6, 5}, 6}, {{5, 6, 6}, 1}};
    for (auto [draws, sector] : cases) EXPECT_EQ(roulette::rollSector(draws), sector);
}

/// The jackpot's prize, the one that holds every kind, by its keys in the save.
constexpr std::pair<const char*, int> kJackpotPrize[] = {
    {"dia", 300},          {"vip_potion_value", 5},     {"exp_potion_value", 5},
    {"enhance_roll", 500}, {"grocery_001_values", 200}, {"grocery_009_values", 100},
};

class RouletteTest : public HubPlayer {
protected:
    void spinTheJackpot() {
        // Zeros, for whoever else draws meanwhile.
        ScriptedChance jackpot{0, 0, 0, 0, 0, 0, 0, 0};
        Chance& usual = chance();
        setChance(&jackpot);
        game.tap("Spin");
        setChance(&usual);
    }

    /// The spins left, then the jackpot's parts, in a save.
    static std::vector<double> readings(const Json::Value& save) {
        std::vector<double> found{save["roulette_now_count"].asDouble()};
        for (const auto& [key, amount] : kJackpotPrize) found.push_back(save[key].asDouble());
        return found;
    }

    static std::string wheelAnimation() {
        const Skeleton* wheel = skeletonUnder(*popups().getLastPopup());
        return wheel ? wheel->getAnimation(1) : "no wheel";
    }

private:
    static const Skeleton* skeletonUnder(const Node& node) {
        for (const auto& child : node.getChildren()) {
            if (const auto* skeleton = dynamic_cast<const Skeleton*>(child.get())) return skeleton;
            if (const Skeleton* deeper = skeletonUnder(*child)) return deeper;
        }
        return nullptr;
    }
};

TEST_F(RouletteTest, TheCountersShowThePrizeOnlyOnceTheWheelIsAtRest) {
    const double dia = player().getDia();
    const double rolls = player().getEnhanceRoll();
    const auto counters = [] {
        return std::pair{player().shown(Currency::Dia), player().shown(Currency::EnhanceRoll)};
    };
    press("Roulette");
    spinTheJackpot();
    EXPECT_EQ(saved("dia"), dia + 300);
    EXPECT_EQ(saved("enhance_roll"), rolls + 500);

    // Left alone, the wheel stops by itself after 10 s, on the sector paid, and is at rest 11 s later.
    game.wait(10.1);
    EXPECT_EQ(wheelAnimation(), "gacha_7");
    game.wait(10.8);
    EXPECT_FALSE(game.sees("You won"));
    EXPECT_EQ(counters(), std::pair(dia, rolls));
    game.until("You won the jackpot", 0.3);
    EXPECT_EQ(counters(), std::pair(dia + 300, rolls + 500));
    EXPECT_EQ(player().getDia(), dia + 300) << "paid once";
}

TEST_F(RouletteTest, APopupTakenDownMidSpinLeavesNoCounterShort) {
    press("Roulette");
    spinTheJackpot();
    game.tap("Stop");
    game.wait(1);
    ASSERT_LT(player().shown(Currency::Dia), player().getDia());
    popups().getLastPopup()->close();
    game.wait(0.5);
    EXPECT_EQ(player().shown(Currency::Dia), player().getDia());
    EXPECT_EQ(player().shown(Currency::EnhanceRoll), player().getEnhanceRoll());
}

TEST_F(RouletteTest, AVideoSpinWithoutAConnectionSaysSoAndSpendsNothing) {
    player().resetRouletteAdsCount();
    player().setAdmobAdsTime(0);
    const int videos = player().getRouletteAdsCount();
    press("Roulette");
    player().setIsServerConnect(false);
    game.wait(1.1);  // the button wakes a second after the popup opens
    game.tap("Video spin");
    game.until("needs a connection", 0.5);
    EXPECT_EQ(player().getRouletteAdsCount(), videos);
    EXPECT_EQ(player().getAdmobAdsTime(), 0) << "the cool-down has not begun";
}

/// How far a spin has gone as the game closes.
enum class Close { BeforeSpin, BeforeStop, BeforeRest, AtRest, AfterOk };

/// However the game closes, from the tap on Spin on the spin is spent and its prize paid, once, and before it nothing
/// has changed: each save that a kill could leave on the way holds one or the other.
TEST_F(RouletteTest, AGameClosedAtAnyMomentOfASpinHasItSpentAndPaidOnce) {
    const auto playUntil = [this](Close close) {
        if (close == Close::BeforeSpin) return;
        spinTheJackpot();
        if (close == Close::BeforeStop) return game.wait(1);
        game.tap("Stop");
        if (close == Close::BeforeRest) return game.wait(5);
        game.until("You won the jackpot", 12);
        if (close == Close::AtRest) return;
        game.tap("OK");
        game.wait(1);
    };
    const auto reopen = [this] {
        game.restart();
        game.until("Start", 5);
        game.tap("Start");
        game.until("main_button_gacha.png", 10);
        game.wait(6);
    };
    const std::pair<const char*, Close> closes[] = {{"before Spin", Close::BeforeSpin},
                                                    {"after Spin, before Stop", Close::BeforeStop},
                                                    {"after Stop, before rest", Close::BeforeRest},
                                                    {"at rest, before OK", Close::AtRest},
                                                    {"after OK", Close::AfterOk}};
    // One more than a day's, for every spin to have one.
    player().setRouletteCountNow(1);
    for (const auto& [moment, close] : closes) {
        SCOPED_TRACE(moment);
        press("Roulette");
        ASSERT_TRUE(game.sees("Spin"));
        const std::vector<double> before = readings(game.saved(""));
        std::vector<double> after = before;
        if (close != Close::BeforeSpin) {
            after[0] -= 1;
            for (std::size_t part = 0; part < std::size(kJackpotPrize); ++part) {
                after[part + 1] += kJackpotPrize[part].second;
            }
        }
        std::vector<std::vector<double>> left;
        {
            const KillPoints kills;
            playUntil(close);
            reopen();
            for (const KillPoints::Left& kill : kills.left()) left.push_back(readings(kill.save));
        }
        EXPECT_EQ(readings(game.saved("")), after);
        ASSERT_FALSE(left.empty());
        for (const auto& kill : left) EXPECT_TRUE(kill == before || kill == after) << ::testing::PrintToString(kill);
    }
}

TEST_F(RouletteTest, ASpinBegunRightAfterAPrizeCannotBeLeft) {
    press("Roulette");
    game.tap("Spin");
    game.tap("Stop");
    game.until("You won", 12);
    game.tap("OK");
    game.tap("Spin");
    game.wait(1);
    game.back();
    game.tap("popup_button_x.png");

    game.expect("x 1");
    game.until("You won", 21);
}

class SecretShopTest : public HubPlayer {
protected:
    SecretShopTest() {
        player().addDia(100'000, false);
        press("Pedlar");
        game.wait(4);
    }

    void askForFirstOffer() {
        game.tap(Vec2{216, 290});
        game.wait(0.3);
    }
};

TEST_F(SecretShopTest, APurchasePaysThePriceForTheAmount) {
    const double diaAfter = player().getDia() - player().getSecretShopListPurchaseDiaValue(0);
    askForFirstOffer();
    press("Buy");

    EXPECT_EQ(saved("dia"), diaAfter);
    EXPECT_EQ(saved(formatText("grocery_%03d_values", player().getSecretShopListGroceryType(0))),
              player().getSecretShopListGroceryValue(0));
}

TEST_F(SecretShopTest, WhatChangedUnderTheQuestionIsRefused) {
    const auto redraw = [] {
        const int shown = player().getSecretShopListNum(0);
        while (player().getSecretShopListNum(0) == shown) player().resetSecretShopList(kFlush);
    };
    const std::pair<std::function<void()>, const char*> cases[] = {
        {redraw, "no longer there"},
        {[] { player().setIsPurchaseSecretShopList(0, true); }, "no longer there"},
        {[] { player().minDia(player().getDia() - 1); }, "enough diamonds"},
    };
    for (const auto& [change, refusal] : cases) {
        askForFirstOffer();
        change();
        const double dia = player().getDia();
        press("Buy");
        EXPECT_TRUE(game.told(refusal));
        EXPECT_EQ(player().getDia(), dia);
        EXPECT_EQ(player().getGroceryValue(player().getSecretShopListGroceryType(0)), 0);

        // The popup follows every redraw, not only its first.
        game.wait(3);
        redraw();
        // Pim says so once she has finished what she is saying.
        game.until("Pim has laid out new wares", 4);
    }
}

/// The part of the screen, in design points, that the node's drawing changes.
Rect drawnBox(Node& node) {
    const Image with = takeScreenshot();
    node.setVisible(false);
    const Image without = takeScreenshot();
    node.setVisible(true);
    int left = with.width, right = -1, bottom = with.height, top = -1;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (with.at(x, y) == without.at(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    const float scale = director().screenScale();
    return {left / scale, (with.height - 1 - top) / scale, (right - left + 1) / scale, (top - bottom + 1) / scale};
}

/// Pim, the skeleton among the popup's children.
Node* pimIn(Custom_Pop* popup) {
    if (!popup) return nullptr;
    const auto pim = std::ranges::find_if(
        popup->getChildren(), [](const auto& child) { return dynamic_cast<const Skeleton*>(child.get()) != nullptr; });
    return pim == popup->getChildren().end() ? nullptr : pim->get();
}

/// The box of the topmost picture of that name.
Rect topmost(const std::string& name) {
    const auto seen = driver::look();
    const auto sights = seen | std::views::reverse;
    const auto sight = std::ranges::find(sights, name, &driver::Sight::text);
    EXPECT_NE(sight, sights.end()) << name;
    return sight == sights.end() ? Rect{} : sight->box;
}

// She stands behind her stall: what shows of her is her head, between the board and the counters of the top bar, and
// nothing beside or below the board, where the hub's menu is.
TEST_F(SecretShopTest, OnlyPimsHeadShowsOverHerStallBeneathTheTopBar) {
    Node* pim = pimIn(popups().getLastPopup());
    ASSERT_NE(pim, nullptr);
    const Rect seen = drawnBox(*pim);
    ASSERT_GT(seen.size.height, 60) << "her head is to be seen";
    EXPECT_GE(seen.minY(), topmost("popup_middle.png").maxY() - 1);
    EXPECT_LE(seen.maxY(), topmost("main_top_bg.png").minY());
}

// The shop's tutorial shows her whole, from the foot of the screen up, where her picture at the stall would show its
// cut.
TEST_F(ShopTutorialTest, PimStandsUncutInTheShopsTutorial) {
    player().setIsTutorialPop(false, NAMEINFO::kTutorialShop);
    press("Shop");
    game.until("Pim the Pedlar", 1);
    Node* pim = pimIn(popups().getLastPopup());
    ASSERT_NE(pim, nullptr);
    const Rect seen = drawnBox(*pim);
    ASSERT_GT(seen.size.height, 100) << "she is to be seen";
    EXPECT_EQ(seen.minY(), 0) << "her picture ends above the foot of the screen";
}

// What she says stands over the top of her stall, between the hub's buttons at either side: a box that reached out
// from her wrap to the right covered the caption of the hub's videos.
TEST_F(SecretShopTest, PimsWordsStandBetweenTheHubsButtonsBesideHerStall) {
    Custom_Pop* shop = popups().getLastPopup();
    ASSERT_NE(shop, nullptr);
    game.wait(3.5);
    const auto box = std::ranges::find_if(shop->getChildren(), [](const auto& child) {
        return dynamic_cast<const ui::MessageBox*>(child.get()) != nullptr;
    });
    ASSERT_NE(box, shop->getChildren().end()) << "she is to be speaking";
    const Rect words = (*box)->getWorldBox();
    EXPECT_GE(words.minY(), topmost("popup_middle.png").maxY() - 15) << "her words are to stand on the board's top";
    for (const char* caption : {"Video", "Daily", "Mail", "Ranking"}) {
        EXPECT_FALSE(words.intersects(topmost(caption))) << caption;
    }
}

/// The mean of a picture's channels over a box of design points.
double lightIn(const Image& image, Rect box) {
    const float scale = director().screenScale();
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(box.minY() * scale); y < static_cast<int>(box.maxY() * scale); ++y) {
        for (int x = static_cast<int>(box.minX() * scale); x < static_cast<int>(box.maxX() * scale); ++x) {
            const Color pixel = image.at(x, image.height - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            count += 3;
        }
    }
    return sum / count;
}

TEST_F(SecretShopTest, TheHubRecedesBehindHerStallAsBehindAnyPopup) {
    Custom_Pop* shop = popups().getLastPopup();
    ASSERT_NE(shop, nullptr);
    const Image over = takeScreenshot();
    shop->setVisible(false);
    const Image bare = takeScreenshot();
    shop->setVisible(true);

    // The left of the tab bar and the sky beside the name plate, above Pim's words, where neither the board, Pim nor a
    // message comes.
    for (const Rect beneath : {Rect{4, 4, 60, 30}, Rect{200, 406, 25, 20}}) {
        const double hub = lightIn(bare, beneath);
        ASSERT_GT(hub, 40) << "the hub is to be seen there";
        EXPECT_LT(lightIn(over, beneath), hub / 2) << beneath.minX() << ", " << beneath.minY();
    }
}

TEST_F(SoulCoinBuyTest, TheExactPriceIsEnoughAndOneLessIsNot) {
    for (const auto& [dia, coins] : {std::pair{199, 0}, {200, 2000}}) {
        player().minDia(player().getDia());
        player().addDia(dia, false);
        open(E_POPUPLIST::SoulCoinBuy);
        press("potion_plus.png");
        press("Buy");

        EXPECT_EQ(popups().getLastPopup(), nullptr);
        EXPECT_EQ(saved("soul_coin"), coins);
        EXPECT_EQ(player().getDia(), dia - coins / 10);
    }
}

TEST_F(ThanksTest, TwoTiersClaimedAtOnceAreBothReceived) {
    // As a payment does, the points reach the server with the save.
    player().setPurchasePoint(99, kFlush);
    gameServer().onHttpPostUserDataAutoSave();
    open(E_POPUPLIST::Thanks);
    // Both taps fall into one frame, so neither reply has come.
    for (const float y : {358.f, 309.f, 260.f}) {
        director().input().touchBegan({216, y});
        director().input().touchEnded({216, y});
    }
    game.wait(1);

    for (const int tier : {1, 2, 3}) {
        EXPECT_EQ(game.saved(formatText("is_get_gift_thankspoint_%02d", tier)).asBool(), tier < 3) << tier;
    }
    game.expect("Received");
    EXPECT_FALSE(game.sees("Claim"));
}

/// A purchase killed after any write of the save, those of one frame included, leaves its price paid and its goods
/// held, or neither.
TEST_F(KilledPurchaseTest, LeavesThePriceWithTheGoodsOrNeither) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> buy;
        /// Known once the shop is open.
        std::function<std::string()> goods;
    };
    const auto openSecretShop = [this] {
        press("Pedlar");
        game.wait(4);
    };
    const auto bought = [this](const char* picture) {
        press(picture);
        press("Buy");
    };
    const Case cases[] = {
        {"secret shop offer", openSecretShop,
         [this] {
             game.tap(Vec2{216, 290});
             game.wait(0.3);
             press("Buy");
         },
         [] { return formatText("grocery_%03d_values", player().getSecretShopListGroceryType(0)); }},
        {"secret shop redraw", openSecretShop,
         [this] {
             // Beside the restock for a video.
             press("button_short_on_blue.png");
             press("Yes");
         },
         [] { return std::string("is_reset_secretshop_dia"); }},
        {"soul coins", [this] { open(E_POPUPLIST::SoulCoinBuy); }, [&] { bought("potion_plus.png"); },
         [] { return std::string("soul_coin"); }},
        {"enhancement scrolls", [this] { open(E_POPUPLIST::EnhanceRollBuy); }, [&] { bought("potion_plus.png"); },
         [] { return std::string("enhance_roll"); }},
    };
    player().addDia(100'000, false);
    player().saveDia(kFlush);
    for (const Case& purchase : cases) {
        SCOPED_TRACE(purchase.name);
        purchase.open();
        const std::string goods = purchase.goods();
        const std::pair before{saved("dia"), saved(goods)};
        std::vector<std::pair<double, double>> left;
        {
            const KillPoints kills;
            purchase.buy();
            for (const KillPoints::Left& kill : kills.left()) {
                left.emplace_back(kill.save["dia"].asDouble(), kill.save[goods].asDouble());
            }
        }
        const std::pair after{saved("dia"), saved(goods)};
        ASSERT_LT(after.first, before.first) << "paid";
        ASSERT_NE(after.second, before.second) << "handed over";
        for (const auto& kill : left) EXPECT_TRUE(kill == before || kill == after) << kill.first << " " << kill.second;
        while (popups().getLastPopup()) game.back();
        game.wait(0.5);
    }
}

}  // namespace
