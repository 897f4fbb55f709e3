// Files of the content pack and of the writable directory. An absolute path stands for itself; a relative one
// names a file of the pack.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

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
/// One member of a zip archive, or nothing when it is absent, damaged or implausibly large.
std::optional<std::string> readZipMember(std::string_view zipPath, std::string_view member);

/// Writes beside the file, syncs and renames it, then syncs the directory, so that a kill or a power loss at any moment
/// leaves the old or the new content. False when any step failed; the new content may then be in place or not.
[[nodiscard]] bool writeAtomically(std::string_view path, std::string_view content);
/// As writeAtomically, the pieces one after another, for a file that is written again and again: the file that it
/// replaces stays beside it as the temporary file of the next write, which writes over its pages in place, so that the
/// system neither makes a new file's pages nor frees the old one's. A kill or a power loss at any moment still leaves
/// the old or the new content under the file's name.
[[nodiscard]] bool rewriteAtomically(std::string_view path, std::span<const std::string_view> pieces);
bool remove(std::string_view path);

}  // namespace engine::files
