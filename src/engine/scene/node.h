// The element of the scene tree: a transform, children, timed callbacks, actions and input.
//
// `make<T>()` hands out a plain pointer. A node that has no parent (and no `Ref`) at the end of the frame is freed
// then and not before, so a handler may remove its own popup and carry on.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/events.h"
#include "engine/scene/geometry.h"
#include "engine/scene/weak.h"

namespace engine {

class Action;
class DrawList;
class Node;
struct RunningAction;
struct Timer;

inline constexpr int kTopZ = std::numeric_limits<int>::max();
inline constexpr int kBottomZ = std::numeric_limits<int>::min();
inline constexpr int kNoTag = -1;
/// A schedule's repeat count. Any other count n means n + 1 calls.
inline constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

/// Holds a node until the running frame has ended.
void keepForFrame(Ref<Node> node);

/// Whether `T`, or a class between it and `Node`, gives `draw` a body. Where that cannot be told, as for an override
/// out of reach, it is taken to.
template <class T>
constexpr bool drawsEachFrame() {
    if constexpr (requires { &T::draw; }) {
        return !std::is_same_v<decltype(&T::draw), void (Node::*)()>;
    } else {
        return true;
    }
}

template <class T, class... Args>
T* make(Args&&... args) {
    // Not make_shared: weak references would keep the freed node's memory.
    std::unique_ptr<Node> node = std::make_unique<T>(std::forward<Args>(args)...);
    T* made = static_cast<T*>(node.get());
    if constexpr (!drawsEachFrame<T>()) made->drawsNothing();
    keepForFrame(std::move(node));
    return made;
}

/// How a node appears on screen once its ancestors have had their say.
struct Appearance {
    Transform toWorld;
    /// The node's colour, with its opacity as alpha.
    Color tint;
};

/// What a node shows, for tools that find things on screen.
struct Description {
    enum class Kind { None, Label, Picture, Button };
    Kind kind = Kind::None;
    /// A label's text, or the name of a picture.
    std::string text;
    /// Of a label drawn in the letters of a picture, that picture.
    std::string letters;
    /// Of a picture, whether it is drawn in grey, which a drawer holds as a copy of its own.
    bool grey = false;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static Node* create() { return make<Node>(); }
    static size_t liveCount();

    // Tree. Children are drawn by rising z, ties in the order added; those below 0 lie behind their parent.
    /// Keeps the child's own z. A null child is ignored; one that has a parent is moved.
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    virtual void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Removal cancels the actions and schedules of the child and of all its descendants.
    virtual void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    virtual void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    virtual Node* getChildByTag(int tag) const;
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Whether the node is on stage: part of a scene that is running. Below a hidden node, the state is that node's.
    bool isRunning() const {
        bool running = running_;
        for (const Node* above = parent_; above; above = above->parent_) {
            if (above->stageDeferred_) running = above->running_;
        }
        return running;
    }

    // Place. The position is that of the anchor, in the parent's space; rotation is in degrees, clockwise.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Said by an action that changes the scale, in each frame that it does.
    void noteScaledByAction();
    /// Whether an action has changed the scale of this node, or of one above it, in the frame running.
    bool isZooming() const;
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// As for layers: the position is the lower left corner, and the anchor is only the pivot.
    void setPositionedByCorner(bool on) { positionedByCorner_ = on; }
    /// Virtual so that a label can lay itself out when first measured.
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The node's own rectangle in its parent's space; children do not count.
    Rect getBoundingBox() const { return toParent().apply(Rect{{}, getContentSize()}); }
    Rect getWorldBox() const { return toWorld().apply(Rect{{}, getContentSize()}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world)); }

    // Look. Visibility always reaches the children. A node's own colour and opacity reach them only where switched on,
    // but the opacity that it takes from above reaches everything below it: a node whose opacity cascades fades its
    // whole subtree, whatever the switches beneath it.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) {
        visible_ = visible;
        if (visible && stageDeferred_) catchUpStage();
    }
    bool isVisibleInTree() const { return visible_ && (!parent_ || parent_->isVisibleInTree()); }
    int getOpacity() const { return tint_.a; }
    void setOpacity(int opacity);
    Color getColor() const { return tint_.withAlpha(255); }
    /// Leaves the opacity as it is.
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    void setCascadeOpacityEnabled(bool on) { cascadesOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadesColor_ = on; }
    /// Cuts the drawing and the touches of all descendants to this node's rectangle.
    void setClipsChildren(bool on) { clipsChildren_ = on; }
    bool clipsChildren() const { return clipsChildren_; }
    /// A raised node is drawn, with all below it, over everything else that the nearest node above it that draws raised
    /// nodes on top holds, as a name over a figure that another figure may cross; among themselves in the order that
    /// they would have been drawn. Its place, look and clipping are still those that its parents give it. With no such
    /// node above it, it is drawn in its turn. One raised at a higher `step` is drawn after all those of lower steps
    /// that its drawer holds, as the number of a blow over the names raised over the figures.
    void setRaised(bool on, std::uint8_t step = 0) {
        raised_ = on;
        raisedStep_ = on ? step : 0;
    }
    void setRaisedOnTop(bool on) { raisedOnTop_ = on; }
    bool isRaised() const { return raised_; }
    std::uint8_t raisedStep() const { return raisedStep_; }
    /// Whether it draws the raised nodes below it after the rest of it.
    bool isRaisedOnTop() const { return raisedOnTop_; }

    // Actions (see actions/actions.h). One starts with the next frame that finds the node on stage.
    void runAction(const Action& action, int tag = kNoTag);
    /// Spares schedules and children.
    void stopAllActions();
    void stopActionByTag(int tag);
    bool isActionRunning(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Schedules, keyed by member function or by name. Scheduling a key again changes only its interval. The first
    // call comes after `delay`, or after one interval without one. Callbacks get the scaled time that has passed.
    using Tick = std::function<void(float)>;
    void schedule(std::string key, Tick tick, float interval = 0, unsigned repeat = kForever, float delay = 0);
    void scheduleOnce(std::string key, Tick tick, float delay) {
        schedule(std::move(key), std::move(tick), 0, 0, delay);
    }
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    /// `member` takes the elapsed time, or nothing.
    template <class T, class... Elapsed>
    void schedule(void (T::*member)(Elapsed...), float interval = 0, unsigned repeat = kForever, float delay = 0) {
        auto tick = [self = static_cast<T*>(this), member]([[maybe_unused]] float dt) {
            (self->*member)(Elapsed(dt)...);
        };
        schedule(keyOf(member), tick, interval, repeat, delay);
    }
    template <class T, class... Elapsed>
    void scheduleOnce(void (T::*member)(Elapsed...), float delay) {
        schedule(member, 0, 0, delay);
    }
    template <class T, class... Elapsed>
    void unschedule(void (T::*member)(Elapsed...)) {
        unschedule(keyOf(member));
    }
    template <class T, class... Elapsed>
    bool isScheduled(void (T::*member)(Elapsed...)) const {
        return isScheduled(keyOf(member));
    }

    // Two pauses, neither of which reaches the children.
    /// Holds this node's actions and schedules.
    void pause() { actionsPaused_ = schedulesPaused_ = true; }
    void resume() { actionsPaused_ = schedulesPaused_ = false; }
    /// Holds this node's schedules, also those added later, but not its actions.
    void pauseSchedules() { schedulesPaused_ = true; }
    void resumeSchedules() { schedulesPaused_ = false; }
    bool areActionsPaused() const { return actionsPaused_; }
    bool areSchedulesPaused() const { return schedulesPaused_; }

    // Input. Each switch concerns this node alone, not its children.
    virtual void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Whether a touch that this node claims goes no further. On by default.
    void setSwallowTouches(bool on) { swallowsTouches_ = on; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setKeyboardEnabled(bool on) { keyboardEnabled_ = on; }
    bool isKeyboardEnabled() const { return keyboardEnabled_; }
    void setAccelerometerEnabled(bool on) { accelerometerEnabled_ = on; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    /// Returns whether to claim the touch and hear the rest of it. No hit test has been made.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// True for a node, like a scroll view, that is also offered the touches that its descendants swallow.
    virtual bool watchesChildTouches() const { return false; }
    /// Asked before the children. `notches` is positive away from the player. Returns whether it was used.
    virtual bool onWheel(Vec2 /*world*/, float /*notches*/) { return false; }
    /// True for a modal layer, which keeps the wheel from whatever lies beneath.
    virtual bool blocksWheel() const { return false; }
    virtual void onKeyReleased(Key) {}
    virtual void onAcceleration(Acceleration) {}
    // For the node that has the text focus (see input.h).
    virtual void onTextInput(std::string_view /*utf8*/) {}
    virtual void onEditKey(EditKey) {}
    virtual void onTextFocusLost() {}

    // Hooks. An override need not call these, which do nothing.
    /// Called on coming on stage, and again whenever the scene is uncovered. Parents come before their children.
    virtual void onEnter() {}
    /// Called on leaving the stage, also when the scene is only covered.
    virtual void onExit() {}
    /// Called once a frame while visible, even when paused and even without a window. May change the tree.
    virtual void draw() {}
    /// Adds this node's own triangles. Skipped when nothing is shown, so it must hold no game logic.
    virtual void paint(DrawList&, const Appearance&) {}
    /// Called in place of `paint` while the node is wholly transparent, as a screen that is to fade in is: it adds
    /// nothing, but may ready what the frame that first shows the node would make.
    virtual void paintUnseen(DrawList&, const Appearance&) {}
    virtual Description describe() const { return {}; }

    // For the director.
    void enterStage();
    /// Stops at a hidden node, for a scene that is only covered.
    void leaveStage();
    /// Reaches every node below, hidden or not, for a node that is removed or a scene that goes.
    void leaveStageForGood();
    void cancelTimedWork();
    void drawTree();
    /// Paints this node and all below it in the order of paint_order.h.
    void paintTree(DrawList& list, const Appearance& inherited);

private:
    template <class T, class... Args>
    friend T* make(Args&&... args);

    template <class Member>
    static std::string keyOf(Member member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }

    /// What painting does at each node of its walk.
    struct Painting;
    void insertChild(Ref<Node> child);
    Ref<Node> detachChild(Node* child);
    Timer* findTimer(std::string_view key) const;
    void stopActions(const std::function<bool(const RunningAction&)>& selects);
    bool defersStage();
    void catchUpStage();
    /// For a node whose `draw` is the empty one: the frame's walk of `draw` calls passes by a subtree without any
    /// other.
    void drawsNothing();
    /// Adds to the count of drawing nodes of this node and of all above it.
    void countDrawers(std::ptrdiff_t change);

    // The walks up the tree read these, so they lie beside each other.
    Node* parent_ = nullptr;
    bool running_ = false;
    /// Set on a hidden node whose descendants a walk on or off the stage has not visited: their own states wait until
    /// it is shown, and until then its state stands for theirs.
    bool stageDeferred_ = false;
    bool visible_ = true;
    bool drawsItself_ = true;
    // The walk of painting reads these beside `visible_`.
    bool raised_ = false;
    bool raisedOnTop_ = false;
    std::uint8_t raisedStep_ = 0;
    /// Of the nodes in this subtree, this one included, those whose `draw` may do something.
    std::size_t drawers_ = 1;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    Color tint_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool positionedByCorner_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool clipsChildren_ = false;
    bool actionsPaused_ = false;
    bool schedulesPaused_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keyboardEnabled_ = false;
    bool accelerometerEnabled_ = false;
    /// The count of the frame in which an action last changed the scale, kept in 32 bits in the room that the flags
    /// leave; 0 for none.
    std::uint32_t scaledByActionIn_ = 0;
};

}  // namespace engine
