#pragma once

#include <string>
#include <string_view>

#include "server/catalog.h"

namespace server {

/// Two to ten letters or digits of any script: no blanks, punctuation or broken UTF-8.
bool isWellFormedName(std::string_view name);

bool holdsForbiddenWord(std::string_view name, const Catalog& catalog);

/// Upper case for ASCII letters, to compare what players type.
std::string upperCase(std::string_view text);

}  // namespace server
