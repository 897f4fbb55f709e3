// Files of the content pack and of the writable directory. An absolute path stands for itself; a relative one
// names a file of the pack.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/files/pieced_text.h"

namespace engine::files {

void setAssetRoot(std::string_view directory);
void setWritablePath(std::string_view directory);
/// The directory for saves and downloads: absolute, and ending in a slash.
const std::string& writablePath();

/// Pixels of the pack's pictures for each design point, as its "pack.json" declares (1 without one).
float pixelsPerPoint();

std::string fullPath(std::string_view path);
/// `name` in the folder of the file `neighbour`: how an atlas or a font finds its picture.
std::string besideFile(std::string_view neighbour, std::string_view name);
bool exists(std::string_view path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(std::string_view path);
/// Adds the whole file to the end of `text`; false, with `text` as it was, when it cannot be read.
bool readOnto(std::string_view path, std::string& text);
/// One member of a zip archive, or nothing when it is absent, damaged or implausibly large.
std::optional<std::string> readZipMember(std::string_view zipPath, std::string_view member);

/// Writes beside the file, syncs and renames it, then syncs the directory, so that a kill or a power loss at any moment
/// leaves the old or the new content. False when any step failed; the new content may then be in place or not.
[[nodiscard]] bool writeAtomically(std::string_view path, std::string_view content);
/// Writes files again and again as writeAtomically does, the pieces one after another. Each write goes over the pages
/// of the file before last, which it leaves beside the file and swaps into its place, so that the system neither makes
/// a new file's pages nor frees the old one's; and of what that file holds from this writer's own write, which it
/// trusts for as long as it keeps that file open, it writes again only the pieces that are not the same pieces in the
/// same places. It writes over no file but those that it made itself: where the spare is not its own (another game's on
/// the same files, or one left by a write that failed) it writes a new file whole. A kill or a power loss at any moment
/// still leaves the old or the new content under the file's name. For one thread at a time.
class Rewriter {
public:
    Rewriter() = default;
    ~Rewriter();
    Rewriter(const Rewriter&) = delete;
    Rewriter& operator=(const Rewriter&) = delete;

    [[nodiscard]] bool write(std::string_view path, PiecedText text);
    /// Removes the file before last that it keeps beside the file, and closes it, once what that file holds must not
    /// stay on the device: the next write makes a new one. False when there was one and it could not be removed.
    bool removeSpare(std::string_view path);
    /// Trusts none of the files that it wrote: for a process that is about to share them with another, forked from it.
    void forget();

private:
    struct Written {
        /// Kept open, so that no other file can come to have its number.
        int file = -1;
        PiecedText text;
    };
    struct Files {
        Written named;
        Written spare;
    };

    static void forget(Written& written);
    static void forget(Files& files);

    std::map<std::string, Files, std::less<>> files_;
};

bool remove(std::string_view path);

}  // namespace engine::files
