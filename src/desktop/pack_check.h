// What is checked of a content pack before the window opens, so that a damaged one is named at once instead of
// showing as empty tables and blank pictures wherever it is used.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Throws std::runtime_error, with one line that names the file, when the pack lacks one of `needed` (paths in the
/// pack), or holds a property list or picture that does not parse. The game checks its tables as it reads them.
void checkPack(const std::filesystem::path& pack, const std::vector<std::string>& needed);

}  // namespace desktop
