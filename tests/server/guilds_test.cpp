/*
 * Plays the guild half of the game against a running server: it posts script requests over HTTP
 * and compares the bare tokens or JSON that come back, odd spellings included. The fixture's
 * helpers build each body from a player's credentials and from the guild that the server reports
 * for him at that moment, so making a body is itself one or more requests. A body kept in a string
 * goes on naming the guild and code it was built with, which is how the tests replay a step after
 * the state has moved on. The last test writes a database file itself, starts the server on it,
 * and then reads the file beside the running server.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "server/database.h"
#include "server_fixture.h"

namespace {

// Begins with "&" because it is appended to a finished body. Several tests alter one value by
// searching for its text, such as "=60" or "max=1200", and the founding test expects level 60,
// power 1200 and costume 1 and 3 back. Change a number here and those searches return npos, on
// which replace throws, or the expected values no longer match.
const std::string kRecord =
    "&user_level=60&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=1&costume_num=3";

// Keeps no state of its own: whatever a helper knows of a guild it asks of the server again.
// Helpers that return a value check with EXPECT, since gtest's ASSERT macros can only be used in
// functions that return void; a failed step inside one therefore lets the test run on.
class GuildServerTest : public ServerTest {
protected:
    // Takes the script's bare name, so "guild_info" is posted to "guild/guild_info.php". The
    // answer comes back as text in either case: a token or document when the request is served,
    // and "HTTP 400" or the like when it is refused by status, so that both compare as strings.
    std::string guildPost(const std::string& script, const std::string& body) {
        return post("guild/" + script + ".php", body);
    }
    // For answers that are documents. A token is not JSON: "no_guild_data" parses to the same
    // value as empty text, so a test that cares which token came must compare the raw text of
    // guildPost instead.
    Json::Value guildJson(const std::string& script, const std::string& body) {
        return server::parseJson(guildPost(script, body));
    }

    // The name goes into the body as it stands, so a caller escapes it himself: "Oak%20Hall" asks
    // for a name with a space.
    std::string found(const Player& player, const std::string& name) {
        return guildPost("guild_make", player.form() + "&guild_name=" + name + kRecord);
    }
    Json::Value info(const Player& player) { return guildJson("guild_info", player.form() + "&"); }

    /// The player's request about his own guild, as the game sends it.
    std::string own(const Player& player) {
        // Asked anew at each call, so the body names the guild that the player is in now. For a
        // player without one the fields are absent from the answer and both go out empty, as
        // "&guild_name=&guild_id=". To replay a request after a leave or a disbanding, keep the
        // string from before it.
        const Json::Value guild = info(player);
        return player.form() + "&guild_name=" + guild["guild_name"].asString() +
               "&guild_id=" + guild["guild_id"].asString();
    }

    // The guild's name must be free and well formed, or the expectation fails here. The guild
    // starts with its master as the one member and with join_free at 0, so that players who ask to
    // join have to wait for him.
    Player founder(const std::string& guild) {
        const Player master = newPlayer();
        EXPECT_EQ(found(master, guild), "possible_name");
        return master;
    }

    // Joins by name alone, without the guild's identifier. The token tells what came of it:
    // "guild_search_join_complate" for an application that waits,
    // "guild_auto_search_join_complate" for a player taken in at once.
    std::string searchJoin(const Player& player, const std::string& guild) {
        return guildPost("guild_search_join", player.form() + "&guild_name=" + guild + kRecord);
    }

    // The master's row comes first, and tests rely on that when they read row 0 as the master and
    // row 1 as the one other member.
    Json::Value members(const Player& player) {
        return guildJson("guild_member_list", own(player))["guild_member_list"];
    }

    /// The code by which the viewer's member or applicant lists name a player, or one that names nobody.
    std::string codeOf(const Player& viewer, const std::string& name) {
        // Members are searched before applicants, and the second list is requested only when the
        // first does not name him. A player just accepted is therefore still found, now among the
        // members. A viewer who is refused a list gets a token, which holds no rows to search.
        for (const char* list : {"guild_member_list", "guild_join_confirm_list"}) {
            const Json::Value document = guildJson(list, own(viewer));
            for (const auto& entry : document[list]) {
                if (entry["user_name"] == name) return entry["user_uuid"].asString();
            }
        }
        // No list gives this code to a player in these tests, so a body built with it is well
        // formed and yet names no one.
        return "0";
    }
    // Sends the code that the viewer sees and not the player's own uuid, which a master could not
    // know.
    std::string listed(const Player& viewer, const std::string& name) {
        return "user_name=" + name + "&user_uuid=" + codeOf(viewer, name);
    }

    /// A master's answer to an applicant or member as the game sends it: the user fields name him, the master fields
    /// the sender.
    std::string answerBody(const Player& master, const std::string& name) {
        // Takes the guild and the code as the master sees them at this moment. Once an applicant
        // has withdrawn or been refused, a body built anew would carry the code "0", so a test of
        // a replayed answer builds the body first and sends the same string twice.
        const Json::Value guild = info(master);
        return listed(master, name) + "&guild_name=" + guild["guild_name"].asString() +
               "&guild_id=" + guild["guild_id"].asString() + "&master_name=" + master.name +
               "&master_uuid=" + master.uuid;
    }
    std::string answer(const std::string& script, const Player& master, const std::string& name) {
        return guildPost(script, answerBody(master, name));
    }

    /// The members that the player's recommended guilds show of the guild, or none where they do not list it.
    std::optional<int> listedMembers(const Player& player, const std::string& guild) {
        // An absent guild gives nullopt and not 0, so a test can tell "not recommended" from a
        // count. A guild is absent when it is full, closed or the player's own, and the list stops
        // at twenty guilds.
        const Json::Value list = guildJson("guild_recommend_list", player.form());
        for (const auto& entry : list["guild_recommend_list"]) {
            if (entry["guild_name"] == guild) return entry["guild_mem_cnt_now"].asInt();
        }
        return std::nullopt;
    }

    /// A member of the master's guild, by application and acceptance.
    Player memberOf(const Player& master, const std::string& guild) {
        // Works only while the guild has join_free at 0 and a place left: with join_free at 1 the
        // player would be taken at once under another token, and the first expectation would fail.
        // The guild named must be the master's own, since it is he who accepts.
        const Player member = newPlayer();
        EXPECT_EQ(searchJoin(member, guild), "guild_search_join_complate");
        EXPECT_EQ(answer("guild_join_ok", master, member.name), "guild_join_ok_complate");
        return member;
    }
};

TEST_F(GuildServerTest, AFoundingTakesAWellFormedFreeNameOnceAndMakesTheFounderItsMaster) {
    const Player player = newPlayer();
    // Each row has one thing wrong. "Oak" is too short with three letters and "Elevenchars" too
    // long with eleven, while "Oak%20Hall" and "Oak%26Ash1" decode to eight characters each and
    // fail for the space and the "&". "IronVow" belongs to one of the server's own guilds, and
    // "IRONVOW" shows that case does not make a name free.
    const std::pair<std::string, const char*> refused[] = {
        {"", "space_spacial"},           {"Oak", "space_spacial"},         {"Oak%20Hall", "space_spacial"},
        {"Oak%26Ash1", "space_spacial"}, {"Elevenchars", "space_spacial"}, {"AdminHall", "prohibit_name"},
        {"IronVow", "useing_name"},      {"IRONVOW", "useing_name"}};
    for (const auto& [name, token] : refused) EXPECT_EQ(found(player, name), token) << name;
    EXPECT_EQ(info(player), server::parseJson("")) << "still without a guild";
    // The parsed comparison above cannot say which token came, so the raw answer is compared as
    // well.
    EXPECT_EQ(post("guild/guild_info.php", player.form() + "&"), "no_guild_data");

    EXPECT_EQ(found(player, "Lanterns"), "possible_name");
    const Json::Value guild = info(player);
    EXPECT_GT(guild["list_no"].asInt(), 0);
    EXPECT_EQ(guild["guild_name"], "Lanterns");
    EXPECT_EQ(guild["guild_master"], player.name);
    EXPECT_EQ(guild["guild_level"], 1);
    EXPECT_EQ(guild["guild_exp"], 0);
    EXPECT_EQ(guild["guild_mark_no"], 1);
    EXPECT_EQ(guild["guild_mem_cnt_now"], 1);
    EXPECT_EQ(guild["join_open"], 1);
    EXPECT_EQ(guild["join_free"], 0);

    // The game pays the founding on "possible_name" alone, which a replay or a second founding never earns.
    EXPECT_EQ(found(player, "Lanterns"), "joined_guild");
    EXPECT_EQ(found(player, "Lamplight"), "joined_guild");
    // A newcomer is told that the name is taken, whereas its founder, repeating the very same
    // name, hears "joined_guild": having a guild is answered ahead of the state of the name.
    EXPECT_EQ(found(newPlayer(), "LANTERNS"), "useing_name");
    EXPECT_EQ(info(player)["guild_id"], guild["guild_id"]);

    const Json::Value list = members(player);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["user_name"], player.name);
    EXPECT_EQ(list[0]["is_master"], 1);
    EXPECT_EQ(list[0]["user_level"], 60);
    EXPECT_EQ(list[0]["user_attack_power_max"], 1200);
    EXPECT_EQ(list[0]["costume_type"], 1);
    EXPECT_EQ(list[0]["costume_num"], 3);
    EXPECT_NE(list[0]["user_uuid"], player.uuid) << "an identifier is a credential";
    // The code from the member list, sent with the right name in place of the identifier, is not
    // accepted as him. Were it accepted, every member could act for every other.
    EXPECT_EQ(guildPost("guild_info", "user_name=" + player.name + "&user_uuid=" + list[0]["user_uuid"].asString()),
              "no_user_data");
}

TEST_F(GuildServerTest, ANewPlayerFindsTheServersGuildsJoinsOneAtOnceAndSeesAFullRanking) {
    const Player player = newPlayer();
    const Json::Value recommended = guildJson("guild_recommend_list", player.form())["guild_recommend_list"];
    // ASSERT and not EXPECT, because rows 0 and 1 are read below and would mean nothing in a
    // shorter list.
    ASSERT_GE(recommended.size(), 5u);
    EXPECT_EQ(recommended[0]["join_free"], 1) << "those that take him at once come first";
    for (const auto& guild : recommended)
        EXPECT_LT(guild["guild_mem_cnt_now"].asInt(), 10) << guild["guild_name"].asString();

    // The player has no guild yet, so own() sends both guild fields empty; the ranking is given to
    // him all the same.
    const Json::Value ranking = guildJson("guild_rank_list", own(player))["guild_rank"];
    ASSERT_EQ(ranking.size(), 20u);
    // Compares each row with the one before it. Equal levels may stand side by side, but a level
    // may not rise further down the list.
    for (Json::ArrayIndex i = 1; i < ranking.size(); ++i) {
        EXPECT_GE(ranking[i - 1]["guild_level"].asInt(), ranking[i]["guild_level"].asInt());
        EXPECT_FALSE(ranking[i]["guild_master"].asString().empty());
    }
    // Points into ranking, which must outlive it, and stays null if no guild has ten members. That
    // null is caught by the ASSERT before the pointer is used.
    const Json::Value* full = nullptr;
    for (const auto& guild : ranking) {
        if (guild["guild_mem_cnt_now"] == 10) full = &guild;
    }
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(searchJoin(player, (*full)["guild_name"].asString()), "guild_member_max");
    EXPECT_EQ(searchJoin(player, "Nowhere"), "no_guild_data");

    // Part of the list read before the player joined, so its count is the old one: a guild shown
    // with 4 members must report 5 once he is in.
    const Json::Value& chosen = recommended[0];
    EXPECT_EQ(guildPost("guild_join", player.form() + "&guild_name=" + chosen["guild_name"].asString() +
                                          "&guild_id=" + chosen["guild_id"].asString() + kRecord),
              "guild_auto_join_complate");
    const Json::Value guild = info(player);
    EXPECT_EQ(guild["guild_id"], chosen["guild_id"]);
    EXPECT_EQ(guild["guild_mem_cnt_now"], chosen["guild_mem_cnt_now"].asInt() + 1);
    EXPECT_EQ(members(player).size(), guild["guild_mem_cnt_now"].asUInt());
    EXPECT_NE(guild["guild_master"], player.name);

    // One guild at a time.
    EXPECT_EQ(searchJoin(player, recommended[1]["guild_name"].asString()), "already_member_list");
    EXPECT_EQ(guildPost("guild_join_list", player.form()), "aleady_guild_member");

    // The server's own masters never answer an application, so each of their guilds with room takes a player at once.
    const Json::Value latest = guildJson("guild_rank_list", own(player));
    // The counts were read before the loop, yet each is still right when its row is reached, since
    // a pass adds a member to its own guild alone. A new player is made for each pass because one
    // who has joined would be refused by the next guild.
    for (const auto& guild : latest["guild_rank"]) {
        if (guild["guild_mem_cnt_now"] == 10) continue;
        EXPECT_EQ(searchJoin(newPlayer(), guild["guild_name"].asString()), "guild_auto_search_join_complate")
            << guild["guild_name"].asString();
    }
}

TEST_F(GuildServerTest, AnApplicationWaitsForTheMasterWhoAloneAnswersIt) {
    const Player master = founder("Lanterns"), applicant = newPlayer(), stranger = newPlayer();
    // The guild is found whatever the case of the name, and the next request, in the proper case,
    // counts as a second application to the same guild.
    EXPECT_EQ(searchJoin(applicant, "lanterns"), "guild_search_join_complate");
    EXPECT_EQ(searchJoin(applicant, "Lanterns"), "already_join_list");
    const Json::Value applications = guildJson("guild_join_list", applicant.form())["guild_join_list"];
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_EQ(applications[0]["guild_name"], "Lanterns");
    EXPECT_EQ(applications[0]["guild_id"], info(master)["guild_id"]);
    EXPECT_EQ(guildPost("guild_join_list", stranger.form()), "no_guild_join_list_data");

    EXPECT_EQ(guildPost("guild_join_confirm_list",
                        applicant.form() + "&guild_name=Lanterns&guild_id=" + info(master)["guild_id"].asString()),
              "no_guild_master");
    EXPECT_EQ(guildJson("guild_join_confirm_list", own(master))["guild_join_confirm_list"][0]["user_name"],
              applicant.name);

    // The hub of a player without a guild sends his record and asks for his members as well, and hears no refusal.
    std::string record = kRecord;
    // The first "=60" in the record is the level's, and the new text is as long as the old, so the
    // other fields stay as they were. The level of 75 has to show in the master's list below,
    // which proves that the list follows the player's latest record and not the one he applied
    // with.
    record.replace(record.find("=60"), 3, "=75");
    const std::string noGuild = "&guild_name=&guild_id=";
    EXPECT_EQ(guildPost("guild_member_data_update", applicant.form() + noGuild + record),
              "guild_member_data_update_complate");
    EXPECT_EQ(guildJson("guild_member_list", applicant.form() + noGuild),
              server::parseJson(R"({"guild_member_list":[]})"));
    EXPECT_EQ(guildJson("guild_join_confirm_list", own(master))["guild_join_confirm_list"][0]["user_level"], 75);
    // With empty guild fields the same record is accepted; once the body names a guild that he has
    // merely applied to, it is refused.
    EXPECT_EQ(guildPost("guild_member_data_update", applicant.form() + "&guild_name=Lanterns&guild_id=" +
                                                        info(master)["guild_id"].asString() + record),
              "no_guild_data");
    EXPECT_EQ(guildPost("guild_member_list",
                        applicant.form() + "&guild_name=Lanterns&guild_id=" + info(master)["guild_id"].asString()),
              "no_guild_member_list_data");

    // Nobody but the master answers.
    EXPECT_EQ(answer("guild_join_ok", stranger, applicant.name), "no_join_list");
    // The stranger has no guild, so answerBody sends the guild fields empty. Each script refuses
    // in a token of its own, hence "no_join_data" here and "no_join_list" above.
    EXPECT_EQ(answer("guild_join_drop", stranger, applicant.name), "no_join_data");
    EXPECT_EQ(info(master)["guild_mem_cnt_now"], 1);

    EXPECT_EQ(answer("guild_join_ok", master, applicant.name), "guild_join_ok_complate");
    // answer() builds a new body, in which codeOf now finds him among the members, so the refusal
    // is about his membership and not about an unknown code.
    EXPECT_EQ(answer("guild_join_ok", master, applicant.name), "already_member");
    EXPECT_EQ(info(master)["guild_mem_cnt_now"], 2);
    EXPECT_EQ(info(applicant)["guild_name"], "Lanterns");
    EXPECT_EQ(guildPost("guild_join_confirm_list", own(master)), "no_guild_join_confirm_list_data");

    // A refusal and a withdrawal end an application once.
    EXPECT_EQ(searchJoin(stranger, "Lanterns"), "guild_search_join_complate");
    // Built while the stranger is still an applicant, so it holds his real code. The second
    // sending then fails because the application is gone, and the same string serves further down
    // to show that a withdrawn application cannot be accepted either.
    const std::string refusal = answerBody(master, stranger.name);
    EXPECT_EQ(guildPost("guild_join_drop", refusal), "guild_join_drop_complate");
    EXPECT_EQ(guildPost("guild_join_drop", refusal), "no_join_data");
    EXPECT_EQ(answer("guild_join_drop", master, applicant.name), "already_member");
    EXPECT_EQ(searchJoin(stranger, "Lanterns"), "guild_search_join_complate");
    // Names the player and the guild by both name and identifier, which is what the cancelling
    // script and guild_join both read; with the record appended it becomes a request to join.
    const std::string cancel = stranger.form() + "&guild_name=Lanterns&guild_id=" + info(master)["guild_id"].asString();
    EXPECT_EQ(guildPost("guild_join_cancel", cancel), "guild_join_cancel_complate");
    EXPECT_EQ(guildPost("guild_join_cancel", cancel), "no_guild_join_data");
    // A recommended guild's row names it by name and identifier, which must agree.
    const std::string mismatched = "&guild_name=IronVow&guild_id=" + info(master)["guild_id"].asString();
    EXPECT_EQ(guildPost("guild_join", stranger.form() + mismatched + kRecord), "no_guild_data");
    EXPECT_EQ(guildPost("guild_join", cancel + kRecord), "guild_join_complate");
    EXPECT_EQ(guildPost("guild_join", cancel + kRecord), "already_join_list");
    EXPECT_EQ(guildPost("guild_join_cancel", cancel), "guild_join_cancel_complate");
    EXPECT_EQ(guildPost("guild_join_ok", refusal), "no_join_list");
    EXPECT_EQ(info(master)["guild_mem_cnt_now"], 2);
}

TEST_F(GuildServerTest, AFullGuildTakesNoOneAndAJoiningWithdrawsTheOtherApplications) {
    const Player master = founder("Lanterns");
    const Player other = founder("Lamplight");
    std::vector<Player> applicants;
    // Ten players apply to both guilds, one more than the nine places left beside the master of
    // Lanterns.
    for (int i = 0; i < 10; ++i) {
        applicants.push_back(newPlayer());
        EXPECT_EQ(searchJoin(applicants.back(), "Lanterns"), "guild_search_join_complate");
        EXPECT_EQ(searchJoin(applicants.back(), "Lamplight"), "guild_search_join_complate");
    }
    // Has to be built before the first applicant is accepted by Lanterns. That acceptance removes
    // him from Lamplight's list, and a body built later would carry the code "0" in place of his.
    const std::string lateAcceptance = answerBody(other, applicants[0].name);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(answer("guild_join_ok", master, applicants[i].name), "guild_join_ok_complate");
    EXPECT_EQ(info(master)["guild_mem_cnt_now"], 10);
    // The master and nine accepted make ten, so the tenth applicant is turned away although his
    // application was in order.
    EXPECT_EQ(answer("guild_join_ok", master, applicants[9].name), "guild_member_max");
    EXPECT_EQ(searchJoin(newPlayer(), "Lanterns"), "guild_member_max");

    // The accepted are no longer Lamplight's applicants; the one left out still is.
    const Json::Value waiting = guildJson("guild_join_confirm_list", own(other))["guild_join_confirm_list"];
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]["user_name"], applicants[9].name);
    // His place in Lanterns is what is answered, though it is another guild's master who accepts
    // him.
    EXPECT_EQ(guildPost("guild_join_ok", lateAcceptance), "already_member");
}

TEST_F(GuildServerTest, TheMembersComeInTheOrderThatTheHubsFirstSortNamesTheMasterFirstThenByPowerAndLevel) {
    const Player master = founder("Lanterns");
    // Sends the same figure for the present and the highest power, so the order does not depend on
    // which of the two the server sorts by.
    const auto record = [this](const Player& member, int level, int power) {
        EXPECT_EQ(guildPost("guild_member_data_update",
                            own(member) + fmt::format("&user_level={}&user_attack_power_now={}"
                                                      "&user_attack_power_max={}&costume_type=0&costume_num=0",
                                                      level, power, power)),
                  "guild_member_data_update_complate");
    };
    const Player weak = memberOf(master, "Lanterns");
    const Player strong = memberOf(master, "Lanterns");
    const Player stronger = memberOf(master, "Lanterns");
    // The figures keep the rules apart. The master is lowest in both and must still come first;
    // the weak one has the highest level, 90, but only 500 power and comes last; the other two tie
    // at 3000 and are ordered by level, 70 before 60. The stronger one also joined after the
    // strong one, so the order of joining would give a different list.
    record(master, 50, 100);
    record(weak, 90, 500);
    record(strong, 60, 3000);
    record(stronger, 70, 3000);
    std::vector<std::string> names;
    for (const Json::Value& entry : members(weak)) names.push_back(entry["user_name"].asString());
    EXPECT_THAT(names, testing::ElementsAre(master.name, stronger.name, strong.name, weak.name));
}

TEST_F(GuildServerTest, ANoticeShowsAsItselfAsANameMustButMayHoldSpacesAndLineBreaks) {
    const Player master = founder("Lanterns");
    const Player member = memberOf(master, "Lanterns");
    // Sends the text as given, so the tables below hold it already escaped. own(master) is read
    // again for each notice.
    const auto notice = [&](const std::string& text) {
        return guildPost("guild_notice_update", own(master) + "&guild_notice=" + text);
    };
    // Each pair is the text as sent and as a member must read it back, byte for byte. Nothing is
    // trimmed or composed: two spaces and two line breaks stay, and a letter followed by a
    // separate combining mark keeps both. The last row shows that a notice may be emptied.
    const std::pair<const char*, const char*> shown[] = {
        {"Hold%20the%20line%20%26%20win%3D1%0Aok", "Hold the line & win=1\nok"},
        {"%20%20%0A%0A", "  \n\n"},
        {"%E3%80%80%EC%9E%90%EB%A5%B4%C2%A0%E2%80%83!", "\u3000자르\u00A0\u2003!"},
        {"Jos%C3%A9%CC%81%20Hi%F0%9F%98%80", "Jos\xC3\xA9\xCC\x81 Hi\xF0\x9F\x98\x80"},
        {"", ""},
    };
    // Set by the master and read through the member, so the row proves what others see.
    for (const auto& [text, stored] : shown) {
        EXPECT_EQ(notice(text), "guild_notice_update_complate") << text;
        EXPECT_EQ(info(member)["guild_notice"], stored) << text;
    }
    // What a name may not hold, alone and among words.
    const std::pair<const char*, const char*> unseen[] = {
        {"%E2%80%AE", "a right-to-left override"},
        {"Ab%E2%81%A7cd", "a direction isolate"},
        {"Ab%E2%80%8Bcd", "a zero-width space"},
        {"%E2%80%8D%E2%80%8D", "joiners alone"},
        {"Ab%C2%ADcd", "a soft hyphen"},
        {"Ab%EF%BB%BFcd", "a byte order mark"},
        {"Ab%C2%85cd", "a control"},
        {"Ab%09cd", "a tab"},
        {"Ab%0D%0Acd", "a carriage return"},
        {"Ab%E2%80%A8cd", "a line separator"},
        {"%E3%85%A4%E3%85%A4", "fillers alone"},
        {"Ab%F3%A0%80%81cd", "a tag"},
        {"Ab%EE%80%80cd", "private use"},
        {"Ab%EF%BF%BEcd", "a noncharacter"},
        {"%CC%81%CC%81ab", "a mark before any letter"},
        {"bell%07", "a bell"},
        {"Raid%20at%20nine%20%E2%9D%A4%EF%B8%8F", "a heart with the variation selector that keyboards type"},
    };
    // A known text to hold the refusals against: the member's reading after both loops shows that
    // none of them replaced or emptied it.
    notice("Kept");
    // Answered as a name is, so that the master hears why.
    for (const auto& [text, what] : unseen) EXPECT_EQ(notice(text), "space_spacial") << what;
    // What no keyboard types is a request that the game never makes.
    for (const char* text : {"A%C0%80B", "A%80B"}) EXPECT_EQ(notice(text), "HTTP 400") << text;
    EXPECT_EQ(info(member)["guild_notice"], "Kept");

    EXPECT_EQ(notice(std::string(100, 'x')), "guild_notice_update_complate");
    EXPECT_EQ(notice(std::string(101, 'x')), "HTTP 400");
    std::string wide;
    // Each letter is three bytes in UTF-8, so the hundred take 300 bytes and are accepted: the
    // limit counts letters and not bytes. The one space added below makes 101 and is refused.
    for (int letter = 0; letter < 100; ++letter) wide += "%EC%9E%90";
    EXPECT_EQ(notice(wide), "guild_notice_update_complate") << "a hundred letters of three bytes each";
    EXPECT_EQ(notice(wide + "%20"), "HTTP 400");
}

TEST_F(GuildServerTest, OnlyTheMasterChangesHisGuildAndAHandOverMovesEveryRight) {
    const Player master = founder("Lanterns");
    const Player member = memberOf(master, "Lanterns");
    // The guild as it was before the member's attempts, against which the mark, the notice and the
    // setting are compared once they have all been refused.
    const Json::Value before = info(master);
    // One request that a plain member sends with his own valid credentials. The token of the
    // refusal is kept in each row because the scripts do not share one.
    struct MasterOnly {
        const char* script;
        std::string extra;
        const char* refusal;
    };
    // The extra fields are all well formed, and the delegation carries the master's real code, so
    // the sender's rank is the one thing left to refuse.
    const MasterOnly masterOnly[] = {
        {"guild_mark_update", "&mark_no=42", "no_guild_data"},
        {"guild_notice_update", "&guild_notice=Mine%20now", "no_guild_data"},
        {"guild_setting_update", "&join_free=1&join_open=0", "no_guild_data"},
        {"guild_member_delegate",
         "&delegate_user_name=" + master.name + "&delegate_user_uuid=" + codeOf(member, master.name),
         "no_guild_master"},
        {"guild_drop", "", "no_drop_member"}};
    for (const auto& [script, extra, refusal] : masterOnly) {
        EXPECT_EQ(guildPost(script, own(member) + extra), refusal) << script;
    }
    EXPECT_EQ(answer("guild_member_release", member, master.name), "no_release_member");
    const Player other = memberOf(master, "Lanterns");
    EXPECT_EQ(answer("guild_member_release", member, other.name), "no_release_member");
    EXPECT_EQ(info(master)["guild_mark_no"], before["guild_mark_no"]);
    EXPECT_EQ(info(master)["guild_notice"], before["guild_notice"]);
    EXPECT_EQ(info(master)["join_open"], before["join_open"]);
    EXPECT_EQ(members(master).size(), 3u);

    EXPECT_EQ(guildPost("guild_notice_update", own(master) + "&guild_notice=Hold%20the%20line%20%26%20win%3D1%0Aok"),
              "guild_notice_update_complate");
    EXPECT_EQ(info(member)["guild_notice"], "Hold the line & win=1\nok");
    EXPECT_EQ(guildPost("guild_notice_update", own(master) + "&guild_notice=" + std::string(101, 'x')), "HTTP 400");
    EXPECT_EQ(guildPost("guild_notice_update", own(master) + "&guild_notice=bell%07"), "space_spacial");
    EXPECT_EQ(guildPost("guild_mark_update", own(master) + "&mark_no=42"), "guild_mark_update_complate");
    // A number out of range, 0 or 101, is answered in the same way as text that is no number.
    for (const char* mark : {"0", "101", "x"}) {
        EXPECT_EQ(guildPost("guild_mark_update", own(master) + "&mark_no=" + mark), "HTTP 400") << mark;
    }
    EXPECT_EQ(guildPost("guild_setting_update", own(master) + "&join_free=1&join_open=1"),
              "guild_setting_update_complate");
    EXPECT_EQ(info(member)["guild_mark_no"], 42);
    EXPECT_EQ(info(member)["join_free"], 1);
    EXPECT_EQ(searchJoin(newPlayer(), "Lanterns"), "guild_auto_search_join_complate");
    // join_free stays at 1 while join_open goes to 0: closing the guild wins, and it is then
    // answered like a guild that does not exist.
    EXPECT_EQ(guildPost("guild_setting_update", own(master) + "&join_free=1&join_open=0"),
              "guild_setting_update_complate");
    EXPECT_EQ(searchJoin(newPlayer(), "Lanterns"), "no_guild_data") << "a closed guild takes no applicant";

    // A master hands over or disbands before he may leave; the new master has every right, the old none.
    EXPECT_EQ(guildPost("guild_member_drop", own(master)), "no_drop_member");
    // Ends at the equals sign so that a code can be attached. "0" names nobody and must leave the
    // guild with its master, or the real hand-over after it would be refused.
    const std::string heir = "&delegate_user_name=" + member.name + "&delegate_user_uuid=";
    EXPECT_EQ(guildPost("guild_member_delegate", own(master) + heir + "0"), "no_user_data");
    const std::string heirCode = codeOf(master, member.name);
    EXPECT_EQ(guildPost("guild_member_delegate", own(master) + heir + heirCode), "guild_member_delegate_complate");
    EXPECT_EQ(guildPost("guild_member_delegate", own(master) + heir + heirCode), "no_guild_master") << "a replay";
    EXPECT_EQ(info(master)["guild_master"], member.name);
    EXPECT_EQ(guildPost("guild_drop", own(master)), "no_drop_member");
    // Built by the new master while the old one is still a member. The replay therefore carries a
    // code that was good, and is refused because he has already left.
    const std::string expulsion = answerBody(member, master.name);
    EXPECT_EQ(guildPost("guild_member_release", expulsion), "guild_member_release_complate");
    EXPECT_EQ(guildPost("guild_member_release", expulsion), "no_release_member");
    EXPECT_EQ(post("guild/guild_info.php", master.form() + "&"), "no_guild_data");

    // Kept from before the disbanding, after which own() would find no guild to name and the
    // second request would not be a true replay.
    const std::string ownRequest = own(member);
    EXPECT_EQ(guildPost("guild_drop", ownRequest), "guild_drop_complate");
    EXPECT_EQ(guildPost("guild_drop", ownRequest), "aleady_drop_guild");
    EXPECT_EQ(post("guild/guild_info.php", member.form() + "&"), "no_guild_data");
    // The old master can found again because he was expelled above and belongs to no guild.
    EXPECT_EQ(found(master, "Lanterns"), "possible_name") << "the name is free again";
}

TEST_F(GuildServerTest, CheckInsAndGuildBossClearsCountOnceADayAndOncePerEntry) {
    const Player master = founder("Lanterns");
    const Player member = memberOf(master, "Lanterns");
    const auto exp = [&] { return info(master)["guild_exp"].asInt(); };

    EXPECT_EQ(guildPost("guild_attendance", own(member)), "guild_attendance_complate");
    EXPECT_EQ(guildPost("guild_attendance", own(member)), "aleady_guild_attendanced");
    EXPECT_EQ(exp(), 10);
    // He is row 1, behind the master. "-" is what a member without a check-in shows, as the
    // master's row does next.
    EXPECT_NE(members(master)[1]["guild_attendance_time"], "-");
    EXPECT_EQ(members(master)[0]["guild_attendance_time"], "-");

    const std::string clear = "&boss_difficulty=";
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "7"), "no_guild_member") << "no entry to clear";
    EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "guild_boss_enter_complate");
    // A refused difficulty must not use up the entry made just above, since the clear with 7 that
    // follows still needs it.
    for (const char* difficulty : {"0", "11", "x", "-3"}) {
        EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + difficulty), "HTTP 400") << difficulty;
    }
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "7"), "guild_boss_clear_complate");
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "7"), "no_guild_member") << "a replay";
    // A check-in gives 10 and a clear gives ten times its difficulty: 10 + 7 * 10 = 80. The same
    // sum stands as the member's contribution and as the guild's.
    EXPECT_EQ(exp(), 80);
    EXPECT_EQ(members(master)[1]["contribution_point"], 80);
    EXPECT_EQ(info(master)["guild_contribution_point"], 80);

    // Three bosses with two entries each: the day's sixth entry is the last.
    for (int entry = 2; entry <= 6; ++entry) {
        EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "guild_boss_enter_complate") << entry;
    }
    EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "no_entries_left");
    // The five entries made above are all still open, so entries pile up and are cleared one by
    // one. At difficulty 10 each gives 100, which brings the guild from 80 to 580.
    for (int entry = 2; entry <= 6; ++entry) {
        EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "10"), "guild_boss_clear_complate") << entry;
    }
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "10"), "no_guild_member");
    EXPECT_EQ(exp(), 80 + 5 * 100);

    // Moves the clock on by a day, which renews both the check-in and the six entries. The day
    // then adds 10 and four clears of 100 to the 580, for 990, just short of the second level; the
    // clear of difficulty 1 gives the last 10.
    now += kDay;
    EXPECT_EQ(guildPost("guild_attendance", own(member)), "guild_attendance_complate");
    for (const char* difficulty : {"10", "10", "10", "10"}) {
        EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "guild_boss_enter_complate");
        EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + difficulty), "guild_boss_clear_complate");
    }
    EXPECT_EQ(exp(), 990);
    EXPECT_EQ(info(master)["guild_level"], 1);
    EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "guild_boss_enter_complate");
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "1"), "guild_boss_clear_complate");
    EXPECT_EQ(info(master)["guild_level"], 2) << "1000 experience starts the second level";

    // One check-in a day, whichever guild it was in; an entry of one guild is not cleared in another.
    const std::string lanterns = own(member);
    // The sixth entry of this day, after the four in the loop and the one that reached the level.
    // It is left open on purpose when he leaves, so that the last line can try to clear it from
    // another guild.
    EXPECT_EQ(guildPost("guild_boss_enter", lanterns), "guild_boss_enter_complate");
    EXPECT_EQ(guildPost("guild_member_drop", lanterns), "guild_member_drop_complate");
    EXPECT_EQ(guildPost("guild_member_drop", lanterns), "no_guild_data") << "a replay";
    // The old guild still exists but he is not in it, hence "no_guild_member". The next request
    // names a guild that does not exist and gets "no_guild_data".
    EXPECT_EQ(guildPost("guild_attendance", lanterns), "no_guild_member");
    EXPECT_EQ(guildPost("guild_attendance", member.form() + "&guild_name=Gone&guild_id=GONE"), "no_guild_data");
    EXPECT_EQ(searchJoin(member, "IronVow"), "guild_auto_search_join_complate");
    EXPECT_EQ(guildPost("guild_attendance", own(member)), "aleady_another_guild_attendanced");
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear + "9"), "no_guild_member");
}

TEST_F(GuildServerTest, ADisbandingGivesTheDayNoFreshCheckInNorEntries) {
    const Player master = founder("Lanterns");
    EXPECT_EQ(guildPost("guild_attendance", own(master)), "guild_attendance_complate");
    // Uses up all six entries without clearing one, so that the new guild can be asked both for a
    // seventh entry and for a clear of those left open. It must give neither.
    for (int entry = 1; entry <= 6; ++entry) {
        EXPECT_EQ(guildPost("guild_boss_enter", own(master)), "guild_boss_enter_complate") << entry;
    }
    EXPECT_EQ(guildPost("guild_drop", own(master)), "guild_drop_complate");
    EXPECT_EQ(found(master, "Lamplight"), "possible_name");
    EXPECT_EQ(guildPost("guild_attendance", own(master)), "aleady_another_guild_attendanced");
    EXPECT_EQ(guildPost("guild_boss_enter", own(master)), "no_entries_left");
    EXPECT_EQ(guildPost("guild_boss_clear", own(master) + "&boss_difficulty=10"), "no_guild_member");
    EXPECT_EQ(members(master)[0]["guild_attendance_time"], "-") << "his check-in was in the guild that is gone";
}

TEST_F(GuildServerTest, AMemberSeesAFellowMembersHeroButNoOneOutsideHisGuild) {
    const Player player = newPlayer();
    EXPECT_EQ(searchJoin(player, "IronVow"), "guild_auto_search_join_complate");
    const Json::Value list = members(player);
    ASSERT_GE(list.size(), 2u);
    // Refers into list, which has to live as long. Row 0 is the master, so the ASSERT on two rows
    // makes sure that it is someone other than the player himself.
    const Json::Value& fellow = list[0];
    EXPECT_EQ(fellow["is_master"], 1);
    EXPECT_GT(fellow["user_level"].asInt(), 0);
    EXPECT_GT(fellow["user_attack_power_max"].asInt(), 0);

    // Names the guild as the asker's own, so the asker decides both whose credentials and which
    // guild are sent.
    const auto sheetOf = [&](const Player& asker, const std::string& name, const std::string& code) {
        return guildPost("guild_member_info", own(asker) + "&guild_member_name=" + name + "&guild_member_uuid=" + code);
    };
    const Json::Value sheet =
        server::parseJson(sheetOf(player, fellow["user_name"].asString(), fellow["user_uuid"].asString()));
    EXPECT_EQ(sheet["user_name"], fellow["user_name"]);
    EXPECT_EQ(sheet["guild_name"], "IronVow");
    EXPECT_TRUE(sheet["potion_level"].isArray());
    EXPECT_FALSE(sheet.isMember("user_uuid"));

    // A wrong code, a rival of another guild, or an asker outside the guild, see nothing.
    EXPECT_EQ(sheetOf(player, fellow["user_name"].asString(), "1x"), "no_guild_member_info_data");
    const Player outsider = founder("Lanterns");
    // A copy and not a reference: the list that members returns is gone at the end of this
    // statement.
    const Json::Value theirs = members(outsider)[0];
    EXPECT_EQ(sheetOf(player, theirs["user_name"].asString(), theirs["user_uuid"].asString()),
              "no_guild_member_info_data");
    // The outsider sends his own guild with the true name and code of a member of IronVow. Below
    // he names IronVow with its true identifier instead; neither way lets him see in.
    EXPECT_EQ(guildPost("guild_member_info", own(outsider) + "&guild_member_name=" + fellow["user_name"].asString() +
                                                 "&guild_member_uuid=" + fellow["user_uuid"].asString()),
              "no_guild_member_info_data");
    EXPECT_EQ(guildPost("guild_member_list",
                        outsider.form() + "&guild_name=IronVow&guild_id=" + info(player)["guild_id"].asString()),
              "no_guild_member_list_data");
}

TEST_F(GuildServerTest, ForgedAndGarbageRequestsChangeNothing) {
    const Player victim = founder("Lanterns"), impostor = newPlayer(), applicant = newPlayer();
    EXPECT_EQ(searchJoin(applicant, "Lanterns"), "guild_search_join_complate");
    const Json::Value before = info(victim);
    const std::string guild = "&guild_name=Lanterns&guild_id=" + before["guild_id"].asString();
    // Read while the applicant waits in the victim's list, so the forged answers below carry his
    // genuine code and can fail only for their sender.
    const std::string applicantFields = listed(victim, applicant.name);

    // A request without its credentials: the loop puts various senders in front of the extra
    // fields. The refusal is the token for a sender who is not known.
    struct Case {
        const char* script;
        std::string extra;
        const char* refusal;
    };
    // Rows are filled with valid fields so that the sender is what gets refused. Two scripts
    // differ from the rest: guild_rank_list has its own error token and guild_make answers with an
    // empty text.
    const Case cases[] = {
        {"guild_info", "", "no_user_data"},
        {"guild_member_list", guild, "no_user_data"},
        {"guild_member_info", guild + "&guild_member_name=x&guild_member_uuid=1", "no_user_data"},
        {"guild_join_list", "", "no_user_data"},
        {"guild_join_confirm_list", guild, "no_user_data"},
        {"guild_recommend_list", "", "no_user_data"},
        {"guild_rank_list", guild, "guild_rank_error"},
        {"guild_make", "&guild_name=Forgery" + kRecord, ""},
        {"guild_search_join", "&guild_name=IronVow" + kRecord, "no_user_data"},
        {"guild_join", guild + kRecord, "no_user_data"},
        {"guild_join_cancel", guild, "no_user_data"},
        {"guild_member_drop", guild, "no_user_data"},
        {"guild_member_delegate", guild + "&delegate_user_name=x&delegate_user_uuid=1", "no_user_data"},
        {"guild_drop", guild, "no_user_data"},
        {"guild_mark_update", guild + "&mark_no=5", "no_user_data"},
        {"guild_notice_update", guild + "&guild_notice=forged", "no_user_data"},
        {"guild_setting_update", guild + "&join_free=1&join_open=0", "no_user_data"},
        {"guild_member_data_update", guild + kRecord, "no_user_data"},
        {"guild_attendance", guild, "no_user_data"},
        {"guild_boss_enter", guild, "no_user_data"},
        {"guild_boss_clear", guild + "&boss_difficulty=5", "no_user_data"},
    };
    // A real name with a real identifier that belongs to someone else, so looking up either one
    // alone would find a player; the two have to match.
    const Player forged{victim.name, impostor.uuid};
    for (const Case& request : cases) {
        EXPECT_EQ(guildPost(request.script, forged.form() + request.extra), request.refusal) << request.script;
        EXPECT_EQ(guildPost(request.script, "user_name=' OR ''='&user_uuid=' OR ''='" + request.extra), request.refusal)
            << request.script;
        // From here the sender is the victim with his true credentials, so it is the body that is
        // refused: first for an escape that is not hexadecimal, then for guild fields that come
        // twice.
        EXPECT_EQ(guildPost(request.script, victim.form() + "&%zz=1"), "HTTP 400") << request.script;
        EXPECT_EQ(guildPost(request.script, victim.form() + guild + guild), "HTTP 400") << request.script;
    }
    // The master's answers, sent in the master's name with another's identifier.
    const std::string forgedMaster = "&master_name=" + victim.name + "&master_uuid=" + impostor.uuid;
    // Kept apart from the table above because these scripts take the sender from the master
    // fields, while the user fields name the player whom the answer concerns.
    const std::pair<const char*, const char*> answers[] = {{"guild_join_ok", "no_join_list"},
                                                           {"guild_join_drop", "no_join_data"},
                                                           {"guild_member_release", "no_release_member"}};
    for (const auto& [script, refusal] : answers) {
        EXPECT_EQ(guildPost(script, applicantFields + guild + forgedMaster), refusal) << script;
        EXPECT_EQ(guildPost(script, applicantFields + guild), "HTTP 400") << script << " without the master";
    }
    // The game's records of power and level are checked as well.
    for (const auto& [good, bad] : {std::pair{"user_level=60", "user_level=0"},
                                    {"user_level=60", "user_level=x"},
                                    {"now=1000", "now=-1"},
                                    {"costume_type=1", "costume_type=2"}}) {
        // Starts from the good record each time and spoils one field, so a refusal can be traced
        // to it. The new text may differ in length, as "now=-1" does from "now=1000".
        std::string record = kRecord;
        record.replace(record.find(good), std::string_view(good).size(), bad);
        EXPECT_EQ(guildPost("guild_member_data_update", own(victim) + record), "HTTP 400") << bad;
    }
    EXPECT_EQ(guildPost("guild_member_data_update", own(victim) + kRecord), "guild_member_data_update_complate");
    // A power past 32 bits stands at the largest that the game reads.
    std::string strong = kRecord;
    // The 8 is the length of "max=1200" and must follow that text. The value sent is far above
    // INT32_MAX, 2147483647, and is accepted and held at that limit rather than refused.
    strong.replace(strong.find("max=1200"), 8, "max=9000000000000");
    EXPECT_EQ(guildPost("guild_member_data_update", own(victim) + strong), "guild_member_data_update_complate");
    EXPECT_EQ(members(victim)[0]["user_attack_power_max"], INT32_MAX);

    // Refused with 413 for the size of the body, whereas a notice of 101 letters is answered with
    // 400.
    EXPECT_EQ(guildPost("guild_notice_update", own(victim) + "&guild_notice=" + std::string(20'000, 'x')), "HTTP 413");

    // Compares the whole answer, so a change to the mark, the notice, the settings or the count
    // would show. The checks below add what it does not hold: the applicant is still waiting and
    // the impostor founded nothing.
    EXPECT_EQ(info(victim), before);
    EXPECT_EQ(members(victim).size(), 1u);
    EXPECT_EQ(guildJson("guild_join_confirm_list", own(victim))["guild_join_confirm_list"].size(), 1u);
    EXPECT_EQ(post("guild/guild_info.php", impostor.form() + "&"), "no_guild_data");
}

TEST_F(GuildServerTest, TwoPlayersKeepEveryAcceptedStepOfTheirGuildThroughRestartsAndCannotActForEachOther) {
    const Player master = founder("Lanterns"), member = newPlayer();
    const auto exp = [&] { return info(master)["guild_exp"].asInt(); };
    // Each pairs one player's name with the other's identifier. Both halves are known to the
    // server, and still neither pair may act.
    const Player memberAsMaster{master.name, member.uuid}, masterAsMember{member.name, master.uuid};

    EXPECT_EQ(searchJoin(member, "Lanterns"), "guild_search_join_complate");
    // Restarts the server on what it has stored. It is repeated after each kind of step below, so
    // that something held in memory alone would be missing from the next answer.
    start();
    EXPECT_EQ(answer("guild_join_ok", member, member.name), "no_join_list") << "no one answers his own application";
    EXPECT_EQ(answer("guild_join_ok", master, member.name), "guild_join_ok_complate");
    start();
    EXPECT_EQ(members(member).size(), 2u);

    // Spelled out because own() cannot be used for the forged players: it would ask for their
    // guild with credentials that are refused.
    const std::string guild = "&guild_name=Lanterns&guild_id=" + info(master)["guild_id"].asString();
    EXPECT_EQ(guildPost("guild_attendance", masterAsMember.form() + guild), "no_user_data");
    EXPECT_EQ(guildPost("guild_attendance", own(member)), "guild_attendance_complate");
    start();
    EXPECT_EQ(guildPost("guild_attendance", own(member)), "aleady_guild_attendanced");
    EXPECT_EQ(exp(), 10);

    // Each fights the guild boss with an entry of his own; the server stops while both battles are on.
    EXPECT_EQ(guildPost("guild_boss_enter", own(member)), "guild_boss_enter_complate");
    EXPECT_EQ(guildPost("guild_boss_enter", own(master)), "guild_boss_enter_complate");
    start();
    const std::string clear = "&boss_difficulty=7";
    // The forged clear must also leave the master's and the member's open entries alone, since
    // both are cleared right after it.
    EXPECT_EQ(guildPost("guild_boss_clear", masterAsMember.form() + guild + clear), "no_user_data");
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear), "guild_boss_clear_complate");
    EXPECT_EQ(guildPost("guild_boss_clear", own(member) + clear), "no_guild_member") << "a replay";
    EXPECT_EQ(guildPost("guild_boss_clear", own(master) + clear), "guild_boss_clear_complate");
    // One check-in and two clears of difficulty 7: 10 + 140 = 150. The refused replay and the
    // forged requests have added nothing.
    EXPECT_EQ(exp(), 10 + 2 * 70);

    // The code is read once, before the hand-over, so the forged, the real and the replayed
    // request differ only in their sender or their moment.
    const std::string heir =
        "&delegate_user_name=" + member.name + "&delegate_user_uuid=" + codeOf(master, member.name);
    EXPECT_EQ(guildPost("guild_member_delegate", memberAsMaster.form() + guild + heir), "no_user_data");
    EXPECT_EQ(info(master)["guild_master"], master.name);
    EXPECT_EQ(guildPost("guild_member_delegate", own(master) + heir), "guild_member_delegate_complate");
    start();
    EXPECT_EQ(info(member)["guild_master"], member.name);
    EXPECT_EQ(guildPost("guild_member_delegate", own(master) + heir), "no_guild_master") << "a replay";
    EXPECT_EQ(guildPost("guild_drop", own(master)), "no_drop_member");
    EXPECT_EQ(members(member).size(), 2u);
}

TEST_F(GuildServerTest, TheRecommendedGuildsCountEveryFoundingJoinLeaveExpulsionAndDisbanding) {
    // The viewer never gets into a guild, so no guild is left out of his list for being his own.
    const Player master = founder("Lanterns"), viewer = newPlayer();
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), 1);
    std::vector<Player> accepted;
    // Eight members and the master make nine, one short of full. The first three are used again
    // below: one is expelled, one founds a guild and one joins it.
    for (int i = 0; i < 8; ++i) accepted.push_back(memberOf(master, "Lanterns"));
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), 9);
    // Lets the tenth member in without an acceptance, so both ways of joining are counted.
    EXPECT_EQ(guildPost("guild_setting_update", own(master) + "&join_free=1&join_open=1"),
              "guild_setting_update_complate");
    const Player last = newPlayer();
    EXPECT_EQ(searchJoin(last, "Lanterns"), "guild_auto_search_join_complate");
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), std::nullopt) << "a full guild is not recommended";
    EXPECT_EQ(searchJoin(viewer, "Lanterns"), "guild_member_max");

    // Frees one place again. The count must go from 10 to 9; had the viewer's refused join been
    // counted, it would stand at 10 and the guild would stay off the list.
    EXPECT_EQ(guildPost("guild_member_drop", own(last)), "guild_member_drop_complate");
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), 9) << "the refused join counted no one";
    EXPECT_EQ(answer("guild_member_release", master, accepted[0].name), "guild_member_release_complate");
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), 8);
    EXPECT_EQ(info(master)["guild_mem_cnt_now"], 8);
    EXPECT_EQ(listedMembers(accepted[1], "Lanterns"), std::nullopt) << "not his own guild";

    EXPECT_EQ(guildPost("guild_drop", own(master)), "guild_drop_complate");
    EXPECT_EQ(listedMembers(viewer, "Lanterns"), std::nullopt);
    // He was a member of Lanterns when it was disbanded, so this also shows that the disbanding
    // released its members to found or join elsewhere.
    EXPECT_EQ(found(accepted[1], "Lamplight"), "possible_name");
    EXPECT_EQ(searchJoin(accepted[2], "Lamplight"), "guild_search_join_complate");
    EXPECT_EQ(answer("guild_join_ok", accepted[1], accepted[2].name), "guild_join_ok_complate");
    EXPECT_EQ(listedMembers(viewer, "Lamplight"), 2) << "the disbanded guild's members count in their new one alone";
}

TEST_F(GuildServerTest, PlayersJoiningAtOnceForTheLastPlaceLeaveOneInAndTheGuildCountedFull) {
    // One of the server's own guilds, which takes a player at once, with one place left.
    const std::string guild = "StormKin";
    const Player viewer = newPlayer();
    // The race needs exactly one free place, so the test stops here if the guild does not start
    // with nine members.
    ASSERT_EQ(listedMembers(viewer, guild), 9);
    std::vector<Player> joining(8);
    // Players are made one after another before any thread starts, which leaves the joins as the
    // one thing that runs at the same time.
    for (Player& player : joining) player = newPlayer();
    // Sized beforehand so that each thread writes to an element of its own and the vector never
    // moves; no lock is needed.
    std::vector<std::string> replies(joining.size());
    {
        // The last character of the address, its closing slash, is cut off for the client, and the
        // path given to Post begins with a slash instead.
        const std::string root = server->url();
        // The threads are joined when this vector is destroyed at the end of the block, so every
        // reply is written before one is read. It is declared after root, and is therefore
        // destroyed first, while root can still be used by a thread.
        std::vector<std::jthread> clients;
        for (std::size_t i = 0; i < joining.size(); ++i) {
            // The index is captured by value because the loop goes on changing it; the rest is
            // shared by reference and outlives the threads. Each thread has a client of its own so
            // that the requests do not queue behind one another.
            clients.emplace_back([&, i] {
                httplib::Client client(root.substr(0, root.size() - 1));
                const auto reply =
                    client.Post("/guild/guild_search_join.php?", joining[i].form() + "&guild_name=" + guild + kRecord,
                                "application/x-www-form-urlencoded");
                // A failed connection or another status is written down as a text that is neither
                // accepted nor full, so that the count below fails rather than passing over it.
                replies[i] = reply && reply->status == 200 ? reply->body : "no answer";
            });
        }
    }
    // One reply must be the acceptance and the other seven of the eight "guild_member_max", so two
    // winners or a lost answer would fail.
    const auto in = std::ranges::find(replies, "guild_auto_search_join_complate");
    ASSERT_NE(in, replies.end()) << replies[0];
    EXPECT_EQ(std::ranges::count(replies, "guild_member_max"), std::ssize(joining) - 1);
    // Replies and players share their index, so the place of the accepted reply gives the player
    // who got in.
    const Player& joined = joining[in - replies.begin()];
    EXPECT_EQ(info(joined)["guild_mem_cnt_now"], 10);
    EXPECT_EQ(members(joined).size(), 10u);
    EXPECT_EQ(listedMembers(viewer, guild), std::nullopt);

    EXPECT_EQ(guildPost("guild_member_drop", own(joined)), "guild_member_drop_complate");
    EXPECT_EQ(listedMembers(viewer, guild), 9) << "the refused joins counted no one";
}

/// An older server's guilds, two in three of them full, are counted as the database comes up to date, and recommended
/// as that server's list chose them, which counted each guild's members as it read the guilds in the list's order.
TEST_F(GuildServerTest, AnOlderServersGuildsAreCountedAndRecommendedAsItsOwnListDid) {
    // The number of migrations to apply, of guilds to write, and a base of experience. With the
    // base each guild written here ranks above the server's own guilds of the same join_free.
    constexpr int kBeforeMembersKept = 25, kGuilds = 90, kAboveTheServersOwn = 200'000;
    // The server is let go before its database file is removed, and the file is then built anew
    // below.
    server.reset();
    std::filesystem::remove(databaseFile);
    // The account and the rival share one number, and name and uuid are derived from it: player 22
    // is "Old22" with 22 as 32 hexadecimal digits, ending in 16. The requests at the end of the
    // test rebuild the same two strings, so the formats must stay alike.
    const auto addPlayer = [](server::Database& database, int id) {
        database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, ?1)", id,
                        fmt::format("Old{}", id), fmt::format("{:032x}", id));
        database.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 60, 1000)", id);
    };
    constexpr int kOutsider = 1;
    {
        // Applies only the first migrations, so start() finds a file that still has the rest to go
        // through. The block closes this connection before the server opens the file.
        server::Database older(databaseFile, server::builtInMigrations().first(kBeforeMembersKept));
        // All the rows go in as one transaction, which spares a commit for each of the many
        // inserts.
        SQLite::Transaction transaction = older.begin();
        addPlayer(older, kOutsider);
        int player = kOutsider;
        for (int guild = 1; guild <= kGuilds; ++guild) {
            // The master is the next number to be given out, and his members follow him. Guild 1
            // has ten, players 2 to 11; guild 3 has 1 + 3 % 9 = 4, players 22 to 25. Guild 3 gets
            // 200000 + 111 % 4 * 1000 = 203000 experience, takes players at once because 3 is odd,
            // and is open because 7 does not divide it.
            const int master = player + 1, members = guild % 3 == 0 ? 1 + guild % 9 : 10;
            for (int member = 0; member < members; ++member) addPlayer(older, ++player);
            // Few levels of experience, so that many guilds stand level and their ids order them, and more than the
            // server's own guilds have, so that those with room come first.
            older.change(
                "INSERT INTO guild (id, code, name, master, exp, join_free, join_open, founded) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)",
                guild, fmt::format("OLD{}", guild), fmt::format("OldGuild{}", guild), master,
                kAboveTheServersOwn + guild * 37 % 4 * 1000, guild % 2, static_cast<int>(guild % 7 != 0));
            for (int member = master; member <= player; ++member) {
                older.change("INSERT INTO guild_member (rival, guild, joined) VALUES (?, ?, ?)", member, guild, member);
            }
        }
        transaction.commit();
    }
    start();
    server::Database database(databaseFile);
    // Counts the guilds whose stored number of members differs from their actual membership rows;
    // none may.
    EXPECT_EQ(database.number("SELECT count(*) FROM guild WHERE members != "
                              "(SELECT count(*) FROM guild_member WHERE guild_member.guild = guild.id)"),
              0);
    using Listed = std::vector<std::pair<std::string, int>>;
    // The yardstick for the server's list: it counts the membership rows of each guild as it
    // reads, and never looks at the stored number. The limits of 10 members and 20 guilds and the
    // whole ordering have to match the server's, or the comparison below fails.
    const auto olderList = [&](int rival) {
        Listed listed;
        auto rows = database.query(
            "SELECT code, (SELECT count(*) FROM guild_member WHERE guild = guild.id) FROM guild "
            "WHERE join_open = 1 AND id NOT IN (SELECT guild FROM guild_member WHERE rival = ?1) "
            "AND (SELECT count(*) FROM guild_member WHERE guild = guild.id) < ?2 "
            "ORDER BY join_free DESC, exp DESC, id LIMIT ?3",
            rival, 10, 20);
        while (rows.executeStep()) listed.emplace_back(rows.getColumn(0).getString(), rows.getColumn(1).getInt());
        return listed;
    };
    // Asked by a player of no guild, by the master of the first guild that he is shown, and by a full guild's.
    const int firstsMaster =
        static_cast<int>(database.number("SELECT master FROM guild WHERE code = ?", olderList(kOutsider).at(0).first));
    // The first guild shown to the outsider is left out for its own master, so his list has to be
    // filled up from further down. Player 2 is the master of guild 1, which is full and would not
    // be listed for anyone.
    for (const int asking : {kOutsider, firstsMaster, 2}) {
        Listed listed;
        // Taken just before the request, so that an unchanged figure after it shows that the
        // request walked no rows.
        const std::int64_t walked = server->timings().rowsWalked;
        const Json::Value list = guildJson(
            "guild_recommend_list", fmt::format("user_name=Old{0}&user_uuid={0:032x}", asking))["guild_recommend_list"];
        for (const auto& guild : list)
            listed.emplace_back(guild["guild_id"].asString(), guild["guild_mem_cnt_now"].asInt());
        // A full list of twenty, so that the comparison below cannot pass on two empty or short
        // ones.
        EXPECT_EQ(listed.size(), 20u) << asking;
        EXPECT_EQ(server->timings().rowsWalked, walked) << "read off the index of the guilds with room";
        EXPECT_EQ(listed, olderList(asking)) << asking;
    }
}

}  // namespace
