// What is checked of a content pack before the window opens, so that a damaged one is named at once instead of
// showing as empty tables and blank pictures wherever it is used.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Throws std::runtime_error, with one line that names the file, when the pack lacks one of `needed` (paths in the
/// pack), or holds a property list, picture, font, skeleton, atlas or sound that is damaged. The game checks its tables
/// as it reads them. A file of the size that the bake listed for it is taken as baked and not read; one cut short,
/// grown or replaced since, one that the bake did not list, and every file of a pack without a list are read.
void checkPack(const std::filesystem::path& pack, const std::vector<std::string>& needed);

/// The same check of every file, whatever the bake listed: what a bake is to pass.
void checkEveryFile(const std::filesystem::path& pack);

/// Whether a file of the pack may be read before the pack is checked: one that is missing reads as nothing, and one
/// that is there passes the check, which a picture whose header declares more pixels than there is memory for does not.
bool mayBeReadBeforeTheCheck(const std::filesystem::path& file);

}  // namespace desktop
