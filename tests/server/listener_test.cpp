#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "server/listener.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::size_t kBodyLimit = 1000;
/// More than the socket buffers of both ends hold, for a client that takes little of it.
constexpr std::size_t kLargeAnswer = 16 * 1024 * 1024;
constexpr auto kSlowAnswer = 5ms;

/// A raw socket to the listener, for what a well-behaved client would never send.
class Socket {
public:
    explicit Socket(int port) : Socket() { connect(port); }
    Socket() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {}
    ~Socket() { ::close(socket_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void connect(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    bool connected() const { return connected_; }

    /// Before connecting, so that the window that it offers stays small: the client of an answer that it barely reads.
    static std::unique_ptr<Socket> takingLittle(int port) {
        auto made = std::make_unique<Socket>();
        const int little = 4096;
        ::setsockopt(made->socket_, SOL_SOCKET, SO_RCVBUF, &little, sizeof little);
        made->connect(port);
        return made;
    }

    void send(const std::string& bytes) {
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Reads a little of what has come, if anything has; false once the server has hung up.
    bool readSome() {
        char bytes[4096];
        const ssize_t got = ::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
        return got > 0 || (got < 0 && errno == EAGAIN);
    }

    /// Reads `size` bytes of what comes, or less if the server hangs up or the time is up first.
    std::size_t take(std::size_t size, std::chrono::milliseconds time) {
        std::size_t taken = 0;
        std::vector<char> bytes(64 * 1024);
        for (const auto until = Clock::now() + time; taken < size && Clock::now() < until;) {
            pollfd watch{.fd = socket_, .events = POLLIN, .revents = 0};
            if (::poll(&watch, 1, 10) <= 0) continue;
            const ssize_t got = ::recv(socket_, bytes.data(), std::min(bytes.size(), size - taken), 0);
            if (got <= 0) break;
            taken += static_cast<std::size_t>(got);
        }
        return taken;
    }

    /// Whether the server still sends on, by reading what has come without waiting.
    bool stillSending() {
        for (char bytes[4096];;) {
            const ssize_t got = ::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got <= 0) return got < 0 && errno == EAGAIN;
        }
    }

    /// What arrives until the server hangs up, with " [closed]" then, or until the time is up.
    std::string readFor(std::chrono::milliseconds time) {
        std::string text;
        const auto until = Clock::now() + time;
        for (auto now = Clock::now(); now < until; now = Clock::now()) {
            pollfd watch{.fd = socket_, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
            if (::poll(&watch, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            char bytes[4096];
            const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0) return text + " [closed]";
            text.append(bytes, static_cast<std::size_t>(got));
        }
        return text;
    }

private:
    int socket_;
    bool connected_ = false;
};

class ListenerTest : public testing::Test {
protected:
    /// Serves one request at a time, as the game server does behind its lock.
    server::Listener::Response answer(const server::Listener::Request& request) {
        const std::lock_guard lock(mutex_);
        if (request.path == "refuse") return {.status = 413, .body = "request too large"};
        if (request.path == "large") return {.body = std::string(kLargeAnswer, 'x')};
        if (request.path == "slow") std::this_thread::sleep_for(kSlowAnswer);
        return {.body = request.path + ':' + request.body};
    }

    int port() const { return std::stoi(listener.url().substr(listener.url().rfind(':') + 1)); }

    httplib::Client client() const {
        const std::string root = listener.url();
        httplib::Client made(root.substr(0, root.size() - 1));
        made.set_keep_alive(true);
        made.set_read_timeout(5, 0);
        return made;
    }

    /// An honest player who posts every 20 ms for `time` beside whatever else goes on: how long his longest request
    /// took, and whether every one was answered as it should be.
    struct Honest {
        Clock::duration longestWait{};
        int wrong = 0;
    };
    Honest playHonestlyFor(Clock::duration time) const {
        httplib::Client connection = client();
        Honest honest;
        const auto until = Clock::now() + time;
        for (int turn = 0; Clock::now() < until; ++turn) {
            const auto asked = Clock::now();
            const auto reply = connection.Post("/play", std::to_string(turn), "text/plain");
            honest.longestWait = std::max(honest.longestWait, Clock::now() - asked);
            if (!reply || reply->body != "play:" + std::to_string(turn)) ++honest.wrong;
            std::this_thread::sleep_for(20ms);
        }
        return honest;
    }

    std::mutex mutex_;
    /// The sender of a body is what comes before its first colon.
    server::Listener listener{0, kBodyLimit, [this](const auto& request) { return answer(request); },
                              [](std::string_view body) { return std::string(body.substr(0, body.find(':'))); }};
};

std::string post(const std::string& path, const std::string& body) {
    return "POST /" + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

TEST_F(ListenerTest, QuietSocketsHoldNoWorkerAndBusyClientsAreServedInTurn) {
    constexpr int kQuietSockets = 200;
    constexpr int kBusyClients = 50;
    std::vector<std::unique_ptr<Socket>> quiet;
    for (int opened = 0; opened < kQuietSockets; ++opened) {
        quiet.push_back(std::make_unique<Socket>(port()));
        ASSERT_TRUE(quiet.back()->connected());
    }

    struct Served {
        int answers = 0;
        Clock::duration longestWait{};
    };
    std::vector<Served> served(kBusyClients);
    std::vector<std::thread> clients;
    const auto until = Clock::now() + 1500ms;
    for (Served& mine : served) {
        clients.emplace_back([this, &mine, until] {
            httplib::Client connection = client();
            for (int turn = 0; Clock::now() < until; ++turn) {
                const auto asked = Clock::now();
                const auto reply = connection.Post("/play", std::to_string(turn), "text/plain");
                mine.longestWait = std::max(mine.longestWait, Clock::now() - asked);
                if (reply && reply->body == "play:" + std::to_string(turn)) ++mine.answers;
            }
        });
    }
    for (std::thread& thread : clients) thread.join();

    // A client that waits a second while the others are served has been starved.
    for (const Served& mine : served) {
        EXPECT_GT(mine.answers, 0);
        EXPECT_LT(mine.longestWait, 1s);
    }
}

TEST_F(ListenerTest, ClientsThatTalkSlowlyHoldNoWorker) {
    constexpr int kSlowClients = 40;
    std::vector<std::unique_ptr<Socket>> slow;
    for (int opened = 0; opened < kSlowClients; ++opened) {
        slow.push_back(std::make_unique<Socket>(port()));
        // Half stop in the head, half in the body.
        slow.back()->send(opened % 2 == 0 ? "POST /play HTTP/1.1\r\nHost: x\r\n" : post("play", "xxxx").substr(0, 50));
    }

    httplib::Client connection = client();
    Clock::duration longestWait{};
    for (int turn = 0; turn < 20; ++turn) {
        const auto asked = Clock::now();
        const auto reply = connection.Post("/play", std::to_string(turn), "text/plain");
        longestWait = std::max(longestWait, Clock::now() - asked);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "play:" + std::to_string(turn));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(longestWait, 1s);
    // A request that does not come whole in time is refused.
    EXPECT_THAT(slow.front()->readFor(3s), AllOf(StartsWith("HTTP/1.1 400"), HasSubstr("[closed]")));
}

TEST_F(ListenerTest, RequestsThatSeemWholeButGoOnHoldNoWorker) {
    // More than there are workers: a post that declares no length, whose body the parser would read to the end of
    // the connection, and a chunked body whose data looks like its end.
    constexpr int kStalling = 24;
    const std::string chunkedHead = "POST /play HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::vector<std::unique_ptr<Socket>> stalling;
    for (int opened = 0; opened < kStalling; ++opened) {
        stalling.push_back(std::make_unique<Socket>(port()));
        stalling.back()->send(opened % 2 == 0 ? "POST /play HTTP/1.1\r\nHost: x\r\n\r\n"
                                              : chunkedHead + "5\r\n0\r\n\r\n");
    }
    std::this_thread::sleep_for(100ms);

    const auto asked = Clock::now();
    const auto reply = client().Post("/play", "others", "text/plain");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "play:others");
    EXPECT_LT(Clock::now() - asked, 1s);
    // The chunked body that goes on is still served whole once it ends.
    stalling[1]->send("\r\n0\r\n\r\n");
    EXPECT_THAT(stalling[1]->readFor(500ms), HasSubstr("play:0\r\n\r\n"));
}

TEST_F(ListenerTest, ClientsThatDoNotTakeTheirAnswersHoldNoWorker) {
    // Twice as many as there are workers, each asking for an answer that it never reads, or reads a little of now and
    // then, and asking again as soon as the server gives up on it.
    constexpr int kUnreading = 16;
    std::atomic<bool> attacking = true;
    std::vector<std::thread> attackers;
    for (int started = 0; started < kUnreading; ++started) {
        attackers.emplace_back([this, &attacking, readsALittle = started % 2 == 1] {
            while (attacking) {
                const auto socket = Socket::takingLittle(port());
                socket->send(post("large", ""));
                for (int turn = 0; attacking && turn < 30; ++turn) {
                    std::this_thread::sleep_for(100ms);
                    if (readsALittle && turn % 15 == 14 && !socket->readSome()) break;
                }
            }
        });
    }
    std::this_thread::sleep_for(100ms);
    const Honest honest = playHonestlyFor(3s);
    attacking = false;
    for (std::thread& attacker : attackers) attacker.join();
    EXPECT_EQ(honest.wrong, 0);
    EXPECT_LT(honest.longestWait, 500ms);

    // A client that reads its answer at last has it whole.
    const auto socket = Socket::takingLittle(port());
    socket->send(post("large", ""));
    std::this_thread::sleep_for(500ms);
    const std::string answer = socket->readFor(2s);
    EXPECT_THAT(answer.substr(0, 100), StartsWith("HTTP/1.1 200"));
    const auto body = answer.find("\r\n\r\n") + 4;
    EXPECT_EQ(answer.size() - body, kLargeAnswer);
    EXPECT_EQ(answer.find_first_not_of('x', body), std::string::npos);
}

TEST_F(ListenerTest, RepliesTakenForTheMostPartStillCountWholeTowardsTheirRoom) {
    // One after another, clients that take three quarters of the large answer, more of them than the room for
    // replies that wait holds whole. Each reply holds all of its bytes until the last of them has gone.
    constexpr int kClients = 12;
    constexpr std::size_t kMostHeld = 64 * 1024 * 1024;
    std::vector<std::unique_ptr<Socket>> clients;
    for (int opened = 0; opened < kClients; ++opened) {
        clients.push_back(Socket::takingLittle(port()));
        clients.back()->send(post("large", std::to_string(opened) + ":"));
        ASSERT_EQ(clients.back()->take(kLargeAnswer / 4 * 3, 2s), kLargeAnswer / 4 * 3);
    }
    const auto kept = std::ranges::count_if(clients, [](const auto& client) { return client->stillSending(); });
    EXPECT_LE(static_cast<std::size_t>(kept) * kLargeAnswer, kMostHeld);
    EXPECT_TRUE(clients.back()->stillSending()) << "the latest is kept";
}

TEST_F(ListenerTest, LargeRequestsThatTakeAllTheRoomHoldNoWorker) {
    // Requests that stop just short of their end, until what they hold together leaves no room to gather; then many
    // that stop in the head.
    const std::string nearlyWhole = post("play", std::string(kBodyLimit, 'x')).substr(0, kBodyLimit);
    std::vector<std::unique_ptr<Socket>> attackers;
    for (int opened = 0; opened < 20; ++opened) {
        attackers.push_back(std::make_unique<Socket>(port()));
        attackers.back()->send(nearlyWhole);
    }
    for (int opened = 0; opened < 24; ++opened) {
        attackers.push_back(std::make_unique<Socket>(port()));
        attackers.back()->send("POST /play HTTP/1.1\r\nHost: x\r\n");
    }
    std::this_thread::sleep_for(100ms);
    const Honest honest = playHonestlyFor(1s);
    EXPECT_EQ(honest.wrong, 0);
    EXPECT_LT(honest.longestWait, 500ms);
}

TEST_F(ListenerTest, OneSenderOnManyConnectionsTakesNoMoreThanItsShare) {
    // Many more connections than there are workers, all of one sender, each asking as soon as it is answered for
    // what takes a while to answer.
    constexpr int kGreedy = 100;
    std::atomic<bool> attacking = true;
    std::atomic<int> greedyAnswers = 0;
    std::vector<std::thread> attackers;
    for (int started = 0; started < kGreedy; ++started) {
        attackers.emplace_back([this, &attacking, &greedyAnswers] {
            httplib::Client connection = client();
            while (attacking) {
                const auto reply = connection.Post("/slow", "greedy:", "text/plain");
                if (reply && reply->body == "slow:greedy:") ++greedyAnswers;
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    const Honest honest = playHonestlyFor(2s);
    attacking = false;
    for (std::thread& attacker : attackers) attacker.join();
    EXPECT_EQ(honest.wrong, 0);
    EXPECT_LT(honest.longestWait, 250ms);
    // It is still served, at the pace of the work.
    EXPECT_GT(greedyAnswers, 100);
}

TEST_F(ListenerTest, ARefusedRequestClosesItsConnection) {
    const struct {
        std::string request;
        std::string reply;
    } cases[] = {
        {"NONSENSE\r\n\r\n", "HTTP/1.1 400"},
        {post("play", std::string(kBodyLimit + 1, 'x')), "HTTP/1.1 413"},
        {post("refuse", "x"), "HTTP/1.1 413"},
        {"PUT /play HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 405"},
    };
    for (const auto& [request, reply] : cases) {
        Socket socket(port());
        socket.send(request);
        const std::string answer = socket.readFor(3s);
        EXPECT_THAT(answer, StartsWith(reply));
        EXPECT_THAT(answer, HasSubstr("Connection: close"));
        EXPECT_THAT(answer, HasSubstr("[closed]")) << request;
    }
}

TEST_F(ListenerTest, AnsweredRequestsKeepTheirConnectionAndComeBackInOrder) {
    Socket socket(port());
    socket.send(post("first", "1") + post("second", "2"));
    const std::string answers = socket.readFor(500ms);
    EXPECT_THAT(answers, HasSubstr("first:1"));
    EXPECT_LT(answers.find("first:1"), answers.find("second:2"));
    EXPECT_THAT(answers, testing::Not(HasSubstr("[closed]")));
}

TEST_F(ListenerTest, AConnectionThatSaysNothingIsClosedWithinFiveSeconds) {
    Socket quiet(port()), halfway(port());
    halfway.send("POST /play HTTP/1.1\r\nHost: x\r\n");
    EXPECT_THAT(quiet.readFor(6s), HasSubstr("[closed]"));
    EXPECT_THAT(halfway.readFor(1s), HasSubstr("[closed]"));
}

TEST_F(ListenerTest, AFloodOfSocketsCostsTheLongestQuietOnesAndNotTheServer) {
    constexpr int kFlood = 600;
    std::vector<std::unique_ptr<Socket>> flood;
    for (int opened = 0; opened < kFlood; ++opened) flood.push_back(std::make_unique<Socket>(port()));

    const auto reply = client().Post("/play", "still", "text/plain");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "play:still");
    EXPECT_THAT(flood.front()->readFor(1s), HasSubstr("[closed]"));
    EXPECT_THAT(flood.back()->readFor(100ms), testing::Not(HasSubstr("[closed]")));
}

}  // namespace
