#include "server/local_server.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "server/backup_archive.h"
#include "server/guilds.h"
#include "server/listener.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kInternalError = 500;
/// The log grows by some pages a request in the meantime.
constexpr auto kCheckpointInterval = std::chrono::milliseconds(200);
/// Passes beside the requests an interval, each writing back what the requests added during the one before.
constexpr int kMostPassesBeside = 4;
/// What is left to write back between two requests: the disk's wait for these is short.
constexpr int kFewPages = 128;
/// The log starts anew only once it is this long (16 MB): each time, the next commit waits for the disk once more.
constexpr int kLogPagesBeforeAnew = 4096;

std::int64_t systemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

class LocalServer::Impl {
public:
    explicit Impl(Options options)
        : clock_(options.clock ? std::move(options.clock) : systemClock),
          isPrivate_(options.isPrivate),
          databaseFile_(options.databaseFile),
          database_(open(options)),
          codes_(options.seed),
          prepared_(prepare(options.pack, options.preparesWhileListening)),
          checkpoints_([this](std::stop_token stop) { checkpointNow(stop); }),
          listener_(options.port, kLargestBody, [this](const Listener::Request& request) { return answer(request); }) {}

    std::string url() const { return listener_.url(); }

private:
    static Database open(const Options& options) {
        Database database =
            options.isPrivate ? Database::openOrStartAnew(options.databaseFile) : Database(options.databaseFile);
        database.leaveCheckpoints();
        return database;
    }

    /// Before the first request, a new database gets the server's own rivals and guilds.
    void prepareCatalog(const std::filesystem::path& pack) {
        catalog_ = Catalog::builtIn(pack);
        seedRivals(database_, *catalog_, codes_);
        seedGuilds(database_, *catalog_, codes_, clock_());
    }

    std::shared_future<void> prepare(const std::filesystem::path& pack, bool whileListening) {
        if (!whileListening) {
            prepareCatalog(pack);
            std::promise<void> done;
            done.set_value();
            return done.get_future().share();
        }
        return std::async(std::launch::async,
                          [this, pack] {
                              try {
                                  prepareCatalog(pack);
                              } catch (const std::exception& error) {
                                  std::cerr << "server: " << error.what() << '\n';
                                  throw;
                              }
                          })
            .share();
    }

    Listener::Response answer(const Listener::Request& request) {
        try {
            prepared_.get();
            if (request.isPost) return runScript(request);
            const std::lock_guard lock(mutex_);
            return sendArchive(request.path);
        } catch (const MalformedRequest& error) {
            return {kBadRequest, error.what()};
        } catch (const std::exception& error) {
            std::cerr << "server: " << error.what() << '\n';
            return {kInternalError, "internal error"};
        }
    }

    /// One transaction a request, one request at a time: a script that throws half-way has changed nothing. A long
    /// answer that only reads is built afterwards, beside the others.
    Listener::Response runScript(const Listener::Request& request) {
        const Script* script = scripts_.find(request.path);
        if (!script) return {kNotFound, "File not found."};
        if (request.body.size() > script->bodyLimit) return {kTooLarge, "request too large"};

        const Form form(request.body);
        std::function<std::function<std::string()>(Database&)> afterwards;
        {
            const std::lock_guard lock(mutex_);
            Call call{.form = form,
                      .database = database_,
                      .catalog = *catalog_,
                      .codes = codes_,
                      .now = clock_(),
                      .isPrivate = isPrivate_};
            SQLite::Transaction transaction = database_.begin();
            std::string reply = script->run(call);
            transaction.commit();
            if (!call.answerAfterwards) return {.body = std::move(reply)};
            afterwards = std::move(call.answerAfterwards);
        }
        return {.body = readAside(afterwards)};
    }

    /// On a connection that only reads, in a transaction of its own, so that the answer sees one state throughout; it
    /// is written out once the transaction has ended.
    std::string readAside(const std::function<std::function<std::string()>(Database&)>& read) {
        std::unique_ptr<Database> reader;
        {
            const std::lock_guard lock(readersMutex_);
            if (!readers_.empty()) {
                reader = std::move(readers_.back());
                readers_.pop_back();
            }
        }
        if (!reader) reader = std::make_unique<Database>(Database::reader(databaseFile_));
        std::function<std::string()> write;
        {
            SQLite::Transaction transaction = reader->begin();
            write = read(*reader);
            transaction.commit();
        }
        {
            const std::lock_guard lock(readersMutex_);
            readers_.push_back(std::move(reader));
        }
        return write();
    }

    /// Writes the log back into the file now and then, on this thread, so that no commit waits for the disk to write
    /// back all of it.
    void checkpointNow(const std::stop_token& stop) {
        Database checkpointer = Database::checkpointer(databaseFile_);
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        for (;;) {
            stopped.wait_for(lock, stop, kCheckpointInterval, [] { return false; });
            if (stop.stop_requested()) return;
            try {
                // The bulk beside the requests; then, between two of them, what they added meanwhile, which leaves
                // nothing in the log, so that the next begins it anew where it would only grow. A reader that stays
                // behind keeps it growing: the long answers read in a short transaction of their own.
                if (!writeBackBeside(checkpointer)) continue;
                const std::lock_guard requests(mutex_);
                checkpointer.checkpoint();
            } catch (const std::exception& error) {
                // What is not written back now is at the next interval.
                std::cerr << "server: " << error.what() << '\n';
            }
        }
    }

    /// Writes the log back beside the requests, and waits for the disk to hold it, until a pass finds little more to
    /// write: the requests then add little meanwhile, and writing that back between two of them holds them up no
    /// longer than the disk takes for a few pages. False while a reader still needs some of the log, which cannot be
    /// emptied then, and while the log is short enough to grow on.
    static bool writeBackBeside(Database& checkpointer) {
        int writtenBefore = -1;
        for (int pass = 0; pass < kMostPassesBeside; ++pass) {
            const Database::WriteBack written = checkpointer.checkpoint();
            checkpointer.sync();
            if (written.left() > 0) return false;
            if (writtenBefore >= 0 && written.written >= writtenBefore &&
                written.written - writtenBefore <= kFewPages) {
                return written.logged >= kLogPagesBeforeAnew;
            }
            writtenBefore = written.written;
        }
        return false;
    }

    Listener::Response sendArchive(const std::string& path) {
        auto archive = backupArchiveAt(database_, path);
        if (!archive) return {kNotFound, "File not found."};
        return {.body = std::move(*archive), .contentType = "application/zip"};
    }

    std::function<std::int64_t()> clock_;
    bool isPrivate_;
    std::filesystem::path databaseFile_;
    /// Held by every request that may change the database, for its whole transaction.
    std::mutex mutex_;
    Database database_;
    CodeMaker codes_;
    std::optional<Catalog> catalog_;
    std::shared_future<void> prepared_;  // After what it fills, so that it ends first.
    const ScriptTable scripts_ = allScripts();
    /// The connections of the answers built beside the others, kept for the next: each has its statements prepared.
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Database>> readers_;
    std::jthread checkpoints_;
    Listener listener_;  // Last, so that its threads end before anything they use.
};

LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::url() const {
    return impl_->url();
}

}  // namespace server
