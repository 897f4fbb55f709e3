// What a part of the tree draws from: the textures of the pictures that its shown nodes name.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Node;

/// Each texture once, in the order first met, from `root`, shown or hidden, and its shown descendants; `passesBy`
/// leaves out a node and everything below it. Textures that a node makes for itself, as a label's letters, are not
/// counted.
std::vector<TextureRef> picturesShown(const Node& root, const std::function<bool(const Node&)>& passesBy = {});
/// The same, but for what only nodes drawn in grey show: a window makes a grey copy from the file in the frame that
/// first draws it, whatever it holds of the picture in its colours.
std::vector<TextureRef> picturesShownInColour(const Node& root);

}  // namespace engine
