// Two games on one server meet in the duels, on the rankings, on a raid's board and in one guild, and keep what the
// server took when it goes down between their steps.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/screens/two_games.h"

namespace {

using testing::IsEmpty;
using TwoGamesDuelTest = TwoGamesTest;

/// The duels that the save counts, won and lost.
int duelsOf(const driver::Game& game) {
    return game.saved("pvp_win_count").asInt() + game.saved("pvp_lose_count").asInt();
}

/// A young server, whose own rivals on the 1:1 duels stand below a newcomer's points, as they would if the server
/// had seeded them so. Its rivals are seeded as it starts; this lowers them, and where each season puts them again,
/// while it is down.
void lowerMadeRivalsOnTheDuels(ServerProcess& server) {
    constexpr int kLowered = 1000;
    ASSERT_TRUE(server.stop());
    SQLite::Database database(server.database(), SQLite::OPEN_READWRITE);
    const int lowered = database.exec("UPDATE standing SET points = max(0, points - " + std::to_string(kLowered) +
                                      ") WHERE ladder = 0 AND rival IN (SELECT id FROM rival WHERE account IS NULL)");
    ASSERT_GT(lowered, 0) << "the server has seeded its rivals";
    database.exec("UPDATE rival SET seed_points = max(0, seed_points - " + std::to_string(kLowered) +
                  ") WHERE account IS NULL");
    server.start();
}

TEST_P(TwoGamesDuelTest, EachMeetsTheOtherInTheArenaAndOnTheListsAndADuelTheServerTookOutlastsItsEnd) {
    lowerMadeRivalsOnTheDuels(server);
    openOn(first);
    openOn(second);
    press("Arena");
    game->until("Equipment", 3);
    game->until(first.name, 3);

    openOn(first);
    press("Arena");
    game->until("Equipment", 3);
    game->until(second.name, 3);
    press("Fight");
    game->until("result_vs.png", 8);
    // The start that the server took before it went down still takes the duel's result.
    interruptServer();
    game->until("Victory!|Defeat", 120);
    press("OK", 2);
    ASSERT_EQ(duelsOf(*game), 1);
    const Json::Value points = game->saved("pvp_rank_point");

    interruptServer([&] { pressWithoutServer("Arena"); });
    // The lists the game held from before the end are good for a while; a new opening asks again.
    game->restart();
    press("Start", 3);
    game->until("Quests", 10);
    press("Ranking", 1.5);
    game->until("among all heroes", 3);
    game->expect(second.name);
    press("Duels", 1);
    game->until("Your duel standing", 3);
    EXPECT_EQ(duelsOf(*game), 1) << "the duel counted once";
    EXPECT_EQ(game->saved("pvp_rank_point"), points);
    game->expect(second.name);

    openOn(second);
    press("Ranking", 1.5);
    game->until("among all heroes", 3);
    game->expect(first.name);
    press("Duels", 1);
    game->until("Your duel standing", 3);
    game->expect(first.name);
    if (std::getenv("ZARVOLUN_SHOTS")) game->shot("two_games_duel_list.png");
    press("popup_button_x.png");
    press("Arena");
    // And they meet again after the server came back.
    game->until(first.name, 3);
}

INSTANTIATE_TEST_SUITE_P(ServerEnds, TwoGamesDuelTest, testing::ValuesIn(kServerEnds),
                         testing::PrintToStringParamName());

class TwoGamesRaidTest : public TwoGamesTest {
protected:
    static constexpr engine::Vec2 kSecondRaid{212, 244};
    static constexpr engine::Vec2 kSecondRaidsBoard{212, 190};

    void openRaids() {
        press("Bosses", 1);
        press("Raids");
    }

    /// The second raid, up to its boss's warning: the server has taken the start.
    void startRaid() {
        game->tap(kSecondRaid);
        game->wait(0.5);
        press("Start", 0);
        game->until("warning_01.png", 5);
    }

    /// Up to the hero's fall and back on the raids.
    void finishRaid() {
        game->until("defeat.png", 400);
        game->until("Raid Over", 5);
        press("To Raids", 1);
        game->until("2.Blood Ronin", 4);
    }

    /// The raid's board of the day, with each row's name.
    void openBoard() {
        game->tap(kSecondRaidsBoard);
        game->wait(1.5);
        game->until("rank_line.png", 3);
    }
};

TEST_P(TwoGamesRaidTest, EachSeesTheOthersRowOnTheDaysBoardWithARaidThatOutlastedTheServersEnd) {
    openOn(first);
    openRaids();
    startRaid();
    interruptServer();
    finishRaid();
    openBoard();
    game->expect(first.name);

    openOn(second);
    openRaids();
    const int entries = game->saved("raid_count_01").asInt();
    interruptServer([&] {
        game->tap(kSecondRaid);
        game->wait(0.5);
        pressWithoutServer("Start");
        EXPECT_EQ(game->saved("raid_count_01").asInt(), entries) << "no entry spent on a raid that never began";
    });
    openOn(second);
    openRaids();
    startRaid();
    finishRaid();
    openBoard();
    game->expect(second.name);
    game->expect(first.name);

    openOn(first);
    openRaids();
    openBoard();
    game->expect(second.name);
    game->expect(first.name);
}

INSTANTIATE_TEST_SUITE_P(ServerEnds, TwoGamesRaidTest, testing::ValuesIn(kServerEnds),
                         testing::PrintToStringParamName());

class TwoGamesGuildTest : public TwoGamesTest {
protected:
    static constexpr engine::Vec2 kFirstGuildBoss{212, 281};
    static constexpr double kFoundingPrice = 9000, kHandOverPrice = 5000;

    /// Opens the guild hub on that device.
    void openGuildOn(Device& device) {
        openOn(device);
        // The first tap asks whether guilds are open, and the second goes by the answer.
        game->tap("main_middle_guild.png");
        game->wait(0.5);
        game->tap("main_middle_guild.png");
        game->until("Members", 3);
        game->wait(1);
    }

    /// The player's own row of the members' page, which the server may order below the others.
    void checkIn() {
        press("Members");
        game->until("View", 3);
        if (!game->sees("Check in")) game->drag({135, 80}, {135, 300});
        game->wait(0.5);
        press("Check in", 2);
    }

    /// Types into the text box that is open.
    void enter(const std::string& words) {
        press("guild_make.png", 0);
        game->type(words);
        press("OK");
    }

    /// The first player founds a guild, the second applies and the first accepts him, `between` coming after each
    /// application and acceptance. Returns the first's diamonds before he paid for it.
    double formGuild(const std::function<void()>& between = [] {}) {
        openGuildOn(first);
        const double diamonds = game->saved("dia").asDouble();
        press("Found a guild");
        enter("Anvils");
        game->until("Your guild has been founded!", 8);

        openGuildOn(second);
        press("Search");
        enter("Anvils");
        game->until("Application sent.\nThe guild master will decide.", 8);
        between();

        openGuildOn(first);
        press("Applicants");
        press("Accept");
        game->until("The applicant has joined the guild.", 8);
        between();
        return diamonds;
    }

    /// What the server holds of the guild that the player is in, read from its database.
    struct Guild {
        std::int64_t exp = 0;
        std::string master;
        /// The player's guild-boss entries of the day, and those that still wait for their clear.
        std::int64_t entered = 0, unsettled = 0;
        bool operator==(const Guild&) const = default;
    };
    Guild guildOf(const Device& device) const {
        SQLite::Database database(server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement row(database,
                              "SELECT guild.exp, coalesce(master.name, ''), coalesce(entry.entered, 0), "
                              "coalesce(entry.unsettled, 0) FROM account JOIN rival ON rival.account = account.id "
                              "JOIN guild_member ON guild_member.rival = rival.id JOIN guild ON guild.id = "
                              "guild_member.guild LEFT JOIN rival AS head ON head.id = guild.master LEFT JOIN "
                              "account AS master ON master.id = head.account LEFT JOIN guild_boss_entry AS entry ON "
                              "entry.rival = rival.id WHERE account.name = ?");
        row.bind(1, device.name);
        if (!row.executeStep()) return {};
        return {row.getColumn(0).getInt64(), row.getColumn(1).getString(), row.getColumn(2).getInt64(),
                row.getColumn(3).getInt64()};
    }
};

TEST_P(TwoGamesGuildTest, TwoPlayersJoinCheckInFightTheGuildBossAndHandOverWhileTheServerGoesDownBetweenEachStep) {
    const double firstDia = formGuild([&] { interruptServer(); });

    // The boss's entry is taken as the battle begins, and its clear after the server came back.
    openGuildOn(second);
    const Guild joined = guildOf(second);
    EXPECT_EQ(joined.master, first.name);
    checkIn();
    const Guild checkedIn = guildOf(second);
    EXPECT_GT(checkedIn.exp, joined.exp);
    press("Bosses", 1);
    game->expect("( 2 / 2 )");
    game->tap(kFirstGuildBoss);
    game->until("Enter the battle?", 2);
    press("Enter", 0);
    game->until("BOSS 01", 3);
    interruptServer();
    game->until("Victory", 90);
    game->back();
    press("Bonus");
    game->until("Guild boss defeated!", 8);
    game->until("( 1 / 2 )", 8);
    // The bonus's video ends with its material.
    game->until("Titan Horn +30", 8);
    const Guild cleared = guildOf(second);
    EXPECT_GT(cleared.exp, checkedIn.exp);
    EXPECT_EQ(cleared.entered, 1);
    EXPECT_EQ(cleared.unsettled, 0) << "the clear settled its entry";
    const double coins = game->saved("guild_coin").asDouble();
    interruptServer([&] {
        game->back();
        game->wait(0.5);
        pressWithoutServer("main_middle_guild.png");
    });

    openGuildOn(second);
    EXPECT_EQ(guildOf(second), cleared) << "nothing lost, nothing counted again";
    EXPECT_EQ(game->saved("guild_coin").asDouble(), coins);
    press("Bosses", 1);
    game->expect("( 1 / 2 )");
    checkIn();
    game->until("You have already checked in today.", 3);
    EXPECT_EQ(guildOf(second), cleared);
    EXPECT_EQ(game->saved("guild_coin").asDouble(), coins);

    openGuildOn(first);
    press("Members");
    game->until(second.name, 3);
    press("Hand over");
    press("Hand it over");
    game->until("The guild has a new master.", 8);
    interruptServer();

    openGuildOn(second);
    EXPECT_EQ(guildOf(second).master, second.name);
    game->until("Disband", 3);
    openGuildOn(first);
    game->until("Leave", 3);
    EXPECT_EQ(game->saved("dia").asDouble(), firstDia - kFoundingPrice - kHandOverPrice) << "each paid once";
}

INSTANTIATE_TEST_SUITE_P(ServerEnds, TwoGamesGuildTest, testing::ValuesIn(kServerEnds),
                         testing::PrintToStringParamName());

using Rows = std::set<std::string>;

/// Every row of every table of the server's database, as text.
Rows everyRow(const std::filesystem::path& file) {
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    Rows rows;
    for (SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
         tables.executeStep();) {
        const std::string table = tables.getColumn(0).getString();
        // The names come from the schema itself. The rows are kept as a set, so their order does not matter, and some
        // tables have no row numbers.
        for (SQLite::Statement row(database, "SELECT * FROM \"" + table + "\""); row.executeStep();) {
            std::string text = table;
            for (int column = 0; column < row.getColumnCount(); ++column)
                text += '|' + row.getColumn(column).getString();
            rows.insert(std::move(text));
        }
    }
    return rows;
}

/// The rows that one of the two has and the other lacks.
Rows changed(const Rows& before, const Rows& after) {
    Rows apart;
    std::ranges::set_symmetric_difference(before, after, std::inserter(apart, apart.end()));
    return apart;
}

using TwoGamesForgeryTest = TwoGamesGuildTest;

TEST_F(TwoGamesForgeryTest, TheSecondGamesClientCannotChangeTheFirstPlayersDataNorCountAResultTwice) {
    formGuild();

    openGuildOn(second);
    // Each asks for the game that runs at the time.
    const auto hub = [] { return player().getMainSceneLayer(); };
    const auto client = []() -> C_SERVER_DATA_MANAGER& { return gameServer(); };
    const auto guild = []() -> C_SERVER_GUILD_MANAGER& { return guildServer(); };
    // What the client sends of a battle, a hero or a guild, in the first player's name: his uuid is the one thing
    // that the second cannot know.
    const std::vector<std::function<void()>> requests{
        [&] { client().onPostUserDataUpdate(hub()); },
        [&] { client().onPostMyPvpInfo(hub()); },
        [&] { client().onPostNameChange(hub(), "Usurper"); },
        [&] { client().onPostPvpStart(hub()); },
        [&] { client().onPostPvpResultUpdate(hub()); },
        [&] { client().onPostPvpRank(E_PVP_RESULT::Lose); },
        [&] { client().onPostRaidStart(hub()); },
        [&] { client().onPostRaidResultUpdate(hub(), {}); },
        [&] { guild().onPost_Guild_Attendance(); },
        [&] { guild().onPost_Guild_BossEnter(); },
        [&] { guild().onPost_Guild_BossClear(guild().bossClear(1)); },
        [&] { guild().onPost_Guild_Notice_Update("Ours now"); },
        [&] { guild().onPost_Guild_Mark_Update(5); },
        [&] { guild().onPost_Guild_Setting_Update(false, false); },
        [&] { guild().onPost_Guild_Delegation(second.name, player().getUUID()); },
        [&] { guild().onPost_Guild_Drop(); },
        [&] { guild().onPost_Guild_Member_Drop(); },
    };
    const Rows before = everyRow(server.database());
    const std::string ownName = player().getUserName();
    player().setUserName(first.name);
    for (const auto& request : requests) {
        request();
        game->wait(0.5);
    }
    EXPECT_THAT(changed(before, everyRow(server.database())), IsEmpty())
        << "nothing sent in another's name changes anything";
    player().setUserName(ownName);
    player().saveDataAll();

    // In his own name, a member cannot do what only the master may.
    openGuildOn(second);
    ASSERT_EQ(player().getUserName(), ownName);
    const Rows asMember = everyRow(server.database());
    for (const auto& request : {requests[11], requests[12], requests[13], requests[14], requests[15]}) {
        request();
        game->wait(0.5);
    }
    EXPECT_THAT(changed(asMember, everyRow(server.database())), IsEmpty()) << "a member's word does not move the guild";

    // What he may do counts once, however often the client sends it.
    const Guild member = guildOf(second);
    guild().onPost_Guild_Attendance();
    guild().onPost_Guild_BossEnter();
    guild().onPost_Guild_BossClear(guild().bossClear(1));
    game->wait(1);
    const Guild fought = guildOf(second);
    EXPECT_GT(fought.exp, member.exp);
    EXPECT_EQ(fought.entered, 1);
    EXPECT_EQ(fought.unsettled, 0);
    const Rows settled = everyRow(server.database());
    for (const auto& replay : {requests[8], requests[10], requests[4], requests[7]}) {
        replay();
        game->wait(0.5);
    }
    // A result sent again counts nothing: the server keeps no more than its answers to the new requests.
    for (const std::string& row : changed(settled, everyRow(server.database()))) {
        EXPECT_TRUE(row.starts_with("answered_request|")) << row;
    }
}

}  // namespace
