/*
 * Gathers a frame's triangles into one vertex array and one index array, cut into batches that
 * share a material and a clip. Both quads and grey fans end in `addFan`, which drops what the
 * current clip hides, then extends the last batch or opens a new one. Since earlier batches never
 * grow again, the drawing order holds and a batch's vertices and indices lie side by side. `begin`
 * comes first in a frame, as it lays down the clip that the later calls read.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Needs at least one vertex; `addFan` tests the size before it asks.
Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices.subspan(1)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

// A picture over pixels 10 to 30 of a texture 100 wide gives left 9 and right 31, so a part 22
// wide.
PixelBox greyPartOf(Size pixels, Rect uv) {
    // The corners lie on whole pixels; the shares that name them may miss by a rounding.
    constexpr float kRounding = 0.01f;
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    // A corner that comes out as 9.999 still counts as 10 and gives 9; without the nudge it would
    // give 8, and one picture could ask for two different grey copies.
    const auto low = [](float at, int limit) {
        return std::clamp(static_cast<int>(std::floor(at + kRounding)) - 1, 0, limit);
    };
    const auto high = [](float at, int limit) {
        return std::clamp(static_cast<int>(std::ceil(at - kRounding)) + 1, 0, limit);
    };
    const int left = low(uv.minX() * pixels.width, width);
    const int top = low(uv.minY() * pixels.height, height);
    const PixelBox part{left, top, high(uv.maxX() * pixels.width, width) - left,
                        high(uv.maxY() * pixels.height, height) - top};
    return part == PixelBox{0, 0, width, height} ? PixelBox{} : part;
}

void DrawList::begin(Rect view) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // The view stays at the bottom of the stack, where `view` finds it, so every `popClip` needs a
    // `pushClip` before it.
    clips_.assign(1, view);
}

bool DrawList::canShow(const Rect& box) const {
    const Rect& clip = clips_.back();
    return clip.size.width > 0 && clip.size.height > 0 && clip.intersects(box);
}

void DrawList::addQuad(const Material& material, const Transform& toWorld, Rect rect, Rect uv, Color color) {
    addFan(material, std::array{
                         Vertex{toWorld.apply(Vec2{rect.minX(), rect.minY()}), color, {uv.minX(), uv.maxY()}},
                         Vertex{toWorld.apply(Vec2{rect.maxX(), rect.minY()}), color, {uv.maxX(), uv.maxY()}},
                         Vertex{toWorld.apply(Vec2{rect.maxX(), rect.maxY()}), color, {uv.maxX(), uv.minY()}},
                         Vertex{toWorld.apply(Vec2{rect.minX(), rect.maxY()}), color, {uv.minX(), uv.minY()}},
                     });
}

void DrawList::addFan(const Material& material, std::span<const Vertex> fan) {
    if (fan.size() < 3 || !canShow(boundsOf(fan))) return;
    if (!carriesOn(material))
        batches_.push_back({material, {}, clips_.back(), vertices_.size(), 0, indices_.size(), 0});
    Batch& batch = batches_.back();
    // Indices count within the batch: a quad that joins a batch of 4 vertices has hub 4 and the
    // triangles 4, 5, 6 and 4, 6, 7.
    const int hub = static_cast<int>(batch.vertexCount);
    vertices_.insert(vertices_.end(), fan.begin(), fan.end());
    batch.vertexCount += fan.size();
    for (int rim = hub + 2; rim < static_cast<int>(batch.vertexCount); ++rim)
        indices_.insert(indices_.end(), {hub, rim - 1, rim});
    batch.indexCount = indices_.size() - batch.firstIndex;
}

void DrawList::addGreyFan(const Material& material, PixelBox part, std::span<const Vertex> fan) {
    // Two parts of one texture are separate copies, so their fans cannot share a batch even where
    // material and clip agree.
    if (carriesOn(material) && batches_.back().greyPart == part) return addFan(material, fan);
    // A batch of its own part, which `addFan` then carries on, so that a fan in colour never compares parts.
    batches_.push_back({material, part, clips_.back(), vertices_.size(), 0, indices_.size(), 0});
    addFan(material, fan);
    // A fan out of sight leaves no batch.
    if (batches_.back().vertexCount == 0) batches_.pop_back();
}

}  // namespace engine
