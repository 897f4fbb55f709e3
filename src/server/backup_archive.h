#pragma once

#include <optional>
#include <string>

#include "server/database.h"

namespace server {

/// The zip at "file/FOLDER/NAME.UUID.zip", holding that account's save as "UUID.txt". The path is only ever
/// compared with stored backups, never with the disk.
std::optional<std::string> backupArchiveAt(Database& database, std::string path);

}  // namespace server
