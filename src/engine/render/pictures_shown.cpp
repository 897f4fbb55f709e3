#include "engine/render/pictures_shown.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

bool isGrey(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->isGrey();
    const auto* picture = dynamic_cast<const ImageView*>(&node);
    return picture && picture->isGrey();
}

void collect(const Node& node, const std::function<bool(const Node&)>& passesBy, bool greyToo,
             std::vector<TextureRef>& found, bool isRoot = false) {
    if ((!isRoot && !node.isVisible()) || (passesBy && passesBy(node))) return;
    const Description description = node.describe();
    const bool counts = greyToo || !isGrey(node);
    if (counts && (description.kind == Description::Kind::Picture || description.kind == Description::Kind::Button)) {
        // A name is a frame of an atlas, or else the path of a picture of its own.
        TextureRef texture = spriteFrames().has(description.text) ? spriteFrames().get(description.text).texture
                                                                  : textures().find(description.text);
        if (texture && std::ranges::find(found, texture) == found.end()) found.push_back(std::move(texture));
    }
    for (const auto& child : node.getChildren()) collect(*child, passesBy, greyToo, found);
}

}  // namespace

std::vector<TextureRef> picturesShown(const Node& root, const std::function<bool(const Node&)>& passesBy) {
    std::vector<TextureRef> found;
    collect(root, passesBy, true, found, true);
    return found;
}

std::vector<TextureRef> picturesShownInColour(const Node& root) {
    std::vector<TextureRef> found;
    collect(root, {}, false, found, true);
    return found;
}

}  // namespace engine
