// What a part of the tree draws from: the textures of the pictures that its shown nodes name, as they draw them.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Node;

/// Each texture once for each copy that it is drawn from, in colour or a grey frame's, in the order first met, from
/// `root`, shown or hidden, and its shown descendants; `passesBy` leaves out a node and everything below it. Textures
/// that a node makes for itself, as a label's letters, are not counted.
std::vector<DrawnTexture> picturesShown(const Node& root, const std::function<bool(const Node&)>& passesBy = {});

}  // namespace engine
