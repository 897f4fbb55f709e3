/*
 * Walks the tree from a node down through its children and turns the picture names that they
 * describe into textures, each with the copy it is drawn from. It loads no picture file itself: a
 * name that is neither an atlas frame nor a file already in the cache adds nothing.
 */
#include "engine/render/pictures_shown.h"

#include <algorithm>
#include <optional>

#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A name is a frame of an atlas, or else the path of a picture of its own, which is not loaded for it.
std::optional<SpriteFrame> frameNamed(const std::string& name) {
    if (spriteFrames().has(name)) return spriteFrames().get(name);
    if (TextureRef file = textures().find(name)) return SpriteFrame::of(std::move(file));
    return std::nullopt;
}

void collect(const Node& node, const std::function<bool(const Node&)>& passesBy, std::vector<DrawnTexture>& found,
             bool isRoot = false) {
    // Returning here cuts off the whole branch. The root is excused from the visibility test but
    // not from `passesBy`, which may be empty and is then not called.
    if ((!isRoot && !node.isVisible()) || (passesBy && passesBy(node))) return;
    const Description description = node.describe();
    if (description.kind == Description::Kind::Picture || description.kind == Description::Kind::Button) {
        const std::optional<SpriteFrame> frame = frameNamed(description.text);
        if (frame && frame->texture) {
            DrawnTexture drawn{.texture = frame->texture, .copy = frame->copy(description.grey)};
            // One texture may stand here several times, in colour and as different grey parts;
            // only an equal pair is left out.
            if (std::ranges::find(found, drawn) == found.end()) found.push_back(std::move(drawn));
        }
    }
    for (const auto& child : node.getChildren()) collect(*child, passesBy, found);
}

}  // namespace

std::vector<DrawnTexture> picturesShown(const Node& root, const std::function<bool(const Node&)>& passesBy) {
    std::vector<DrawnTexture> found;
    collect(root, passesBy, found, true);
    return found;
}

}  // namespace engine
