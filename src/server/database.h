#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/log_file.h"

struct sqlite3_file;

namespace server {

/// The schema's steps in order: version N of a database is the first N of them applied.
using Migrations = std::span<const char* const>;
/// The steps of src/server/migrations.
Migrations builtInMigrations();

/// A file that is no database, or a damaged one.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A prepared statement lent out of its connection's cache with its values bound. Giving it back resets it, so that
/// the next use only binds its values again.
class Query {
public:
    Query(Query&& other) noexcept : kept_(std::exchange(other.kept_, nullptr)) {}
    Query& operator=(Query&&) = delete;
    ~Query();

    bool executeStep() { return statement().executeStep(); }
    /// Runs a statement that returns no rows, and gives the number of rows it changed.
    int exec() { return statement().exec(); }
    SQLite::Column getColumn(int index) { return statement().getColumn(index); }
    bool isColumnNull(int index) { return statement().isColumnNull(index); }
    int getColumnCount() { return statement().getColumnCount(); }
    operator SQLite::Statement&() { return statement(); }

private:
    friend class Database;
    struct Kept {
        SQLite::Statement statement;
        bool lent = false;
    };
    explicit Query(Kept& kept) : kept_(&kept) { kept.lent = true; }
    SQLite::Statement& statement() { return kept_->statement; }

    Kept* kept_;
};

/// The server's one database file. Statements are literals; values only ever enter as bound parameters. Each
/// statement is prepared once for a connection and kept.
class Database {
public:
    /// Creates the file where it is missing, and brings its schema up to the last of the migrations in one
    /// transaction. Throws std::runtime_error, naming the file, when it cannot be opened, is damaged (DamagedDatabase)
    /// or has a later version than the migrations make.
    explicit Database(const std::filesystem::path& file, Migrations migrations = builtInMigrations());
    /// The same, but a damaged file is first set aside as "<file>.broken".
    static Database openOrStartAnew(const std::filesystem::path& file);
    /// Another connection to a file that a Database has opened and brought up to date, to read beside its writes.
    static Database reader(const std::filesystem::path& file);
    /// The same, that may also write the log's pages back into the file: see checkpoint().
    static Database checkpointer(const std::filesystem::path& file);

    /// Leaves writing the log back into the file to another connection's checkpoint(), where a commit did it when the
    /// log had grown, and waited for the disk, holding up every request behind it. A commit that finds the log past
    /// `framesAtMost` frames still writes it back itself; with none, no commit ever does.
    void leaveCheckpoints(int framesAtMost = 0);
    /// How far the log has been written back into the file, in pages.
    struct WriteBack {
        int logged = 0;
        int written = 0;
        /// Which log the checkpoint counted, as its header tells: a log begun anew counts its frames from none again,
        /// and may reach the same counts.
        LogBeginning beginning;
        /// What a checkpoint of now would still have to write back; unknown when another one ran meanwhile.
        int left() const { return logged < 0 || written < 0 ? std::numeric_limits<int>::max() : logged - written; }
    };
    /// Writes back what the log holds and no reader still needs, waiting for no one and holding up no one.
    WriteBack checkpoint();
    /// The same, where the log's header gave `beginning` before it.
    WriteBack checkpoint(LogBeginning beginning);
    /// Which log the file holds, from its header; none while the log is not open or has no header.
    LogBeginning logBeginning();
    /// Writes back the whole log, and waits up to `patience` for the readers that still read from it to leave it, so
    /// that the next write begins it anew: one that stays keeps the log growing from where it ends. False then. Those
    /// that begin meanwhile read from the file alone; no write may run beside this. `cutsTheFile` empties the log's
    /// file as well, which otherwise keeps the largest size that the log reached, to be written over.
    bool checkpointForAnew(int patienceMilliseconds, bool cutsTheFile = false);
    /// Waits for the disk to hold what has been written to the log and to the file, as a checkpoint that empties the
    /// log does before it ends: done beforehand, that checkpoint has only the last pages to wait for. Each only when
    /// this connection's last checkpoint() found something new in it since the last sync, the log more frames or the
    /// file more pages written back: the write-back tried again every 20 ms while a reader kept a long log, and each
    /// sync of a file with nothing new still waited for the disk to flush. Nor where that checkpoint synced the file
    /// itself, as it does with the log before it writes pages back: the write-back's connection tells so, and waited
    /// for most files twice in a row.
    void sync();
    /// How many times this connection has waited for the disk to hold one of the files, its checkpoints' own waits and
    /// sync()'s: counted by the write-back's connection alone, the one that syncs.
    int filesSynced() const { return filesSynced_; }

    SQLite::Transaction begin() { return SQLite::Transaction(connection_); }
    /// A transaction that takes the file for writing at once, waiting for another connection's write as long as the
    /// database's time allows: one that began by reading was refused at its first write, without a wait, while another
    /// connection held the file for writing.
    SQLite::Transaction beginWriting() {
        return SQLite::Transaction(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    }

    /// The number of migrations that the file has had.
    int version();

    /// The rows that this connection's statements have read by walking a whole table, since each was prepared: a table
    /// that grows with the players, walked under the lock, holds up every request behind it.
    std::int64_t rowsWalked();

    template <class... Values>
    Query query(const char* sql, const Values&... values) {
        Query query(prepared(sql));
        [[maybe_unused]] int index = 0;
        (query.statement().bind(++index, values), ...);
        return query;
    }

    /// Runs a statement and returns the number of rows it changed.
    template <class... Values>
    int change(const char* sql, const Values&... values) {
        return query(sql, values...).exec();
    }

    template <class... Values>
    bool exists(const char* sql, const Values&... values) {
        return query(sql, values...).executeStep();
    }

    /// The first column of the first row, or 0 without a row.
    template <class... Values>
    std::int64_t number(const char* sql, const Values&... values) {
        auto row = query(sql, values...);
        return row.executeStep() ? row.getColumn(0).getInt64() : 0;
    }

private:
    Database(const std::filesystem::path& file, int openFlags, const std::string& files = "");
    void migrate(const std::filesystem::path& file, Migrations migrations);
    /// A kept statement of this text that is not in use, prepared now if there is none: a statement may be asked for
    /// again while its rows are still being read.
    Query::Kept& prepared(const char* sql);

    /// The log's file or the database's (a file control's name), once it is open.
    sqlite3_file* opened(int file);
    /// Which of the log and the file have been synced since this was asked last, counted where the connection counts
    /// its files' syncs; each is added to filesSynced_. The counts alone cannot tell it: a checkpoint that writes back
    /// all that it found syncs the file only where no commit came meanwhile, which under load is most often not so.
    std::array<bool, 2> syncedSinceLastLook();

    /// What tells whether the log or the file has something new since: which log it is, with its frames or with the
    /// pages written back into the file.
    using Counted = std::pair<LogBeginning, int>;
    static std::array<Counted, 2> countsOf(const WriteBack& written);
    /// Counts that no pass ever syncs at, so that the next sync reaches both files.
    static constexpr Counted kNeverSynced{LogBeginning{}, std::numeric_limits<int>::min()};

    SQLite::Database connection_;
    WriteBack checkpointed_;
    /// Of the log and the file, the counts when each was last synced, by sync() or by a checkpoint itself.
    std::array<Counted, 2> synced_{kNeverSynced, kNeverSynced};
    int filesSynced_ = 0;
    struct SyncsSeen {
        const sqlite3_file* file = nullptr;
        int syncs = 0;
    };
    std::array<SyncsSeen, 2> syncsSeen_;
    // After the connection, so that the statements are finished before it closes.
    std::unordered_map<std::string, std::vector<std::unique_ptr<Query::Kept>>> prepared_;
};

}  // namespace server
