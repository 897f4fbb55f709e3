// What every element builder can say: where the node stands and how it looks. A chain ends in `addTo`.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/actions/action.h"
#include "game/ui/layout.h"

namespace ui {

/// What a battle's field draws over its figures, however they cross, each step over the ones before it: the effects
/// that cover the whole field, the fighters' names, which no effect hides, the numbers that rise from the fighters
/// through the names, and the words that a fighter says, which no number may seem part of.
enum class Over : std::uint8_t { Effects, Names, Numbers, Words };

inline void raise(Node& node, Over step) {
    node.setRaised(true, static_cast<std::uint8_t>(step));
}

/// `Self` is the builder that each step returns, so that the steps can come in any order.
template <class Self, class NodeType>
class Builder {
public:
    /// Without a spot, the node keeps the position that it has.
    explicit Builder(NodeType* node, std::optional<Spot> spot = centre()) : node_(node), spot_(spot) {}

    // clang-format off
    // Place
    Self& at(Spot spot) { spot_ = spot; return self(); }
    Self& anchor(Vec2 point) { node_->setAnchorPoint(point); return self(); }
    Self& scale(float factor) { node_->setScale(factor); return self(); }
    Self& scale(float x, float y) { node_->setScale(x, y); return self(); }
    Self& scaleX(float factor) { node_->setScaleX(factor); return self(); }
    Self& rotation(float degrees) { node_->setRotation(degrees); return self(); }
    Self& z(int order) { node_->setLocalZOrder(order); return self(); }
    Self& onTop() { return z(kTopZ); }

    // Look
    Self& color(Color tint) { node_->setColor(tint); return self(); }
    Self& opacity(int alpha) { node_->setOpacity(alpha); return self(); }
    Self& visible(bool shown) { node_->setVisible(shown); return self(); }
    Self& hidden() { return visible(false); }
    /// Over every other figure of the layer that draws raised nodes on top, wherever it stands in it.
    Self& raised(bool on = true) { node_->setRaised(on); return self(); }
    Self& raised(Over step) { raise(*node_, step); return self(); }

    Self& tag(int number) { node_->setTag(number); return self(); }
    Self& run(const Action& action) { node_->runAction(action); return self(); }
    // clang-format on

    NodeType* addTo(Node* parent) {
        if (spot_) node_->setPosition(spot_->in(parent));
        parent->addChild(node_);
        return node_;
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    NodeType* node_;

private:
    std::optional<Spot> spot_;
};

template <class NodeType>
class NodeBuilder : public Builder<NodeBuilder<NodeType>, NodeType> {
public:
    using Builder<NodeBuilder, NodeType>::Builder;
};

/// Any node that has been made already. It stays where it is unless told otherwise.
template <class NodeType>
NodeBuilder<NodeType> place(NodeType* node) {
    return NodeBuilder<NodeType>(node, std::nullopt);
}

}  // namespace ui
