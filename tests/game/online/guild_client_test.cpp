// The guild client against canned replies.
#include <fmt/format.h>

#include <map>

#include "game/online/replies.h"
#include "game/player/battle_in_play.h"
#include "online_settings.h"
#include "support/kill_points.h"
#include "support/online_fixture.h"

namespace {

using Guild = C_SERVER_GUILD_MANAGER;

const std::string kInfo = "guild/guild_info.php?";
const std::string kMembers = "guild/guild_member_list.php?";
const std::string kApplications = "guild/guild_join_list.php?";
const std::string kApplicants = "guild/guild_join_confirm_list.php?";
const std::string kRecommended = "guild/guild_recommend_list.php?";

std::string guildLedBy(const std::string& master) {
    return R"({"guild_name":"R&D","guild_id":7,"guild_mark_no":3,"guild_level":2,"guild_master":")" + master + "\"}";
}

/// The player's one pending application, as the server lists it.
constexpr const char* kApplication = R"({"guild_join_list":[{"list_no":1,"guild_name":"G","guild_id":1}]})";

/// What the server answers to the lists that a token reloads, and to those that follow them in turn: the player is a
/// member of Bob's guild after a refresh.
const std::map<std::string, Texts> kReloadAnswers = {
    {kInfo, {guildLedBy("Bob"), R"({"guild_member_list":[{"list_no":1,"user_name":"Ann"}]})", "aleady_guild_member"}},
    {kApplications, {kApplication}},
    {kRecommended, {R"({"guild_recommend_list":[{"list_no":1,"guild_name":"G","guild_id":1}]})"}},
    {kApplicants, {"no_guild_join_confirm_list_data"}}};

struct RecordedRows : GuildRows {
    void setGuildMemberSlot() override { built.emplace_back("members"); }
    void setGuildJoinSlot() override { built.emplace_back("applications"); }
    void setGuildJoinConfirmSlot() override { built.emplace_back("applicants"); }
    void setGuildRecommendSlot() override { built.emplace_back("recommended"); }
    Texts built;
};

struct GuildPopup : Custom_Pop {
    void setUpdate() override { ++updates; }
    void setTab(int shown) override { tab = shown; }
    int updates = 0;
    int tab = -1;
};

class GuildClientTest : public CannedServerTest {
protected:
    GuildPopup* openGuildPopup() {
        auto* popup = add(make<GuildPopup>());
        popups().setCheckPopup(popup);
        return popup;
    }

    ScopedService<GuildRows, RecordedRows> rows;
};

TEST_F(GuildClientTest, TheLookupKeepsThePlayersGuildCurrent) {
    const auto lookUp = [] { guildServer().onPost_Guild_Info_01(); };
    exchange(lookUp, guildLedBy("Bob"));
    EXPECT_THAT(bodies, ElementsAre("user_name=Ann&user_uuid=id1&"));
    EXPECT_EQ(player().getGuildName(), "R&D");
    EXPECT_EQ(player().getGuildMarkNum(), 3);

    // The master's answers to a member name him too, so that the server can tell who answers.
    for (const auto answer :
         {&Guild::onPost_Guild_Join_Ok, &Guild::onPost_Guild_Join_Drop, &Guild::onPost_Guild_Member_Release}) {
        exchange([answer] { (guildServer().*answer)("Cid", "id3"); }, "");
        EXPECT_THAT(bodies, ElementsAre("user_name=Cid&user_uuid=id3&guild_name=R%26D&guild_id=7&master_name=Ann&"
                                        "master_uuid=id1"));
    }

    // Nobody asked, so nobody is told. An empty page is no answer, and leaves his guild as it was.
    exchange(lookUp, "");
    EXPECT_EQ(player().getGuildName(), "R&D");
    EXPECT_EQ(player().getGuildLevel(), 2);
    EXPECT_EQ(takeToasts(), Texts{});
    exchange(lookUp, "no_guild_data");
    EXPECT_EQ(player().getGuildName(), "");
    EXPECT_EQ(player().getGuildLevel(), 0);
    EXPECT_EQ(takeToasts(), Texts{});

    // Nor is the hub's own look-up said in a message: the members' page says it where it covers no row. The server
    // answers the lists that follow for a player without a guild as it does.
    forget();
    for (const char* reply : {"no_guild_data", R"({"guild_member_list":[]})", kApplication}) willReply(reply);
    guildServer().onPost_Guild_Info();
    settle();
    EXPECT_EQ(scripts, (Texts{kInfo, kMembers, kApplications}));
    EXPECT_EQ(takeToasts(), Texts{});
}

TEST_F(GuildClientTest, ARefreshLoadsTheListsOfThePlayersRole) {
    struct Case {
        Texts replies, scripts, built;
        int updates, tab;
    };
    const Case cases[] = {
        {{guildLedBy("Ann"), R"({"guild_member_list":[]})", R"({"guild_join_confirm_list":[]})"},
         {kInfo, kMembers, kApplicants},
         {"members", "applicants"},
         3,
         -1},
        {{guildLedBy("Bob"), R"({"guild_member_list":[]})", "aleady_guild_member"},
         {kInfo, kMembers, kApplications},
         {"members", "applications"},
         2,
         -1},
        {{"no_guild_data", "no_guild_member_list_data", "no_guild_join_list_data", R"({"guild_recommend_list":[]})"},
         {kInfo, kMembers, kApplications, kRecommended},
         {"members", "applications", "recommended"},
         1,
         1},
        {{"oops"}, {kInfo}, {}, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replies[0]);
        forget();
        const GuildPopup* popup = openGuildPopup();
        for (const std::string& reply : c.replies) willReply(reply);
        guildServer().onPost_Guild_Info();
        settle();
        EXPECT_EQ(scripts, c.scripts);
        EXPECT_EQ(std::exchange(rows->built, {}), c.built);
        EXPECT_EQ(popup->updates, c.updates);
        EXPECT_EQ(popup->tab, c.tab);
    }
}

TEST_F(GuildClientTest, TokensShowTheirMessageAndReloadWhatChanged) {
    struct Answer {
        const char* token;
        /// A row of the guild's texts.
        int message;
        std::string followUp{};
    };
    /// In place of a row: the words for an answer that could not be read, and those of a claim kept for the next
    /// opening.
    constexpr int kUnreadable = -1;
    constexpr int kKept = -2;
    Guild& client = guildServer();
    const std::pair<std::function<void()>, std::vector<Answer>> cases[] = {
        // A reply that is none of the tokens changes nothing, but says that the answer could not be read; a
        // founding's, none at all included, leaves it owed, as the words say.
        {[&] { client.onPost_Guild_Make("G"); }, {{"", kKept}, {"joined_guild", 72}, {"useing_name\n", kKept}}},
        {[&] { client.onPost_Guild_Join("G", "1"); },
         {{"guild_member_max", 86},
          {"already_member_list", 88},
          {"guild_auto_join_complate", 89, kInfo},
          {"guild_join_complate", 90, kApplications},
          {"guild_search_join_complate", kUnreadable}}},
        {[&] { client.onPost_Guild_Search_Join("G"); },
         {{"guild_member_max", 116},
          {"already_member_list", 92},
          {"guild_auto_search_join_complate", 89, kInfo},
          {"already_join_list", 87, kApplications}}},
        {[&] { client.onPost_Guild_Join_Cancel("G", "1"); },
         {{"guild_join_cancel_complate", 98, kRecommended}, {"no_user_data", 98, kInfo}}},
        {[&] { client.onPost_Guild_Join_Ok("Cid", "id3"); },
         {{"no_join_list", 91, kInfo}, {"guild_join_ok_complate", 93, kInfo}}},
        {[&] { client.onPost_Guild_Join_Drop("Cid", "id3"); },
         {{"guild_join_drop_complate", 94, kApplicants}, {"no_join_data", 97}}},
        {[&] { client.onPost_Guild_Member_Release("Cid", "id3"); }, {{"guild_member_release_complate", 108, kInfo}}},
        {[&] { client.onPost_Guild_Member_Drop(); },
         {{"no_drop_member", 106, kInfo}, {"guild_member_drop_complate", 107, kInfo}}},
        {[&] { client.onPost_Guild_Drop(); }, {{"aleady_drop_guild", 77}, {"guild_drop_complate", 79, kInfo}}},
        {[&] { client.onPost_Guild_Notice_Update("Hi"); },
         {{"space_spacial", 147}, {"guild_notice_update_complate", 118, kInfo}}},
        {[&] { client.onPost_Guild_Setting_Update(true, false); }, {{"guild_setting_update_complate", 0, kInfo}}},
        {[&] { client.onPost_Guild_Member_Info("Cid", "id3"); }, {{"oops", kUnreadable}, {"{}", 0}}},
        {[&] { client.onPost_Guild_Ranking_List(); }, {{"", 119}, {R"({"guild_rank":})", 119}}}};
    for (const auto& [request, answers] : cases) {
        for (const Answer& answer : answers) {
            forget();
            willReply(answer.token);
            const Texts reloaded = answer.followUp.empty() ? Texts{} : kReloadAnswers.at(answer.followUp);
            for (const std::string& reply : reloaded) willReply(reply);
            request();
            settle();
            SCOPED_TRACE(scripts[0] + ' ' + answer.token);
            EXPECT_EQ(scripts.size() > 1 ? scripts[1] : "", answer.followUp);
            EXPECT_EQ(scripts.size(), 1 + reloaded.size());
            const TextId told = answer.message == kUnreadable ? online::kUnreadableText
                                : answer.message == kKept     ? online::kClaimKeptText
                                                              : TextId{"pop_guild", answer.message};
            EXPECT_EQ(takeToasts(), answer.message ? Texts{text(told)} : Texts{});
        }
    }
}

TEST_F(GuildClientTest, DiaAreSpentOnlyOnWhatTheServerAgreesTo) {
    struct Case {
        std::function<void()> request;
        int price;
        const char* agreement;
        /// Held from spending while the request is owed.
        int held = 0;
    };
    const Case cases[] = {
        {[] { guildServer().onPost_Guild_Make("G"); }, 9000, "possible_name", 9000},
        {[] { guildServer().onPost_Guild_Delegation("Cid", "id3"); }, 5000, "guild_member_delegate_complate"},
        {[] { guildServer().onPost_Guild_Mark_Update(2); }, 1000, "guild_mark_update_complate"}};
    player().addDia(50000, false);
    for (const Case& c : cases) {
        const double dia = player().getDia();
        // A refusal, then a request that never came back, which the server may not have seen.
        exchange(c.request, "no_user_data");
        forget();
        willFail();
        c.request();
        settle();
        EXPECT_EQ(saveStore().getDoubleForKey("dia"), dia) << c.agreement;
        EXPECT_EQ(player().getDia(), dia - c.held) << c.agreement;
        exchange(c.request, c.agreement);
        restart();
        EXPECT_EQ(player().getDia(), dia - c.price) << c.agreement;
    }
    EXPECT_TRUE(saveStore().getBoolForKey("is_guild_make"));
}

TEST_F(GuildClientTest, CoinsArePaidForEachConfirmedDeed) {
    for (const char* reply :
         {"guild_attendance_complate", "guild_boss_enter_complate", "guild_boss_clear_complate", "no_guild_member"}) {
        willReply(reply);
    }
    guildServer().onPost_Guild_Attendance();
    guildServer().onPost_Guild_BossEnter();
    guildServer().onPost_Guild_BossClear(guildServer().bossClear(7));
    guildServer().onPost_Guild_BossClear(guildServer().bossClear(10));
    settle();
    EXPECT_EQ(player().getGuildCoin(), 20 + 5 + 7);
    // Each with its answer, though the guild's document that follows it never comes.
    restart();
    EXPECT_EQ(player().getGuildCoin(), 20 + 5 + 7);
}

/// The server has counted the clear: a kill after any write of its answer leaves the clear owed and unpaid, which the
/// next opening sends again, or paid and owed no more.
TEST_F(GuildClientTest, AnOwedClearLeavesTheSaveOwingItOrPaidForIt) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    const battle_in_play::OwedResult clear = battle_in_play::oweResult(guildServer().bossClear(7));
    saveStore().flush();
    const KillPoints kills;
    exchange([&] { guildServer().onPost_Guild_BossClear(clear, [](battle_in_play::ResultHeard) {}); },
             "guild_boss_clear_complate");
    ASSERT_EQ(player().getGuildCoin(), 7);
    ASSERT_FALSE(kills.left().empty());
    for (const KillPoints::Left& kill : kills.left()) {
        const bool owed = kill.save["owed_battle_results"].size() > 0;
        EXPECT_EQ(kill.save["guild_coin"].asDouble(), owed ? 0 : 7) << kill.save.toStyledString();
    }
}

/// A clear that the server refuses for good (a 400) is owed no more, and told in the words of a refused clear when
/// the battle reports it; the opening, sending it again, hears that it was refused. A failure that may pass keeps it.
TEST_F(GuildClientTest, AClearRefusedForGoodIsOwedNoMoreWhereAFailureThatMayPassKeepsIt) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    using battle_in_play::ResultHeard;
    const std::string refused = text({"battle", 22});
    for (const int status : {400, 500}) {
        for (const bool sentAgain : {false, true}) {
            SCOPED_TRACE(fmt::format("status {}{}", status, sentAgain ? ", sent again" : ""));
            const battle_in_play::OwedResult clear = battle_in_play::oweResult(guildServer().bossClear(7));
            saveStore().flush();
            forget();
            std::vector<ResultHeard> heard;
            willFailWith(status);
            if (sentAgain) {
                guildServer().onPost_Guild_BossClear(clear, [&](ResultHeard what) { heard.push_back(what); });
            } else {
                guildServer().onPost_Guild_BossClear(clear);
            }
            settle();
            wait(2.5f);
            const bool forGood = status == 400;
            EXPECT_EQ(battle_in_play::resultsOwed().size(), forGood ? 0u : 1u);
            const std::vector<ResultHeard> toldTheOpening{forGood ? ResultHeard::Refused : ResultHeard::Unanswered};
            EXPECT_EQ(heard, sentAgain ? toldTheOpening : std::vector<ResultHeard>());
            EXPECT_EQ(std::ranges::count(takeToasts(), refused), forGood && !sentAgain ? 1 : 0);
            EXPECT_EQ(player().getGuildCoin(), 0);
            battle_in_play::forgetResult(clear);
        }
    }
}

/// The save keeps a real to 16 digits: a result whose damage needs 17 is sent as it is kept, and its answer forgets it.
TEST_F(GuildClientTest, AnAnsweredResultIsOwedNoMoreWhateverTheSaveMadeOfItsDamage) {
    const battle_in_play::OwedResult sent =
        battle_in_play::oweResult({.mode = battle_in_play::Mode::Raid, .number = 1, .token = 3, .damage = 0.1 + 0.2});
    saveStore().flush();
    ASSERT_EQ(battle_in_play::resultsOwed().size(), 1u);
    EXPECT_EQ(battle_in_play::resultsOwed().front(), sent);
    EXPECT_TRUE(battle_in_play::forgetResult(sent));
    EXPECT_TRUE(battle_in_play::resultsOwed().empty());
}

TEST_F(GuildClientTest, ACheckInAskedAgainAfterAFailureIsTheSameCheckInToTheServer) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    forget();
    willFail();
    guildServer().onPost_Guild_Attendance();
    settle();
    willReply("guild_attendance_complate");
    guildServer().onPost_Guild_Attendance();
    settle();
    EXPECT_EQ(player().getGuildCoin(), 20);
    willReply("aleady_guild_attendanced");
    guildServer().onPost_Guild_Attendance();
    settle();
    ASSERT_EQ(bodies.size(), 3u + 1u) << "and the guild's refresh";
    EXPECT_FALSE(requestIdIn(bodies[0]).empty());
    EXPECT_EQ(requestIdIn(bodies[1]), requestIdIn(bodies[0]));
    EXPECT_NE(requestIdIn(bodies.back()), requestIdIn(bodies[0])) << "once answered, a check-in of its own";
}

/// An entry left unanswered is the same entry when asked again on its day only: another day's is one of its own. A
/// save that lost the name while the entry was on its way, as one written over meanwhile, keeps the next entry's.
TEST_F(GuildClientTest, ABossEntryIsTheSameEntryOnlyOnItsDayAndKeepsItsNameAfterTheSaveLostOne) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    constexpr int kDay = 86400;
    player().setServerTime(20 * kDay + 3600);
    forget();
    const auto enter = [&](const std::function<void()>& answer, const std::function<void()>& meanwhile = {}) {
        answer();
        guildServer().onPost_Guild_BossEnter();
        if (meanwhile) meanwhile();
        settle();
        dropUnusedReplies();
        for (std::size_t i = scripts.size(); i-- > 0;) {
            if (scripts[i] == "guild/guild_boss_enter.php?") return requestIdIn(bodies[i]);
        }
        return std::string();
    };
    const auto fails = [&] { willFail(); };
    const std::string yesterdays = enter(fails);
    player().setServerTime(21 * kDay + 60);
    const std::string todays = enter(fails);
    EXPECT_FALSE(yesterdays.empty());
    EXPECT_NE(todays, yesterdays) << "yesterday's entry is not today's";
    EXPECT_EQ(enter(fails), todays);

    enter([&] { willReply("guild_boss_enter_complate"); },
          [] { saveStore().setRemoveForKey("request_names_kept", kFlush); });
    const std::string next = enter(fails);
    EXPECT_NE(next, todays);
    EXPECT_EQ(enter(fails), next) << "kept again";
}

/// The names that the save keeps for entries of an earlier day, or of a guild that the player has left, go as the next
/// entry leaves; the entry still unanswered keeps its own.
TEST_F(GuildClientTest, ABossEntrysNameLeavesTheSaveOnceTheDayOrTheGuildHasMovedOn) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    constexpr int kDay = 86400;
    forget();
    const auto enterUnanswered = [&] {
        willFail();
        guildServer().onPost_Guild_BossEnter();
        settle();
        dropUnusedReplies();
        return requestIdIn(bodies.back());
    };
    const auto kept = [] { return saveStore().peek("request_names_kept").getMemberNames(); };
    for (int day = 20; day < 23; ++day) {
        player().setServerTime(day * kDay + 3600);
        enterUnanswered();
    }
    EXPECT_THAT(kept(), ElementsAre("guild boss entry in 7 on day 22"));
    const std::string todays = enterUnanswered();
    EXPECT_EQ(enterUnanswered(), todays) << "still owed";

    exchange([] { guildServer().onPost_Guild_Info_01(); },
             R"({"guild_name":"Kiln","guild_id":8,"guild_mark_no":1,"guild_level":1,"guild_master":"Cy"})");
    const std::string inTheNewGuild = enterUnanswered();
    EXPECT_NE(inTheNewGuild, todays);
    EXPECT_THAT(kept(), ElementsAre("guild boss entry in 8 on day 22"));
    EXPECT_EQ(enterUnanswered(), inTheNewGuild);
}

TEST_F(GuildClientTest, AFailureRaisesAMessageBoxAndKeepsWhatIsHeld) {
    exchange([] { guildServer().onPost_Guild_Info_01(); }, guildLedBy("Bob"));
    willFail();
    guildServer().onPost_Guild_Info();
    settle();
    EXPECT_EQ(boxes->texts.size(), 1u);
    EXPECT_FALSE(guildServer().isNetWork());
    EXPECT_EQ(guildServer().getJsonGuildInfoRoot()["guild_level"].asInt(), 2);
}

}  // namespace
