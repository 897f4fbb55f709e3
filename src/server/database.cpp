#include "server/database.h"

#include <limits>

#include <sqlite3.h>

#include <iostream>
#include <mutex>
#include <utility>

#include "server_migrations.h"

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

/// Before the process's first connection. The database counts the memory that it takes, under one lock for every
/// connection of the process around each allocation and release; an allocation that waited for the memory's own
/// tidying held every other connection's, and so every request, for as long, up to 60 ms under load. The counts are
/// never read here.
void leaveMemoryUncounted() {
    static std::once_flag once;
    // Refused once the database has begun, by a connection that came some other way: it counts on then.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

/// The file's name for a connection to open, once the memory is left uncounted.
std::string openedAs(const std::filesystem::path& file) {
    leaveMemoryUncounted();
    return file.string();
}

bool isDamage(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

}  // namespace

Migrations builtInMigrations() {
    return data::kMigrations;
}

Database::Database(const std::filesystem::path& file, Migrations migrations) try
    : connection_(openedAs(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    migrate(file, migrations);
} catch (const SQLite::Exception& error) {
    const std::string problem = "the database " + file.string() + ": " + error.what();
    if (isDamage(error)) throw DamagedDatabase(problem);
    throw std::runtime_error(problem);
}

Query::~Query() {
    if (!kept_) return;
    // A failed step leaves its error in the reset as well; it has been thrown already.
    kept_->statement.tryReset();
    try {
        kept_->statement.clearBindings();
    } catch (const SQLite::Exception&) {
        // Only a misuse fails here, and the next use binds every value anew in any case.
    }
    kept_->lent = false;
}

Query::Kept& Database::prepared(const char* sql) {
    auto& kept = prepared_[sql];
    for (const auto& statement : kept) {
        if (!statement->lent) return *statement;
    }
    kept.push_back(std::make_unique<Query::Kept>(Query::Kept{SQLite::Statement(connection_, sql)}));
    return *kept.back();
}

Database::Database(const std::filesystem::path& file, int openFlags)
    : connection_(openedAs(file), openFlags, kBusyMilliseconds) {}

Database Database::reader(const std::filesystem::path& file) {
    return Database(file, SQLite::OPEN_READONLY);
}

Database Database::checkpointer(const std::filesystem::path& file) {
    return Database(file, SQLite::OPEN_READWRITE);
}

void Database::leaveCheckpoints() {
    connection_.exec("PRAGMA wal_autocheckpoint = 0");
}

Database::WriteBack Database::checkpoint() {
    auto pages = query("PRAGMA wal_checkpoint(PASSIVE)");
    pages.executeStep();
    checkpointed_ = {.logged = pages.getColumn(1).getInt(), .written = pages.getColumn(2).getInt()};
    return checkpointed_;
}

/// No count that a checkpoint gives, nor the one it gives when another ran meanwhile.
constexpr int kNeverCounted = std::numeric_limits<int>::min();

bool Database::checkpointForAnew(int patienceMilliseconds, bool cutsTheFile) {
    connection_.setBusyTimeout(patienceMilliseconds);
    bool begunAnew = false;
    try {
        auto outcome = query(cutsTheFile ? "PRAGMA wal_checkpoint(TRUNCATE)" : "PRAGMA wal_checkpoint(RESTART)");
        outcome.executeStep();
        begunAnew = outcome.getColumn(0).getInt() == 0;
    } catch (...) {
        connection_.setBusyTimeout(kBusyMilliseconds);
        throw;
    }
    connection_.setBusyTimeout(kBusyMilliseconds);
    // The new log counts its frames from none again, so that the counts last synced tell nothing of it.
    if (begunAnew) synced_ = {.logged = kNeverCounted, .written = kNeverCounted};
    return begunAnew;
}

void Database::sync() {
    const std::pair<int, bool> files[] = {{SQLITE_FCNTL_JOURNAL_POINTER, checkpointed_.logged != synced_.logged},
                                          {SQLITE_FCNTL_FILE_POINTER, checkpointed_.written != synced_.written}};
    for (const auto& [file, changed] : files) {
        sqlite3_file* opened = nullptr;
        if (!changed || sqlite3_file_control(connection_.getHandle(), "main", file, &opened) != SQLITE_OK || !opened ||
            !opened->pMethods) {
            continue;  // No log is open before the first checkpoint.
        }
        const int result = opened->pMethods->xSync(opened, SQLITE_SYNC_NORMAL);
        if (result != SQLITE_OK) throw SQLite::Exception("the database's files cannot be synced", result);
        ++filesSynced_;
    }
    synced_ = checkpointed_;
}

int Database::version() {
    return connection_.execAndGet("PRAGMA user_version").getInt();
}

/// Immediate, so that a second server starting on the same file waits instead of migrating it at the same time.
void Database::migrate(const std::filesystem::path& file, Migrations migrations) {
    SQLite::Transaction transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    const int found = version();
    const int latest = static_cast<int>(migrations.size());
    if (found > latest) {
        throw std::runtime_error("the database " + file.string() + " has schema version " + std::to_string(found) +
                                 " and this server knows only up to " + std::to_string(latest) +
                                 ": it was made by a later server, and is left as it is");
    }
    for (int step = found; step < latest; ++step) {
        try {
            connection_.exec(migrations[step]);
        } catch (const SQLite::Exception& error) {
            if (isDamage(error)) throw;
            throw std::runtime_error("the database " + file.string() + " cannot take migration " +
                                     std::to_string(step + 1) + ": " + error.what());
        }
    }
    // A pragma takes no bound value; this one is a number of ours.
    if (found < latest) connection_.exec("PRAGMA user_version = " + std::to_string(latest));
    transaction.commit();
}

namespace {

/// Moves a damaged file to the first free name of "<name>.broken", "<name>.2.broken"..., so that the remains of an
/// earlier damage are never replaced, and gives that name.
std::string setAside(const std::string& name) {
    for (int copy = 1;; ++copy) {
        const std::string kept = copy == 1 ? name + ".broken" : name + "." + std::to_string(copy) + ".broken";
        std::error_code error;
        // Unlike a rename, a link never replaces a file that has the name already.
        std::filesystem::create_hard_link(name, kept, error);
        if (error == std::errc::file_exists) continue;
        if (error) {
            if (std::filesystem::exists(kept)) continue;
            std::filesystem::rename(name, kept);  // A file system without links; throws where it cannot.
        } else {
            std::filesystem::remove(name);
        }
        return kept;
    }
}

}  // namespace

Database Database::openOrStartAnew(const std::filesystem::path& file) {
    try {
        Database database(file);
        if (database.connection_.execAndGet("PRAGMA quick_check").getString() == "ok") return database;
    } catch (const DamagedDatabase&) {
    }
    const std::string name = file.string();
    std::cerr << "server: " << file.filename().string() << " is damaged and has been kept as " << setAside(name)
              << "\n";
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(name + journal);
    return Database(file);
}

}  // namespace server
