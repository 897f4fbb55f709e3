/*
 * Draws a frame's triangles into an image in plain code, pixel by pixel. The director fills a draw
 * list, the list's view is widened to the picture's shape, and the triangles are then blended in
 * list order, since later ones lie over earlier ones. Corners are snapped to a whole-number grid,
 * and the edge tests that decide whether a pixel is inside also yield the weights that mix the
 * corners' colours and texture coordinates. Colours stay premultiplied from the corners and the
 * texture up to the final blend.
 */
#include "engine/render/screenshot.h"

#include <algorithm>
#include <array>

#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// Channels of 0..1, premultiplied by alpha.
struct Light {
    static Light of(Color color, bool premultiplied = false) {
        const float alpha = color.a / 255.f;
        // Colours that carry their alpha already are merely scaled to 0..1; a straight red of 255
        // at alpha 51 becomes 0.2.
        const float times = premultiplied ? 1 : alpha;
        return {color.r / 255.f * times, color.g / 255.f * times, color.b / 255.f * times, alpha};
    }
    Light operator+(Light o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Light operator*(Light o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Light operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

    float r, g, b, a;
};

Light sample(const Image& image, Vec2 uv, const Material& material) {
    // A pixel's colour sits at its centre, hence the half: 0.5 across an image 4 wide gives 1.5,
    // an even mix of columns 1 and 2.
    const float x = std::clamp(uv.x * image.width - 0.5f, 0.f, image.width - 1.f);
    const float y = std::clamp(uv.y * image.height - 0.5f, 0.f, image.height - 1.f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto texel = [&](int column, int row) {
        // At the last column or row the neighbour would lie outside the image. Its weight is 0
        // there, but it is still read.
        const Color color = image.at(std::min(column, image.width - 1), std::min(row, image.height - 1));
        return Light::of(material.grey ? greyOf(color) : color, image.premultiplied);
    };
    if (material.sampling == Sampling::Nearest) return texel(static_cast<int>(x + 0.5f), static_cast<int>(y + 0.5f));
    const auto line = [&](int row) { return texel(left, row) * (left + 1 - x) + texel(left + 1, row) * (x - left); };
    return line(top) * (top + 1 - y) + line(top + 1) * (y - top);
}

void blend(Color& pixel, Light light, Blend mode) {
    const float kept = mode == Blend::Additive ? 1 : 1 - light.a;
    const auto channel = [kept](int old, float added) {
        // White at half alpha over a level of 100 gives 50 + 127.5 + 0.5, so 178. Additive light
        // keeps the whole old level and can pass 255, hence the limit.
        return std::min(255, static_cast<int>(old * kept + added * 255 + 0.5f));
    };
    pixel = {channel(pixel.r, light.r), channel(pixel.g, light.g), channel(pixel.b, light.b)};
}

/// In 1/256 of a pixel. Whole numbers make the edge tests exact, so that neighbouring triangles never overlap.
struct GridPoint {
    std::int64_t x, y;
};
constexpr std::int64_t kGrid = 256;

// Twice the area of the triangle that the three points form, positive where `point` lies to the
// right of the way from `from` to `to`, with rows growing downwards. The products outgrow 32 bits.
std::int64_t side(GridPoint from, GridPoint to, GridPoint point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Of two triangles that share an edge, exactly one owns the pixels on it.
bool ownsEdge(GridPoint from, GridPoint to) {
    // With both triangles wound the same way, they run along their shared edge in opposite
    // directions, and just one direction passes: upwards, or to the right on a level edge.
    // Otherwise a see-through shape would show its seams, as a line blended twice or left out.
    return to.y != from.y ? to.y < from.y : to.x > from.x;
}

// The picture being drawn, black at first, with the mapping from world points to its pixels.
// `take` moves the image out, so it comes after the last `fill`.
class Canvas {
public:
    Canvas(Rect view, Size pixels)
        : view_(view), image_(static_cast<int>(pixels.width), static_cast<int>(pixels.height), kBlack) {}

    void fill(std::array<Vertex, 3> corners, const DrawList::Batch& batch) {
        std::array at{toGrid(corners[0].position), toGrid(corners[1].position), toGrid(corners[2].position)};
        // Gives every triangle the same winding, so that inside means no negative weight. Grid
        // points and vertices swap together, or colours would go to the wrong corners.
        if (side(at[0], at[1], at[2]) < 0) {
            std::swap(at[1], at[2]);
            std::swap(corners[1], corners[2]);
        }
        const auto area = static_cast<float>(side(at[0], at[1], at[2]));
        // A triangle without area covers no pixel, and the weights below are divided by the area.
        if (area == 0) return;

        // Rows count downwards, so the clip's top in the world, `maxY`, is its low end here.
        const GridPoint clipLow = toGrid({batch.clip.minX(), batch.clip.maxY()});
        const GridPoint clipHigh = toGrid({batch.clip.maxX(), batch.clip.minY()});
        const auto [left, right] = span({at[0].x, at[1].x, at[2].x}, clipLow.x, clipHigh.x, image_.width);
        const auto [top, bottom] = span({at[0].y, at[1].y, at[2].y}, clipLow.y, clipHigh.y, image_.height);
        const Image* picture = batch.material.texture ? &batch.material.texture->image() : nullptr;
        const std::array tints{Light::of(corners[0].color), Light::of(corners[1].color), Light::of(corners[2].color)};

        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const GridPoint centre{x * kGrid + kGrid / 2, y * kGrid + kGrid / 2};
                Light light{};
                Vec2 uv;
                size_t corner = 0;
                for (; corner < 3; ++corner) {
                    const GridPoint from = at[(corner + 1) % 3];
                    const GridPoint to = at[(corner + 2) % 3];
                    // The edge opposite a corner gives that corner's weight: 0 on the edge, the
                    // whole area at the corner itself. The three add up to the area, so the shares
                    // add up to 1.
                    const std::int64_t weight = side(from, to, centre);
                    if (weight < 0 || (weight == 0 && !ownsEdge(from, to))) break;
                    light = light + tints[corner] * (weight / area);
                    uv += corners[corner].uv * (weight / area);
                }
                // The loop was left early, so the centre lies outside an edge or on one that the
                // neighbour owns.
                if (corner < 3) continue;
                if (picture) light = light * sample(*picture, uv, batch.material);
                blend(image_.at(x, y), light, batch.material.blend);
            }
        }
    }

    Image take() { return std::move(image_); }

private:
    GridPoint toGrid(Vec2 world) const {
        // The limit keeps far-off corners from overflowing the products in `side`: 1e6 pixels are
        // 2.56e8 grid steps, whose products fit well into 64 bits.
        const auto snap = [](float pixels) { return std::llround(std::clamp(pixels, -1e6f, 1e6f) * kGrid); };
        return {snap((world.x - view_.minX()) / view_.size.width * image_.width),
                snap((view_.maxY() - world.y) / view_.size.height * image_.height)};
    }

    /// The pixels, first and one past the last, that both the corners and the clip reach.
    static std::pair<int, int> span(std::initializer_list<std::int64_t> corners, std::int64_t low, std::int64_t high,
                                    int limit) {
        // A clip counts by pixel centres: an edge at 640, the centre of pixel 2, makes 3 both the
        // first pixel of a clip that starts there and the end of one that stops there, so the two
        // share none. The corners' bounds may be a pixel too wide, as the edge tests decide.
        const auto first = std::max(std::min(corners) / kGrid, (low + kGrid / 2) / kGrid);
        const auto last = std::min(std::max(corners) / kGrid + 1, (high + kGrid / 2) / kGrid);
        return {std::max(static_cast<int>(first), 0), std::min(static_cast<int>(last), limit)};
    }

    Rect view_;
    Image image_;
};

/// The view grown on two opposite sides to the picture's shape, so that both axes share one scale. The design size is
/// rounded up to whole points, so the margin is a fraction of a point, as in the window.
Rect letterboxed(Rect view, Size pixels) {
    // A view of 100 by 50 on a picture of 400 by 300 has the scales 4 and 6. The smaller one grows
    // the view to 100 by 75, with 12.5 points more above and below.
    const float scale = std::min(pixels.width / view.size.width, pixels.height / view.size.height);
    const Size grown = pixels / scale;
    return {view.origin - Vec2{grown.width - view.size.width, grown.height - view.size.height} / 2, grown};
}

}  // namespace

// The list's view must have a width and a height, since the scale is found by dividing by them.
Image rasterise(const DrawList& list, Size pixels) {
    Canvas canvas(letterboxed(list.view(), pixels), pixels);
    for (const auto& batch : list.batches()) {
        // An index counts from its batch's first vertex, so that offset has to be added before the
        // shared array is read.
        const auto vertex = [&](size_t index) { return list.vertices()[batch.firstVertex + list.indices()[index]]; };
        for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            canvas.fill({vertex(i), vertex(i + 1), vertex(i + 2)}, batch);
        }
    }
    return canvas.take();
}

Image takeScreenshot() {
    DrawList list;
    director().paint(list);
    return rasterise(list, director().getFrameSize());
}

}  // namespace engine
