/*
 * Builds a zip of one stored save entirely in memory: the row that matches the path is written as
 * a single-member archive into a memory source, which is then read back whole. No matching row
 * gives nothing; a failing zip call throws.
 */
#include "server/backup_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot build a backup archive");
}

// The library takes a source or an archive over only when the call succeeds, hence the late release() calls.
void writeArchive(zip_source_t* target, const std::string& member, const std::string& content) {
    Archive archive(zip_open_from_source(target, ZIP_TRUNCATE, nullptr), zip_discard);
    require(archive != nullptr);
    // The opened archive now owns one reference and closing it drops that; this second one keeps
    // the source alive for the caller to read and free.
    zip_source_keep(target);

    // The bytes are not copied, so `content` must outlive zip_close, which reads them.
    Source bytes(zip_source_buffer(archive.get(), content.data(), content.size(), 0), zip_source_free);
    require(bytes && zip_file_add(archive.get(), member.c_str(), bytes.get(), ZIP_FL_ENC_UTF_8) >= 0);
    static_cast<void>(bytes.release());
    require(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release());
}

std::string readAll(zip_source_t* source) {
    zip_stat_t status;
    require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // A failed read gives -1 and a short one fewer bytes; both throw here.
    require(read == static_cast<zip_int64_t>(bytes.size()));
    return bytes;
}

}  // namespace

std::optional<std::string> backupArchiveAt(Database& database, std::string path) {
    // So "my+hero" in a path finds the name "my hero".
    std::ranges::replace(path, '+', ' ');
    auto row = database.query(
        "SELECT uuid, document FROM backup JOIN account ON account.id = backup.account "
        "WHERE 'file/' || folder || '/' || name || '.' || uuid || '.zip' = ?",
        path);
    if (!row.executeStep()) return std::nullopt;

    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    require(memory != nullptr);
    writeArchive(memory.get(), row.getColumn(0).getString() + ".txt", row.getColumn(1).getString());
    return readAll(memory.get());
}

}  // namespace server
