#include "driver/screen.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "game/ui/custom_pop.h"

namespace driver {
namespace {

using namespace engine;
using Kind = Description::Kind;

struct Inherited {
    Transform toWorld;
    Rect clip;
    bool transparent = false;
};

/// A layer that has once held a popup listens for touches too, but lets them pass.
bool isModal(const Node& node) {
    return node.blocksWheel() && (dynamic_cast<const Custom_Pop*>(&node) || node.getParent() == director().overlay());
}

/// Which pixels of a picture are not clear, one bit each: a thirty-second of its decoded pixels.
class Opacity {
public:
    explicit Opacity(const Image& image)
        : width_(image.width), height_(image.height), bits_(wordOf(width_ * height_) + 1) {
        constexpr int kFaint = 16;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (image.at(x, y).a > kFaint) bits_[wordOf(y * width_ + x)] |= bitOf(y * width_ + x);
            }
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const { return (bits_[wordOf(y * width_ + x)] & bitOf(y * width_ + x)) != 0; }

private:
    static size_t wordOf(int pixel) { return static_cast<size_t>(pixel) / 64; }
    static std::uint64_t bitOf(int pixel) { return std::uint64_t{1} << (pixel % 64); }

    int width_;
    int height_;
    std::vector<std::uint64_t> bits_;
};

Opacity opacityOf(Texture& texture) {
    const bool wasDecoded = texture.isDecoded();
    Opacity opacity(texture.image());
    if (!wasDecoded) texture.forgetImage();
    return opacity;
}

/// Where a picture's pixels are not clear, in its points; its whole size when nothing is stored. A picture read from a
/// file is decoded once, and what is kept of it is which pixels are not clear, for each of its frames to be measured
/// by; its pixels are given up again unless someone else had them decoded: a late player's screens show over 80 MB of
/// pictures, which nothing else here keeps.
Rect opaquePart(const Sight::Picture& picture) {
    using Key = std::tuple<std::string, std::string, float, float>;
    static std::map<Key, Rect> known;
    static std::map<std::string, Opacity, std::less<>> opacities;
    Texture& texture = *picture.texture;
    const Key key{texture.path(), picture.frame, picture.uv.minX(), picture.uv.minY()};
    const bool fromFile = !texture.path().empty();
    if (const auto found = known.find(key); fromFile && found != known.end()) return found->second;

    // A picture made in memory may be drawn on again.
    std::optional<Opacity> unkept;
    const Opacity* opacity = nullptr;
    if (fromFile) {
        auto found = opacities.find(texture.path());
        if (found == opacities.end()) found = opacities.emplace(texture.path(), opacityOf(texture)).first;
        opacity = &found->second;
    } else {
        opacity = &unkept.emplace(opacityOf(texture));
    }
    const int left = static_cast<int>(picture.uv.minX() * opacity->width());
    const int top = static_cast<int>(picture.uv.minY() * opacity->height());
    const int width =
        std::min(static_cast<int>(std::lround(picture.uv.size.width * opacity->width())), opacity->width() - left);
    const int height =
        std::min(static_cast<int>(std::lround(picture.uv.size.height * opacity->height())), opacity->height() - top);
    int low = width, high = -1, first = height, last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!opacity->at(left + x, top + y)) continue;
            low = std::min(low, x), high = std::max(high, x), first = std::min(first, y), last = std::max(last, y);
        }
    }
    const Rect& stored = picture.stored;
    const float across = stored.size.width / std::max(width, 1);
    const float down = stored.size.height / std::max(height, 1);
    const Rect part = high < 0 ? Rect{stored.centre(), {}}
                               : Rect{stored.minX() + low * across, stored.maxY() - (last + 1) * down,
                                      (high + 1 - low) * across, (last + 1 - first) * down};
    if (fromFile) known[key] = part;
    return part;
}

/// What a sprite that shows its whole picture, unturned, really covers is measured only when asked.
std::optional<Sight::Picture> pictureOf(const Node& node, const Inherited& own) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return std::nullopt;
    const SpriteFrame& frame = sprite->getFrame();
    if (!frame.texture || frame.rotated || sprite->isFlippedX() || sprite->getContentSize() != frame.size) {
        return std::nullopt;
    }
    return Sight::Picture{frame.texture, frame.name, frame.uv, frame.stored, own.toWorld, own.clip};
}

/// A skeleton has no size: the box around the pictures that it draws in its present pose, or its origin when it draws
/// none.
Rect figureOf(Skeleton& skeleton, const Inherited& own) {
    constexpr float kFar = 1e6f;
    DrawList list;
    list.begin({-kFar, -kFar, 2 * kFar, 2 * kFar});
    skeleton.paint(list, {own.toWorld, skeleton.getColor()});
    if (list.vertices().empty()) return {own.toWorld.apply(Vec2{}), {}};
    Vec2 low = list.vertices().front().position, high = low;
    for (const Vertex& vertex : list.vertices()) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

bool isCut(const Rect& whole, const Rect& shown) {
    constexpr float kSlack = 0.01f;
    return shown.size.width < whole.size.width - kSlack || shown.size.height < whole.size.height - kSlack;
}

void note(const Node& node, const Inherited& own, std::vector<Sight>& sights) {
    if (isModal(node)) {
        for (Sight& sight : sights) sight.covered = true;
    }
    Description description = node.describe();
    // A clear button still takes touches.
    if (description.kind == Kind::None || (own.transparent && description.kind != Kind::Button)) return;
    // Painting a skeleton changes nothing in it.
    auto* skeleton = dynamic_cast<Skeleton*>(const_cast<Node*>(&node));
    const Rect whole = skeleton ? figureOf(*skeleton, own) : own.toWorld.apply(Rect{{}, node.getContentSize()});
    const Rect box = whole.intersection(own.clip);
    // A skeleton that draws nothing is seen where its origin is.
    const bool isFigure = skeleton && whole.size.width == 0 && own.clip.contains(whole.origin);
    if (isFigure || (box.size.width > 0 && box.size.height > 0)) {
        sights.push_back({description.kind, std::move(description.text), box, false, isCut(whole, box),
                          node.isTouchEnabled(), pictureOf(node, own), std::move(description.letters)});
    }
}

void visit(const Node& node, const Inherited& inherited, std::vector<Sight>& sights) {
    if (!node.isVisible()) return;
    Inherited own{inherited.toWorld * node.toParent(), inherited.clip, inherited.transparent || node.getOpacity() == 0};
    note(node, own, sights);
    if (node.clipsChildren()) own.clip = own.clip.intersection(own.toWorld.apply(Rect{{}, node.getContentSize()}));
    // As the painter hands opacity down: a node's own only where it cascades, what it took from above always.
    if (!node.isCascadeOpacityEnabled()) own.transparent = inherited.transparent;
    for (const auto& child : node.getChildren()) visit(*child, own, sights);
}

std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace

Rect Sight::drawn() const {
    return picture ? picture->toWorld.apply(opaquePart(*picture)).intersection(picture->clip) : box;
}

bool shows(const Sight& sight, std::string_view text) {
    return sight.kind == Kind::Label ? sight.text.find(text) != std::string::npos || sight.letters == text
                                     : sight.text == text;
}

std::vector<Sight> look() {
    std::vector<Sight> sights;
    const Inherited screen{{}, {{}, director().getWinSize()}};
    if (const Scene* scene = director().shownScene()) visit(*scene, screen, sights);
    visit(*director().overlay(), screen, sights);
    return sights;
}

std::vector<Sight> inReach() {
    auto sights = look();
    std::erase_if(sights, [](const Sight& sight) { return sight.covered; });
    return sights;
}

std::string describe(const std::vector<Sight>& sights) {
    static const std::map<Kind, std::string_view> kindNames{
        {Kind::Label, "label"}, {Kind::Picture, "picture"}, {Kind::Button, "button"}};
    std::string lines;
    for (const Sight& sight : sights) {
        const Vec2 centre = sight.box.centre();
        lines += fmt::format("{:7} at {:3.0f} {:3.0f} size {:3.0f} x {:<3.0f} \"{}\"{}\n", kindNames.at(sight.kind),
                             centre.x, centre.y, sight.box.size.width, sight.box.size.height, onOneLine(sight.text),
                             sight.covered ? " (covered)" : "");
    }
    return lines;
}

}  // namespace driver
