// What an entry of a server's rank list holds, for the rankings and the live damage boards alike. A field of the wrong
// kind, or too large to be true, reads as its default, so that a reply of garbage shows as nobody with nothing.
#pragma once

#include <string>
#include <string_view>

class JsonReader;

namespace rank_entry {

/// "no_name" for a name that is no text; a name within the bound of one.
std::string playerName(const JsonReader& entry);
int wholeNumber(const JsonReader& entry, std::string_view key);
double amount(const JsonReader& entry, std::string_view key);

}  // namespace rank_entry
