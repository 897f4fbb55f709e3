/*
 * Drives the ranking and reward popups against canned server replies and checks the texts they
 * show, the requests they send and the lists they keep. A test queues a reply or a failure, opens
 * a popup, waits past its poll and then looks at the screen. Received lists are held by the server
 * data manager rather than by the popup, so a test can fill or drop one behind an open popup and
 * see it react at the next poll. Raids and towers share their tests through a table of what
 * differs between them. Requests pile up in `scripts` and `bodies`, so exact checks need those
 * emptied before the step they judge.
 */
#include "game/screens/rankings/rankings.h"
#include "game/core/tables.h"
#include "game/core/xml_manager.h"
#include "game/online/replies.h"
#include "game/screens/popup_player.h"
#include "game/screens/rankings/damage_popups.h"
#include "game/screens/rankings/ladder_popups.h"
#include "game/screens/rankings/popup_ranking.h"
#include "game/ui/row_list.h"

namespace {

constexpr const char* kEndlessList = "rank_list_pvp_infinity.php?";

class RankingsTest : public PopupPlayer<CannedServerTest> {
protected:
    RankingsTest() {
        registerRankings();
        player().setIsTutorialPop(true, NAMEINFO::kTutorialRanking);
    }

    /// Lets the once-a-second poll look at what is held.
    static void nextPoll() { wait(1.1f); }

    /// Scrolls every list of the popups to its last line.
    static void scrollToEnd(Node& node) {
        // A node that is no `RowList` is only passed through on the way to its children. Callers
        // step a frame after the jump before they look for the last lines.
        if (auto* list = dynamic_cast<RowList*>(&node)) list->jumpToOffset(list->getMaxOffset());
        for (const auto& child : node.getChildren()) scrollToEnd(*child);
    }
};

/// What distinguishes the raids' popups from the towers'.
struct DamageKind {
    E_POPUPLIST ranking, rewards;
    // Counts from 0, while `request` and the posted field count from 1: choosing 1 makes the popup
    // post the number 2.
    void (C_DATA_MANAGER::*choose)(int number);
    void (C_SERVER_DATA_MANAGER::*request)(Layer* layer, int number);
    const char* script;
    const char* numberField;
    // The member of the reply that must hold the list as an array; an object under the same name
    // counts as unreadable.
    const char* member;
    std::string_view group;
    Table rewardTable;
};
// Both member pointers, the reply's member and the reward table of an entry must belong to the
// same kind, since the tests choose through one and expect the effect in the others.
const DamageKind kDamageKinds[] = {{E_POPUPLIST::RaidRanking, E_POPUPLIST::RaidReward, &C_DATA_MANAGER::setRaidNum,
                                    &C_SERVER_DATA_MANAGER::onPostRankListRaid, "rank_list_raid.php?", "raid_mon_type",
                                    "raid_rank", "pop_raid_reward", Table::RaidReward},
                                   {E_POPUPLIST::TowerRanking, E_POPUPLIST::TowerReward, &C_DATA_MANAGER::setTowerNum,
                                    &C_SERVER_DATA_MANAGER::onPostRankListTower, "rank_list_tower.php?", "tower_type",
                                    "tower_rank", "pop_tower_reward", Table::TowerReward}};

TEST_F(RankingsTest, AListThatFailsOrIsNoListShowsNoLinesAndSaysWhyAndABadFieldShowsItsDefault) {
    // One sound field stands in each broken line: the first has a number for a name, a word for
    // wins and losses far beyond an int, yet 4321 must show. The second entry is no object at all.
    // In the third, an array stands for losses, while the text "2.5e3" must be read as 2500.
    const std::string good = R"({"pvp_infinity_rank":[{"user_name":5150,"win":"x","lose":1e30,"rank_point":4321},)"
                             R"(7,{"user_name":"Bo","win":3,"lose":[1],"rank_point":"2.5e3"}]})";
    /// None for a request that fails on the way.
    const std::pair<std::optional<std::string>, TextId> cases[] = {
        {std::nullopt, online::kNoAnswerText},
        {"[1,2]", online::kUnreadableText},
        {"no document", online::kUnreadableText},
        {"<html><body>502 Bad Gateway</body></html>", online::kUnreadableText},
        {R"({"pvp_infinity_rank":{"0":{"user_name":"Al"}}})", online::kUnreadableText},
        {R"({"pvp_infinity_rank":"Al"})", online::kUnreadableText},
        {"{}", online::kUnreadableText},
        {"post_no_data", online::kNoAccountDataText}};
    for (const auto& [bad, told] : cases) {
        const std::string name = bad.value_or("a failure");
        // The case before left its good list held. Unless it is dropped, its lines would show here
        // and the checks for an empty popup would fail.
        gameServer().removeJsonRankListPvpInfinity();
        if (bad) {
            willReply(*bad);
        } else {
            willFail(HttpResponse::Outcome::Failed);
        }
        Custom_Pop* popup = open(E_POPUPLIST::PvpInfinityRanking);
        nextPoll();
        EXPECT_FALSE(sees("Al")) << name;
        EXPECT_FALSE(sees("<html><body>502 Bad Gateway</body></html>")) << name;
        EXPECT_TRUE(boxesOf("no_name").empty()) << name << ": no line of a list that never came";
        EXPECT_TRUE(sees(told)) << name;
        if (!bad) shot("rankings_failed_list");

        // A reply that comes later, as one that was slow, fills the list that still waits.
        willReply(good);
        // Asks without going through the popup, which stays open and finds the list only at its
        // next poll; hence the answer is let in first and the poll awaited after it.
        gameServer().onPostRankListPvpInfinity(nullptr);
        letAnswer();
        nextPoll();
        EXPECT_TRUE(sees("Bo")) << name;
        EXPECT_TRUE(sees("4321")) << "a good field beside bad ones";
        EXPECT_TRUE(sees("2500")) << "a number sent as text";
        // 5150 is the name sent as a number, and 2147483647 is what 1e30 would become if it were
        // clamped to an int instead of replaced by the default.
        for (const char* shown : {"5150", "2147483647", "x"}) EXPECT_FALSE(sees(shown)) << shown;
        // The reply has only three entries, so most of these are lines past its end, which show
        // the default name once a list has come.
        EXPECT_EQ(boxesOf("no_name").size(), 12u) << name;
        popup->close();
        wait(2.5f);  // Until its words have gone.
    }
    EXPECT_THAT(scripts, Contains(kEndlessList));
}

TEST_F(RankingsTest, TextsOfThePackAreFormatsThatMayNotMatchTheirValues) {
    C_XML_MGR::Rows rows;
    // Row `id - 1` holds text `id` in its column 1. The whole group is copied because setting it
    // replaces every text, and only two are to differ.
    for (int id = 1; id <= 32; ++id) rows.push_back({"", text(TextId{"pop_ranking", id})});
    rows[15 - 1][1] = "%s scored %d%s";
    rows[31 - 1][1] = "%d left %s";
    xmlManager().setTextGroup("pop_ranking", rows);
    player().setIsServerConnect(true);
    player().setServerTime(10'000);
    // The last drop is put at the present moment, so the full ten minutes remain and the count
    // reads 00:10:00.
    player().setRankResetTime(10'000);

    open(E_POPUPLIST::Ranking)->setTab(0);
    nextPoll();
    EXPECT_TRUE(sees("Ann scored ")) << "a placeholder without its value stays empty";
    EXPECT_TRUE(sees("00:10:00 left ")) << "a text given for a number is written as it is";
    EXPECT_FALSE(missing.empty()) << "the pack's faults are reported";
    missing.clear();
}

TEST_F(RankingsTest, HeldListsServeForTenMinutesFromTheLastDropAndAreThenDropped) {
    // Both lists are put in place before the popup opens, which is why opening it sends no
    // request.
    gameServer().readJsonRankListLevel(R"({"level_rank":[{"user_name":"Cy","user_level":77,"user_exp":12345.6}]})");
    gameServer().readJsonRankListPvp(R"({"pvp_rank":[{"user_name":"Di","win":9,"lose":2,"rank_point":1188}]})");
    player().setIsServerConnect(true);
    player().setServerTime(50'000);
    // Dropped 100 seconds ago, the lists have 600 - 100 = 500 seconds left, shown as 00:08:20.
    player().setRankResetTime(50'000 - 100);

    open(E_POPUPLIST::Ranking)->setTab(0);
    EXPECT_THAT(scripts, IsEmpty()) << "both lists are held";
    EXPECT_TRUE(sees("Cy")) << "a held list shows at once";
    nextPoll();
    EXPECT_TRUE(sees("Cy"));
    EXPECT_TRUE(sees("12,346p"));
    EXPECT_TRUE(sees("Lists refresh in 00:08:20"));
    press("Duels");
    EXPECT_TRUE(sees("Di"));
    EXPECT_TRUE(sees("1188"));

    // The count reads the clock, which runs in the hub and in a battle alike.
    player().setServerTime(50'000 + 500);
    // The clock now stands at 50,500, exactly 600 seconds after the drop at 49,900. The wait spans
    // two polls, as the lists outlive the one that finds the count at 0.
    wait(2.2f);  // The count reaches 0, and the second after it drops the lists.
    EXPECT_FALSE(sees("Lists refresh in 00:00:00"));
    // The popup's lines do not depend on the held lists once filled, so dropping those does not
    // blank the screen.
    EXPECT_TRUE(sees("Di")) << "the rows stay";
    EXPECT_TRUE(gameServer().getJsonRankListLevelCopy().isNull());
    EXPECT_TRUE(gameServer().getJsonRankListPvpCopy().isNull());
    // The drop is stamped with the clock's reading, from which the next ten minutes count.
    EXPECT_EQ(player().getRankResetTime(), 50'500u);
}

/// A clock that stands before the last drop, as one set back, keeps the lists until it has passed the drop by their
/// period, however often the screen is opened, and the clock that comes forward again finds the drop where it was. A
/// clock that read 0 counts by the clock last told. The count reads the clock, which stands still here.
TEST_F(RankingsTest, AClockThatStandsBeforeTheLastDropKeepsTheListsUntilItHasPassedIt) {
    player().setIsServerConnect(true);
    player().setRankResetTime(50'000);
    // The count is 50,000 + 600 less the clock: at 40,000 that leaves 10,600 seconds, or 02:56:40,
    // and at 50,100 it leaves 500. The order matters, since the 0 at the end must fall back on the
    // 50,100 told just before it.
    for (const auto& [clock, shown] : {std::pair{40'000, "Lists refresh in 02:56:40"},
                                       {40'100, "Lists refresh in 02:55:00"},
                                       {50'100, "Lists refresh in 00:08:20"},
                                       {0, "Lists refresh in 00:08:20"}}) {
        player().setServerTime(clock);
        auto* popup = open(E_POPUPLIST::Ranking);
        popup->setTab(0);
        nextPoll();
        EXPECT_TRUE(sees(shown)) << clock;
        popup->close();
        // Opening the screen must not stamp a new drop, or a clock set back would move the period
        // with it.
        EXPECT_EQ(player().getRankResetTime(), 50'000u);
    }
}

TEST_F(RankingsTest, TheLevelPageShowsNoLinesUntilItsListComesAndZeroPointsPastItsEnd) {
    open(E_POPUPLIST::Ranking)->setTab(0);
    nextPoll();
    EXPECT_EQ(boxesOf("0p").size(), 1u) << "only the player's own, on the strip";
    EXPECT_FALSE(sees("no_name"));
    EXPECT_FALSE(sees("rank_first.png"));

    // The list arrives while the popup is open, without a reopening. It has a single entry, so the
    // lines after it show zero points.
    gameServer().readJsonRankListLevel(R"({"level_rank":[{"user_name":"Cy","user_level":77,"user_exp":5}]})");
    nextPoll();
    EXPECT_TRUE(sees("5p"));
    EXPECT_GE(boxesOf("0p").size(), 10u);
}

TEST_F(RankingsTest, AFreshPlayersStandingShowsRatesOfZero) {
    // An empty array is a proper list, and it is already held when the popup opens; the request
    // expected below is sent all the same, unlike in the popup with the level and duel lists.
    gameServer().readJsonRankListPvpMirror(R"({"pvp_mirror_rank":[]})");
    open(E_POPUPLIST::PvpMirrorRanking);
    EXPECT_THAT(scripts, ElementsAre("rank_list_pvp_mirror.php?")) << "the ladders ask at every opening";
    EXPECT_TRUE(sees("(0.0%)"));
    EXPECT_TRUE(sees("(0.00%)"));
    EXPECT_TRUE(sees(text(TextId{"main", 317})));
    shot("rankings_mirror");
}

TEST_F(RankingsTest, TheRefreshesKeptForLaterAskForTheirListsAndTheRewardsStripShowsTheLevelPlace) {
    auto* hub = dynamic_cast<PopupRanking*>(open(E_POPUPLIST::Ranking));
    ASSERT_NE(hub, nullptr);
    // Opening the popup asked for its lists already, as none were held; only what `getList` sends
    // is to be judged.
    scripts.clear();
    hub->getList(nullptr);
    EXPECT_THAT(scripts, ElementsAre("rank_list_pvp.php?", "rank_list_level.php?"));
    hub->close();
    step();

    // The raid chosen decides what this ladder's `getList` posts: 2, counted from 0, goes out as
    // `raid_mon_type=3`.
    player().setRaidNum(2);
    auto* ladder = dynamic_cast<PopupPvpInfinityRanking*>(open(E_POPUPLIST::PvpInfinityRanking));
    ASSERT_NE(ladder, nullptr);
    scripts.clear();
    bodies.clear();
    ladder->getList(nullptr);
    EXPECT_THAT(scripts, ElementsAre("rank_list_raid.php?"));
    EXPECT_THAT(bodies, ElementsAre(HasSubstr("raid_mon_type=3")));

    auto* rewards = dynamic_cast<PopupMirrorReward*>(open(E_POPUPLIST::MirrorReward));
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(sees("Lv.1")) << "the rewards show no standing of their own";
    // Opening does not fill the strip, so the level appears only after this call.
    rewards->initMyInfo();
    EXPECT_TRUE(sees("Lv.1"));
    scripts.clear();
    rewards->getList(nullptr);
    EXPECT_THAT(scripts, ElementsAre("rank_list_pvp.php?", "rank_list_level.php?"));
}

TEST_F(RankingsTest, RewardTablesShowTheirOwnGroupsTextsAndAskNothing) {
    for (const auto& [popup, group] : {std::pair{E_POPUPLIST::PvpInfinityReward, "pop_pvp_infinity_reward"},
                                       std::pair{E_POPUPLIST::MirrorReward, "pop_mirror_reward"}}) {
        Custom_Pop* shown = open(popup);
        shot(group);
        for (const int row : {1, 2, 3, 4, 5, 6}) EXPECT_TRUE(sees(TextId{group, row})) << group << row;
        for (int band = 0; band < 10; ++band) {
            EXPECT_TRUE(sees(formatText("%d", band + 1))) << group << band;
            // Each of the ten bands has two texts, ten ids apart: the first band reads 7 and 17,
            // the tenth 16 and 26.
            EXPECT_TRUE(sees(TextId{group, 7 + band})) << group << band;
            EXPECT_TRUE(sees(TextId{group, 17 + band})) << group << band;
        }
        shown->close();
        step();
    }
    EXPECT_THAT(scripts, IsEmpty());
}

TEST_F(RankingsTest, ARaidsOrTowersRankingAsksForItsOwnListShowsItsFiftyAndWaitsThroughBadReplies) {
    for (const DamageKind& kind : kDamageKinds) {
        SCOPED_TRACE(kind.group);
        (player().*kind.choose)(1);
        // Both kinds run in one test, and the exact checks of requests below would otherwise count
        // those of the kind before.
        forget();
        willReply(std::string(R"({")") + kind.member + R"(":{"0":{"user_name":"Al"}}})");
        Custom_Pop* popup = open(kind.ranking);
        EXPECT_THAT(scripts, ElementsAre(kind.script));
        EXPECT_THAT(bodies, ElementsAre(HasSubstr(std::string(kind.numberField) + "=2")));
        EXPECT_TRUE(sees(TextId{kind.group, 18})) << "the second's subtitle";
        nextPoll();
        EXPECT_FALSE(sees("Al")) << "a list that is no list is none";
        EXPECT_FALSE(sees("rank_first.png")) << "and shows no lines";
        EXPECT_TRUE(sees(online::kUnreadableText));

        // Only the first line is sound, and its 1234.6 rounds to 1,235. The second has the wrong
        // kind in every field, and the third an amount too large to hold, so both show 0p while
        // the name "Di" stays.
        willReply(std::string(R"({")") + kind.member +
                  R"(":[{"user_name":"Bo","user_level":77,"damage":1234.6},)"
                  R"({"user_name":["Cy"],"user_level":"high","damage":{"x":1}},{"user_name":"Di","damage":5e40}]})");
        (gameServer().*kind.request)(nullptr, 2);
        letAnswer();
        nextPoll();
        EXPECT_TRUE(sees("Bo"));
        EXPECT_TRUE(sees("77"));
        EXPECT_TRUE(sees("1,235p")) << "whole, with the thousands separators of every other figure";
        EXPECT_TRUE(sees("Di"));
        EXPECT_FALSE(sees("Cy")) << "a name of the wrong kind";
        EXPECT_FALSE(sees("high"));
        EXPECT_GE(boxesOf("0p").size(), 3u) << "bad amounts, and the lines past the list's end";
        scrollToEnd(*popup);
        step();
        // The popup has fifty lines however few the list brings; this one brought three.
        EXPECT_TRUE(sees("50"));
        EXPECT_FALSE(sees("51"));
        popup->close();
        step();
    }
}

TEST_F(RankingsTest, ASlowAnswerForAnotherRaidOrTowerNeverFillsTheRankingOpenNow) {
    for (const DamageKind& kind : kDamageKinds) {
        SCOPED_TRACE(kind.group);
        forget();
        // The first tower's answer comes only after the second's was asked for, and the second's never does.
        willReply(std::string(R"({")") + kind.member + R"(":[{"user_name":"Al","damage":99}]})");
        willFail();
        (player().*kind.choose)(0);
        // No answer is let in until both rankings have asked, so the first's reply arrives with
        // the second's popup in front and must be told apart by its number.
        Custom_Pop* first = ui::openPopup(kind.ranking, hub.get());
        first->close();
        (player().*kind.choose)(1);
        ui::openPopup(kind.ranking, hub.get());
        letAnswer();
        nextPoll();
        // The second request must go out even though the first is still unanswered.
        EXPECT_EQ(scripts.size(), 2u);
        EXPECT_TRUE(sees(TextId{kind.group, 18}));
        EXPECT_FALSE(sees("Al"));
        EXPECT_FALSE(sees("99p"));
        popups().deleteAll();
        step();
    }
}

TEST_F(RankingsTest, ARaidsOrTowersRewardsShowEachStepsBandAndWhatItsTableRowPaysThatOne) {
    for (const DamageKind& kind : kDamageKinds) {
        SCOPED_TRACE(kind.group);
        // Cell c of step s holds 100 s + c, so that a cell shows which it was read from; step 2 holds a word.
        C_XML_MGR::Rows rows;
        for (int step = 1; step <= 25; ++step) {
            rows.emplace_back();
            for (int column = 0; column <= 11; ++column) rows.back().push_back(std::to_string(step * 100 + column));
        }
        // Row 1 is step 2, whose cell 5 would have held 205; the word there must be paid as 0
        // without disturbing 206 and 207 beside it.
        rows[1][5] = "many";
        xmlManager().setTable(kind.rewardTable, rows);
        const bool raid = kind.rewardTable == Table::RaidReward;
        const std::string format = text(TextId{kind.group, 6});
        // Builds the text expected for a step. A raid's format takes cell 11 ahead of the three
        // cells, a tower's only the three: step 1 gives 111, 105, 106, 107 for a raid and 105,
        // 106, 107 for a tower.
        const auto payment = [&](int step, std::array<int, 3> cells) {
            const int dia = step * 100 + 11;
            return raid ? formatText(format, dia, cells[0], cells[1], cells[2])
                        : formatText(format, cells[0], cells[1], cells[2]);
        };

        forget();
        (player().*kind.choose)(1);
        Custom_Pop* popup = open(kind.rewards);
        EXPECT_THAT(scripts, IsEmpty());
        for (const int row : {1, 2, 3, 4, 14, 18}) EXPECT_TRUE(sees(TextId{kind.group, row})) << row;
        EXPECT_TRUE(sees(TextId{kind.group, 20}));
        EXPECT_TRUE(sees(payment(1, {105, 106, 107})));
        EXPECT_TRUE(sees(payment(2, {0, 206, 207}))) << "a cell without a number pays 0";
        scrollToEnd(*popup);
        step();
        EXPECT_TRUE(sees("25"));
        // The bands' texts run on from id 20 for step 1, so step 25 reads 20 + 24 = 44.
        EXPECT_TRUE(sees(TextId{kind.group, 44}));
        EXPECT_TRUE(sees(payment(25, {2505, 2506, 2507})));
        popup->close();
        step();
    }
}

TEST_F(RankingsTest, ARewardFormatOfThePackThatAsksForMoreThanItsValuesIsFilledAsFarAsTheyGo) {
    C_XML_MGR::Rows rows;
    for (int id = 1; id <= 44; ++id) rows.push_back({"", text(TextId{"pop_tower_reward", id})});
    // Text 5 is the payment format of the first tower, as 6 is of the second. It has six
    // placeholders for three values: the fourth and fifth come out empty, and `%n` is written as
    // it stands instead of being carried out.
    rows[5 - 1][1] = "%s|%d|%d|%d|%s|%n";
    xmlManager().setTextGroup("pop_tower_reward", rows);
    player().setTowerNum(0);
    open(E_POPUPLIST::TowerReward);
    // This test leaves the reward table alone, so the figures are taken from the player's own
    // reckoning. Towers count from 1 here, though 0 was chosen above.
    const family::StepPayment paid = player().getTowerStepPayment(1, 1);
    EXPECT_TRUE(sees(formatText("%d|%d|%d|||%%n", paid.gems, paid.mythril, paid.special)));
    EXPECT_FALSE(missing.empty()) << "the pack's fault is reported";
    missing.clear();
}

}  // namespace
