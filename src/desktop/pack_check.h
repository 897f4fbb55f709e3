// What is checked of a content pack before the window opens, so that a damaged one is named at once instead of
// showing as empty tables and blank pictures wherever it is used.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Throws std::runtime_error, with one line that names the file, when the pack lacks one of `needed` (paths in the
/// pack) or of the files that the bake listed, or holds a property list, picture, font, skeleton, atlas or sound that
/// is damaged, or a file whose last bytes are not those that the bake listed. The game checks its tables as it reads
/// them. Every picture is checked at its ends and header, and every font whole, against its checksum; of any other file
/// of the size that the bake listed, only its last few thousand bytes are read, and the whole file only when they
/// differ. A file cut short or grown since, one that the bake did not list, and every file of a pack without a list are
/// read whole. What is not seen is damage at a file's own size that spares its end, and a picture's header, in a file
/// other than a font: the game names such a file damaged where it reads it.
void checkPack(const std::filesystem::path& pack, const std::vector<std::string>& needed);

/// The same check of every file, whatever the bake listed: what a bake is to pass.
void checkEveryFile(const std::filesystem::path& pack);

/// Whether a file of the pack may be read before the pack is checked: one that is missing reads as nothing, and one
/// that is there passes the check, which a picture whose header declares more pixels than there is memory for does not.
bool mayBeReadBeforeTheCheck(const std::filesystem::path& file);

}  // namespace desktop
