// The server under load on loopback: sockets that connect and say nothing, beside keep-alive clients that play as fast
// as they are answered. Prints how long the answers took and how evenly the clients were served.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "online_settings.h"
#include "server/json_text.h"
#include "server/local_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kClientTimeoutSeconds = 120;

struct Settings {
    std::filesystem::path pack = ZARVOLUN_ASSETS_DIR;
    int idleSockets = 200;
    int busyClients = 50;
    double seconds = 5;
};

struct Player {
    std::string form;
};

/// What one busy client saw.
struct Served {
    std::vector<double> latencies;  // Milliseconds, one a request.
    int failures = 0;
};

/// A socket that connects and then says nothing.
int openIdleSocket(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect an idle socket");
    }
    return socket;
}

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

httplib::Client clientOf(const std::string& url, bool keepAlive) {
    httplib::Client client(url.substr(0, url.size() - 1));
    client.set_keep_alive(keepAlive);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(kClientTimeoutSeconds, 0);
    return client;
}

/// Accounts made before the idle sockets arrive, one connection a request.
std::vector<Player> makePlayers(const std::string& url, int count) {
    httplib::Client client = clientOf(url, false);
    std::vector<Player> players;
    for (int made = 0; made < count; ++made) {
        const auto reply =
            client.Post("/user_name_first.php", std::string("secret_key=") + online_settings::kFirstRunKey,
                        "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200) throw std::runtime_error("cannot make a player");
        const Json::Value account = server::parseJson(reply->body);
        players.push_back({"user_name=" + account["name"].asString() + "&user_uuid=" + account["uuid"].asString()});
    }
    return players;
}

/// Reports progress and reads the mail, in turn, until the time is up.
Served play(const std::string& url, const Player& player, Clock::time_point until) {
    httplib::Client client = clientOf(url, true);
    Served served;
    for (int turn = 0; Clock::now() < until; ++turn) {
        const bool reports = turn % 2 == 0;
        const std::string body =
            reports ? player.form + "&user_level=2&user_exp=" + std::to_string(turn) + "&gold=1" : player.form;
        const auto began = Clock::now();
        const auto reply = client.Post(reports ? "/user_data_update.php" : "/post_get_list.php", body,
                                       "application/x-www-form-urlencoded");
        served.latencies.push_back(Milliseconds(Clock::now() - began).count());
        if (!reply || reply->status != 200) ++served.failures;
    }
    return served;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void report(const Settings& settings, const std::vector<Served>& clients, double elapsedSeconds) {
    std::vector<double> all;
    std::size_t fewest = SIZE_MAX, most = 0;
    int failures = 0, neverAnswered = 0;
    for (const Served& client : clients) {
        all.insert(all.end(), client.latencies.begin(), client.latencies.end());
        fewest = std::min(fewest, client.latencies.size());
        most = std::max(most, client.latencies.size());
        failures += client.failures;
        if (client.latencies.size() == static_cast<std::size_t>(client.failures)) ++neverAnswered;
    }
    fmt::print("{} idle sockets, {} keep-alive clients, {:.1f} s of load ({:.1f} s until the last answer)\n",
               settings.idleSockets, settings.busyClients, settings.seconds, elapsedSeconds);
    fmt::print("requests: {} ({:.0f} a second), {} failed, {} clients never answered\n", all.size(),
               static_cast<double>(all.size()) / elapsedSeconds, failures, neverAnswered);
    fmt::print("wait for an answer: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.1f} ms\n",
               percentile(all, 0.5), percentile(all, 0.99), percentile(all, 1.0));
    fmt::print("answers a client: fewest {}, most {}\n", fewest, most);
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App commandLine{"Loads the game server on loopback and measures its answers."};
    commandLine.add_option("--idle", settings.idleSockets, "Sockets that connect and say nothing")
        ->check(CLI::Range(0, 5000));
    commandLine.add_option("--clients", settings.busyClients, "Keep-alive clients that play")
        ->check(CLI::Range(1, 1000));
    commandLine.add_option("--seconds", settings.seconds, "How long the clients play")->check(CLI::Range(0.1, 600.0));
    commandLine.add_option("--assets", settings.pack, "The game's content pack, whose tables the server reads");
    CLI11_PARSE(commandLine, argc, argv);

    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        const server::LocalServer server({.databaseFile = folder / "server.db", .pack = settings.pack});
        const std::string url = server.url();
        const std::vector<Player> players = makePlayers(url, settings.busyClients);

        std::vector<int> idle;
        for (int opened = 0; opened < settings.idleSockets; ++opened) idle.push_back(openIdleSocket(portOf(url)));

        const auto began = Clock::now();
        const auto until =
            began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
        std::vector<Served> clients(players.size());
        std::vector<std::thread> threads;
        for (std::size_t index = 0; index < players.size(); ++index) {
            threads.emplace_back([&, index] { clients[index] = play(url, players[index], until); });
        }
        for (std::thread& thread : threads) thread.join();
        report(settings, clients, std::chrono::duration<double>(Clock::now() - began).count());
        for (const int socket : idle) ::close(socket);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
