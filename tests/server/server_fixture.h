/*
 * Gives each test a server running in its own process's memory and an HTTP client bound to it.
 * SetUp() makes the folder and calls start(), which builds both from the fields as they then
 * stand. Requests go through post() or get(), and textOf() turns each outcome into one string to
 * compare. Players are made by requests too, so their names and ids come from the server.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "online_settings.h"
#include "server/json_text.h"
#include "server/local_server.h"

/// A real server on a fresh database and a settable clock, spoken to over HTTP.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t kDay = 86400;
    // 12 hours before 1704067200, the midnight UTC that begins 2024.
    static constexpr std::int64_t kLastNoonOf2023 = 1704024000;  // A Sunday.

    struct Player {
        std::string name;
        std::string uuid;
        std::string form() const { return "user_name=" + name + "&user_uuid=" + uuid; }
    };

    void SetUp() override {
        std::filesystem::create_directories(folder);
        start();
    }

    void TearDown() override {
        // The server goes first, so that its database is not deleted from under it.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // SetUp() has already called this, so a test that changes databaseFile, isPrivate or
    // preparesWhileListening must call it again. The database stays on disk between calls.
    void start(std::optional<std::uint64_t> seed = {}) {
        server.reset();
        server.emplace(server::LocalServer::Options{.databaseFile = databaseFile,
                                                    .pack = ZARVOLUN_ASSETS_DIR,
                                                    .clock = [this] { return now.load(); },
                                                    .seed = seed,
                                                    .isPrivate = isPrivate,
                                                    .preparesWhileListening = preparesWhileListening});
        const std::string root = server->url();
        // Drops the url's last character, since post() and get() put their own slash before the
        // path.
        client.emplace(root.substr(0, root.size() - 1));
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
    }

    /// The reply's text, or "HTTP" and the status when that is not 200.
    std::string post(const std::string& script, const std::string& body = "") {
        return textOf(client->Post("/" + script + "?", body, "application/x-www-form-urlencoded"));
    }
    std::string get(const std::string& path) { return textOf(client->Get("/" + path)); }
    Json::Value postForJson(const std::string& script, const std::string& body) {
        return server::parseJson(post(script, body));
    }

    Player newPlayer() {
        const auto reply =
            postForJson("user_name_first.php", std::string("secret_key=") + online_settings::kFirstRunKey);
        return {reply["name"].asString(), reply["uuid"].asString()};
    }

    /// A new player who has told the server his level.
    Player playerAt(int level) {
        const Player player = newPlayer();
        post("user_data_update.php", player.form() + "&user_level=" + std::to_string(level) + "&user_exp=1");
        return player;
    }

    Json::Value giftsOf(const Player& player) { return postForJson("post_get_list.php", player.form())["post"]; }

    // The process id keeps test processes running at once apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvolun-server-test-" + std::to_string(::getpid()));
    std::filesystem::path databaseFile = folder / "server.db";
    // Atomic, as the server reads it while the test's thread sets it; a new value needs no
    // restart.
    std::atomic<std::int64_t> now = kLastNoonOf2023;
    /// See LocalServer::Options; start() takes them.
    bool isPrivate = false;
    bool preparesWhileListening = false;
    std::optional<server::LocalServer> server;
    std::optional<httplib::Client> client;

private:
    static std::string textOf(const httplib::Result& result) {
        // Without a response there is no status to read, so this comes first.
        if (!result) return "no response";
        return result->status == 200 ? result->body : "HTTP " + std::to_string(result->status);
    }
};
