/*
 * Tests an HTTP client and a downloader against servers run inside the test program itself, over
 * loopback. A fixture starts one well-behaved server for each test, while servers that hang, hang
 * up or come back on the same port stand in for the bad cases. A request is sent, handled off the
 * main thread, and its reply handed over when the main thread asks for it, so a test waits until
 * the client is idle and then delivers. The program also replaces the system's `writev`, which
 * lets one test stall a file write and watch what waits for it.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "engine/net/downloader.h"
#include "engine/net/http_client.h"
#include "support/misbehaving_server.h"

namespace {

// Shared by the test and the thread that writes. The string has no lock of its own: it is set
// before `writeLetGo` turns false, and `writev` reads it only after seeing that false, so the
// flag's order makes the read sound.
std::string heldWrite;
std::atomic<bool> writeLetGo = true;

}  // namespace

// This program's own form of the call that writes a file whole: it holds the write of `heldWrite` until let go.
extern "C" ssize_t writev(int descriptor, const iovec* pieces, int count) {
    // RTLD_NEXT finds the definition that comes after this program's own, which is the system's. A
    // plain call by name would come back here without end.
    static const auto system = reinterpret_cast<ssize_t (*)(int, const iovec*, int)>(dlsym(RTLD_NEXT, "writev"));
    if (!writeLetGo) {
        std::error_code error;
        // A descriptor carries no name, but its link under /proc tells which file it stands for.
        // One whose link cannot be read, or which leads elsewhere, as a socket's does, is written
        // at once.
        const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        while (!error && path == heldWrite && !writeLetGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return system(descriptor, pieces, count);
}

namespace engine {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;
using testing::ElementsAre;

/// Answers "back" on the port of a server that has just failed, as that server does once it is up again.
class Revived {
public:
    explicit Revived(int port) : url("http://127.0.0.1:" + std::to_string(port) + "/") {
        server_.Post("/", [this](const httplib::Request&, httplib::Response& out) {
            ++heard;
            out.body = "back";
        });
        // Over the connections that the failed server closed, which linger for a while.
        server_.set_socket_options([](int socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // The port is fixed by the server that failed, so that one must have let go of it before
        // this runs. A constructor cannot use ASSERT, which returns a value-less failure from a
        // test body, so the failure is added by hand; `listener_` then stays empty, which the
        // destructor allows for.
        if (!server_.bind_to_port("127.0.0.1", port)) {
            ADD_FAILURE() << "port " << port << " cannot be had again";
            return;
        }
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // Stopping makes `listen_after_bind` return, without which the join would wait forever.
    // Destroying a thread that is still joinable would end the whole program.
    ~Revived() {
        server_.stop();
        if (listener_.joinable()) listener_.join();
    }

    const std::string url;
    std::atomic<int> heard = 0;

private:
    httplib::Server server_;
    std::thread listener_;
};

class Http : public testing::Test {
protected:
    // The port is bound before the thread starts, so `root` is complete by then, and the system
    // picks a free one, so that test programs running side by side do not collide.
    void SetUp() override {
        using httplib::Request, httplib::Response;
        server.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
        // Tells the caller its own port. Two requests that get the same number came over the same
        // connection.
        server.Post("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
        server.Post("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(200ms); });
        server.Get("/file", [](const Request&, Response& out) { out.set_content("archive", "application/zip"); });
        server.Post("/heard", [this](const Request&, Response&) { ++heard; });
        server.set_keep_alive_timeout(1);
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The client goes first, since a connection it keeps open would hold up the server's end until
    // the keep-alive time runs out.
    void TearDown() override {
        client.reset();
        server.stop();
        thread.join();
        files::remove(download);
    }

    // Stands for one turn of the main loop. It takes the client as an argument because the
    // download tests drive the shared instance and not the fixture's own.
    static void nextFrame(HttpClient& http) {
        http.waitUntilIdle();
        http.deliverReplies();
    }

    // The callback writes to a local variable, which is sound because the reply is delivered
    // before this returns. Replies still waiting from earlier requests are delivered along with
    // it.
    HttpResponse exchange(const HttpRequest& request) {
        HttpResponse result;
        client->send(request, [&](const HttpResponse& response) { result = response; });
        nextFrame(*client);
        return result;
    }

    httplib::Server server;
    std::thread thread;
    std::string root;
    // Optional so that a test can put a fresh client in its place, with other settings if need be,
    // or end it before a server that it is connected to.
    std::optional<HttpClient> client{std::in_place};
    std::atomic<int> heard = 0;
    const std::string download = testing::TempDir() + "download-" + std::to_string(getpid());
};

TEST_F(Http, RepliesComeInOrderOnTheMainThreadAndOnlyWithAFrame) {
    std::vector<std::string> tags;
    const auto note = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        tags.push_back(response.tag);
    };
    client->send({.url = root + "/slow", .tag = "slow"}, note);
    const auto withdrawn = client->send({.url = root + "/echo", .tag = "withdrawn"}, note);
    // The follow-up is sent and finished while replies are being delivered, so its reply is ready
    // before `deliverReplies` returns. It must still wait for the next call, which keeps a chain
    // of requests from running on within one frame.
    client->send({.url = root + "/echo", .tag = "quick"}, [&](const HttpResponse& response) {
        note(response);
        client->send({.url = root + "/echo", .tag = "follow-up"}, note);
        client->waitUntilIdle();
    });
    client->cancel(withdrawn);
    client->waitUntilIdle();
    EXPECT_TRUE(tags.empty());

    client->deliverReplies();
    EXPECT_THAT(tags, ElementsAre("slow", "quick"));
    client->deliverReplies();
    EXPECT_THAT(tags, ElementsAre("slow", "quick", "follow-up"));
}

/// What a request tells a server may rest on a write asked for before it, such as a result that the save keeps.
TEST_F(Http, ARequestLeavesOnlyOnceTheWritesAskedBeforeItHaveEnded) {
    const std::string path = testing::TempDir() + "held-" + std::to_string(getpid());
    // The writing thread waits in its write of the file until this test lets it go.
    heldWrite = path + ".tmp";
    // Has to come after `heldWrite` is set and before the write is asked for, or the write could
    // slip through.
    writeLetGo = false;
    {
        const files::FrameWrites frame;
        EXPECT_TRUE(files::writeInTurn(path, "kept")) << "within a frame, it does not wait";
    }
    client->send({.url = root + "/heard"}, {});
    std::this_thread::sleep_for(200ms);
    // EXPECT and not ASSERT: leaving the test here would keep the writing thread held for good.
    EXPECT_EQ(heard, 0) << "the request left before the write that it follows";

    // Must precede the wait below, which would otherwise wait for a request that itself waits for
    // the held write.
    writeLetGo = true;
    client->waitUntilIdle();
    EXPECT_EQ(heard, 1);
    files::awaitWrites();
    EXPECT_EQ(files::read(path), "kept");
    std::filesystem::remove(path);
}

TEST_F(Http, AWholeReplyIsFirstReadOffTheMainThreadAndAFailedOneNot) {
    std::vector<std::string> read;
    std::thread::id reader;
    // Runs on another thread and fills plain variables. The test looks at them only in the reply's
    // callback or after the client is idle, when this has ended.
    const auto onArrival = [&](const HttpResponse& response) {
        reader = std::this_thread::get_id();
        read.push_back(response.body);
    };
    HttpRequest request{.url = root + "/echo", .body = "long list", .onArrival = onArrival};
    client->send(request, [&](const HttpResponse&) { EXPECT_THAT(read, ElementsAre("long list")); });
    // The same `onArrival` goes along with a request that ends in 404, so a second entry in `read`
    // would show that it ran for a failed reply.
    request.url = root + "/absent";
    client->send(request, {});
    nextFrame(*client);
    EXPECT_THAT(read, ElementsAre("long list"));
    EXPECT_NE(reader, std::this_thread::get_id());
}

TEST_F(Http, SendsTheBodyVerbatimOverOneConnection) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 14 characters, the zero and three bytes above 127 make 18.
    const std::string body("name=a b&data=\0\xEA\xB0\x80", 18);
    EXPECT_EQ(exchange({.url = root + "/echo", .body = body, .headers = {"charset=utf-8"}}).body, body);
    const std::string firstPort = exchange({.url = root + "/port"}).body;
    // Two failed requests would both give an empty body and so compare equal below.
    ASSERT_FALSE(firstPort.empty());
    EXPECT_EQ(exchange({.url = root + "/port"}).body, firstPort);
}

/// A server that dies with a request in hand, on a connection kept from the request before, may have carried it out:
/// the request fails, and never leaves a second time on a new connection behind its sender's back.
TEST_F(Http, ARequestLeavesOnceThoughItsKeptConnectionDiesWithItInHand) {
    MisbehavingServer dying("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst",
                            MisbehavingServer::AfterAnswer::HangUpOnNext);
    EXPECT_EQ(exchange({.url = dying.url() + "result", .body = "a=1"}).body, "first");
    EXPECT_EQ(exchange({.url = dying.url() + "result", .body = "a=2"}).outcome, Outcome::Unreachable);
    // One for each exchange. A third would mean that the second request had been sent again.
    EXPECT_EQ(dying.requestsHeard(), 2);
}

TEST_F(Http, TellsFailuresApart) {
    const struct {
        HttpRequest request;
        Outcome outcome;
        int status;
        bool timedOut = false;
    } cases[] = {
        {{.url = root + "/echo"}, Outcome::Success, 200},
        {{.url = root + "/absent"}, Outcome::Failed, 404},
        {{.url = root + "/echo", .body = "12345", .maxReplyBytes = 4}, Outcome::Failed, 200},
        {{.url = root + "/slow", .timeout = 20ms}, Outcome::Unreachable, -1, true},
        {{.url = "http://127.0.0.1:1/"}, Outcome::Unreachable, -1},
        {{.url = "file:///etc/passwd"}, Outcome::NoResponse, -1},
        {{.url = ""}, Outcome::NoResponse, -1},
    };
    // The cases share one client, which passes over a server that has hung, so the row that times
    // out stands after those that need the same server to answer. In the row with a limit, the
    // reply is 5 bytes against 4 allowed: it fails, yet keeps its status of 200.
    for (const auto& [request, outcome, status, timedOut] : cases) {
        const HttpResponse response = exchange(request);
        EXPECT_EQ(response.outcome, outcome) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_EQ(response.timedOut, timedOut) << request.url;
        EXPECT_EQ(response.error.empty(), outcome == Outcome::Success) << request.url;
    }
}

TEST_F(Http, AServerThatHangsCostsOneTimeLimitAndNotOneForEachRequest) {
    const MisbehavingServer silent;
    // Or hangs once it has begun its reply.
    const MisbehavingServer stalled("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part",
                                    MisbehavingServer::AfterAnswer::Hold);
    for (const MisbehavingServer* hanging : {&silent, &stalled}) {
        SCOPED_TRACE(hanging == &silent ? "silent" : "stalled");
        // A new client knows nothing of the servers that hung in the round before.
        client.emplace();
        std::vector<HttpResponse> responses;
        const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
        for (int request = 0; request < 5; ++request) {
            client->send({.url = hanging->url() + "a?b", .timeout = 50ms}, keep);
        }
        // Goes to a server that works, to show that the hanging one is given up by itself and does
        // not take the rest down with it.
        client->send({.url = root + "/echo", .body = "another server"}, keep);
        nextFrame(*client);

        ASSERT_EQ(responses.size(), 6);
        for (int request = 0; request < 5; ++request) EXPECT_EQ(responses[request].outcome, Outcome::Unreachable);
        EXPECT_EQ(responses.back().body, "another server");
        // The first request connects and runs into its 50 ms limit; the other four fail without a
        // connection of their own.
        EXPECT_EQ(hanging->accepted(), 1);
    }
}

TEST_F(Http, GivesUpAServerThatDoesNotTakeTheConnectionWithinTheTimeToConnect) {
    // A listening socket whose queue is full takes no further connection at all.
    const int full = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(full, 0), 0);
    ::getsockname(full, reinterpret_cast<sockaddr*>(&address), &size);
    std::vector<int> waiting;
    for (int caller = 0; caller < 4; ++caller) {
        // Non-blocking, since a connect that finds the queue full would otherwise stall the test
        // itself.
        waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(waiting.back(), reinterpret_cast<sockaddr*>(&address), size);
    }
    std::this_thread::sleep_for(100ms);

    const auto start = std::chrono::steady_clock::now();
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // The two limits lie far apart so that the time taken tells which one applied: about 200 ms
    // for connecting, against 5 s for the whole exchange.
    const HttpResponse response = exchange({.url = url, .connectTimeout = 200ms, .timeout = 5s});
    EXPECT_EQ(response.outcome, Outcome::Unreachable);
    EXPECT_TRUE(response.timedOut) << "a server that hangs as it connects hangs";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    for (const int socket : waiting) ::close(socket);
    ::close(full);
}

/// A server that hung is tried again in time, or at once by a request that must always leave, and trusted once it
/// answers.
TEST_F(Http, TriesAServerThatHungAgainInTimeOrForARequestThatAlwaysLeavesAndTrustsItOnceItAnswers) {
    for (const bool inTime : {true, false}) {
        SCOPED_TRACE(inTime ? "in time" : "always sent");
        // The second given here is how long a hung server is passed over, which the 1100 ms sleep
        // below outlasts.
        client.emplace(1s);
        int port = 0;
        {
            const MisbehavingServer silent;
            port = silent.port();
            EXPECT_EQ(exchange({.url = silent.url(), .timeout = 50ms}).outcome, Outcome::Unreachable);
        }
        const Revived revived(port);

        // The server is up again by now, but the request fails without reaching it, as the count
        // of 0 shows.
        EXPECT_EQ(exchange({.url = revived.url}).outcome, Outcome::Unreachable);
        EXPECT_EQ(revived.heard, 0);
        if (inTime) std::this_thread::sleep_for(1100ms);
        EXPECT_EQ(exchange({.url = revived.url, .alwaysSent = !inTime}).body, "back");
        // An ordinary request. In the round that does not sleep, the second may not be over yet,
        // so it gets through because the answer before it restored the server's standing.
        EXPECT_EQ(exchange({.url = revived.url}).body, "back");
        EXPECT_EQ(revived.heard, 2);
        client.reset();
    }
}

/// Only a server that hangs is passed over for a while: one that refused or closed a connection is up or down at once,
/// so the next request tries it again, and finds it answering once it is back, as after a restart.
TEST_F(Http, AServerThatRefusedOrClosedAConnectionIsTriedAgainAtTheNextRequest) {
    const struct {
        const char* how;
        /// Fails one request, and gives the port of the server that failed it.
        std::function<int()> failOnce;
    } cases[] = {
        {"refused",
         [this] {
             // The server lives only until the end of this statement, so nothing listens on the
             // port when the request goes out.
             const int port = MisbehavingServer().port();
             EXPECT_EQ(exchange({.url = "http://127.0.0.1:" + std::to_string(port) + "/"}).outcome,
                       Outcome::Unreachable);
             return port;
         }},
        {"closed without a word",
         [this] {
             const MisbehavingServer closing("");
             EXPECT_EQ(exchange({.url = closing.url()}).outcome, Outcome::Unreachable);
             return closing.port();
         }},
        {"dropped with the next request in hand",
         [this] {
             const MisbehavingServer dying("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst",
                                           MisbehavingServer::AfterAnswer::HangUpOnNext);
             // With a body, which cannot be sent again on a new connection behind the sender's back.
             EXPECT_EQ(exchange({.url = dying.url(), .body = "a=1"}).body, "first");
             EXPECT_EQ(exchange({.url = dying.url(), .body = "a=2"}).outcome, Outcome::Unreachable);
             return dying.port();
         }},
    };
    for (const auto& [how, failOnce] : cases) {
        SCOPED_TRACE(how);
        client.emplace();
        // The failing server is local to `failOnce` and gone once that returns, which frees the
        // port for this one.
        const Revived revived(failOnce());
        EXPECT_EQ(exchange({.url = revived.url}).body, "back");
        EXPECT_EQ(revived.heard, 1);
        // Its kept connection would hold the server's end back.
        client.reset();
    }
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the key signs its own certificate, so no authority
    // stands behind it. The name matches the host in the address and the dates are current, which
    // leaves the missing authority as the ground for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();

    const HttpResponse response = exchange({.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
    impostor.stop();
    listener.join();

    EXPECT_EQ(response.outcome, Outcome::Unreachable);
    // A refused connection would be Unreachable too; the text shows that the certificate was the
    // cause.
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST_F(Http, DownloaderMayBeDestroyedByItsOwnCallback) {
    std::vector<std::string> events;
    std::unique_ptr<Downloader> downloader;
    const Downloader::Callbacks callbacks{
        .onProgress =
            [&](std::int64_t received, std::int64_t expected) {
                events.push_back(std::to_string(received) + "/" + std::to_string(expected));
            },
        .onSuccess =
            [&] {
                // Ends the downloader while its own callback is running. The next line still uses
                // what the callback captured, so the function must outlive the object that was
                // given it, and the finished file must stay.
                downloader.reset();
                events.push_back(files::read(download).value_or("no file"));
            }};
    downloader = std::make_unique<Downloader>(root + "/file", download, callbacks);
    // Downloads go through the shared client, so that is the one to drive here.
    nextFrame(HttpClient::instance());
    EXPECT_THAT(events, ElementsAre("7/7", "archive"));
}

TEST_F(Http, AFailedOrCancelledDownloadLeavesNoFile) {
    std::vector<std::string> events;
    const Downloader::Callbacks callbacks{.onSuccess = [&] { events.push_back("success"); },
                                          .onError = [&](const std::string& error) { events.push_back(error); }};
    const Downloader absent(root + "/absent", download, callbacks);
    // `download` is no folder, so nothing can be opened beneath it. The download cancelled below
    // ends with its block, before any reply is delivered, and so adds no event.
    const Downloader unwritable(root + "/file", download + "/no/such/folder", callbacks);
    { const Downloader cancelled(root + "/file", download, callbacks); }
    nextFrame(HttpClient::instance());
    EXPECT_THAT(events, ElementsAre("HTTP status 404", "The file cannot be written"));
    EXPECT_FALSE(files::exists(download));
}

}  // namespace
}  // namespace engine
