// Two players on two devices, one after the other, against one server program that a test stops or kills between
// their steps.
#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <array>
#include <functional>
#include <string>

#include "driver/game.h"
#include "engine/net/http_client.h"
#include "game/player/data_manager.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

/// How the server goes down between two steps.
enum class ServerEnd { Stopped, Killed };
inline constexpr std::array kServerEnds{ServerEnd::Stopped, ServerEnd::Killed};

inline std::string PrintToString(ServerEnd end) {
    return end == ServerEnd::Killed ? "Killed" : "Stopped";
}

class TwoGamesTest : public testing::TestWithParam<ServerEnd> {
protected:
    /// That one request went unanswered; that the guild's went so; or, when the hub's own check of the server fails,
    /// that the game must start again.
    static constexpr const char* kNetworkWords =
        "The server did not answer.|The connection is unstable.|The game server cannot be reached.";

    struct Device {
        explicit Device(int extraTracks) : extraTracks(extraTracks) {}

        TempDir folder;
        /// The hero's own name, known after his first launch.
        std::string name;
        /// Track levels above the late player's, so that both heroes stand far above the server's own rivals: each
        /// then finds only the other in a search. The two differ a little, so that one duel is not a mirror.
        int extraTracks;
    };

    /// Closes the game on the other device and opens this one's in the hub. The first time it makes a late player.
    void openOn(Device& device) {
        game.reset();
        const bool isNew = device.name.empty();
        game.emplace(driver::Options{.player = isNew ? driver::Player::Late : driver::Player::None,
                                     .host = {.saveDir = device.folder.path().string(), .serverUrl = server.url()}});
        if (isNew) {
            for (int entry = 0; entry < NAMEINFO::kTrackEntryCount; ++entry) {
                player().raiseTrack(Track::Artifact, entry, device.extraTracks, false);
            }
            player().setStateAll();
            player().saveDataAll();
            device.name = game->saved("user_name").asString();
            // The hub sends the hero's strength as he arrives.
            game->restart();
        }
        press("Start", 3);
        game->until("Quests", 10);
    }

    void press(const std::string& text, double seconds = 0.5) {
        game->until(text, 8);
        game->tap(text);
        game->wait(seconds);
    }

    /// Takes the server down as the test's parameter says, lets `meanwhile` meet it there, and starts it again on
    /// the same database and port.
    void interruptServer(const std::function<void()>& meanwhile = {}) {
        engine::HttpClient::instance().waitUntilIdle();
        if (GetParam() == ServerEnd::Killed) {
            server.kill();
        } else {
            ASSERT_TRUE(server.stop());
        }
        if (meanwhile) meanwhile();
        server.start();
    }

    /// A tap that needs the server, while it is down: the game says so.
    void pressWithoutServer(const std::string& text) {
        press(text, 0);
        game->until(kNetworkWords, 10);
        game->wait(3);
    }

    Device first{300}, second{340};
    ServerProcess server{{.clock = driver::Options().clock}};
    std::optional<driver::Game> game;
};
