#include "engine/scene/node.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

size_t liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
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
    child->leaveStage();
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
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::getLocalZOrder);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::detachChild(Node* child) {
    const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](auto& c) { return c.get() == child; });
    Ref<Node> detached = std::move(*found);
    children_.erase(std::next(found).base());
    detached->parent_ = nullptr;
    return detached;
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

void Node::setOpacity(int opacity) {
    tint_ = tint_.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::runAction(const Action& action, int tag) {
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
    onEnter();
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enterStage();
    }
}

void Node::leaveStage() {
    if (!running_) return;
    running_ = false;
    director().input().forget(*this);
    onExit();
    for (const auto& child : std::vector(children_)) child->leaveStage();
}

void Node::cancelTimedWork() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const auto& child : children_) child->cancelTimedWork();
}

void Node::drawTree() {
    draw();
    // A hook may remove or reorder children, so the walk goes over a copy. All levels share one, to spare allocations.
    static std::vector<Node*> waiting;
    const size_t first = waiting.size();
    for (const auto& child : children_) waiting.push_back(child.get());
    for (size_t i = first, end = waiting.size(); i < end; ++i) {
        if (Node* child = waiting[i]; child->parent_ == this && child->visible_) child->drawTree();
    }
    waiting.resize(first);
}

void Node::paintTree(DrawList& list, const Appearance& inherited) {
    if (!visible_) return;
    const Appearance own{inherited.toWorld * toParent(), inherited.tint * tint_};
    const Color handedDown = (cascadesColor_ ? own.tint : kWhite).withAlpha(cascadesOpacity_ ? own.tint.a : 255);

    if (clipsChildren_) list.pushClip(own.toWorld.apply(Rect{{}, getContentSize()}));
    size_t next = 0;
    for (; next < children_.size() && children_[next]->z_ < 0; ++next) {
        children_[next]->paintTree(list, {own.toWorld, handedDown});
    }
    if (own.tint.a > 0) paint(list, own);
    for (; next < children_.size(); ++next) children_[next]->paintTree(list, {own.toWorld, handedDown});
    if (clipsChildren_) list.popClip();
}

}  // namespace engine
