// Two save directories, one after the other, against one server.
#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "engine/host/device.h"
#include "game/player/data_manager.h"

namespace {

// Only one game runs at a time, while the server and its database last for the whole test; what
// one device leaves there is what the next one finds.
class TwoDevicesTest : public testing::Test {
protected:
    /// Closes the game on the device before.
    void launch(driver::Player who, const std::string& saveDir = {}) {
        game.reset();
        // Without a saveDir the launch does not meet the save of the device before, as the intro
        // shows in the backup test. To come back to a device, pass the same folder again.
        game.emplace(driver::Options{.player = who, .host = {.saveDir = saveDir, .serverUrl = server.url()}});
    }

    void press(const std::string& text, double seconds = 1) {
        game->until(text, 10);
        game->tap(text);
        game->wait(seconds);
    }

    void openReferrals() {
        press("main_top_option.png");
        game->tap(Vec2{214, 296});
        game->wait(1);
    }

    // Keeps the last text copied, so that a test can read a code the game puts on the clipboard.
    struct Copied : Clipboard {
        void setText(const std::string& text) override { last = text; }
        std::string last;
    };

    ScopedService<Clipboard, Copied> clipboard;
    // Order matters: the server's file lies in serverFolder, and members are destroyed in reverse,
    // so the game closes before the server, and the server before its folder.
    TempDir hostsDevice;
    TempDir serverFolder;
    server::LocalServer server{{.databaseFile = serverFolder / "server.db", .pack = ZARVOLUN_ASSETS_DIR, .clock = [] {
                                    // The server goes by the game's default clock, so both agree
                                    // on the time.
                                    return driver::Options().clock;
                                }}};
    std::optional<driver::Game> game;
};

TEST_F(TwoDevicesTest, ABackupCodeBringsTheSamePlayerToAnEmptyDevice) {
    launch(driver::Player::Mid);
    press("main_top_option.png");
    press("option_down.png");
    press("Back up and get a code");
    const std::string code = clipboard->last;
    ASSERT_EQ(code.size(), 10);
    game->expect(code);
    std::map<std::string, Json::Value> before;
    for (const char* key : {"user_name", "character_01_level", "gold", "dia", "soul_stone"}) {
        // A null here would read as an empty string in the comparison at the end and could match
        // another null.
        ASSERT_FALSE((before[key] = game->saved(key)).isNull()) << key;
    }

    launch(driver::Player::None);
    for (const char* step : {"Start", "skip.png", "Skip", "Restore"}) press(step, 3);
    // As long as a real code, so its length cannot be what gets it refused.
    game->type("AAAAAAAAAA");
    press("Restore", 0);
    game->until("That backup code is not valid", 3);
    EXPECT_EQ(game->saved("character_01_level").asInt(), 1);

    game->restart();
    for (const char* step : {"Start", "skip.png", "Skip", "Restore"}) press(step, 3);
    game->type(code);
    press("Restore", 3);
    press("Start");
    game->until("Quests", 10);

    game->expect(before["user_name"].asString());
    for (const auto& [key, value] : before) EXPECT_EQ(game->saved(key).asString(), value.asString()) << key;
}

TEST_F(TwoDevicesTest, AReferralPaysBothFriends) {
    launch(driver::Player::Fresh, hostsDevice.path().string());
    openReferrals();
    press("Share");
    const std::string code = clipboard->last;

    launch(driver::Player::Fresh);
    openReferrals();
    press("Friend's code");
    game->type(code);
    press("Enter");
    EXPECT_EQ(game->saved("vip_potion_value").asInt(), 3);

    // Player::None with the host's folder takes up the save left there. The friend had his 3 on
    // entering the code; the host gets his only on Claim.
    launch(driver::Player::None, hostsDevice.path().string());
    press("Start", 5);
    openReferrals();
    press("Claim");
    EXPECT_EQ(game->saved("vip_potion_value").asInt(), 3);
}

}  // namespace
