#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/scene/paint_order.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

size_t liveNodes = 0;

/// See stageChanges(): 0 is left for what has never asked.
std::uint64_t changesOfStage = 1;

/// For every change of a node's parent, of whether it is on stage, or of whether its descendants wait for it.
void stageChanged() {
    ++changesOfStage;
}

/// The children that walks of the tree are to visit, as they were when each walk began. All levels of every walk share
/// it as a stack, to spare an allocation a node.
std::vector<Node*> waitingChildren;

/// A hook may remove or reorder children, so a walk goes over a copy of them; a removed child lives on until the frame
/// ends, so its pointer holds.
template <class Visit>
void forEachChildAsItWas(const std::vector<Ref<Node>>& children, const Visit& visit) {
    const size_t first = waitingChildren.size();
    for (const auto& child : children) {
        // Children lie far apart in memory: asking for them all at once lets them arrive together.
        __builtin_prefetch(child.get());
        waitingChildren.push_back(child.get());
    }
    for (size_t i = first, end = waitingChildren.size(); i < end; ++i) visit(*waitingChildren[i]);
    waitingChildren.resize(first);
}

}  // namespace

std::uint64_t stageChanges() {
    return changesOfStage;
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    if (!children_.empty()) stageChanged();
    for (const auto& child : children_) child->parent_ = nullptr;
    for (const auto& action : actions_) action->over = true;
    for (const auto& timer : timers_) timer->over = true;
}

size_t Node::liveCount() {
    return liveNodes;
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    if (child->parent_) keepForFrame(child->parent_->detachChild(child));
    child->z_ = z;
    insertChild(child->shared_from_this());
    running_ ? child->enterStage() : child->leaveStage();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    keepForFrame(child->shared_from_this());
    child->leaveStageForGood();
    child->cancelTimedWork();
    // An onExit hook may have removed it already.
    if (child->parent_ == this) detachChild(child);
}

void Node::removeAllChildren() {
    while (!children_.empty()) Node::removeChild(children_.back().get());
}

void Node::removeFromParent() {
    if (parent_) parent_->Node::removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::getTag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (Node* parent = parent_) parent->insertChild(parent->detachChild(this));
}

void Node::insertChild(Ref<Node> child) {
    child->parent_ = this;
    stageChanged();
    countDrawers(static_cast<std::ptrdiff_t>(child->drawers_));
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::getLocalZOrder);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::detachChild(Node* child) {
    const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& c) { return c.get() == child; });
    Ref<Node> detached = std::move(*found);
    children_.erase(std::next(found).base());
    detached->parent_ = nullptr;
    stageChanged();
    countDrawers(-static_cast<std::ptrdiff_t>(detached->drawers_));
    return detached;
}

void Node::drawsNothing() {
    if (!std::exchange(drawsItself_, false)) return;
    countDrawers(-1);
}

void Node::countDrawers(std::ptrdiff_t change) {
    if (change == 0) return;
    for (Node* node = this; node; node = node->parent_) {
        node->drawers_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(node->drawers_) + change);
    }
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    if (anchor_ == Vec2{}) return transform;
    const Size size = getContentSize();
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    const Vec2 corner = transform.apply(-pivot) + (positionedByCorner_ ? pivot : Vec2{});
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::noteScaledByAction() {
    scaledByActionIn_ = static_cast<std::uint32_t>(director().frameCount());
}

bool Node::isZooming() const {
    const auto frame = static_cast<std::uint32_t>(director().frameCount());
    for (const Node* node = this; node; node = node->parent_) {
        if (node->scaledByActionIn_ == frame && frame > 0) return true;
    }
    return false;
}

void Node::setOpacity(int opacity) {
    tint_ = tint_.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::runAction(const Action& action, int tag) {
    // An action given after the frame's actions have stepped takes its first step in the next frame, but the node is
    // painted at the zoom's start in this one.
    if (action.scalesFromStart()) noteScaledByAction();
    std::erase_if(actions_, [](const auto& running) { return running->over; });
    actions_.push_back(director().scheduler().add(RunningAction{.node = this, .action = action, .tag = tag}));
}

void Node::stopActions(const std::function<bool(const RunningAction&)>& selects) {
    for (const auto& running : actions_) {
        if (selects(*running)) running->over = true;
    }
    std::erase_if(actions_, [](const auto& running) { return running->over; });
}

void Node::stopAllActions() {
    if (!actions_.empty()) stopActions([](const RunningAction&) { return true; });
}

void Node::stopActionByTag(int tag) {
    stopActions([tag](const RunningAction& running) { return running.tag == tag; });
}

bool Node::isActionRunning(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& running) { return !running->over && running->tag == tag; });
}

size_t Node::getNumberOfRunningActions() const {
    return std::ranges::count_if(actions_, [](const auto& running) { return !running->over; });
}

Timer* Node::findTimer(std::string_view key) const {
    const auto found = std::ranges::find_if(timers_, [&](const auto& t) { return !t->over && t->key == key; });
    return found == timers_.end() ? nullptr : found->get();
}

void Node::schedule(std::string key, Tick tick, float interval, unsigned repeat, float delay) {
    if (Timer* known = findTimer(key)) {
        known->interval = interval;
        return;
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
    timers_.push_back(director().scheduler().add(Timer{.node = this,
                                                       .key = std::move(key),
                                                       .tick = std::move(tick),
                                                       .interval = interval,
                                                       .repeat = repeat,
                                                       .delay = delay}));
}

void Node::unschedule(std::string_view key) {
    if (Timer* timer = findTimer(key)) timer->over = true;
}

bool Node::isScheduled(std::string_view key) const {
    return findTimer(key) != nullptr;
}

void Node::unscheduleAllCallbacks() {
    for (const auto& timer : timers_) timer->over = true;
    timers_.clear();
}

void Node::enterStage() {
    if (running_) return;
    running_ = true;
    stageChanged();
    onEnter();
    if (defersStage()) return;
    forEachChildAsItWas(children_, [this](Node& child) {
        if (running_ && child.parent_ == this) child.enterStage();
    });
}

void Node::leaveStage() {
    if (!running_) return;
    running_ = false;
    stageChanged();
    director().input().forget(*this);
    onExit();
    if (defersStage()) return;
    forEachChildAsItWas(children_, [](Node& child) { child.leaveStage(); });
}

void Node::leaveStageForGood() {
    // Below a hidden node, a descendant may still hold the state of an earlier walk, and it hears of the change now.
    if (stageDeferred_ || running_) stageChanged();
    stageDeferred_ = false;
    if (std::exchange(running_, false)) {
        director().input().forget(*this);
        onExit();
    }
    forEachChildAsItWas(children_, [](Node& child) { child.leaveStageForGood(); });
}

// A scene's hidden panels hold most of its nodes, and covering the scene for a battle would walk them all, twice, out
// of the processor's caches. So a walk stops at a hidden node, whose descendants keep the state that they had: they run
// while it runs (isRunning reads up to it), and their hooks come when it is shown, if their state has changed by then.
bool Node::defersStage() {
    if (visible_ || children_.empty()) return false;
    if (!stageDeferred_) stageChanged();
    stageDeferred_ = true;
    return true;
}

void Node::catchUpStage() {
    if (stageDeferred_) stageChanged();
    stageDeferred_ = false;
    forEachChildAsItWas(children_, [this](Node& child) {
        if (child.parent_ != this) return;
        running_ ? child.enterStage() : child.leaveStage();
    });
}

void Node::cancelTimedWork() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const auto& child : children_) child->cancelTimedWork();
}

void Node::drawTree() {
    // Most of a scene's nodes never draw: the walk keeps to the branches that hold one that does.
    if (drawers_ == 0) return;
    draw();
    forEachChildAsItWas(children_, [this](Node& child) {
        if (child.parent_ == this && child.visible_) child.drawTree();
    });
}

struct Node::Painting {
    using Inherited = Appearance;
    /// A raised node is drawn with the clipping that it would have had in its turn.
    struct Held {
        Appearance inherited;
        Rect clip;
    };
    struct Turn {
        Appearance own;
        Appearance below;
    };

    Turn enter(const Node& node, const Appearance& inherited) const {
        const Appearance own{inherited.toWorld * node.toParent(), inherited.tint * node.tint_};
        // The opacity that comes from above passes through a node that keeps its own to itself, so that a node that
        // fades fades all below it: a board that fades in takes its buttons' titles and its groups' labels with it.
        const Color handedDown =
            (node.cascadesColor_ ? own.tint : kWhite).withAlpha(node.cascadesOpacity_ ? own.tint.a : inherited.tint.a);
        if (node.clipsChildren_) list.pushClip(own.toWorld.apply(Rect{{}, node.getContentSize()}));
        return {own, {own.toWorld, handedDown}};
    }
    void at(Node& node, const Appearance& own) const {
        own.tint.a > 0 ? node.paint(list, own) : node.paintUnseen(list, own);
    }
    void leave(const Node& node) const {
        if (node.clipsChildren_) list.popClip();
    }
    Held hold(const Appearance& inherited) const { return {inherited, list.clip()}; }
    template <class Walk>
    void resume(const Held& held, const Walk& walk) const {
        list.pushClip(held.clip);
        walk(held.inherited);
        list.popClip();
    }

    DrawList& list;
};

void Node::paintTree(DrawList& list, const Appearance& inherited) {
    Painting painting{list};
    PaintOrder<Painting> order(painting);
    order.walk(*this, inherited);
}

}  // namespace engine
