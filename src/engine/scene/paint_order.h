// The order in which a tree of nodes is painted, as one walk for the painter and for whatever has to see the screen as
// it is painted, so that the two cannot disagree.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Walks a tree in the order in which it is painted, so that what it comes to later is drawn over what came before: a
/// node's children placed behind it, the node itself, then its other children. A raised node waits until the nearest
/// node above it that draws raised nodes on top has been walked through; those that waited are walked then, step by
/// step, the lowest first, each in the order in which the walk came to it. A hidden node is passed by with all below
/// it, but where the walker asks where it would be painted, as of a message that waits unseen for its turn.
///
/// The `Walker` says what is done on the way, and names what a node is handed from its parent (`Inherited`) and what a
/// raised node keeps while it waits (`Held`):
///   - `auto enter(Node&, const Inherited&)` begins a node, and gives `{own, below}`: what its own turn is taken with,
///     and what its children are handed;
///   - `void at(Node&, const own's type&)` is the node's own turn, between the children behind it and the others;
///   - `void leave(Node&)` comes after its children;
///   - `Held hold(const Inherited&)` is what a raised node keeps of where the walk came to it;
///   - `void resume(const Held&, Walk walk)` calls `walk(inherited)` with what was held back in force again;
///   - and, where it has one, `bool walksHidden(const Node&)` says of a hidden node whether it is walked all the same.
template <class Walker>
class PaintOrder {
public:
    using Inherited = typename Walker::Inherited;
    using Held = typename Walker::Held;

    explicit PaintOrder(Walker& walker) : walker_(walker) {}

    void walk(Node& node, const Inherited& inherited) {
        if (!node.isVisible() && !walksHidden(node)) return;
        if (node.isRaised() || node.isRaisedOnTop()) [[unlikely]] {
            return walkRaising(node, inherited);
        }
        walkInTurn(node, inherited);
    }

private:
    struct Waiting {
        Node* node;
        Held held;
    };

    bool walksHidden(const Node& node) const {
        if constexpr (requires { walker_.walksHidden(node); }) {
            return walker_.walksHidden(node);
        } else {
            return false;
        }
    }

    /// This node and its children, where the walk has come to it.
    void walkInTurn(Node& node, const Inherited& inherited) {
        const auto [own, below] = walker_.enter(node, inherited);
        const std::vector<Ref<Node>>& children = node.getChildren();
        std::size_t next = 0;
        for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next) walk(*children[next], below);
        walker_.at(node, own);
        for (; next < children.size(); ++next) walk(*children[next], below);
        walker_.leave(node);
    }

    /// Holds a raised node back, or walks those held back below this node after the rest of it.
    void walkRaising(Node& node, const Inherited& inherited) {
        if (node.isRaised() && raisers_ > 0) {
            waiting_.push_back({&node, walker_.hold(inherited)});
            return;
        }
        if (!node.isRaisedOnTop()) return walkInTurn(node, inherited);

        const std::size_t first = waiting_.size();
        ++raisers_;
        walkInTurn(node, inherited);
        // What lies below a raised node is walked with it, raised or not.
        const int outer = std::exchange(raisers_, 0);
        std::uint8_t highest = 0;
        for (std::size_t i = first; i < waiting_.size(); ++i) {
            highest = std::max(highest, waiting_[i].node->raisedStep());
        }
        for (int step = 0; step <= highest; ++step) {
            for (std::size_t i = first; i < waiting_.size(); ++i) {
                // A copy: the walk below it may add to those waiting.
                const Waiting raised = waiting_[i];
                if (raised.node->raisedStep() != step) continue;
                walker_.resume(raised.held, [&](const Inherited& held) { walkRaising(*raised.node, held); });
            }
        }
        waiting_.resize(first);
        raisers_ = outer - 1;
    }

    Walker& walker_;
    /// Raised nodes that the walk has come to, until the node above them that draws them on top has been walked.
    std::vector<Waiting> waiting_;
    /// Of the nodes that the walk is in, those that draw raised nodes on top; within a raised node, only those below
    /// it.
    int raisers_ = 0;
};

}  // namespace engine
