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
#include "engine/scene/paint_order.h"
#include "game/ui/custom_pop.h"

namespace driver {
namespace {

using namespace engine;
using Kind = Description::Kind;

struct Inherited {
    Transform toWorld;
    Rect clip;
    /// How strongly it is drawn, from 0 for not at all to 1.
    float alpha = 1;
};

/// A layer that has once held a popup listens for touches too, but lets them pass.
bool isModal(const Node& node) {
    return node.blocksWheel() && (dynamic_cast<const Custom_Pop*>(&node) || node.getParent() == director().overlay());
}

/// The alpha from which what lies beneath a pixel does not show through it: half opaque.
constexpr int kSolid = 128;

/// Which pixels of a picture are not clear, and which are solid, one bit each: a sixteenth of its decoded pixels.
class Opacity {
public:
    explicit Opacity(const Image& image)
        : width_(image.width), height_(image.height), shown_(wordOf(width_ * height_) + 1), solid_(shown_.size()) {
        constexpr int kFaint = 16;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const int alpha = image.at(x, y).a;
                if (alpha > kFaint) shown_[wordOf(y * width_ + x)] |= bitOf(y * width_ + x);
                if (alpha >= kSolid) solid_[wordOf(y * width_ + x)] |= bitOf(y * width_ + x);
            }
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const { return (shown_[wordOf(y * width_ + x)] & bitOf(y * width_ + x)) != 0; }
    /// At least half opaque: what lies beneath it does not show through.
    bool isSolidAt(Vec2 uv) const {
        const int x = std::clamp(static_cast<int>(uv.x * width_), 0, width_ - 1);
        const int y = std::clamp(static_cast<int>(uv.y * height_), 0, height_ - 1);
        return (solid_[wordOf(y * width_ + x)] & bitOf(y * width_ + x)) != 0;
    }

private:
    static size_t wordOf(int pixel) { return static_cast<size_t>(pixel) / 64; }
    static std::uint64_t bitOf(int pixel) { return std::uint64_t{1} << (pixel % 64); }

    int width_;
    int height_;
    std::vector<std::uint64_t> shown_;
    std::vector<std::uint64_t> solid_;
};

Opacity opacityOf(Texture& texture) {
    const bool wasDecoded = texture.isDecoded();
    Opacity opacity(texture.image());
    if (!wasDecoded) texture.forgetImage();
    return opacity;
}

/// Of a picture read from a file, which is decoded once: what is kept of it is which pixels are not clear, for each of
/// its frames to be measured by; its pixels are given up again unless someone else had them decoded: a late player's
/// screens show over 80 MB of pictures, which nothing else here keeps.
const Opacity& keptOpacityOf(Texture& texture) {
    static std::map<std::string, Opacity, std::less<>> opacities;
    auto found = opacities.find(texture.path());
    if (found == opacities.end()) found = opacities.emplace(texture.path(), opacityOf(texture)).first;
    return found->second;
}

/// Where a picture's pixels are not clear, in its points; its whole size when nothing is stored.
Rect opaquePart(const Sight::Picture& picture) {
    using Key = std::tuple<std::string, std::string, float, float>;
    static std::map<Key, Rect> known;
    Texture& texture = *picture.texture;
    const Key key{texture.path(), picture.frame, picture.uv.minX(), picture.uv.minY()};
    const bool fromFile = !texture.path().empty();
    if (const auto found = known.find(key); fromFile && found != known.end()) return found->second;

    // A picture made in memory may be drawn on again.
    std::optional<Opacity> unkept;
    const Opacity* opacity = fromFile ? &keptOpacityOf(texture) : &unkept.emplace(opacityOf(texture));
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

/// A node that painted a sight, and how it was painted.
struct Painter {
    const Node* node;
    Inherited own;
};

/// What the walk in the order of painting notes of the screen: what comes later in the list is drawn over what came
/// before.
class Walk {
public:
    using Inherited = driver::Inherited;
    using Held = Inherited;
    struct Turn {
        Inherited own;
        Inherited below;
    };

    explicit Walk(std::vector<Sight>& sights) : sights_(sights) {}

    Turn enter(const Node& node, const Inherited& inherited) {
        if (isModal(node)) {
            for (Sight& sight : sights_) sight.covered = true;
        }
        const Inherited own{inherited.toWorld * node.toParent(), inherited.clip,
                            inherited.alpha * static_cast<float>(node.getOpacity()) / 255};
        Inherited below = own;
        if (node.clipsChildren())
            below.clip = own.clip.intersection(own.toWorld.apply(Rect{{}, node.getContentSize()}));
        // As the painter hands opacity down: a node's own only where it cascades, what it took from above always.
        if (!node.isCascadeOpacityEnabled()) below.alpha = inherited.alpha;
        return {own, below};
    }
    void at(const Node& node, const Inherited& own) { note(node, own); }
    void leave(const Node&) {}
    Held hold(const Inherited& inherited) const { return inherited; }
    template <class Next>
    void resume(const Held& held, const Next& walk) const {
        walk(held);
    }

    /// Beside each sight.
    const std::vector<Painter>& painters() const { return painters_; }

private:
    void note(const Node& node, const Inherited& own) {
        Description description = node.describe();
        // A clear button still takes touches.
        if (description.kind == Kind::None || (own.alpha == 0 && description.kind != Kind::Button)) return;
        // Painting a skeleton changes nothing in it.
        auto* skeleton = dynamic_cast<Skeleton*>(const_cast<Node*>(&node));
        const Rect whole = skeleton ? figureOf(*skeleton, own) : own.toWorld.apply(Rect{{}, node.getContentSize()});
        const Rect box = whole.intersection(own.clip);
        // A skeleton that draws nothing is seen where its origin is.
        const bool isFigure = skeleton && whole.size.width == 0 && own.clip.contains(whole.origin);
        if (!isFigure && (box.size.width <= 0 || box.size.height <= 0)) return;
        sights_.push_back({.kind = description.kind,
                           .text = std::move(description.text),
                           .box = box,
                           .cut = isCut(whole, box),
                           .takesTouches = node.isTouchEnabled(),
                           .picture = pictureOf(node, own),
                           .letters = std::move(description.letters)});
        painters_.push_back({&node, own});
    }

    std::vector<Sight>& sights_;
    std::vector<Painter> painters_;
};

/// What a node paints, with what is known of the opacity of each batch's picture, looked up once.
struct Painted {
    DrawList list;
    /// Beside each batch: null for plain colour or a picture made in memory.
    std::vector<const Opacity*> opacities;
};

Painted paintedBy(const Painter& painter) {
    Painted painted;
    painted.list.begin(painter.own.clip);
    const Appearance look{painter.own.toWorld, kWhite.withAlpha(static_cast<int>(painter.own.alpha * 255))};
    const_cast<Node*>(painter.node)->paint(painted.list, look);
    for (const DrawList::Batch& batch : painted.list.batches()) {
        Texture* texture = batch.material.texture;
        painted.opacities.push_back(texture && !texture->path().empty() ? &keptOpacityOf(*texture) : nullptr);
    }
    return painted;
}

/// Whether a batch's picture is at least half opaque there; `uv` in shares of it from its top left. Plain colour is,
/// and a picture made in memory, which keeps its pixels, is read as it stands now.
bool isSolidAt(const DrawList::Batch& batch, const Opacity* opacity, Vec2 uv) {
    if (opacity) return opacity->isSolidAt(uv);
    if (!batch.material.texture) return true;
    const Image& image = batch.material.texture->image();
    if (image.width == 0 || image.height == 0) return false;
    const int x = std::clamp(static_cast<int>(uv.x * image.width), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * image.height), 0, image.height - 1);
    return image.at(x, y).a >= kSolid;
}

/// Whether a solid part of what a node paints lies at the point: a triangle drawn at half strength or more, where its
/// picture, if it has one, is at least half opaque too. Light added to what lies beneath hides none of it.
bool isSolidAt(const Painted& painted, Vec2 point) {
    const DrawList& list = painted.list;
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        if (batch.material.blend == Blend::Additive || !batch.clip.contains(point)) continue;
        const Vertex* vertices = list.vertices().data() + batch.firstVertex;
        const int* corners = list.indices().data() + batch.firstIndex;
        for (size_t k = 0; k + 2 < batch.indexCount; k += 3) {
            const Vertex& a = vertices[corners[k]];
            const Vertex& b = vertices[corners[k + 1]];
            const Vertex& c = vertices[corners[k + 2]];
            const Vec2 ab = b.position - a.position, ac = c.position - a.position, ap = point - a.position;
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (area == 0) continue;
            const float towardB = (ap.x * ac.y - ap.y * ac.x) / area;
            const float towardC = (ab.x * ap.y - ab.y * ap.x) / area;
            const float atA = 1 - towardB - towardC;
            if (towardB < 0 || towardC < 0 || atA < 0) continue;
            if (atA * a.color.a + towardB * b.color.a + towardC * c.color.a < kSolid) continue;
            if (isSolidAt(batch, painted.opacities[i], a.uv * atA + b.uv * towardB + c.uv * towardC)) return true;
        }
    }
    return false;
}

/// A label is hidden when most of it lies under the solid parts of pictures or buttons drawn after it, as a message
/// under a bar's buttons. What they paint is asked only of those that could lie over most of a label.
void markHidden(std::vector<Sight>& sights, const std::vector<Painter>& painters) {
    std::map<size_t, Painted> painted;
    const auto paintOf = [&](size_t i) -> const Painted& {
        auto found = painted.find(i);
        if (found == painted.end()) found = painted.emplace(i, paintedBy(painters[i])).first;
        return found->second;
    };
    std::vector<size_t> pictures;
    for (size_t i = 0; i < sights.size(); ++i) {
        if (sights[i].kind != Kind::Label) pictures.push_back(i);
    }
    for (size_t i = 0; i < sights.size(); ++i) {
        Sight& label = sights[i];
        if (label.kind != Kind::Label) continue;
        std::vector<size_t> over;
        float most = 0;
        for (auto picture = std::ranges::upper_bound(pictures, i); picture != pictures.end(); ++picture) {
            if (!sights[*picture].box.intersects(label.box)) continue;
            over.push_back(*picture);
            const Size part = sights[*picture].box.intersection(label.box).size;
            most += part.width * part.height;
        }
        // Those that could not lie over most of it even where solid throughout are not painted.
        if (most <= label.box.size.width * label.box.size.height / 2) continue;
        // Points spread over the label, each standing for an equal share of it.
        constexpr int kAcross = 12, kDown = 4;
        int underneath = 0;
        for (int x = 0; x < kAcross; ++x) {
            for (int y = 0; y < kDown; ++y) {
                const Vec2 point = label.box.origin + Vec2{label.box.size.width * (x + 0.5f) / kAcross,
                                                           label.box.size.height * (y + 0.5f) / kDown};
                const auto hides = [&](size_t picture) {
                    return sights[picture].box.contains(point) && isSolidAt(paintOf(picture), point);
                };
                if (std::ranges::any_of(over, hides)) {
                    ++underneath;
                }
            }
        }
        label.hidden = underneath > kAcross * kDown / 2;
    }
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

std::vector<Sight> look(Hidden hidden) {
    std::vector<Sight> sights;
    Walk walk(sights);
    PaintOrder<Walk> order(walk);
    const Inherited screen{{}, {{}, director().getWinSize()}};
    if (Scene* scene = director().shownScene()) order.walk(*scene, screen);
    order.walk(*director().overlay(), screen);
    markHidden(sights, walk.painters());
    if (hidden == Hidden::Left) std::erase_if(sights, [](const Sight& sight) { return sight.hidden; });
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
        lines += fmt::format("{:7} at {:3.0f} {:3.0f} size {:3.0f} x {:<3.0f} \"{}\"{}{}\n", kindNames.at(sight.kind),
                             centre.x, centre.y, sight.box.size.width, sight.box.size.height, onOneLine(sight.text),
                             sight.covered ? " (covered)" : "", sight.hidden ? " (hidden)" : "");
    }
    return lines;
}

}  // namespace driver
