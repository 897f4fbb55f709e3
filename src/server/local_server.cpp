#include "server/local_server.h"

#include <sys/resource.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "server/backup_archive.h"
#include "server/calendar.h"
#include "server/guilds.h"
#include "server/listener.h"
#include "server/lock_in_turn.h"
#include "server/log_file.h"
#include "server/log_read_ahead.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kInternalError = 500;
constexpr int kUnavailable = 503;
/// The answer to every request while the clock cannot be told.
constexpr const char* kNoClock = "the server's clock cannot be told";
/// A request that has waited this long for the lock has it before any that asks later.
constexpr auto kLockPatience = std::chrono::milliseconds(5);
/// The log grows by some pages a request in the meantime.
constexpr auto kCheckpointInterval = std::chrono::milliseconds(200);
/// The same for a log past its length that could not begin anew.
constexpr auto kAgainInterval = std::chrono::milliseconds(20);
/// Passes beside the requests an interval, each writing back what the requests added during the one before.
constexpr int kMostPassesBeside = 4;
/// What is left to write back between two requests: the disk's wait for these is short.
constexpr int kFewPages = 128;
/// The log's file, once it has grown longer than this, is emptied when the server is quiet: when no request has come
/// for this many intervals (5 s).
constexpr std::uintmax_t kLogBytesKept = std::uintmax_t{kLogFramesBeforeAnew} * kDatabasePageBytes;
constexpr int kQuietIntervalsBeforeCut = 25;

/// How long the write-back between two requests waits for the readers still in the log, while every write waits for
/// it: those begun before it emptied the log would otherwise keep it from starting anew, and under a steady load of
/// long answers some always are.
constexpr int kReadersPatienceMilliseconds = 10;
/// How long the requests are held for what they added during the last pass beside them to be written back, before
/// they go on and it ends beside them.
constexpr auto kWriteBackSlice = std::chrono::milliseconds(15);

using Clock = std::chrono::steady_clock;

double millisecondsOf(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

/// The turns with the requests' lock, kept under that lock: a request that has waited for it can tell whom it waited
/// behind among the last few.
class LockTurns {
public:
    using Turn = LocalServer::Timings::Turn;

    /// Called once the lock is had; `asked` is when it was asked for.
    void begin(Clock::time_point asked, const std::string& what) {
        began_ = Clock::now();
        ::getrusage(RUSAGE_THREAD, &beganUsage_);
        const double waited = millisecondsOf(began_ - asked);
        if (waited <= longestWaiting_.milliseconds) return;
        longestWaiting_ = {.what = what, .milliseconds = waited};
        longestAhead_ = {};
        ahead_ = {};
        for (std::size_t back = 1; back <= recent_.size(); ++back) {
            const Past& past = recent_[(next_ + recent_.size() - back) % recent_.size()];
            if (past.ended <= asked) break;
            ++ahead_.turns;
            ahead_.milliseconds += past.turn.milliseconds;
            if (past.turn.milliseconds > longestAhead_.milliseconds) longestAhead_ = past.turn;
        }
    }
    /// Called before the lock is let go; `committed` is when the commit began.
    void end(const std::string& what, Clock::time_point committed) {
        const Clock::time_point ended = Clock::now();
        rusage usage{};
        ::getrusage(RUSAGE_THREAD, &usage);
        Past& past = recent_[next_];
        next_ = (next_ + 1) % recent_.size();
        past.ended = ended;
        past.turn.what.assign(what);
        past.turn.milliseconds = millisecondsOf(ended - began_);
        past.turn.committing = millisecondsOf(ended - committed);
        past.turn.running = millisecondsRun(usage) - millisecondsRun(beganUsage_);
        past.turn.preempted = usage.ru_nivcsw - beganUsage_.ru_nivcsw;
        past.turn.blocked = usage.ru_nvcsw - beganUsage_.ru_nvcsw;
        if (past.turn.milliseconds > longestHeld_.milliseconds) longestHeld_ = past.turn;
        if (past.turn.committing > longestCommitting_.committing) longestCommitting_ = past.turn;
        if (past.turn.committing > LocalServer::Timings::kSlowCommitMilliseconds) ++slowCommits_;
    }
    /// Called, still under the lock, once a request's answer is ready.
    void answered(const std::string& what, Clock::time_point cameWhole) {
        const double took = millisecondsOf(Clock::now() - cameWhole);
        if (took > longestAnswered_.milliseconds) longestAnswered_ = {.what = what, .milliseconds = took};
    }

    void into(LocalServer::Timings& timings) const {
        timings.longestHeld = longestHeld_;
        timings.longestCommitting = longestCommitting_;
        timings.slowCommits = slowCommits_;
        timings.longestWaiting = longestWaiting_;
        timings.longestAhead = longestAhead_;
        timings.ahead = ahead_;
        timings.longestAnswered = longestAnswered_;
    }

private:
    struct Past {
        Clock::time_point ended;
        Turn turn;
    };
    static double millisecondsRun(const rusage& usage) {
        const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

    Clock::time_point began_;
    rusage beganUsage_{};
    std::array<Past, LocalServer::Timings::kTurnsKept> recent_;
    std::size_t next_ = 0;
    Turn longestHeld_, longestCommitting_, longestWaiting_, longestAhead_, longestAnswered_;
    int slowCommits_ = 0;
    LocalServer::Timings::Ahead ahead_;
};

/// A turn with the requests' lock, counted among the turns from its asking to its letting go, whether it ends or
/// throws.
class HeldTurn {
public:
    HeldTurn(LockTurns& turns, const std::string& what, Clock::time_point asked) : turns_(turns), what_(what) {
        turns_.begin(asked, what_);
    }
    HeldTurn(const HeldTurn&) = delete;
    HeldTurn& operator=(const HeldTurn&) = delete;
    ~HeldTurn() { turns_.end(what_, committed_.value_or(Clock::now())); }
    /// Called as the commit begins, which the turn tells apart.
    void committing() { committed_ = Clock::now(); }

private:
    LockTurns& turns_;
    const std::string& what_;
    std::optional<Clock::time_point> committed_;
};

/// Runs `job` in a turn with the lock: on this thread, or on the one that holds the lock while this one waits.
void inTurn(LockInTurn& lock, LockTurns& turns, const std::string& what, const std::function<void(HeldTurn&)>& job) {
    const Clock::time_point asked = Clock::now();
    lock.run([&] {
        HeldTurn turn(turns, what, asked);
        job(turn);
    });
}

/// The same on this thread alone, which takes the lock itself, for a turn that waits long with it, as the log's
/// write-back for its slice: run for it by a request's thread, that request's answer waited for the slice too.
void inOwnTurn(LockInTurn& lock, LockTurns& turns, const std::string& what, const std::function<void()>& job) {
    const Clock::time_point asked = Clock::now();
    const std::lock_guard held(lock);
    const HeldTurn turn(turns, what, asked);
    job();
}

namespace {

const std::string kWriteBack = "the log's write-back";
const std::string kArchive = "a backup's archive";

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
          listener_(
              options.port, kLargestBody, [this](const Listener::Request& request) { return answer(request); },
              // The sender is known by his identifier, which only he has: a name anyone may give.
              [](std::string_view body) { return fieldOf(body, Sender{}.uuidKey); }) {}

    std::string url() const { return listener_.url(); }

    Timings timings() {
        Timings timings;
        {
            const std::lock_guard lock(lock_);
            turns_.into(timings);
            timings.writeBacksBetween = writeBacksBetween_;
            timings.writeBacksLetGo = writeBacksLetGo_;
            timings.filesSynced = filesSynced_;
            timings.rowsWalked = database_.rowsWalked();
        }
        timings.longestQueued = millisecondsOf(listener_.longestQueued());
        timings.logFileBytes = logFileBytes();
        return timings;
    }

private:
    static Database open(const Options& options) {
        Database database =
            options.isPrivate ? Database::openOrStartAnew(options.databaseFile) : Database(options.databaseFile);
        database.leaveCheckpoints(kLogFramesAtMost);
        return database;
    }

    /// Before the first request, a new database gets the server's own rivals and guilds. The guilds are founded at
    /// the clock: under one that cannot be told, at the first request that finds one that can.
    void prepareCatalog(const std::filesystem::path& pack) {
        catalog_ = Catalog::builtIn(pack);
        seedRivals(database_, *catalog_, codes_);
        const std::int64_t clock = clock_();
        if (canServeAt(clock)) seedGuildsAt(clock);
    }

    void seedGuildsAt(std::int64_t clock) {
        if (guildsSeeded_) return;
        seedGuilds(database_, *catalog_, codes_, clock);
        guildsSeeded_ = true;
    }

    /// Whether the server serves at `clock`: one that cannot be told would stamp every row at it, and hold each
    /// player's own time there for good. Says so on standard error when that changes, not at every request, since a
    /// game asks again and again.
    bool canServeAt(std::int64_t clock) {
        const bool told = calendar::canBeTold(clock);
        if (told == clockTold_) return told;
        clockTold_ = told;
        if (told) {
            std::cerr << "server: the clock reads " << clock
                      << ", a time that can be told again: requests are served\n";
        } else {
            std::cerr << "server: the clock reads " << clock << ", a time that the game cannot keep: requests are "
                      << "refused until it is put right\n";
        }
        return told;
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
        ++requests_;
        try {
            prepared_.get();
            if (request.isPost) return runScript(request);
            Listener::Response archive;
            inTurn(lock_, turns_, kArchive, [&](HeldTurn&) { archive = sendArchive(request.path); });
            return archive;
        } catch (const MalformedRequest& error) {
            return {kBadRequest, error.what()};
        } catch (const std::exception& error) {
            std::cerr << "server: " << error.what() << '\n';
            return {kInternalError, "internal error"};
        }
    }

    /// One transaction a request, one request at a time: a script that throws half-way has changed nothing. A long
    /// answer that only reads is built afterwards, beside the others. The clock is read here, once a request, and
    /// under one that cannot be told every request is refused before anything runs, one that is not even a form
    /// among them: the game reads the refusal as a failed request, and asks again.
    Listener::Response runScript(const Listener::Request& request) {
        const Script* script = scripts_.find(request.path);
        if (!script) return {kNotFound, "File not found."};
        if (request.body.size() > script->bodyLimit) return {kTooLarge, "request too large"};

        // Read before the lock is had, since a save's is long; what it finds wrong is told once the clock is.
        std::optional<Form> parsed;
        std::exception_ptr malformed;
        try {
            parsed.emplace(request.body);
        } catch (const MalformedRequest&) {
            malformed = std::current_exception();
        }
        std::optional<Listener::Response> answered;
        std::function<std::function<std::string()>(Database&)> afterwards;
        inTurn(lock_, turns_, request.path, [&](HeldTurn& turn) {
            const std::int64_t clock = clock_();
            if (!canServeAt(clock)) {
                turns_.answered(request.path, request.cameWhole);
                answered = Listener::Response{kUnavailable, kNoClock};
                return;
            }
            if (malformed) std::rethrow_exception(malformed);
            seedGuildsAt(clock);
            const Form& form = *parsed;
            Call call{.form = form,
                      .database = database_,
                      .catalog = *catalog_,
                      .codes = codes_,
                      .serverTime = clock,
                      .playerTime = clock,
                      .isPrivate = isPrivate_};
            SQLite::Transaction transaction = database_.beginWriting();
            std::string reply = script->run(call);
            turn.committing();
            transaction.commit();
            if (!call.answerAfterwards) {
                turns_.answered(request.path, request.cameWhole);
                answered = Listener::Response{.body = std::move(reply)};
                return;
            }
            afterwards = std::move(call.answerAfterwards);
        });
        if (answered) return std::move(*answered);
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
    /// back all of it, but one that finds the log past its longest (kLogFramesAtMost): a flow of requests that adds
    /// more than this thread can write back between two of them is held so to the disk's pace.
    void checkpointNow(const std::stop_token& stop) {
        Database checkpointer = Database::checkpointer(databaseFile_);
        LogReadAhead ahead(databaseFile_.string() + "-wal", kLogFramesBeforeAnew);
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        std::uint64_t requestsBefore = 0;
        int quietIntervals = 0;
        bool again = false;
        for (;;) {
            stopped.wait_for(lock, stop, again ? kAgainInterval : kCheckpointInterval, [] { return false; });
            if (stop.stop_requested()) return;
            again = false;
            // Its syncs are counted once it has ended, the slice's among them.
            const auto passOnce = [&] {
                // The bulk beside the requests; then, between two of them, what they added meanwhile, which leaves
                // nothing in the log, so that the next begins it anew where it would only grow. A reader that stays
                // behind keeps it growing: the long answers read in a short transaction of their own.
                // Its file keeps the largest size that the log reached, and is emptied
                // once no request has come for some seconds: emptying it took 0.1 to 0.9 s after a busy minute, which a
                // request that came then would wait, and cut back at each start anew under load, it held a commit and
                // every request behind it some 160 ms.
                const std::uint64_t requests = requests_;
                quietIntervals = requests == requestsBefore && lock_.wanting() == 0 ? quietIntervals + 1 : 0;
                const bool quiet = quietIntervals >= kQuietIntervalsBeforeCut;
                requestsBefore = requests;
                const Database::WriteBack beside = writeBackBeside(checkpointer);
                // A log past its length that cannot begin anew now, for a reader still in it or a slice that ran out,
                // is tried again soon: under load it grew 60 to 90 MB a second, by every interval of waiting.
                const bool isLong = beside.logged >= kLogFramesBeforeAnew;
                // What the commits write next, and the log's start once it is long enough to begin anew there, read
                // beside them: a short log read its start every second for nothing. The log is the one that the last
                // checkpoint found: a commit since has often begun it anew, and the header read now counted the old
                // log's whole length as growth, and read ahead from its end inside the new one.
                ahead.follow(beside.logged, beside.beginning, isLong && beside.left() == 0);
                again = isLong && !quiet;
                if (beside.left() > 0) return;
                const bool cuts = quiet && logFileBytes() > kLogBytesKept;
                if (!isLong && !cuts) return;
                // What the requests added during the last pass is written back with them held, on a thread of its
                // own, for a slice at most: under a steady load of long saves, or a disk that others keep busy, it
                // held every request for as long as the disk took, 64 to 159 ms, where the slice lets them go on
                // while it ends beside them, and the log begins anew at a later interval.
                const bool ended = runWithinSlice<Database::WriteBack>(
                    [&](const std::function<void()>& job) { inOwnTurn(lock_, turns_, kWriteBack, job); },
                    kWriteBackSlice, [&] { return checkpointer.checkpoint(); },
                    [&](const Database::WriteBack& written) {
                        if (written.left() > 0) return;  // A reader still needs some of it.
                        if (!checkpointer.checkpointForAnew(kReadersPatienceMilliseconds, cuts)) return;
                        again = false;
                        // Under the lock with the count, so that the figures never show the one without the other.
                        filesSynced_ = checkpointer.filesSynced();
                        ++writeBacksBetween_;
                    });
                if (!ended) ++writeBacksLetGo_;
            };
            try {
                passOnce();
            } catch (const std::exception& error) {
                // What is not written back now is at the next interval.
                std::cerr << "server: " << error.what() << '\n';
            }
            filesSynced_ = checkpointer.filesSynced();
        }
    }

    /// Writes the log back beside the requests, and waits for the disk to hold it, until a pass finds little more to
    /// write: the requests then add little meanwhile, and writing that back between two of them holds them up no
    /// longer than the disk takes for a few pages. Where they add more in each pass than the next writes back, as long
    /// saves one after another do, the log would grow for as long as they keep on: after the last pass, what they
    /// added during it is written back with them held, for a slice at most. Gives what the last pass found: pages
    /// left while a reader still needs some of the log, which cannot be emptied then.
    static Database::WriteBack writeBackBeside(Database& checkpointer) {
        Database::WriteBack written;
        int writtenBefore = -1;
        for (int pass = 0; pass < kMostPassesBeside; ++pass) {
            written = checkpointer.checkpoint();
            checkpointer.sync();
            if (written.left() > 0) return written;
            if (writtenBefore >= 0 && written.written >= writtenBefore &&
                written.written - writtenBefore <= kFewPages) {
                break;
            }
            writtenBefore = written.written;
        }
        return written;
    }

    std::uintmax_t logFileBytes() const {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(databaseFile_.string() + "-wal", missing);
        return missing ? 0 : bytes;
    }

    Listener::Response sendArchive(const std::string& path) {
        auto archive = backupArchiveAt(database_, path);
        if (!archive) return {kNotFound, "File not found."};
        return {.body = std::move(*archive), .contentType = "application/zip"};
    }

    std::function<std::int64_t()> clock_;
    /// Under the lock, as the next, or before the first request.
    bool clockTold_ = true;
    bool guildsSeeded_ = false;
    bool isPrivate_;
    std::filesystem::path databaseFile_;
    /// Held by every request that may change the database, for its whole transaction.
    LockInTurn lock_{kLockPatience};
    LockTurns turns_;  // Under the lock, as is the next.
    int writeBacksBetween_ = 0;
    std::atomic<int> writeBacksLetGo_ = 0;
    std::atomic<int> filesSynced_ = 0;
    std::atomic<std::uint64_t> requests_ = 0;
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

LocalServer::Timings LocalServer::timings() const {
    return impl_->timings();
}

}  // namespace server
