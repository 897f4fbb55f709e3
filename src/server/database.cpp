#include "server/database.h"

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

}  // namespace server
