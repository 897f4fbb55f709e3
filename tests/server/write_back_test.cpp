// The server killed while requests come and its log is written back beside them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "online_settings.h"
#include "server/database.h"
#include "server/json_text.h"
#include "server/local_server.h"
#include "server/log_file.h"

namespace {

using namespace std::chrono_literals;

/// A server on `file` in a process of its own, until killed.
class KilledServer {
public:
    explicit KilledServer(const std::filesystem::path& file) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        process_ = ::fork();
        if (process_ == 0) {
            ::close(ends[0]);
            try {
                const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
                const std::string url = server.url();
                if (::write(ends[1], url.data(), url.size()) != static_cast<ssize_t>(url.size())) ::_exit(1);
                ::close(ends[1]);
                for (;;) ::pause();
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(ends[1]);
        char letter = 0;
        while (::read(ends[0], &letter, 1) == 1) url_ += letter;
        ::close(ends[0]);
        if (url_.empty()) throw std::runtime_error("the server did not start");
    }
    ~KilledServer() { kill(); }

    httplib::Client client() const {
        httplib::Client client(url_.substr(0, url_.size() - 1));
        client.set_keep_alive(true);
        return client;
    }
    void kill() {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = -1;
    std::string url_;
};

struct Uploader {
    std::string name, form;
    std::atomic<int> answered = 0;
};

// Players upload their progress while one saves documents of half a megabyte, so that the log is written back beside
// them, until the server is killed: each upload that was answered is in the database opened again, and the database is
// whole.
TEST(WriteBack, EveryAnsweredUploadOutlivesAKillAmongTheWriteBacks) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-write-back-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "server.db";
    for (const auto killedAfter : {700ms, 1500ms, 2300ms}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        KilledServer server(file);
        std::vector<Uploader> uploaders(4);
        {
            httplib::Client client = server.client();
            for (Uploader& uploader : uploaders) {
                const auto reply =
                    client.Post("/user_name_first.php", std::string("secret_key=") + online_settings::kFirstRunKey,
                                "application/x-www-form-urlencoded");
                ASSERT_TRUE(reply && reply->status == 200);
                const Json::Value account = server::parseJson(reply->body);
                uploader.name = account["name"].asString();
                uploader.form = "user_name=" + uploader.name + "&user_uuid=" + account["uuid"].asString();
            }
        }
        std::atomic<bool> killed = false;
        std::vector<std::thread> threads;
        for (Uploader& uploader : uploaders) {
            threads.emplace_back([&server, &uploader, &killed] {
                httplib::Client client = server.client();
                for (int sent = 1; !killed; ++sent) {
                    const auto reply = client.Post("/user_data_update.php",
                                                   uploader.form + "&user_level=2&user_exp=" + std::to_string(sent),
                                                   "application/x-www-form-urlencoded");
                    if (!reply || reply->status != 200) return;
                    if (reply->body.find("user_data_update_complete") != std::string::npos) uploader.answered = sent;
                    std::this_thread::sleep_for(2ms);
                }
            });
        }
        threads.emplace_back([&server, &uploaders, &killed] {
            httplib::Client client = server.client();
            for (int saved = 0; !killed; ++saved) {
                const std::string notes(1 << 19, static_cast<char>('a' + saved % 26));
                if (!client.Post("/user_data_save.php",
                                 uploaders[0].form + R"(&user_data={"is_membership":false,"notes":")" + notes + R"("})",
                                 "application/x-www-form-urlencoded")) {
                    return;
                }
            }
        });
        std::this_thread::sleep_for(killedAfter);
        server.kill();
        killed = true;
        for (std::thread& thread : threads) thread.join();

        server::Database database(file);
        auto check = database.query("PRAGMA quick_check");
        ASSERT_TRUE(check.executeStep());
        EXPECT_EQ(check.getColumn(0).getString(), "ok");
        for (const Uploader& uploader : uploaders) {
            auto row = database.query(
                "SELECT document FROM report JOIN account ON account.id = report.account "
                "WHERE account.name = ? AND kind = 'progress'",
                uploader.name);
            ASSERT_GT(uploader.answered, 0) << killedAfter.count();
            ASSERT_TRUE(row.executeStep()) << killedAfter.count();
            EXPECT_GE(server::parseJson(row.getColumn(0).getString())["user_exp"].asInt(), uploader.answered)
                << killedAfter.count();
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// The write-back's sync waits only for a file that has something new since the last: tried again every 20 ms while a
// reader kept a long log from beginning anew, it waited for the disk's flush of both files each time, with nothing to
// write. The log's new frames are synced, and the file once pages are written back into it.
TEST(WriteBack, ASyncWaitsOnlyForTheFilesThatHaveSomethingNew) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-sync-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "server.db";
    {
        server::Database writer(file);
        writer.leaveCheckpoints();
        const auto addAccount = [&writer](int id) {
            writer.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?, ?, ?, 0)", id,
                          "P" + std::to_string(id), std::to_string(id));
        };
        addAccount(1);
        server::Database checkpointer = server::Database::checkpointer(file);
        server::Database reader = server::Database::reader(file);
        const auto writeBack = [&checkpointer] {
            const server::Database::WriteBack written = checkpointer.checkpoint();
            checkpointer.sync();
            return written;
        };
        server::Database::WriteBack first;
        {
            // A reader in the log keeps it from beginning anew, and what is logged after him from being written back.
            SQLite::Transaction reading = reader.begin();
            EXPECT_EQ(reader.number("SELECT count(*) FROM account"), 1);
            first = writeBack();
            EXPECT_GT(first.written, 0);
            EXPECT_EQ(checkpointer.filesSynced(), 2);
            writeBack();
            EXPECT_EQ(checkpointer.filesSynced(), 2);

            addAccount(2);
            const server::Database::WriteBack held = writeBack();
            EXPECT_GT(held.logged, first.logged);
            EXPECT_EQ(held.written, first.written);
            EXPECT_EQ(checkpointer.filesSynced(), 3);
            for (int again = 0; again < 3; ++again) writeBack();
            EXPECT_EQ(checkpointer.filesSynced(), 3);
            reading.commit();
        }
        // The checkpoint syncs the log before it writes back, and the file once all is written back.
        EXPECT_GT(writeBack().written, first.written);
        EXPECT_EQ(checkpointer.filesSynced(), 5);
        // Beginning the log anew writes back what is left, waiting for both files, and counts that as it ends.
        addAccount(3);
        ASSERT_TRUE(checkpointer.checkpointForAnew(0));
        EXPECT_EQ(checkpointer.filesSynced(), 7);
    }
    std::filesystem::remove_all(folder);
}

namespace {

/// How many of a file's pages in memory are yet to reach the disk, by the system's own count; -1 where it cannot tell.
std::int64_t pagesNotOnTheDisk(const std::filesystem::path& file) {
    constexpr long kCacheStat = 451;
    struct {
        std::uint64_t offset = 0, length = 0;
    } whole;
    struct {
        std::uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
    } pages{};
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    const long result = ::syscall(kCacheStat, descriptor, &whole, &pages, 0);
    ::close(descriptor);
    return result == 0 ? static_cast<std::int64_t>(pages.dirty + pages.writeback) : -1;
}

}  // namespace

// After a write-back's pass, the log's new frames and the file's new pages are on the disk, each file waited for once
// at most: whether the checkpoint synced a file itself (before writing pages back, the log; after writing all of them
// back, the file) or left it to the pass, and a pass after it with nothing new waits for neither. A log begun anew
// counts its frames from none again, so that one which reaches the counts of the last sync is synced all the same,
// and the file has nothing new from it until some of it is written back.
TEST(WriteBack, APassLeavesWhatItFoundNewOnTheDiskWaitingOnceForEachFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-pass-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "server.db", log = folder / "server.db-wal";
    struct Case {
        const char* what;
        /// Before the pass: adds accounts through `add`, with `read` beginning a reader that stays in the log.
        std::function<void(const std::function<void(int)>& add, const std::function<void()>& read,
                           server::Database& checkpointer, server::Database& writer)>
            before;
        int syncs;
        /// The pass is the first of a connection opened for it.
        bool byAFreshConnection = false;
    };
    const auto pass = [](server::Database& checkpointer, std::optional<server::LogBeginning> headerRead = {}) {
        const server::Database::WriteBack written =
            headerRead ? checkpointer.checkpoint(*headerRead) : checkpointer.checkpoint();
        checkpointer.sync();
        return written;
    };
    // The log's header as the pass read it, where a case reads it before its last commit.
    std::optional<server::LogBeginning> headerRead;
    // All of the log written back, and its header read before the commit that begins it anew.
    const auto headerReadBeforeANewLog = [&pass, &headerRead](const auto& add, server::Database& checkpointer) {
        add(2);
        ASSERT_EQ(pass(checkpointer).left(), 0);
        headerRead = checkpointer.logBeginning();
    };
    // All of the log written back, and begun anew or cut by the write-back itself.
    const auto begunAnewByTheWriteBack = [&pass](bool cuts) {
        return [&pass, cuts](auto& add, auto&, server::Database& checkpointer, auto&) {
            add(2);
            pass(checkpointer);
            ASSERT_TRUE(checkpointer.checkpointForAnew(0, cuts));
        };
    };
    // The log begun anew, or cut, after a pass, and written again as much as before.
    const auto newLogReachesTheOld = [&pass](bool cuts) {
        return [&pass, cuts](auto& add, auto& read, server::Database& checkpointer, auto&) {
            add(2);
            const int logged = pass(checkpointer).logged;
            ASSERT_TRUE(checkpointer.checkpointForAnew(0, cuts));
            read();
            add(3);
            ASSERT_EQ(checkpointer.checkpoint().logged, logged) << "the two logs are alike";
        };
    };
    const Case cases[] = {
        {"all of it written back", [](auto& add, auto&, auto&, auto&) { add(2); }, 2},
        {"a reader keeps the new frames in the log",
         [](auto& add, auto& read, auto&, auto&) {
             read();
             add(2);
         },
         1},
        // The account's pages are written back, but not the mail's after the reader's: the file is left to the pass.
        {"a reader keeps the later frames in the log",
         [](auto& add, auto& read, auto&, server::Database& writer) {
             add(2);
             read();
             writer.change(
                 "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
                 "VALUES (2, 0, 'Gift', 'Gold x1', 1, 1)");
         },
         2},
        {"the new log reaches the old one's counts", newLogReachesTheOld(false), 1},
        {"the new log after a cut reaches the old one's counts", newLogReachesTheOld(true), 1},
        // Another connection's cut after the write-back's own beginning anew, whose counts it keeps, leaves the number
        // of beginnings as it was: only the words that the new log's header draws afresh tell the two logs apart.
        {"the new log after another connection's cut reaches the old one's counts",
         [&pass, &file](auto& add, auto& read, server::Database& checkpointer, auto&) {
             add(2);
             const server::Database::WriteBack old = pass(checkpointer);
             ASSERT_TRUE(checkpointer.checkpointForAnew(0, false));
             ASSERT_EQ(server::Database(file).number("PRAGMA wal_checkpoint(TRUNCATE)"), 0);
             read();
             add(3);
             const server::Database::WriteBack found = checkpointer.checkpoint();
             ASSERT_EQ(found.logged, old.logged) << "the two logs are alike";
             ASSERT_EQ(found.beginning.number, old.beginning.number) << "the two logs are alike";
         },
         1},
        // The log begins anew by itself at the first commit after a pass that wrote all of it back.
        {"a commit begins the log anew after all of it is written back",
         [&pass](auto& add, auto& read, server::Database& checkpointer, auto&) {
             add(2);
             const server::Database::WriteBack all = pass(checkpointer);
             ASSERT_EQ(all.left(), 0);
             read();
             add(3);
             ASSERT_EQ(checkpointer.checkpoint().logged, all.logged) << "the two logs are alike";
         },
         1},
        // The checkpoint finds the new log, which is like the old, under the old one's number.
        {"a commit begins the log anew between the header's reading and the checkpoint",
         [&headerReadBeforeANewLog](auto& add, auto& read, server::Database& checkpointer, auto&) {
             headerReadBeforeANewLog(add, checkpointer);
             read();
             add(3);
         },
         1},
        {"a commit begins the log anew between the header's reading and a checkpoint that writes it back",
         [&headerReadBeforeANewLog](auto& add, auto&, server::Database& checkpointer, auto&) {
             headerReadBeforeANewLog(add, checkpointer);
             add(3);
         },
         2},
        {"the write-back's own beginning anew, and nothing since", begunAnewByTheWriteBack(false), 0},
        {"the write-back's own cut, and nothing since", begunAnewByTheWriteBack(true), 0},
        // A fresh connection opens the log at its first checkpoint: before it, the log's header cannot be read.
        {"a fresh connection's first pass, with a reader in a log begun anew",
         [](auto& add, auto& read, auto&, auto&) {
             read();
             add(2);
         },
         1, true},
    };
    for (const Case& each : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        headerRead.reset();
        server::Database writer(file);
        writer.leaveCheckpoints();
        const auto add = [&writer](int id) {
            writer.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?, ?, ?, 0)", id,
                          "P" + std::to_string(id), std::to_string(id));
        };
        std::optional<server::Database> checkpointer = server::Database::checkpointer(file);
        add(1);
        pass(*checkpointer);
        ASSERT_TRUE(checkpointer->checkpointForAnew(0, false));
        if (pagesNotOnTheDisk(log) < 0) GTEST_SKIP() << "this system does not tell which pages are on the disk";
        ASSERT_EQ(pagesNotOnTheDisk(file), 0) << each.what;

        server::Database reader = server::Database::reader(file);
        bool reading = false;
        const auto read = [&] {
            reader.change("BEGIN");
            reader.number("SELECT count(*) FROM account");
            reading = true;
        };
        each.before(add, read, *checkpointer, writer);
        if (testing::Test::HasFatalFailure()) return;
        if (each.syncs > 0) {
            ASSERT_GT(pagesNotOnTheDisk(log), 0) << each.what;
        }
        if (each.byAFreshConnection) checkpointer.emplace(server::Database::checkpointer(file));
        int syncedBefore = checkpointer->filesSynced();
        const server::LogBeginning beginning = pass(*checkpointer, headerRead).beginning;
        EXPECT_EQ(pagesNotOnTheDisk(log), 0) << each.what;
        EXPECT_EQ(pagesNotOnTheDisk(file), 0) << each.what;
        EXPECT_EQ(checkpointer->filesSynced() - syncedBefore, each.syncs) << each.what;
        EXPECT_EQ(beginning, checkpointer->logBeginning()) << each.what;

        syncedBefore = checkpointer->filesSynced();
        pass(*checkpointer);
        EXPECT_EQ(checkpointer->filesSynced() - syncedBefore, 0) << each.what << ", a pass after it";
        if (reading) reader.change("COMMIT");
    }
    std::filesystem::remove_all(folder);
}

// The server's figure of the write-back's syncs counts those of its write-back between two requests as it ends, with
// the rest of its pass: they showed only at the next interval, and the last ones of a load not at all. Here the
// write-back between two requests waits for a request that waits for another connection's write, which then adds to
// the log, so that it has that and the request's own to sync.
TEST(WriteBack, TheSyncsOfAWriteBackBetweenTwoRequestsAreCountedAsItEnds) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-counted-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "server.db";
    {
        const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
        httplib::Client client(server.url().substr(0, server.url().size() - 1));
        const auto made =
            client.Post("/user_name_first.php", std::string("secret_key=") + online_settings::kFirstRunKey,
                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(made && made->status == 200);
        const Json::Value account = server::parseJson(made->body);
        const std::string form = "user_name=" + account["name"].asString() + "&user_uuid=" + account["uuid"].asString();
        const auto save = [&](httplib::Client& by, int saved) {
            const std::string notes(1 << 19, static_cast<char>('a' + saved % 26));
            const auto reply = by.Post("/user_data_save.php",
                                       form + R"(&user_data={"is_membership":false,"notes":")" + notes + R"("})",
                                       "application/x-www-form-urlencoded");
            return reply && reply->status == 200;
        };

        // A reader keeps the log from beginning anew while it grows past its length.
        server::Database reader = server::Database::reader(file);
        reader.change("BEGIN");
        reader.number("SELECT count(*) FROM account");
        for (int saved = 0; std::filesystem::file_size(folder / "server.db-wal") <
                            std::uintmax_t{server::kLogFramesBeforeAnew} * server::kDatabasePageBytes * 5 / 4;
             ++saved) {
            ASSERT_TRUE(save(client, saved));
        }
        ASSERT_EQ(server.timings().writeBacksBetween, 0);
        server::Database writer(file);
        writer.leaveCheckpoints();
        writer.change("BEGIN IMMEDIATE");
        writer.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (1000, 'Other', 'other', 0)");
        std::thread waiting([&] {
            httplib::Client other(server.url().substr(0, server.url().size() - 1));
            EXPECT_TRUE(save(other, 1));
        });
        std::this_thread::sleep_for(100ms);
        reader.change("COMMIT");
        // The write-back writes the log back beside the requests, then waits for the waiting request's turn.
        std::this_thread::sleep_for(600ms);
        writer.change("COMMIT");
        waiting.join();
        for (int waited = 0; server.timings().writeBacksBetween == 0 && waited < 200; ++waited) {
            std::this_thread::sleep_for(10ms);
        }
        const server::LocalServer::Timings counted = server.timings();
        ASSERT_GE(counted.writeBacksBetween, 1);
        std::this_thread::sleep_for(1s);
        const server::LocalServer::Timings later = server.timings();
        EXPECT_EQ(later.filesSynced, counted.filesSynced) << "nothing was written since";
    }
    std::filesystem::remove_all(folder);
}

// Each way that the log begins anew, the write-back's, a cut and a commit after all of it is written back, by the
// write-back's connection or another, draws the new log's header afresh, where the write-back tells the logs apart.
TEST(WriteBack, EveryLogBegunAnewIsToldApartByItsHeader) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-header-" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "server.db", log = folder / "server.db-wal";
    // Read from the file itself, as the write-back's connection does not.
    const auto header = [&log] {
        server::LogBeginningBytes bytes{};
        const int descriptor = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
        const bool read = ::pread(descriptor, bytes.data(), bytes.size(), server::kLogBeginningAt) ==
                          static_cast<ssize_t>(bytes.size());
        ::close(descriptor);
        EXPECT_TRUE(read);
        return server::logBeginningOf(bytes);
    };
    struct Case {
        const char* what;
        std::function<void(server::Database& checkpointer, server::Database& other)> beginAnew;
        /// The connection whose commit begins the new log: the writer's, or the other's.
        bool byTheOther = false;
    };
    const Case cases[] = {
        {"the write-back begins it anew",
         [](server::Database& checkpointer, auto&) { ASSERT_TRUE(checkpointer.checkpointForAnew(0, false)); }},
        {"the write-back cuts it",
         [](server::Database& checkpointer, auto&) { ASSERT_TRUE(checkpointer.checkpointForAnew(0, true)); }},
        {"another connection cuts it",
         [](auto&, server::Database& other) { other.number("PRAGMA wal_checkpoint(TRUNCATE)"); }},
        {"a commit after all of it is written back",
         [](server::Database& checkpointer, auto&) { ASSERT_EQ(checkpointer.checkpoint().left(), 0); }},
        {"another connection's commit after all of it is written back",
         [](server::Database& checkpointer, auto&) { ASSERT_EQ(checkpointer.checkpoint().left(), 0); }, true},
    };
    for (const Case& each : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        server::Database writer(file);
        writer.leaveCheckpoints();
        server::Database other(file);
        other.leaveCheckpoints();
        server::Database checkpointer = server::Database::checkpointer(file);
        int id = 0;
        const auto add = [&id](server::Database& by) {
            ++id;
            by.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?, ?, ?, 0)", id,
                      "P" + std::to_string(id), std::to_string(id));
        };
        add(writer);
        std::vector<server::LogBeginning> logs{header()};
        for (int anew = 0; anew < 3; ++anew) {
            each.beginAnew(checkpointer, other);
            add(each.byTheOther ? other : writer);
            const server::LogBeginning now = header();
            for (const server::LogBeginning& before : logs) EXPECT_NE(now.drawn, before.drawn) << each.what;
            logs.push_back(now);
            EXPECT_EQ(checkpointer.checkpoint().beginning, now) << each.what;
        }
    }
    std::filesystem::remove_all(folder);
}

// Players save documents of some megabytes one after another, as fast as they are answered, so that the requests add
// more to the log during each pass of the write-back beside them than it can write back between two of them within its
// slice: the log still begins anew, past its longest, and its file stays within twice that. It never began anew, and
// its file reached 660 MB within these six seconds.
TEST(WriteBack, TheLogBeginsAnewHoweverMuchEachCommitWrites) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-bounded-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "server.db", log = folder / "server.db-wal";
    {
        const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
        const std::string root = server.url().substr(0, server.url().size() - 1);
        std::vector<std::string> forms;
        {
            httplib::Client client(root);
            for (int player = 0; player < 8; ++player) {
                const auto made =
                    client.Post("/user_name_first.php", std::string("secret_key=") + online_settings::kFirstRunKey,
                                "application/x-www-form-urlencoded");
                ASSERT_TRUE(made && made->status == 200);
                const Json::Value account = server::parseJson(made->body);
                forms.push_back("user_name=" + account["name"].asString() + "&user_uuid=" + account["uuid"].asString());
            }
        }
        std::atomic<bool> done = false;
        std::atomic<int> saves = 0;
        std::vector<std::thread> threads;
        for (const std::string& form : forms) {
            threads.emplace_back([&, form] {
                httplib::Client client(root);
                client.set_keep_alive(true);
                for (int saved = 0; !done; ++saved) {
                    const std::string notes(3 << 20, static_cast<char>('a' + saved % 26));
                    const auto reply =
                        client.Post("/user_data_save.php",
                                    form + R"(&user_data={"is_membership":false,"notes":")" + notes + R"("})",
                                    "application/x-www-form-urlencoded");
                    if (!reply || reply->status != 200) return;
                    ++saves;
                }
            });
        }
        std::uintmax_t largest = 0;
        for (const auto until = std::chrono::steady_clock::now() + 6s; std::chrono::steady_clock::now() < until;) {
            std::error_code missing;
            largest = std::max(largest, std::filesystem::file_size(log, missing));
            std::this_thread::sleep_for(5ms);
        }
        done = true;
        for (std::thread& thread : threads) thread.join();
        ASSERT_GT(saves, 0);
        EXPECT_LE(largest, std::uintmax_t{2} * server::kLogFramesAtMost * server::kLogFrameBytes);
    }
    std::filesystem::remove_all(folder);
}
