#include "server/database.h"

#include <array>

#include <sqlite3.h>

#include <iostream>
#include <limits>
#include <mutex>
#include <utility>

#include "server/log_file.h"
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

/// A file opened through the counting files below: the system's own file, which follows it in memory, and how often
/// the database has waited for the disk to hold it.
struct CountedFile {
    sqlite3_file base;
    int syncs;
    /// Of the log, which log its header told at its last sync.
    bool isLog;
    LogBeginning beginningSynced;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

CountedFile& counted(sqlite3_file* file) {
    return *reinterpret_cast<CountedFile*>(file);
}
sqlite3_file* real(sqlite3_file* file) {
    return counted(file).real();
}
const sqlite3_io_methods& realMethods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

/// Which log the open file holds, from its header; none while it has no header, as a log just cut.
LogBeginning beginningOf(sqlite3_file* log) {
    LogBeginningBytes bytes{};
    if (log->pMethods->xRead(log, bytes.data(), bytes.size(), kLogBeginningAt) != SQLITE_OK) return {};
    return logBeginningOf(bytes);
}

/// Each call is the system's file's own; a sync is counted as well.
const sqlite3_io_methods kCountedMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return realMethods(file).xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* into, int amount,
                sqlite3_int64 offset) { return realMethods(file).xRead(real(file), into, amount, offset); },
    .xWrite = [](sqlite3_file* file, const void* from, int amount,
                 sqlite3_int64 offset) { return realMethods(file).xWrite(real(file), from, amount, offset); },
    .xTruncate = [](sqlite3_file* file, sqlite3_int64 size) { return realMethods(file).xTruncate(real(file), size); },
    .xSync =
        [](sqlite3_file* file, int flags) {
            CountedFile& synced = counted(file);
            ++synced.syncs;
            if (synced.isLog) synced.beginningSynced = beginningOf(real(file));
            return realMethods(file).xSync(real(file), flags);
        },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return realMethods(file).xFileSize(real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return realMethods(file).xLock(real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return realMethods(file).xUnlock(real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* out) { return realMethods(file).xCheckReservedLock(real(file), out); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return realMethods(file).xFileControl(real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return realMethods(file).xSectorSize(real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return realMethods(file).xDeviceCharacteristics(real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int page, int pageBytes, int extend, void volatile** mapped) {
            return realMethods(file).xShmMap(real(file), page, pageBytes, extend, mapped);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return realMethods(file).xShmLock(real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { realMethods(file).xShmBarrier(real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return realMethods(file).xShmUnmap(real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** mapped) { return realMethods(file).xFetch(real(file), offset, amount, mapped); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* mapped) { return realMethods(file).xUnfetch(real(file), offset, mapped); },
};

sqlite3_vfs& systemFiles(sqlite3_vfs* counting) {
    return *static_cast<sqlite3_vfs*>(counting->pAppData);
}

/// The name of the system's files as they are, but counting their syncs: the write-back's connection opens its files
/// so, to tell which of them its last checkpoint synced itself.
std::string countingFiles() {
    static sqlite3_vfs vfs;
    static std::once_flag once;
    leaveMemoryUncounted();
    std::call_once(once, [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (!system || system->iVersion < 3) throw std::runtime_error("the database's files cannot be opened");
        vfs = {
            .iVersion = 3,
            .szOsFile = static_cast<int>(sizeof(CountedFile)) + system->szOsFile,
            .mxPathname = system->mxPathname,
            .zName = "zarvolun-counted-syncs",
            .pAppData = system,
            .xOpen =
                [](sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
                    CountedFile& opened = counted(file);
                    opened.base.pMethods = nullptr;
                    opened.syncs = 0;
                    opened.isLog = (flags & SQLITE_OPEN_WAL) != 0;
                    opened.beginningSynced = {};
                    const int result =
                        systemFiles(self).xOpen(&systemFiles(self), name, opened.real(), flags, outFlags);
                    // Closed through it even where the opening failed, if the system's file says so.
                    if (opened.real()->pMethods) {
                        if (opened.real()->pMethods->iVersion < 3) {
                            opened.real()->pMethods->xClose(opened.real());
                            return SQLITE_CANTOPEN;
                        }
                        opened.base.pMethods = &kCountedMethods;
                    }
                    return result;
                },
            .xDelete = [](sqlite3_vfs* self, const char* name,
                          int syncFolder) { return systemFiles(self).xDelete(&systemFiles(self), name, syncFolder); },
            .xAccess = [](sqlite3_vfs* self, const char* name, int flags,
                          int* out) { return systemFiles(self).xAccess(&systemFiles(self), name, flags, out); },
            .xFullPathname =
                [](sqlite3_vfs* self, const char* name, int bytes, char* out) {
                    return systemFiles(self).xFullPathname(&systemFiles(self), name, bytes, out);
                },
            .xDlOpen = [](sqlite3_vfs* self,
                          const char* name) { return systemFiles(self).xDlOpen(&systemFiles(self), name); },
            .xDlError = [](sqlite3_vfs* self, int bytes,
                           char* out) { systemFiles(self).xDlError(&systemFiles(self), bytes, out); },
            .xDlSym = [](sqlite3_vfs* self, void* library,
                         const char* symbol) { return systemFiles(self).xDlSym(&systemFiles(self), library, symbol); },
            .xDlClose = [](sqlite3_vfs* self,
                           void* library) { systemFiles(self).xDlClose(&systemFiles(self), library); },
            .xRandomness = [](sqlite3_vfs* self, int bytes,
                              char* out) { return systemFiles(self).xRandomness(&systemFiles(self), bytes, out); },
            .xSleep = [](sqlite3_vfs* self,
                         int microseconds) { return systemFiles(self).xSleep(&systemFiles(self), microseconds); },
            .xCurrentTime = [](sqlite3_vfs* self,
                               double* now) { return systemFiles(self).xCurrentTime(&systemFiles(self), now); },
            .xGetLastError = [](sqlite3_vfs* self, int bytes,
                                char* out) { return systemFiles(self).xGetLastError(&systemFiles(self), bytes, out); },
            .xCurrentTimeInt64 =
                [](sqlite3_vfs* self, sqlite3_int64* now) {
                    return systemFiles(self).xCurrentTimeInt64(&systemFiles(self), now);
                },
            .xSetSystemCall =
                [](sqlite3_vfs* self, const char* name, sqlite3_syscall_ptr call) {
                    return systemFiles(self).xSetSystemCall(&systemFiles(self), name, call);
                },
            .xGetSystemCall =
                [](sqlite3_vfs* self, const char* name) {
                    return systemFiles(self).xGetSystemCall(&systemFiles(self), name);
                },
            .xNextSystemCall =
                [](sqlite3_vfs* self, const char* name) {
                    return systemFiles(self).xNextSystemCall(&systemFiles(self), name);
                },
        };
        if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK)
            throw std::runtime_error("the database's files cannot be opened");
    });
    return vfs.zName;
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

Database::Database(const std::filesystem::path& file, int openFlags, const std::string& files)
    : connection_(openedAs(file), openFlags, kBusyMilliseconds, files) {}

Database Database::reader(const std::filesystem::path& file) {
    return Database(file, SQLite::OPEN_READONLY);
}

Database Database::checkpointer(const std::filesystem::path& file) {
    return Database(file, SQLite::OPEN_READWRITE, countingFiles());
}

void Database::leaveCheckpoints(int framesAtMost) {
    // A pragma takes no bound value; this one is a number of ours. It answers with the number it took.
    connection_.execAndGet("PRAGMA wal_autocheckpoint = " + std::to_string(framesAtMost));
}

/// The log's file and the database's, in this order.
constexpr std::array<int, 2> kFiles = {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER};

sqlite3_file* Database::opened(int file) {
    sqlite3_file* opened = nullptr;
    if (sqlite3_file_control(connection_.getHandle(), "main", file, &opened) != SQLITE_OK || !opened ||
        !opened->pMethods) {
        return nullptr;  // No log is open before the first checkpoint.
    }
    return opened;
}

std::array<bool, 2> Database::syncedSinceLastLook() {
    std::array<bool, 2> synced{};
    for (std::size_t index = 0; index < kFiles.size(); ++index) {
        sqlite3_file* file = opened(kFiles[index]);
        if (!file || file->pMethods != &kCountedMethods) continue;
        SyncsSeen& seen = syncsSeen_[index];
        const int syncs = counted(file).syncs;
        const int since = seen.file == file ? syncs - seen.syncs : syncs;
        synced[index] = since > 0;
        filesSynced_ += since;
        seen = {.file = file, .syncs = syncs};
    }
    return synced;
}

std::array<Database::Counted, 2> Database::countsOf(const WriteBack& written) {
    // A log begun anew counts from none again: the log begins anew by itself at the first commit after a pass that
    // wrote all of it back, or after a cut, and its counts may then be the old log's. Its header is drawn afresh then,
    // where the number of beginnings anew may stay as it was after a cut.
    return {Counted{written.beginning, written.logged}, Counted{written.beginning, written.written}};
}

LogBeginning Database::logBeginning() {
    sqlite3_file* log = opened(kFiles[0]);
    return log ? beginningOf(log) : LogBeginning{};
}

Database::WriteBack Database::checkpoint() {
    return checkpoint(logBeginning());
}

Database::WriteBack Database::checkpoint(LogBeginning beginning) {
    syncedSinceLastLook();
    std::array<bool, 2> synced{};
    // Read before the checkpoint, the header may be the old log's where a commit began it anew in between; read
    // after, the next one's. Where the two differ and the checkpoint synced nothing, it runs once more, on the log that
    // the second reading found: a log begins anew only once all of it is written back, which no checkpoint does
    // without syncing it. A fresh connection opens the log at its first checkpoint, and reads no header before it.
    for (int tries = 0; tries < 2; ++tries) {
        auto pages = query("PRAGMA wal_checkpoint(PASSIVE)");
        pages.executeStep();
        checkpointed_ = {
            .logged = pages.getColumn(1).getInt(), .written = pages.getColumn(2).getInt(), .beginning = beginning};
        // A checkpoint that writes pages back syncs the log before, and the file after, where it has written back all
        // that the log holds and no commit has come meanwhile: what it counted in a file it synced is on the disk.
        // No commit begins the log anew while it writes pages back, so that the header its sync read is its log's.
        synced = syncedSinceLastLook();
        if (synced[0]) {
            checkpointed_.beginning = counted(opened(kFiles[0])).beginningSynced;
            break;
        }
        const LogBeginning after = logBeginning();
        if (after == beginning) break;
        beginning = after;
    }
    const std::array<Counted, 2> counts = countsOf(checkpointed_);
    for (std::size_t index = 0; index < kFiles.size(); ++index) {
        if (synced[index]) synced_[index] = counts[index];
    }
    return checkpointed_;
}

bool Database::checkpointForAnew(int patienceMilliseconds, bool cutsTheFile) {
    connection_.setBusyTimeout(patienceMilliseconds);
    bool begunAnew = false;
    try {
        auto outcome = query(cutsTheFile ? "PRAGMA wal_checkpoint(TRUNCATE)" : "PRAGMA wal_checkpoint(RESTART)");
        outcome.executeStep();
        begunAnew = outcome.getColumn(0).getInt() == 0;
    } catch (...) {
        connection_.setBusyTimeout(kBusyMilliseconds);
        syncedSinceLastLook();
        throw;
    }
    connection_.setBusyTimeout(kBusyMilliseconds);
    // Its own syncs are counted now, not at the next checkpoint: the server's figures take the count after it.
    syncedSinceLastLook();
    return begunAnew;
}

void Database::sync() {
    const std::array<Counted, 2> counts = countsOf(checkpointed_);
    for (std::size_t index = 0; index < kFiles.size(); ++index) {
        // A log of no frames has none to sync, and a file has nothing new while none of the log is written back into
        // it: the log begins anew only once all of it is written back, after a checkpoint that synced them both.
        if (counts[index] == synced_[index] || counts[index].second == 0) continue;
        sqlite3_file* file = opened(kFiles[index]);
        if (!file) continue;
        const int result = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
        if (result != SQLITE_OK) throw SQLite::Exception("the database's files cannot be synced", result);
    }
    syncedSinceLastLook();
    synced_ = counts;
}

int Database::version() {
    return connection_.execAndGet("PRAGMA user_version").getInt();
}

std::int64_t Database::rowsWalked() {
    sqlite3* connection = connection_.getHandle();
    std::int64_t rows = 0;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(connection, nullptr); statement;
         statement = sqlite3_next_stmt(connection, statement)) {
        rows += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
    }
    return rows;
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
