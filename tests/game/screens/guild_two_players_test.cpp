// Two players on two devices, one after the other, in one guild on one local server, by real taps.
#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "support/temp_dir.h"

namespace {

class GuildTwoPlayersTest : public testing::Test {
protected:
    /// Closes the game on the other device, and opens the guild hub on this one.
    void openGuildOn(const TempDir& device) {
        game.reset();
        // A player is made on a device once, and found there again after.
        const bool isNew = std::filesystem::is_empty(device.path());
        game.emplace(driver::Options{.player = isNew ? driver::Player::Mid : driver::Player::None,
                                     .host = {.saveDir = device.path().string(), .serverUrl = server->url()}});
        if (!isNew) {
            press("Start", 3);
            game->until("Quests", 10);
        }
        // The first tap asks whether guilds are open, and the second goes by the answer.
        game->tap("main_middle_guild.png");
        game->wait(0.5);
        game->tap("main_middle_guild.png");
        game->until("Members", 3);
        game->wait(1);
    }

    void press(const std::string& text, double seconds = 0.5) {
        game->until(text, 5);
        game->tap(text);
        game->wait(seconds);
    }

    /// Types into the text box that is open.
    void enter(const std::string& words) {
        press("guild_make.png", 0);
        game->type(words);
        press("OK");
    }

    /// Stops the server and starts it again on the same database, as a crash and a restart would.
    void restartServer() {
        server.reset();
        server.emplace(serverOptions());
    }

    server::LocalServer::Options serverOptions() const {
        return {.databaseFile = serverFolder / "server.db", .pack = ZARVOLUN_ASSETS_DIR, .clock = [] {
                    return driver::Options().clock;
                }};
    }

    double dia() const { return game->saved("dia").asDouble(); }
    std::string name() const { return game->saved("user_name").asString(); }

    TempDir firstDevice, secondDevice;
    TempDir serverFolder;
    /// Gone once a test has stopped it.
    std::optional<server::LocalServer> server{std::in_place, serverOptions()};
    std::optional<driver::Game> game;
};

TEST_F(GuildTwoPlayersTest, AMasterAcceptsLooksUpAndHandsOverAndTheNewMasterExpelsHimAndDisbands) {
    openGuildOn(firstDevice);
    const std::string founder = name();
    const double founderDia = dia();
    press("Found a guild");
    enter("Anvils");
    game->until("Your guild has been founded!", 8);
    game->until("Anvils", 3);
    EXPECT_EQ(dia(), founderDia - 9000);

    openGuildOn(secondDevice);
    const std::string newcomer = name();
    press("Search");
    enter("Anvils");
    game->until("Application sent.\nThe guild master will decide.", 8);
    game->until("application pending", 3);

    openGuildOn(firstDevice);
    press("Applicants");
    press("Accept");
    game->until("The applicant has joined the guild.", 8);
    press("Members");
    game->until(newcomer, 3);
    game->expect("Hand over");
    press("View", 2);
    game->until(newcomer + " / Power", 5);
    game->back();
    game->wait(0.5);
    press("Hand over");
    press("Hand it over");
    game->until("The guild has a new master.", 8);
    EXPECT_EQ(dia(), founderDia - 9000 - 5000);
    game->until("Leave", 3);

    openGuildOn(secondDevice);
    game->until(founder, 3);
    press("Expel");
    press("Yes");
    game->until("The member has been expelled.", 8);
    game->until("Members 1/10", 3);
    press("Disband");
    press("Yes");
    game->until("The guild has been dissolved.", 8);
    game->until("Found a guild", 3);

    openGuildOn(firstDevice);
    game->until("Found a guild", 3);
    EXPECT_EQ(dia(), founderDia - 9000 - 5000) << "nothing paid twice";
}

TEST_F(GuildTwoPlayersTest, ACheckInThatNeverArrivesPaysNothingAndSaysSo) {
    openGuildOn(firstDevice);
    press("Search");
    enter("StormKin");
    game->until("Welcome to the guild!", 8);
    press("Members");
    game->until("View", 3);
    game->wait(1);
    // The server orders the members; the player's own row may stand below.
    if (!game->sees("Check in")) game->drag({135, 80}, {135, 300});
    game->wait(0.5);
    const double coins = game->saved("guild_coin").asDouble();
    server.reset();
    press("Check in", 2);
    // The check-in is kept for the next opening, as the player reads, and nothing covers its button.
    game->until("Your claim\nis kept and sent again at the next opening.", 10);
    EXPECT_EQ(game->saved("guild_coin").asDouble(), coins);
    game->expect("Check in");
}

TEST_F(GuildTwoPlayersTest, AnApplicationItsAcceptanceAndACheckInOutlastServerRestartsAndPayOnce) {
    openGuildOn(firstDevice);
    press("Found a guild");
    enter("Anvils");
    game->until("Your guild has been founded!", 8);

    openGuildOn(secondDevice);
    const std::string newcomer = name();
    press("Search");
    enter("Anvils");
    game->until("Application sent.\nThe guild master will decide.", 8);
    restartServer();

    openGuildOn(firstDevice);
    press("Applicants");
    press("Accept");
    game->until("The applicant has joined the guild.", 8);
    restartServer();

    openGuildOn(secondDevice);
    press("Members");
    game->until("View", 3);
    if (!game->sees("Check in")) game->drag({135, 80}, {135, 300});
    game->wait(0.5);
    const double coins = game->saved("guild_coin").asDouble();
    press("Check in", 2);
    EXPECT_GT(game->saved("guild_coin").asDouble(), coins);
    const double paid = game->saved("guild_coin").asDouble();
    restartServer();

    openGuildOn(secondDevice);
    press("Members");
    game->until(newcomer, 3);
    if (!game->sees("Check in")) game->drag({135, 80}, {135, 300});
    game->wait(0.5);
    if (game->sees("Check in")) press("Check in", 2);
    EXPECT_EQ(game->saved("guild_coin").asDouble(), paid) << "one check-in a day";
}

}  // namespace
