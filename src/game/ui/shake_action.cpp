/*
 * Moves a node to a fresh random offset at every step of the action, and back when it ends. The
 * playback owns the displacement, whose destructor restores the node if the action is dropped
 * early.
 */
#include "game/ui/shake_action.h"

#include "engine/scene/node.h"
#include "game/core/chance.h"

namespace {

/// Holds a node off its place until it is destroyed.
class Displacement {
public:
    explicit Displacement(Node& node) : node_(&node), home_(node.getPosition()) {}
    Displacement(const Displacement&) = delete;
    ~Displacement() { set({}); }

    void set(Vec2 offset) {
        // With home at 100 and an offset of 3, a node found at 105 was moved by 2, so its home
        // becomes 102.
        if (!node_) return;
        // Something else has moved the node meanwhile: that move stays.
        if (node_->getPosition() != home_ + offset_) home_ = node_->getPosition() - offset_;
        offset_ = offset;
        node_->setPosition(home_ + offset_);
    }

private:
    Weak<Node> node_;
    Vec2 home_;
    Vec2 offset_;
};

// For a strength of 4, a share of 0.75 gives 2, and a share of 0 gives -4.
float drawWithin(float strength) {
    const double share = chance().next() / (Chance::kLargestDraw + 1.0);
    return static_cast<float>(share * 2 * strength - strength);
}

}  // namespace

Action ShakeAction::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return {seconds, [=](Action::Stage stage) -> Playback {
                return [=, displacement = std::make_shared<Displacement>(stage.node)](float done) {
                    displacement->set(done < 1 ? Vec2{drawWithin(strengthX), drawWithin(strengthY)} : Vec2{});
                };
            }};
}
