#include "engine/files/file_system.h"

#include <fcntl.h>
#include <json/reader.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine::files {
namespace {

constexpr zip_uint64_t kLargestZipMember = 64u << 20;

std::string assetRoot;
std::string writableRoot;
float packPixelsPerPoint = 1;

std::string asDirectory(std::string_view directory) {
    return (std::filesystem::absolute(directory) / "").string();
}

float readPixelsPerPoint() {
    Json::Value pack;
    if (!Json::Reader().parse(read("pack.json").value_or(""), pack) || !pack.isObject()) return 1;
    const Json::Value& declared = pack["pixelsPerPoint"];
    return declared.isNumeric() && declared.asFloat() > 0 ? declared.asFloat() : 1;
}

/// Sends every byte of the pieces by the call, in as few calls as the system allows.
template <class Call>
bool sendAll(std::vector<iovec> left, const Call& call) {
    for (auto next = left.begin(); next != left.end();) {
        const int count = static_cast<int>(std::min<std::ptrdiff_t>(left.end() - next, IOV_MAX));
        const ssize_t written = call(&*next, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        for (auto done = static_cast<size_t>(written); done > 0;) {
            const size_t taken = std::min(done, next->iov_len);
            next->iov_base = static_cast<char*>(next->iov_base) + taken;
            next->iov_len -= taken;
            done -= taken;
            if (next->iov_len == 0) ++next;
        }
    }
    return true;
}

iovec pieceOf(std::string_view piece) {
    return {const_cast<char*>(piece.data()), piece.size()};
}

bool writeAll(int file, std::span<const std::string_view> pieces) {
    std::vector<iovec> all;
    all.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) all.push_back(pieceOf(piece));
    }
    return sendAll(std::move(all), [file](const iovec* first, int count) { return ::writev(file, first, count); });
}

/// Writes in their places the pieces that the file does not hold already, where it holds `held` one after another. A
/// piece is held when the same piece, the same bytes of the same string, stands at its place.
bool writeChanged(int file, std::span<const std::string_view> pieces, std::span<const std::string_view> held) {
    std::vector<iovec> run;
    off_t runAt = 0;
    const auto writeRun = [&] {
        const off_t at = runAt;
        off_t offset = 0;
        return sendAll(std::exchange(run, {}), [&](const iovec* first, int count) {
            const ssize_t written = ::pwritev(file, first, count, at + offset);
            offset += std::max<ssize_t>(written, 0);
            return written;
        });
    };
    off_t at = 0;
    off_t heldAt = 0;
    size_t next = 0;
    for (const std::string_view piece : pieces) {
        while (next < held.size() && heldAt < at) heldAt += static_cast<off_t>(held[next++].size());
        const bool kept = next < held.size() && heldAt == at && held[next].data() == piece.data() &&
                          held[next].size() == piece.size();
        if (kept && !run.empty() && !writeRun()) return false;
        if (!kept && !piece.empty()) {
            if (run.empty()) runAt = at;
            run.push_back(pieceOf(piece));
        }
        at += static_cast<off_t>(piece.size());
    }
    return run.empty() || writeRun();
}

bool isFile(const struct stat& status, int file) {
    struct stat other {};
    return file >= 0 && ::fstat(file, &other) == 0 && other.st_dev == status.st_dev && other.st_ino == status.st_ino;
}

/// The spare, opened to be written over, when it is still the file `own` that this writer left there and no other
/// name shares it; else -1.
int openOwnSpare(const std::string& temporary, int own, struct stat& status) {
    const int file = ::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return file;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && isFile(status, own))
        return file;
    ::close(file);
    return -1;
}

/// A new, empty file in place of whatever had the name. What had it is never written: a file that another writer
/// may still take for its own, a save set aside by a link, or a link to the save itself.
int openNewSpare(const std::string& temporary, struct stat& status) {
    ::unlink(temporary.c_str());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0 && ::fstat(file, &status) != 0) {
        ::close(file);
        return -1;
    }
    return file;
}

enum class Placed { Not, Swapped, Renamed };

/// Swaps the two names, so that the file replaced stays as the spare; a plain rename where the target is missing or
/// the file system cannot swap.
Placed exchange(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        return Placed::Swapped;
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? Placed::Renamed : Placed::Not;
}

/// Makes a rename in the directory survive a power loss. A file system that cannot sync a directory says so with
/// EINVAL, and then there is nothing more to do.
bool syncDirectoryOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int directory = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    const bool synced = ::fsync(directory) == 0 || errno == EINVAL;
    return ::close(directory) == 0 && synced;
}

}  // namespace

void setAssetRoot(std::string_view directory) {
    assetRoot = asDirectory(directory);
    packPixelsPerPoint = readPixelsPerPoint();
}

void setWritablePath(std::string_view directory) {
    writableRoot = asDirectory(directory);
}

const std::string& writablePath() {
    return writableRoot;
}

float pixelsPerPoint() {
    return packPixelsPerPoint;
}

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetRoot + std::string(path);
}

std::string besideFile(std::string_view neighbour, std::string_view name) {
    return (std::filesystem::path(neighbour).parent_path() / name).string();
}

bool exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath(path), error);
}

std::optional<std::string> read(std::string_view path) {
    std::string content;
    if (!readOnto(path, content)) return std::nullopt;
    return content;
}

bool readOnto(std::string_view path, std::string& text) {
    const int file = ::open(fullPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const std::size_t start = text.size();
    struct stat status {};
    bool read = ::fstat(file, &status) == 0;
    // Room for the whole file and a byte more, which only a file that has grown since fills.
    std::size_t end = start;
    text.resize(start + static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1);
    while (read) {
        if (end == text.size()) text.resize(text.size() * 2);
        const ssize_t count = ::read(file, text.data() + end, text.size() - end);
        if (count < 0 && errno == EINTR) continue;
        read = count >= 0;
        if (count <= 0) break;
        end += static_cast<std::size_t>(count);
    }
    ::close(file);
    text.resize(read ? end : start);
    return read;
}

std::optional<std::string> readZipMember(std::string_view zipPath, std::string_view member) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(fullPath(zipPath).c_str(), ZIP_RDONLY, nullptr), &zip_discard);
    zip_stat_t entry;
    if (!archive || zip_stat(archive.get(), std::string(member).c_str(), 0, &entry) != 0) return std::nullopt;
    if (entry.size > kLargestZipMember) return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  &zip_fclose);
    if (!file) return std::nullopt;
    std::string content(entry.size, '\0');
    if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // The checksum is compared only by the read that meets the end.
    char surplus = 0;
    if (zip_fread(file.get(), &surplus, 1) != 0) return std::nullopt;
    return content;
}

bool writeAtomically(std::string_view path, std::string_view content) {
    const std::string target = fullPath(path);
    const std::string temporary = target + ".tmp";
    struct stat status {};
    const int file = openNewSpare(temporary, status);
    if (file < 0) return false;
    const bool synced = writeAll(file, std::span(&content, 1)) && ::fdatasync(file) == 0;
    const bool closed = ::close(file) == 0;
    if (!synced || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return syncDirectoryOf(target);
}

Rewriter::~Rewriter() {
    forget();
}

void Rewriter::forget(Written& written) {
    if (written.file >= 0) ::close(written.file);
    written = {};
}

void Rewriter::forget(Files& files) {
    forget(files.named);
    forget(files.spare);
}

void Rewriter::forget() {
    for (auto& [path, files] : files_) forget(files);
    files_.clear();
}

bool Rewriter::write(std::string_view path, PiecedText text) {
    const std::string target = fullPath(path);
    const std::string temporary = target + ".tmp";
    Files& known = files_[target];
    // A write goes over no file but one that this writer made and keeps open, which no other writer, in this process or
    // another, can take for its own: another writer's spare, or one that anything else may have written, is replaced.
    struct stat status {};
    int file = known.spare.file >= 0 ? openOwnSpare(temporary, known.spare.file, status) : -1;
    const bool overOwn = file >= 0;
    if (!overOwn) file = openNewSpare(temporary, status);
    const auto fail = [&] {
        if (file >= 0) ::close(file);
        ::unlink(temporary.c_str());
        forget(known);
        return false;
    };
    if (file < 0) return fail();
    // The spare may be longer than the new text: what is left of it goes.
    const std::size_t size = text.size();
    const auto spareSize = static_cast<std::size_t>(status.st_size);
    const bool shortened = spareSize <= size || ::ftruncate(file, static_cast<off_t>(size)) == 0;
    const bool written = overOwn && spareSize == known.spare.text.size()
                             ? writeChanged(file, text.pieces(), known.spare.text.pieces())
                             : writeAll(file, text.pieces());
    if (!shortened || !written || ::fdatasync(file) != 0) return fail();
    const Placed placed = exchange(temporary, target);
    if (placed == Placed::Not) return fail();
    // The file that was named before is the spare now, or gone.
    forget(known.spare);
    if (placed == Placed::Swapped) known.spare = std::exchange(known.named, {});
    forget(known.named);
    known.named = {file, std::move(text)};
    if (syncDirectoryOf(target)) return true;
    // The swap may not have reached the disk, where the spare may still be the file's content: it is never written
    // over, and the next write makes a new one.
    forget(known);
    return false;
}

bool Rewriter::removeSpare(std::string_view path) {
    const std::string target = fullPath(path);
    // An open file outlives its name: its pages stay on the device until it is closed.
    if (const auto known = files_.find(target); known != files_.end()) forget(known->second.spare);
    return ::unlink((target + ".tmp").c_str()) == 0 || errno == ENOENT;
}

bool remove(std::string_view path) {
    return ::unlink(fullPath(path).c_str()) == 0;
}

}  // namespace engine::files
