#pragma once

#include <string>
#include <string_view>

#include "server/catalog.h"

namespace server {

/// Two to ten characters in valid UTF-8: ASCII letters and digits, or visible characters of other scripts. No space
/// of any kind, control, invisible or direction-changing character, and no mark before the first letter.
bool isWellFormedName(std::string_view name);

bool holdsForbiddenWord(std::string_view name, const Catalog& catalog);

/// Upper case for ASCII letters, to compare what players type.
std::string upperCase(std::string_view text);

}  // namespace server
