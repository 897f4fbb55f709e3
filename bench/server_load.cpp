// The server under load on loopback: sockets that connect and say nothing, beside keep-alive clients that play as fast
// as they are answered, on a database of many players. Meanwhile one more client asks in turn for a long mailbox and
// for a standing among the crowd. Prints how long the answers took, how evenly the clients were served, how long the
// others waited while a long answer was being made, and then a standing's time with nothing else to do. With
// --kept-answers, one more player who already holds that many kept answers sends named requests as fast as he is
// answered, and it prints how long the others waited beside them. With --old-answers, the crowd's first players hold
// that many answers older than the days kept, which his requests let go of, and it prints how the log's file grew.
// With --greedy, the player of the long mailbox asks for it on that many connections at once, as fast as he is
// answered; with --unread, as many more connections ask for it and take its answer a few bytes at a time.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "crowd.h"
#include "log_sizes.h"
#include "online_settings.h"
#include "server/catalog.h"
#include "server/json_text.h"
#include "server/local_server.h"
#include "server/standings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kClientTimeoutSeconds = 120;

struct Settings {
    std::filesystem::path pack = ZARVOLUN_ASSETS_DIR;
    int idleSockets = 200;
    int busyClients = 50;
    double seconds = 5;
    int crowd = 100'000;
    int mails = 100'000;
    int standings = 200;
    /// Leaves the crowd in the season before, so that the first standing asked under the load opens the new one.
    bool newSeason = false;
    /// The answers kept for the player who floods named requests, all of the day before.
    int keptAnswers = 0;
    /// Answers of the crowd's first `oldPlayers` older than the days kept, one player's after another's, as a day of
    /// theirs long ago left them.
    int oldAnswers = 0;
    int oldPlayers = 1'000;
    /// Connections on which the long mailbox's player asks for it at once.
    int greedy = 0;
    /// Connections that ask for it and barely read the answer.
    int unread = 0;
    /// Whether one player floods named requests: he lets go of the others' old answers as well as of his own.
    bool floods() const { return keptAnswers > 0 || oldAnswers > 0; }
};

/// How one of the crowd, P`number`, names himself.
std::string formOf(int number) {
    return fmt::format("user_name=P{}&user_uuid={:032x}", number, number);
}

/// The crowd's player from the middle of its ladders, who asks for his standing.
int askingPlayer(const Settings& settings) {
    return std::max(1, settings.crowd / 2);
}
/// The one who has the long mailbox, after the crowd.
int mailedPlayer(const Settings& settings) {
    return settings.crowd + 1;
}
/// The one who floods named requests, after him.
int floodingPlayer(const Settings& settings) {
    return settings.crowd + 2;
}

/// The crowd, in the season of today so that the first request does not start every standing anew (unless a new
/// season is asked for), and a player with a mailbox of `mails` gifts: more than any player gathers, for the server
/// mails some 1,400 gifts a year to one who checks in every day, tops the ladders and never claims a thing.
void fillDatabase(const std::filesystem::path& file, const Settings& settings) {
    server::Database database(file);
    const server::Catalog catalog = server::Catalog::builtIn(settings.pack);
    database.change("UPDATE season SET number = ?",
                    server::seasonAt(std::time(nullptr), catalog.ladders) - (settings.newSeason ? 1 : 0));
    bench::addCrowd(database, settings.crowd);
    const int mailed = mailedPlayer(settings);
    SQLite::Transaction transaction = database.begin();
    database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, 0)", mailed,
                    fmt::format("P{}", mailed), fmt::format("{:032x}", mailed));
    for (int mail = 0; mail < settings.mails; ++mail) {
        database.change(
            "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
            "VALUES (?, 0, 'Season reward: 1st to 10th of the endless ladder', 'Diamonds x500', 2, 500)",
            mailed);
    }
    if (settings.floods()) {
        const int flooding = floodingPlayer(settings);
        database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, 0)", flooding,
                        fmt::format("P{}", flooding), fmt::format("{:032x}", flooding));
        // A flood of yesterday's, some 3,000 a second.
        const std::int64_t yesterday = std::time(nullptr) - 86'400;
        for (int kept = 0; kept < settings.keptAnswers; ++kept) {
            database.change(
                "INSERT INTO answered_request (account, script, request, reply, at) "
                "VALUES (?, 'post_get_reward.php', ?, 'already_paid', ?)",
                flooding, fmt::format("1735400000-{}", kept), yesterday + kept / 3'000);
        }
        // Forty days ago, some 3,000 a second.
        const std::int64_t longAgo = std::time(nullptr) - 40 * 86'400;
        for (int old = 0; old < settings.oldAnswers; ++old) {
            database.change(
                "INSERT INTO answered_request (account, script, request, reply, at) "
                "VALUES (?, 'post_get_reward.php', ?, 'already_paid', ?)",
                1 + old % std::min(settings.oldPlayers, settings.crowd), fmt::format("1732000000-{}", old),
                longAgo + old / 3'000);
        }
    }
    transaction.commit();
}

struct Player {
    std::string form;
};

/// From when a request was sent to when its answer had come.
struct Span {
    Clock::time_point sent, answered;
    double milliseconds() const { return Milliseconds(answered - sent).count(); }
};

/// What one busy client saw.
struct Served {
    std::vector<Span> spans;  // One a request.
    int failures = 0;
};

/// What the client of the long answers saw.
struct LongAnswers {
    std::vector<Span> mailboxes, standings;
    std::size_t mailboxBytes = 0;
    int failures = 0;
};

/// A socket that connects and then says nothing.
/// Connects the socket to the server's port on loopback.
bool connectToServer(int socket, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

int openIdleSocket(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (!connectToServer(socket, port)) throw std::runtime_error("cannot connect an idle socket");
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
        served.spans.push_back({began, Clock::now()});
        if (!reply || reply->status != 200) ++served.failures;
    }
    return served;
}

/// Asks for the long mailbox and for a standing, in turn, until the time is up.
LongAnswers askLong(const std::string& url, const Settings& settings, Clock::time_point until) {
    httplib::Client client = clientOf(url, true);
    const std::string mailbox = formOf(mailedPlayer(settings));
    const std::string standing = formOf(askingPlayer(settings));
    LongAnswers answers;
    for (int turn = 0; Clock::now() < until; ++turn) {
        const bool mail = turn % 2 == 0;
        const auto began = Clock::now();
        const auto reply = client.Post(mail ? "/post_get_list.php" : "/my_pvp_ranking_info.php",
                                       mail ? mailbox : standing, "application/x-www-form-urlencoded");
        (mail ? answers.mailboxes : answers.standings).push_back({began, Clock::now()});
        if (!reply || reply->status != 200) {
            ++answers.failures;
        } else if (mail) {
            answers.mailboxBytes = reply->body.size();
        }
    }
    return answers;
}

/// Named claims of no mail, as fast as they are answered, until the time is up.
std::vector<Span> flood(const std::string& url, const Settings& settings, Clock::time_point until) {
    httplib::Client client = clientOf(url, true);
    const std::string form = formOf(floodingPlayer(settings)) + "&list_no=0&" + online_settings::kRequestIdField + "=";
    std::vector<Span> spans;
    for (int sent = 1; Clock::now() < until; ++sent) {
        const auto began = Clock::now();
        const auto reply = client.Post("/post_get_reward.php", form + fmt::format("1735600000-{}", sent),
                                       "application/x-www-form-urlencoded");
        if (!reply || reply->body != "already_paid") throw std::runtime_error("a named claim was not answered");
        spans.push_back({began, Clock::now()});
    }
    return spans;
}

/// The long mailbox, as fast as it is answered, until the time is up; how many came whole.
int askGreedily(const std::string& url, const Settings& settings, Clock::time_point until) {
    httplib::Client client = clientOf(url, true);
    int answered = 0;
    while (Clock::now() < until) {
        const auto reply =
            client.Post("/post_get_list.php", formOf(mailedPlayer(settings)), "application/x-www-form-urlencoded");
        if (reply && reply->status == 200) ++answered;
    }
    return answered;
}

/// The long mailbox asked for on a connection that offers a small window and takes 4 KB of its answer a second,
/// again on a new connection whenever the server gives up on it, until the time is up; how many times it asked.
int askAndBarelyRead(const std::string& url, const Settings& settings, Clock::time_point until) {
    const std::string body = formOf(mailedPlayer(settings));
    const std::string request = fmt::format(
        "POST /post_get_list.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
    int asked = 0;
    while (Clock::now() < until) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int little = 4096;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &little, sizeof little);
        if (connectToServer(socket, portOf(url)) &&
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
            ++asked;
            for (char bytes[4096]; Clock::now() < until;) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                const ssize_t got = ::recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN)) break;
            }
        }
        ::close(socket);
    }
    return asked;
}

/// A standing asked again and again by one client with nothing else to do; milliseconds each.
std::vector<double> timeStandings(const std::string& url, const Settings& settings) {
    httplib::Client client = clientOf(url, true);
    const std::string standing = formOf(askingPlayer(settings));
    std::vector<double> times;
    for (int asked = 0; asked < settings.standings; ++asked) {
        const auto began = Clock::now();
        const auto reply = client.Post("/my_pvp_ranking_info.php", standing, "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200 || reply->body.find("my_pvp_rank") == std::string::npos) {
            throw std::runtime_error("a standing was not answered");
        }
        times.push_back(Milliseconds(Clock::now() - began).count());
    }
    return times;
}

/// The longest wait of a busy client's request that was asked or answered while one of `spans` was being answered.
double longestWaitBeside(const std::vector<Served>& clients, const std::vector<Span>& spans) {
    double longest = 0;
    for (const Served& client : clients) {
        for (const Span& request : client.spans) {
            const bool beside = std::any_of(spans.begin(), spans.end(), [&](const Span& span) {
                return request.sent < span.answered && span.sent < request.answered;
            });
            if (beside) longest = std::max(longest, request.milliseconds());
        }
    }
    return longest;
}

std::vector<double> millisecondsOf(const std::vector<Span>& spans) {
    std::vector<double> times;
    for (const Span& span : spans) times.push_back(span.milliseconds());
    return times;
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
        const std::vector<double> times = millisecondsOf(client.spans);
        all.insert(all.end(), times.begin(), times.end());
        fewest = std::min(fewest, client.spans.size());
        most = std::max(most, client.spans.size());
        failures += client.failures;
        if (client.spans.size() == static_cast<std::size_t>(client.failures)) ++neverAnswered;
    }
    fmt::print("{} idle sockets, {} keep-alive clients, {:.1f} s of load ({:.1f} s until the last answer)\n",
               settings.idleSockets, settings.busyClients, settings.seconds, elapsedSeconds);
    fmt::print("requests: {} ({:.0f} a second), {} failed, {} clients never answered\n", all.size(),
               static_cast<double>(all.size()) / elapsedSeconds, failures, neverAnswered);
    fmt::print("wait for an answer: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.1f} ms\n",
               percentile(all, 0.5), percentile(all, 0.99), percentile(all, 1.0));
    fmt::print("answers a client: fewest {}, most {}\n", fewest, most);
}

void reportFlood(const Settings& settings, const std::vector<Served>& clients, const std::vector<Span>& floods,
                 std::int64_t keptAfter, std::int64_t oldAfter) {
    const std::vector<double> times = millisecondsOf(floods);
    fmt::print(
        "and {} named requests of one player who held {} kept answers: median {:.2f} ms, longest {:.1f} ms; he keeps "
        "{} after them\n",
        floods.size(), settings.keptAnswers, percentile(times, 0.5), percentile(times, 1.0), keptAfter);
    if (settings.oldAnswers > 0) {
        fmt::print("of the {} old answers of {} players, {} are left after them\n", settings.oldAnswers,
                   std::min(settings.oldPlayers, settings.crowd), oldAfter);
    }
    fmt::print("the longest wait of another request beside them: {:.1f} ms\n", longestWaitBeside(clients, floods));
}

void reportLog(const bench::LogSizes& sizes) {
    std::string each;
    for (const auto& [at, bytes] : sizes.each)
        each += fmt::format(" {:.0f}s {:.1f}", at, static_cast<double>(bytes) / 1e6);
    fmt::print("the log's file under the load: largest {:.1f} MB; MB each second:{}\n",
               static_cast<double>(sizes.largest) / 1e6, each);
}

void reportLong(const Settings& settings, const std::vector<Served>& clients, const LongAnswers& answers) {
    const std::vector<double> mailboxes = millisecondsOf(answers.mailboxes);
    const std::vector<double> standings = millisecondsOf(answers.standings);
    fmt::print("beside them, {} lists of {} mails ({:.1f} MB): median {:.1f} ms, longest {:.1f} ms; {} failed\n",
               mailboxes.size(), settings.mails, static_cast<double>(answers.mailboxBytes) / 1e6,
               percentile(mailboxes, 0.5), percentile(mailboxes, 1.0), answers.failures);
    fmt::print("and {} standings among {} players: median {:.2f} ms, longest {:.1f} ms\n", standings.size(),
               settings.crowd, percentile(standings, 0.5), percentile(standings, 1.0));
    fmt::print("the longest wait of another request: beside a mailbox's list {:.1f} ms, beside a standing {:.1f} ms\n",
               longestWaitBeside(clients, answers.mailboxes), longestWaitBeside(clients, answers.standings));
    if (settings.newSeason && !answers.standings.empty()) {
        const Span& first = answers.standings.front();
        fmt::print(
            "the new season's first standing: {:.1f} ms; the longest wait of another request beside it {:.1f} ms\n",
            first.milliseconds(), longestWaitBeside(clients, {first}));
    }
}

/// The server's own side of the same waits: whether a long one was the lock's, the workers' or the machine's.
void reportServer(const server::LocalServer::Timings& timings) {
    const auto& held = timings.longestHeld;
    const auto& commit = timings.longestCommitting;
    fmt::print(
        "the server's longest turn with the lock: {:.1f} ms, {} (of it the commit {:.1f} ms; its thread ran {:.1f} ms, "
        "was put aside {} times and waited {} times)\n",
        held.milliseconds, held.what, held.committing, held.running, held.preempted, held.blocked);
    fmt::print(
        "its longest commit: {:.1f} ms, {} (its thread ran {:.1f} ms, put aside {}, waited {}); {} over {:.0f} ms\n",
        commit.committing, commit.what, commit.running, commit.preempted, commit.blocked, timings.slowCommits,
        server::LocalServer::Timings::kSlowCommitMilliseconds);
    fmt::print(
        "the log written back between two requests, to start anew: {} times; the requests let go on before its end: {} "
        "times\n",
        timings.writeBacksBetween, timings.writeBacksLetGo);
    fmt::print("the write-back waited for the disk to hold a file: {} times, its checkpoints' own waits among them\n",
               timings.filesSynced);
    fmt::print(
        "its longest wait for the lock: {:.1f} ms, {}, behind {} turns of {:.1f} ms together, the longest "
        "{:.1f} ms, {}\n",
        timings.longestWaiting.milliseconds, timings.longestWaiting.what, timings.ahead.turns,
        timings.ahead.milliseconds, timings.longestAhead.milliseconds, timings.longestAhead.what);
    fmt::print("its longest wait for a thread to answer a request come whole: {:.1f} ms\n", timings.longestQueued);
    fmt::print("its longest request from coming whole to answered under the lock: {:.1f} ms, {}\n",
               timings.longestAnswered.milliseconds, timings.longestAnswered.what);
    fmt::print("the log's file after the load: {:.1f} MB\n", static_cast<double>(timings.logFileBytes) / 1e6);
    fmt::print("rows read by walking whole tables under the lock, since the server started: {}\n", timings.rowsWalked);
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
    commandLine.add_option("--players", settings.crowd, "Players on the ladders besides the clients")
        ->check(CLI::Range(1, 10'000'000));
    commandLine.add_option("--mails", settings.mails, "Mails in the long mailbox")->check(CLI::Range(0, 10'000'000));
    commandLine.add_option("--standings", settings.standings, "Standings timed alone after the load")
        ->check(CLI::Range(1, 100'000));
    commandLine.add_flag("--new-season", settings.newSeason,
                         "Start in the season before, so that a standing under the load opens the new one");
    commandLine
        .add_option("--kept-answers", settings.keptAnswers,
                    "Answers kept for one more player, who floods named requests")
        ->check(CLI::Range(0, 10'000'000));
    commandLine
        .add_option("--old-answers", settings.oldAnswers,
                    "Answers older than the days kept of the crowd's first players, which the named requests let go of")
        ->check(CLI::Range(0, 10'000'000));
    commandLine.add_option("--old-players", settings.oldPlayers, "How many of the crowd hold the old answers")
        ->check(CLI::Range(1, 10'000'000));
    commandLine.add_option("--greedy", settings.greedy, "Connections on which the long mailbox's player asks for it")
        ->check(CLI::Range(0, 1000));
    commandLine.add_option("--unread", settings.unread, "Connections that ask for the long mailbox and barely read it")
        ->check(CLI::Range(0, 1000));
    commandLine.add_option("--assets", settings.pack, "The game's content pack, whose tables the server reads");
    CLI11_PARSE(commandLine, argc, argv);

    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    fillDatabase(folder / "server.db", settings);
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
        LongAnswers answers;
        std::vector<Span> floods;
        bench::LogSizes logSizes;
        std::vector<std::thread> threads;
        for (std::size_t index = 0; index < players.size(); ++index) {
            threads.emplace_back([&, index] { clients[index] = play(url, players[index], until); });
        }
        threads.emplace_back([&] { answers = askLong(url, settings, until); });
        if (settings.floods()) threads.emplace_back([&] { floods = flood(url, settings, until); });
        // The log's size, looked at every few milliseconds while the clients play.
        threads.emplace_back([&] {
            logSizes = bench::watchLog(folder / "server.db-wal", began, std::chrono::milliseconds(5),
                                       [until] { return Clock::now() < until; });
        });
        std::atomic<int> greedyAnswers = 0, unreadAsked = 0;
        for (int started = 0; started < settings.greedy; ++started) {
            threads.emplace_back([&] { greedyAnswers += askGreedily(url, settings, until); });
        }
        for (int started = 0; started < settings.unread; ++started) {
            threads.emplace_back([&] { unreadAsked += askAndBarelyRead(url, settings, until); });
        }
        for (std::thread& thread : threads) thread.join();
        report(settings, clients, std::chrono::duration<double>(Clock::now() - began).count());
        reportLong(settings, clients, answers);
        if (settings.greedy > 0 || settings.unread > 0) {
            fmt::print(
                "the long mailbox answered {} times on {} greedy connections, asked {} times on {} that barely read\n",
                greedyAnswers.load(), settings.greedy, unreadAsked.load(), settings.unread);
        }
        if (settings.floods()) {
            server::Database reader = server::Database::reader(folder / "server.db");
            const auto kept =
                reader.number("SELECT count(*) FROM answered_request WHERE account = ?", floodingPlayer(settings));
            const auto old =
                reader.number("SELECT count(*) FROM answered_request WHERE account <> ?", floodingPlayer(settings));
            reportFlood(settings, clients, floods, kept, old);
        }
        reportLog(logSizes);
        reportServer(server.timings());
        for (const int socket : idle) ::close(socket);

        const std::vector<double> standings = timeStandings(url, settings);
        fmt::print("a standing among {} players, alone, {} times: median {:.2f} ms, 99th percentile {:.2f} ms\n",
                   settings.crowd, standings.size(), percentile(standings, 0.5), percentile(standings, 0.99));
    }
    std::filesystem::remove_all(folder);
    return 0;
}
