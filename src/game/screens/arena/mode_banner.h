// The left half of a row that leads into a battle: the battle's banner across the row, its numbered name, what it is,
// and a line of small print at the foot. The competition's modes and the guild's bosses share it.
#pragma once

#include <string>

#include "game/core/text.h"

#include "game/core/engine_names.h"

namespace engine {
class Sprite;
}
class C_Button;

struct ModeBanner {
    std::string picture;
    /// Before the name, as "1.Name".
    int number;
    TextId title;
    TextId description;
    TextId note;
};

/// Returns the banner, which only plays its click.
C_Button* addModeBanner(Sprite* background, const ModeBanner& banner);
