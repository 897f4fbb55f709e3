#include "game/screens/rankings/rankings.h"
#include "game/screens/popup_player.h"
#include "game/screens/rankings/ladder_popups.h"
#include "game/screens/rankings/popup_ranking.h"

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
};

TEST_F(RankingsTest, AListThatIsNoListWaitsForTheNextReplyAndABadFieldShowsItsDefault) {
    const std::string good = R"({"pvp_infinity_rank":[{"user_name":5150,"win":"x","lose":1e30,"rank_point":4321},)"
                             R"(7,{"user_name":"Bo","win":3,"lose":[1],"rank_point":"2.5e3"}]})";
    for (const std::string& bad : {std::string("[1,2]"), std::string("no document"),
                                   std::string(R"({"pvp_infinity_rank":{"0":{"user_name":"Al"}}})"),
                                   std::string(R"({"pvp_infinity_rank":"Al"})"), std::string("{}")}) {
        gameServer().removeJsonRankListPvpInfinity();
        willReply(bad);
        Custom_Pop* popup = open(E_POPUPLIST::PvpInfinityRanking);
        nextPoll();
        EXPECT_FALSE(sees("Al")) << bad;
        EXPECT_EQ(boxesOf("no_name").size(), 13u) << bad;

        // A reply that comes later, as one that was slow, fills the list that still waits.
        willReply(good);
        gameServer().onPostRankListPvpInfinity(nullptr);
        letAnswer();
        nextPoll();
        EXPECT_TRUE(sees("Bo")) << bad;
        EXPECT_TRUE(sees("4321")) << "a good field beside bad ones";
        EXPECT_TRUE(sees("2500")) << "a number sent as text";
        for (const char* shown : {"5150", "2147483647", "x"}) EXPECT_FALSE(sees(shown)) << shown;
        EXPECT_EQ(boxesOf("no_name").size(), 12u) << bad;
        popup->close();
        step();
    }
    EXPECT_THAT(scripts, Contains(kEndlessList));
}

TEST_F(RankingsTest, TextsOfThePackAreFormatsThatMayNotMatchTheirValues) {
    C_XML_MGR::Rows rows;
    for (int id = 1; id <= 32; ++id) rows.push_back({"", text(TextId{"pop_ranking", id})});
    rows[15 - 1][1] = "%s scored %d%s";
    rows[31 - 1][1] = "%d left %s";
    xmlManager().setTextGroup("pop_ranking", rows);
    player().setIsServerConnect(true);
    player().setServerTime(10'000);
    player().setRankResetTime(10'000);

    open(E_POPUPLIST::Ranking)->setTab(0);
    nextPoll();
    EXPECT_TRUE(sees("Ann scored ")) << "a placeholder without its value stays empty";
    EXPECT_TRUE(sees("00:09:59 left ")) << "a text given for a number is written as it is";
    EXPECT_FALSE(missing.empty()) << "the pack's faults are reported";
    missing.clear();
}

TEST_F(RankingsTest, HeldListsServeForTenMinutesFromTheLastDropAndAreThenDropped) {
    gameServer().readJsonRankListLevel(R"({"level_rank":[{"user_name":"Cy","user_level":77,"user_exp":12345.6}]})");
    gameServer().readJsonRankListPvp(R"({"pvp_rank":[{"user_name":"Di","win":9,"lose":2,"rank_point":1188}]})");
    player().setIsServerConnect(true);
    player().setServerTime(50'000);
    player().setRankResetTime(50'000 - 100);

    open(E_POPUPLIST::Ranking)->setTab(0);
    EXPECT_THAT(scripts, IsEmpty()) << "both lists are held";
    nextPoll();
    EXPECT_TRUE(sees("Cy"));
    EXPECT_TRUE(sees("12346p"));
    EXPECT_TRUE(sees("Lists refresh in 00:08:19"));
    press("Duels");
    EXPECT_TRUE(sees("Di"));
    EXPECT_TRUE(sees("1188"));

    wait(500);
    EXPECT_FALSE(sees("Lists refresh in 00:00:00"));
    EXPECT_TRUE(sees("Di")) << "the rows stay";
    EXPECT_TRUE(gameServer().getJsonRankListLevelCopy().isNull());
    EXPECT_TRUE(gameServer().getJsonRankListPvpCopy().isNull());
    EXPECT_EQ(player().getRankResetTime(), 50'000u);
}

TEST_F(RankingsTest, TheLevelPagesPointsReadZeroUntilItsListComesAndZeroPointsPastItsEnd) {
    open(E_POPUPLIST::Ranking)->setTab(0);
    nextPoll();
    EXPECT_EQ(boxesOf("0p").size(), 1u) << "only the player's own, on the strip";
    EXPECT_GE(boxesOf("0").size(), 20u) << "the level and the points of each line in sight";

    gameServer().readJsonRankListLevel(R"({"level_rank":[{"user_name":"Cy","user_level":77,"user_exp":5}]})");
    nextPoll();
    EXPECT_TRUE(sees("5p"));
    EXPECT_GE(boxesOf("0p").size(), 10u);
}

TEST_F(RankingsTest, AFreshPlayersStandingShowsRatesOfZero) {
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
    scripts.clear();
    hub->getList(nullptr);
    EXPECT_THAT(scripts, ElementsAre("rank_list_pvp.php?", "rank_list_level.php?"));
    hub->close();
    step();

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
            EXPECT_TRUE(sees(TextId{group, 7 + band})) << group << band;
            EXPECT_TRUE(sees(TextId{group, 17 + band})) << group << band;
        }
        shown->close();
        step();
    }
    EXPECT_THAT(scripts, IsEmpty());
}

}  // namespace
