#include <climits>

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/boost_countdown.h"
#include "game/ui/boost_use.h"
#include "game/ui/cool_down.h"
#include "game/ui/reward_shower.h"
#include "game/ui/stat_grid.h"
#include "game/ui/status_bar.h"
#include "support/ui_fixture.h"

namespace {

using Bars = UiFixture;
using Change = BoostCountdown::Change;

/// Each text that a bar shows, with its size on the screen, in the order of the tree.
std::vector<std::string> shownBy(const Node& node) {
    std::vector<std::string> shown;
    if (const Description described = node.describe(); !described.text.empty()) {
        const Rect box = node.getWorldBox();
        shown.push_back(described.text + " " + std::to_string(box.size.width) + "x" + std::to_string(box.size.height));
    }
    for (const auto& child : node.getChildren()) std::ranges::copy(shownBy(*child), std::back_inserter(shown));
    return shown;
}

TEST_F(Bars, AShowerPaysExactlyItsAmountHoweverEarlyItIsClosed) {
    for (const double amount : {1.0, 1234.0}) {
        for (const float open : {0.f, 0.95f, 1.3f}) {
            double paid = 0;
            std::vector<double> paidAtEnd;
            auto* layer = add(Layer::create());
            RewardShower::start(
                layer, {.picture = "popup_gold.png"}, amount, [&](double share) { paid += share; },
                [&] { paidAtEnd.push_back(paid); });
            wait(open);
            EXPECT_EQ(paid == amount, open > 1.24f) << open;
            layer->removeFromParent();
            wait(2);
            EXPECT_EQ(paidAtEnd, std::vector{amount}) << open;
        }
    }
}

// Overlapping showers, and one cut short by the cap, whose shares are worth less than they say.
TEST_F(Bars, APaidShowerIsInTheBalanceAtOnceAndShownWhollyByItsLastShare) {
    constexpr double kDiamondCap = 9999999;
    for (const double start : {0.0, kDiamondCap - 5}) {
        for (const float open : {0.f, 0.95f, 1.3f}) {
            SCOPED_TRACE(testing::Message() << start << " " << open);
            player().minDia(player().getDia());
            player().addDia(start, false);
            const double after = std::min(start + 1237, kDiamondCap);
            auto* layer = add(Layer::create());
            RewardShower::startPaid(layer, {.picture = "popup_diamond.png"}, Currency::Dia, 3, false);
            RewardShower::startPaid(layer, {.picture = "popup_diamond.png"}, Currency::Dia, 1234, true);
            EXPECT_EQ(player().getDia(), after);
            EXPECT_EQ(player().shown(Currency::Dia), start);
            wait(open);
            EXPECT_EQ(player().shown(Currency::Dia) == after, open > 1.24f);
            layer->removeFromParent();
            wait(2);
            EXPECT_EQ(player().shown(Currency::Dia), after);
            EXPECT_EQ(player().getDia(), after);
        }
    }
}

TEST_F(Bars, AStatSwapsItsIconForItsNameAndExplainsItself) {
    // A language whose letters are narrowed.
    player().setLangType(NAMEINFO::kEnglish);
    GridStats stats = GridStats::ofPlayer();
    stats.attackPower = 12345678;
    auto* grid = ui::place(make<StatGrid>(scene(), stats)).at(ui::bottom(0, 94)).addTo(scene());
    auto* vitals = ui::place(make<VitalsBar>()).at(ui::bottom(0, 148)).addTo(scene());
    vitals->showHp(2140, 2600);
    vitals->showMp(180, 300);
    stats.minAttack = 310;
    stats.maxAttack = 420;
    stats.dodge = 8.04;
    grid->show(stats);
    for (const char* shown : {"12,345,678", "310 ~ 420", "8.0%", "2140/2600"}) EXPECT_TRUE(sees(shown)) << shown;
    // Only the dodge's figure takes the language's narrowing; the names take it, but for the dodge's.
    const float narrowed = ui::TextSize(FontSize::Medium).scaleX;
    ASSERT_LT(narrowed, 1);
    const auto scaleOf = [](const std::string& shown) { return findAll(shown).at(0)->getScaleX(); };
    EXPECT_EQ(scaleOf("8.0%"), narrowed);
    EXPECT_EQ(scaleOf("2140/2600"), 1);
    EXPECT_EQ(scaleOf("310 ~ 420"), 1);
    EXPECT_EQ(scaleOf("0.0%"), 1);
    EXPECT_EQ(scaleOf("12,345,678"), 0.75f);
    // Shown every frame, the gauge writes its text only when a value changes, but then at once.
    vitals->showHp(2140, 2600);
    vitals->showHp(1990, 2600);
    EXPECT_TRUE(sees("1990/2600"));
    vitals->showHp(1990, 2800);
    EXPECT_TRUE(sees("1990/2800"));

    const Vec2 icon = placeOf("main_ab_evasion.png");
    tap(icon);
    EXPECT_TRUE(sees("Dodge"));
    EXPECT_EQ(scaleOf("Dodge"), 1);
    EXPECT_EQ(scaleOf("Power"), ui::TextSize(FontSize::Small).scaleX);
    EXPECT_FALSE(sees("main_ab_evasion.png"));
    EXPECT_TRUE(sees(text({"main", 32})));
    shot("ui_stats");
    tap(icon);
    EXPECT_FALSE(sees("Dodge"));

    tapOn("Power");
    EXPECT_TRUE(sees("Power"));
    EXPECT_TRUE(told(text({"main", 292})));
}

TEST_F(Bars, ThePowersWidthIsTheOneThatTheGridWasBuiltWith) {
    struct Case {
        double built, shown;
        float scale;
    };
    // Above ten million the power is written narrower; a later change of power keeps the width.
    for (const Case& c : {Case{10'000'001, 1234, 0.75f}, Case{10'000'000, 1234, 0.9f}, Case{1234, 10'000'001, 0.9f}}) {
        GridStats stats;
        stats.attackPower = c.built;
        auto* grid = make<StatGrid>(scene(), stats);
        stats.attackPower = c.shown;
        grid->show(stats);
        EXPECT_FLOAT_EQ(findAll(withCommas(c.shown), grid).at(0)->getScaleX(), c.scale) << c.built << " " << c.shown;
    }
}

TEST_F(Bars, ABattlesGridStartsWithBareChancesUntilItsFirstShow) {
    GridStats stats;
    stats.accuracy = 91.26;
    stats.dodge = 8.04;
    stats.instantKill = 2.5;
    stats.criticalChanceDefence = 3.4;
    auto* grid = make<StatGrid>(scene(), stats, StatGrid::kAttackRange, StatGrid::Names::DodgeKeepsItsWidth, "%.0f");
    const auto shows = [&](const char* text) { return !findAll(text, grid).empty(); };
    // The instant kill and the defences against blows keep their signs; the accuracy takes the format it was given.
    for (const char* shown : {"91", "8.0", "2.5%", "3.4%"}) EXPECT_TRUE(shows(shown)) << shown;
    for (const char* hidden : {"91.3%", "8.0%"}) EXPECT_FALSE(shows(hidden)) << hidden;
    // Even unchanged stats bring the signs back.
    grid->show(stats);
    for (const char* shown : {"91.3%", "8.0%", "2.5%"}) EXPECT_TRUE(shows(shown)) << shown;
    EXPECT_FALSE(shows("91"));
}

TEST_F(Bars, ABoostRunsOnlyByTheServersClock) {
    player().setIsServerConnect(true);
    player().setServerTime(1000);
    givenSaved("vip_time", 1002);
    auto* vip = BoostCountdown::addTo(add(Layer::create()), BoostKind::Vip, scene(), {});

    EXPECT_EQ(vip->tick(), Change::Started);
    player().updateServerTime();
    EXPECT_EQ(vip->tick(), Change::None);
    step();
    EXPECT_TRUE(sees("00:00:01"));
    EXPECT_TRUE(player().getIsVip());
    EXPECT_FALSE(player().getIsExp());

    player().setIsServerConnect(false);
    vip->check();
    EXPECT_TRUE(told(text({"main", 131})));
    EXPECT_EQ(vip->tick(), Change::Ended);
    step();
    EXPECT_FALSE(sees("vip_potion_01.png"));

    player().setIsServerConnect(true);
    vip->check();
    EXPECT_EQ(vip->tick(), Change::Started);
    player().setServerTime(1003);
    vip->check();
    EXPECT_TRUE(told(text({"main", 132})));
    EXPECT_EQ(vip->tick(), Change::Ended);
}

/// A boost whose end lies weeks ahead of a clock that is not behind the latest clock read, as in a save kept before
/// that read was, shows all of it, in days and hours, where hours, minutes and seconds would run to "477:41:19".
TEST_F(Bars, ABoostEndingFarAheadOfTheClockShowsAllOfIt) {
    player().setIsServerConnect(true);
    player().setServerTime(1000);
    givenSaved("vip_time", 1'720'600);
    auto* vip = BoostCountdown::addTo(add(Layer::create()), BoostKind::Vip, scene(), {});
    EXPECT_EQ(vip->secondsLeft(), 1'719'600);
    EXPECT_EQ(vip->tick(), Change::Started);
    step();
    EXPECT_TRUE(sees("19d 21h"));
    EXPECT_EQ(player().getVipTime(), 1'720'600u);
}

/// On a clock set behind the latest clock read a running boost says that it waits, and is off and hidden with its end
/// untouched; a clock come forward again starts it with the time that it had left.
TEST_F(Bars, ABoostWaitsForAClockSetBackToComeForwardAgain) {
    player().setIsServerConnect(true);
    player().setServerTime(200'000);
    givenSaved("vip_time", 201'800);
    auto* vip = BoostCountdown::addTo(add(Layer::create()), BoostKind::Vip, scene(), {});
    EXPECT_EQ(vip->tick(), Change::Started);

    player().setServerTime(200'000 - 2 * 86400);
    vip->check();
    EXPECT_TRUE(told(text({"main", 385})));
    EXPECT_EQ(vip->tick(), Change::Ended);
    step();
    EXPECT_FALSE(player().getIsVip());
    EXPECT_FALSE(sees("vip_potion_01.png"));
    EXPECT_EQ(vip->tick(), Change::None);
    EXPECT_EQ(player().getVipTime(), 201'800u);

    player().setServerTime(200'060);
    vip->check();
    EXPECT_EQ(vip->tick(), Change::Started);
    step();
    EXPECT_TRUE(sees("00:29:00"));
    EXPECT_TRUE(player().getIsVip());
}

/// A potion is refused in words, and kept, wherever the boost could not keep the end that it would give: without a
/// clock, behind the latest clock read, and past the boost's longest end. Otherwise it starts the boost or lengthens
/// it, as the clock tells, whatever its switch still says before its bar's next tick.
TEST_F(Bars, APotionIsRefusedAndKeptWhereverItsEndCouldNotBeKept) {
    constexpr int kNow = 1'800'000'000;
    struct Case {
        const char* what;
        int clock;
        int latest;
        unsigned end;
        TextId told;
        bool drunk;
        /// The switch still on, as just back from the background.
        bool switchedOn = false;
    };
    const Case cases[] = {
        {"no clock", 0, kNow, 0, {"main", 87}, false},
        {"behind the latest clock read", kNow - 86400, kNow, 0, {"main", 385}, false},
        {"at the longest end", kNow, kNow, kNow + TimedBoost::kLongestBoost - 1800, {"pop_package", 78}, false},
        {"an hour short of it", kNow, kNow, kNow + TimedBoost::kLongestBoost - 3600, {"main", 95}, true},
        {"ended", kNow, kNow, kNow - 10, {"main", 96}, true},
        {"ended, its switch still on", kNow, kNow, kNow - 10, {"main", 96}, true, true},
    };
    auto* panel = add(Layer::create());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        player().setIsServerConnect(true);
        player().setServerTime(each.latest);
        player().setServerTime(each.clock);
        player().setIsServerConnect(each.clock > 0);
        player().vipBoost().end.set(each.end);
        player().setIsVip(each.switchedOn || each.end > static_cast<unsigned>(kNow));
        player().addVipPotionValue(1 - player().getVipPotionValue());
        EXPECT_EQ(useBoostPotion(BoostKind::Vip, {.panel = panel}), each.drunk);
        EXPECT_TRUE(told(text(each.told)));
        EXPECT_EQ(player().getVipPotionValue(), each.drunk ? 0 : 1);
        if (!each.drunk) {
            EXPECT_EQ(player().getVipTime(), each.end);
        }
        // Until its words have gone.
        wait(10);
    }
}

/// Every count reads the clock: it follows a clock that jumps, and without one, as after a failed request, the clock
/// last told run on, so that a tap refused for want of a connection spends nothing of the wait.
TEST_F(Bars, ACoolDownCountsByTheClock) {
    static constexpr int kOver = -1;
    struct Case {
        const char* what;
        CoolDown::Terms terms;
        /// What happens after the first second: the clock jumps to 1004, or a request fails.
        bool fails;
        std::vector<int> counts;
    };
    // Begun at 995 of a 10-second wait, at 1000; the clock ticks once a second.
    const Case cases[] = {
        {"the clock jumps", {}, false, {4, 1}},
        {"counting at once", {.countsAtOnce = true}, false, {5, 4, 1}},
        {"a request fails", {}, true, {4, 3}},
        {"over at once", {.seconds = 5, .countsAtOnce = true}, false, {kOver}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        player().setIsServerConnect(true);
        player().setServerTime(1000);
        std::vector<int> counts;
        CoolDown::Terms terms = each.terms;
        if (terms.seconds == 0) terms.seconds = 10;
        terms.begunAt = [] { return 995u; };
        terms.onCount = [&counts](int left) { counts.push_back(left); };
        terms.onOver = [&counts] { counts.push_back(kOver); };
        auto* coolDown = CoolDown::addTo(add(Layer::create()), std::move(terms));
        player().updateServerTime();
        wait(1.1f);
        if (each.fails) {
            player().setServerTime(0);
            player().setIsServerConnect(false);
        } else {
            player().setServerTime(1003);
        }
        player().updateServerTime();
        wait(1);
        EXPECT_EQ(counts, each.counts);
        coolDown->getParent()->removeFromParent();
    }
}

/// A wait is its start and its length less the clock, and never restamps its start: one stamped later
/// than the clock, as a clock set back leaves it, waits until the clock has passed the stamp by the whole wait, and the
/// clock that comes forward again finds the wait as it would have been. A start far in the future, as in a damaged
/// save, waits the longest rather than wrapping; a clock that read 0 reads by the clock last told.
TEST_F(Bars, ACoolDownWaitsFromItsStampHoweverFarAheadOfTheClock) {
    struct Case {
        const char* what;
        unsigned begunAt;
        int left;
        int leftLater;
    };
    // A 10-second wait, counted at 1000 and at 1004, then with the clock set back to 1000 and forward to 1004 again.
    const Case cases[] = {
        {"never taken", 0, 0, 0},
        {"long ago", 500, 0, 0},
        {"a whole wait ago", 990, 0, 0},
        {"half a wait ago", 995, 5, 1},
        {"just now", 1000, 10, 6},
        {"a second ahead of the clock", 1001, 11, 7},
        {"a day ahead of the clock", 87'400, 86'410, 86'406},
        {"far in the future", 4'000'000'000u, INT_MAX, INT_MAX},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        player().setIsServerConnect(true);
        unsigned stamp = each.begunAt;
        const auto countAt = [this, &stamp](int now) {
            player().setServerTime(now);
            return CoolDown::addTo(add(Layer::create()), {.seconds = 10,
                                                          .begunAt = [&stamp] { return stamp; },
                                                          .store = [&stamp](int at) { stamp = at; },
                                                          .onCount = [](int) {},
                                                          .onOver = [] {}})
                ->secondsLeft();
        };
        const std::vector<int> counts{countAt(1000), countAt(1004), countAt(1000), countAt(1004)};
        EXPECT_EQ(counts, (std::vector{each.left, each.leftLater, each.left, each.leftLater}));
        EXPECT_EQ(stamp, each.begunAt);
        EXPECT_EQ(countAt(0), each.leftLater);
    }
}

/// A taking starts its wait at the latest clock that the game has read: on a clock set back the wait is its period and
/// the clock's lag, and the clock that comes forward again finds the offer taken, its period from the taking still to
/// wait. A clock that reads 0 while the game counts itself connected stamps no 0, which would be free ever after.
TEST_F(Bars, ATakingWaitsFromTheLatestClockRead) {
    static constexpr int kBack = 172'800;
    struct Case {
        const char* what;
        int (*clock)(int read);
        int left;
    };
    // A 10-second wait, last taken long ago, taken on the clock of each case just after the clock read `read`; then
    // counted on a clock 4 seconds after that reading.
    const Case cases[] = {
        {"on the clock read", [](int read) { return read; }, 10},
        {"on a clock two days back", [](int read) { return read - kBack; }, kBack + 10},
        {"on a clock that reads 0", [](int) { return 0; }, 10},
    };
    for (int read = 1'000'000; const Case& each : cases) {
        SCOPED_TRACE(each.what);
        read += 100;
        player().setIsServerConnect(true);
        player().setServerTime(read);
        player().setServerTime(each.clock(read));
        unsigned stamp = 500;
        auto* coolDown = CoolDown::addTo(add(Layer::create()), {.seconds = 10,
                                                                .begunAt = [&stamp] { return stamp; },
                                                                .store = [&stamp](int at) { stamp = at; },
                                                                .onCount = [](int) {},
                                                                .onOver = [] {}});
        coolDown->begin();
        EXPECT_EQ(stamp, static_cast<unsigned>(read));
        EXPECT_EQ(coolDown->secondsLeft(), each.left);
        EXPECT_EQ(player().getLatestServerTime(), read) << "it never moves back";
        player().setServerTime(read + 4);
        coolDown->recount();
        EXPECT_EQ(coolDown->secondsLeft(), 6);
        coolDown->getParent()->removeFromParent();
    }
}

/// The top bar, made once and told of one change after another, reads after each as a bar made anew does: each label
/// is made again only when what it shows has changed.
TEST_F(Bars, TheTopBarShowsEveryChangeAsABarMadeAnewDoes) {
    auto* layer = add(Layer::create());
    StatusBar* bar = StatusBar::addTo(layer, layer);
    const std::vector<std::function<void()>> changes{
        [] { player().addGold(1234567, false); },
        [] { player().addDia(89, false); },
        [] { player().addEnhanceRoll(12345, false); },
        [] { player().addSoulStone(7, false); },
        [] { player().AddExp(1); },
        [] { player().AddExp(100); },
        [] { player().minGold(1234000); },
        [] {
            player().addDia(1, false);
            player().addSoulStone(1e6, false);
        },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        changes[change]();
        bar->updateText();
        StatusBar* anew = StatusBar::addTo(layer, layer);
        EXPECT_EQ(shownBy(*bar), shownBy(*anew)) << change;
        anew->removeFromParent();
    }
}

}  // namespace
