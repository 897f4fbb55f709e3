// Reads a skeleton's .atlas file: pages, each followed by its named regions.
#pragma once

#include <map>
#include <string>

#include "engine/render/sprite_frames.h"

namespace engine {

/// The frames are measured in pixels. Empty, and reported, when the file is missing.
std::map<std::string, SpriteFrame> loadRegionAtlas(const std::string& path);

}  // namespace engine
