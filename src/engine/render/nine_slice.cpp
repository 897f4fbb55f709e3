/*
 * Draws a picture as three by three quads, whose corners come from cutting the node's size and the
 * picture at matching places. The corner quads keep their size while the others stretch, and all
 * nine share one material, so they can go into one batch.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A picture 30 long on a length of 100 is cut at 0, 10, 90 and 100. On a length of 12 the borders
// shrink to 6 each, and nothing is left for the middle.
std::array<float, 4> cuts(float length, float pictureLength) {
    const float border = std::min(pictureLength / 3, length / 2);
    return {0, border, length - border, length};
}

}  // namespace

NineSlice::NineSlice(const std::string& picture, Size size) : frame_(spriteFrames().get(picture)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
}

void NineSlice::paint(DrawList& list, const Appearance& look) {
    if (!frame_.texture) return;
    const auto x = cuts(getContentSize().width, frame_.size.width);
    const auto y = cuts(getContentSize().height, frame_.size.height);
    const auto corner = [&](int column, int row) {
        const Vec2 inPicture{frame_.size.width * static_cast<float>(column) / 3,
                             frame_.size.height * static_cast<float>(row) / 3};
        return Vertex{look.toWorld.apply(Vec2{x[column], y[row]}), look.tint, frame_.uvAt(inPicture)};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.addFan({.texture = frame_.texture.get()},
                        std::array{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                   corner(column, row + 1)});
        }
    }
}

}  // namespace engine
