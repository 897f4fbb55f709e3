#include "driver/screen.h"

#include <fmt/format.h>

#include "engine/animation/skeleton.h"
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

void note(const Node& node, const Inherited& own, std::vector<Sight>& sights) {
    if (isModal(node)) {
        for (Sight& sight : sights) sight.covered = true;
    }
    Description description = node.describe();
    // A clear button still takes touches.
    if (description.kind == Kind::None || (own.transparent && description.kind != Kind::Button)) return;
    const Rect box = own.toWorld.apply(Rect{{}, node.getContentSize()}).intersection(own.clip);
    // A skeleton has no size, and is seen when its origin is.
    const bool isFigure = dynamic_cast<const Skeleton*>(&node) && own.clip.contains(own.toWorld.apply(Vec2{}));
    if (isFigure || (box.size.width > 0 && box.size.height > 0))
        sights.push_back({description.kind, std::move(description.text), box, false, node.isTouchEnabled()});
}

void visit(const Node& node, const Inherited& inherited, std::vector<Sight>& sights) {
    if (!node.isVisible()) return;
    Inherited own{inherited.toWorld * node.toParent(), inherited.clip, inherited.transparent || node.getOpacity() == 0};
    note(node, own, sights);
    if (node.clipsChildren()) own.clip = own.clip.intersection(own.toWorld.apply(Rect{{}, node.getContentSize()}));
    own.transparent = own.transparent && node.isCascadeOpacityEnabled();
    for (const auto& child : node.getChildren()) visit(*child, own, sights);
}

std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace

bool shows(const Sight& sight, std::string_view text) {
    return sight.kind == Kind::Label ? sight.text.find(text) != std::string::npos : sight.text == text;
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
    std::string lines;
    for (const Sight& sight : sights) {
        if (sight.kind == Kind::Picture) continue;
        const Vec2 centre = sight.box.centre();
        lines += fmt::format("{:6} at {:3.0f} {:3.0f} size {:3.0f} x {:<3.0f} \"{}\"{}\n",
                             sight.kind == Kind::Button ? "button" : "label", centre.x, centre.y, sight.box.size.width,
                             sight.box.size.height, onOneLine(sight.text), sight.covered ? " (covered)" : "");
    }
    return lines;
}

}  // namespace driver
