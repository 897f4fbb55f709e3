#include "server/database.h"

#include <sqlite3.h>

#include <iostream>

#include "server_data.h"

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    connection_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    SQLite::Transaction transaction = begin();
    connection_.exec(data::kSchema);
    transaction.commit();
}

Database Database::openOrStartAnew(const std::filesystem::path& file) {
    try {
        Database database(file);
        if (database.connection_.execAndGet("PRAGMA quick_check").getString() == "ok") return database;
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_CORRUPT && error.getErrorCode() != SQLITE_NOTADB) throw;
    }
    std::cerr << "server: " << file.filename().string() << " is damaged and has been set aside\n";
    const std::string name = file.string();
    std::filesystem::rename(name, name + ".broken");
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(name + journal);
    return Database(file);
}

}  // namespace server
