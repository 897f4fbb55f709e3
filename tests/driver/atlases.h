// Which atlases the game draws from, against those that the start screen decodes.
#pragma once

#include <set>
#include <string>

namespace driver {

/// The atlases that the hub or a battle shows, outside its popups, in its present frame, but that the start screen
/// leaves to be decoded when they are first drawn: each would be decoded inside a frame of that screen. Empty on
/// other screens.
std::set<std::string> undecodedAtlasesShown();

}  // namespace driver
