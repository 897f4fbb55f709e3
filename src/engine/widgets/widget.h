// A rectangle that can be pressed, and its two plainest kinds: the layout and the image view.
#pragma once

#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

/// Takes touches only after `setTouchEnabled(true)`, whatever its opacity.
class Widget : public Node {
public:
    /// A touch that lifts outside the widget, or that a scroll view takes over, ends as `Cancelled`.
    using TouchListener = std::function<void(Widget& sender, TouchPhase phase)>;

    /// A widget has one listener; this replaces it, also from inside itself.
    void setTouchListener(TouchListener listener) { listener_ = std::move(listener); }
    /// Sets a listener that hears only the ended phase.
    void setTapListener(std::function<void()> listener);
    /// Whether a finger is on it now.
    bool isPressed() const { return pressed_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override { pressed_ = false; }

protected:
    /// A touch has ended on the widget. Tells the listener.
    virtual void releaseUpEvent() { notify(TouchPhase::Ended); }

private:
    void notify(TouchPhase phase);

    TouchListener listener_;
    bool pressed_ = false;
};

/// A bare group of size zero, anchored at its origin: the base of rows and cells.
class Layout : public Widget {
public:
    static Layout* create() { return make<Layout>(); }
};

/// A widget with the size of its picture, anchored at its centre.
class ImageView : public Widget {
public:
    ImageView() { setAnchorPoint({0.5f, 0.5f}); }

    /// `picture` is an atlas frame's name or a file's path.
    static ImageView* create(const std::string& picture);

    /// An empty name shows nothing.
    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return frame_.name; }
    /// Changes only the look of the widget's own picture.
    void setGrey(bool on) { grey_ = on; }

    void paint(DrawList& list, const Appearance& look) override { paintFrame(list, look, frame_, 1); }
    Description describe() const override {
        return {.kind = Description::Kind::Picture, .text = frame_.name, .grey = grey_};
    }

protected:
    /// Fills the widget's rectangle, enlarged by `zoom` about its centre.
    void paintFrame(DrawList& list, const Appearance& look, const SpriteFrame& frame, float zoom) const;
    const SpriteFrame& frame() const { return frame_; }
    bool isGrey() const { return grey_; }

private:
    SpriteFrame frame_;
    bool grey_ = false;
};

}  // namespace engine
