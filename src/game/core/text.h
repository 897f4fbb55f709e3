// The texts shown to the player, in the current language.
#pragma once

#include <string>
#include <string_view>

#include "game/core/format.h"

/// A row of a text group: `constexpr TextId kTitle{"pop_item", 3};`
struct TextId {
    std::string_view group;
    int id = 0;

    /// A later row of the same group, for runs of texts: `text(kFirstStatName + stat)`.
    constexpr TextId operator+(int rows) const { return {group, id + rows}; }
};

/// The text as it stands in the table.
std::string text(TextId id);

/// The text used as a format; see formatText.
template <class First, class... Rest>
std::string text(TextId id, const First& first, const Rest&... rest) {
    return formatText(text(id), first, rest...);
}

/// Chooses the column that text() reads. The player state keeps it equal to the saved language.
void setTextLanguage(int language);
