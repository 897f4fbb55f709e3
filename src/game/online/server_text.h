// What a text from the server may be on a screen or in the save. The server passes on what other players typed, within
// the lengths that the game's fields let them type; a broken or hostile server can send anything, of any length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class JsonReader;

namespace server_text {

struct Bound {
    /// In characters, as a field counts what is typed into it.
    std::size_t characters;
    /// Whether its line breaks stay: a notice has lines, a name is one.
    bool hasLines = false;
};

/// A player's nickname, or a guild's name, as long as the name fields take.
inline constexpr Bound kName{10};
/// A guild's notice, as long as its box takes, on several lines.
inline constexpr Bound kNotice{100, true};
/// A date and a time to the second, "2026-12-31 23:59:59", as the server writes them.
inline constexpr Bound kTime{19};
/// A line that a player wrote about himself, as long as the longest field takes.
inline constexpr Bound kLine{kNotice.characters};
/// A letter that the game's makers wrote to every player, such as the whole of a notice in the mail box, on its
/// lines. No field bounds it: this bound lies far beyond any letter written for a player to read on one screen, and
/// only keeps a broken server's megabyte off it.
inline constexpr Bound kLetter{4000, true};

/// The text within its bound: its bytes that are not UTF-8 read as the replacement character, its control characters
/// are taken out (a line break, a tab and the like, of a one-line text, becomes a space), and it ends after as many
/// characters as the bound holds. A text within its bound stays as it is.
std::string bounded(std::string_view text, Bound bound);

/// The member's text, or a number spelt out, within its bound; the fallback for anything else.
std::string read(const JsonReader& member, Bound bound, std::string_view fallback = {});

}  // namespace server_text
