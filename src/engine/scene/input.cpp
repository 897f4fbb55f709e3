/*
 * Finds the nodes that a host event concerns and calls their handlers. A touch is offered down the
 * input roots once, as it begins; the nodes that accept become claimants and alone hear of its
 * moves and its end. Typing goes to the one focused node, while the back key and tilt go to the
 * listeners of a single root. Handlers may change the tree or the claimants at any point, so walks
 * use copies, entries are nulled instead of erased, and a node's state is checked again before it
 * is called.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace engine {
namespace {

/// Front to back. A copy, since handlers change the tree.
std::vector<Node*> childrenFromFront(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.getChildren()) children.push_back(child.get());
    std::ranges::reverse(children);
    return children;
}

bool isReachable(const Node& node, Vec2 location) {
    return node.isRunning() && node.isVisible() && (!node.clipsChildren() || node.containsWorldPoint(location));
}

// Unlike a touch, the wheel is offered to a node before its children. A node that blocks it ends
// the search even if nothing below made use of it.
bool offerWheel(Node& node, Vec2 location, float notches) {
    if (!isReachable(node, location)) return false;
    if (node.onWheel(location, notches)) return true;
    for (Node* child : childrenFromFront(node)) {
        if (offerWheel(*child, location, notches)) return true;
    }
    return node.blocksWheel();
}

void collect(Node& node, bool (Node::*listens)() const, std::vector<Node*>& listeners) {
    for (Node* child : childrenFromFront(node)) collect(*child, listens, listeners);
    if ((node.*listens)()) listeners.push_back(&node);
}

/// Tells the listeners of the frontmost root that has any.
template <class Event>
void broadcast(bool (Node::*listens)() const, void (Node::*handler)(Event), Event event) {
    std::vector<Node*> listeners;
    for (Node* root : director().inputRoots()) {
        // Later roots are searched only while nothing has been found, so one listener in the
        // overlay keeps the event from the scene.
        if (listeners.empty()) collect(*root, listens, listeners);
    }
    for (Node* node : listeners) {
        // An earlier handler may have taken this node off the stage or switched off its listening.
        if (node->isRunning() && (node->*listens)()) (node->*handler)(event);
    }
}

}  // namespace

void Input::touchBegan(Vec2 location) {
    // A touch that never got its end is cancelled first, so that claimants of two touches do not
    // mix.
    touchCancelled();
    if (textFocus_ && !textFocus_->containsWorldPoint(location)) setTextFocus(nullptr);
    touch_ = {location, location, location};
    for (Node* root : director().inputRoots()) {
        if (offerTouch(*root)) return;
    }
}

bool Input::offerTouch(Node& node) {
    if (!isReachable(node, touch_.location)) return false;
    // Stops at the first child that swallows the touch; children in front of it that accepted
    // without swallowing remain claimants.
    const bool swallowedByChild =
        std::ranges::any_of(childrenFromFront(node), [this](Node* child) { return offerTouch(*child); });
    // A node that watches its children's touches goes on to be asked itself, and so can claim a
    // touch that a child has swallowed.
    if (swallowedByChild && !node.watchesChildTouches()) return true;
    if (!node.isRunning() || !node.isTouchEnabled() || !node.onTouchBegan(touch_)) return swallowedByChild;
    // Its own onTouchBegan may have taken the node off the stage, when forget had no entry to null
    // yet.
    if (node.isRunning()) claimants_.emplace_back(&node);
    return swallowedByChild || node.swallowsTouches();
}

void Input::moveTo(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
}

void Input::touchMoved(Vec2 location) {
    moveTo(location);
    // By index: a handler may drop claimants, which nulls their entries.
    for (size_t i = 0; i < claimants_.size(); ++i) {
        if (Node* node = claimants_[i]) node->onTouchMoved(touch_);
    }
}

void Input::touchEnded(Vec2 location) {
    moveTo(location);
    // A touch in a scene has been cancelled when the scenes changed hands, and during their fade only the overlay
    // takes touches: what holds this one is meant to have it.
    finishTouch(&Node::onTouchEnded);
}

void Input::touchCancelled() {
    finishTouch(&Node::onTouchCancelled);
}

void Input::finishTouch(void (Node::*phase)(const Touch&)) {
    for (size_t i = 0; i < claimants_.size(); ++i) {
        // The entry is nulled before the call, so a handler that cancels or captures the touch
        // cannot make this node hear of its end twice.
        if (Node* node = std::exchange(claimants_[i], nullptr)) (node->*phase)(touch_);
    }
    claimants_.clear();
}

// Does not make the captor a claimant: it hears further moves only if it had already accepted the
// touch.
void Input::captureTouch(Node& captor) {
    for (size_t i = 0; i < claimants_.size(); ++i) {
        if (claimants_[i].get() == &captor) continue;
        if (Node* node = std::exchange(claimants_[i], nullptr)) node->onTouchCancelled(touch_);
    }
}

void Input::forget(const Node& node) {
    for (auto& claimant : claimants_) {
        if (claimant.get() == &node) claimant = nullptr;
    }
    if (textFocus_.get() == &node) textFocus_ = nullptr;
}

void Input::wheel(Vec2 location, float notches) {
    for (Node* root : director().inputRoots()) {
        if (offerWheel(*root, location, notches)) return;
    }
}

void Input::keyReleased(Key key) {
    dropFocusOffStage();
    if (textFocus_) return setTextFocus(nullptr);
    broadcast(&Node::isKeyboardEnabled, &Node::onKeyReleased, key);
}

void Input::tilt(Acceleration acceleration) {
    broadcast(&Node::isAccelerometerEnabled, &Node::onAcceleration, acceleration);
}

void Input::typeText(std::string_view utf8) {
    dropFocusOffStage();
    if (textFocus_) textFocus_->onTextInput(utf8);
}

void Input::editKey(EditKey key) {
    dropFocusOffStage();
    if (textFocus_) textFocus_->onEditKey(key);
}

void Input::dropFocusOffStage() {
    // A walk off the stage stops at a hidden node, and so does not forget a focus below it.
    if (textFocus_ && !textFocus_->isRunning()) textFocus_ = nullptr;
}

void Input::setTextFocus(Node* node) {
    // The new focus is in place before the old node is told, so its handler sees the current
    // state. Setting the same node again tells nobody.
    Node* previous = std::exchange(textFocus_, node);
    if (previous && previous != node) previous->onTextFocusLost();
}

}  // namespace engine
