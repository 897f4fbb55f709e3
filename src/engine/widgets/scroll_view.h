// A window onto a taller container, moved up and down by dragging or by the wheel. Anchored at its origin.
#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace engine {

class ColorLayer;

class ScrollView : public Node {
public:
    ScrollView();
    static ScrollView* create(Size size);

    // Children go to the inner container; ask it for the list of them.
    using Node::addChild;
    void addChild(Node* child, int z) override { inner_->addChild(child, z); }
    void removeChild(Node* child) override { inner_->removeChild(child); }
    void removeAllChildren() override { inner_->removeAllChildren(); }
    Node* getChildByTag(int tag) const override { return inner_->getChildByTag(tag); }
    Node* getInnerContainer() const { return inner_.get(); }

    void setContentSize(Size size) override;
    /// Never smaller than the view. The distance scrolled from the top stays, as far as it can.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }

    /// Points scrolled from the top. Beyond 0 and `getMaxOffset()` only while it bounces.
    float getOffset() const { return offset_; }
    float getMaxOffset() const { return getInnerContainerSize().height - getContentSize().height; }
    void jumpToTop() { jumpToOffset(0); }
    void jumpToOffset(float offset);
    /// Glides, slowing down. 0 is the top and 100 the bottom.
    void scrollToPercent(float percent, float seconds);

    /// The bar shows while the view moves. `margin` is its distance from the right edge and from the ends.
    void setScrollBar(float width, Vec2 margin, Color color);
    /// The bar shows also at rest, for as long as there is more than the view holds, to say that there is.
    void keepBarShown();

    bool watchesChildTouches() const override { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(); }
    void onTouchCancelled(const Touch&) override { release(); }
    bool onWheel(Vec2 world, float notches) override;
    void onExit() override { jumpToOffset(offset_); }

protected:
    /// After every move of the container, for a view that builds only what is in sight.
    virtual void onScrolled() {}

private:
    enum class Motion { Resting, Pressed, Dragging, Coasting, Gliding };
    struct Sample {
        float seconds;
        float offset;
    };
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    void start(Motion motion);
    void release();
    void glideTo(float offset, float seconds);
    void advance(float dt);
    void sampleDrag(float dt);
    void coast(float dt);
    void glide(float dt);
    void setOffset(float offset);
    float clamped(float offset) const;
    void placeBar();

    Ref<Node> inner_;
    Ref<ColorLayer> bar_;
    Size wantedInnerSize_;
    Vec2 barMargin_{2, 2};
    float barWidth_ = 4;
    /// Seconds until the bar has faded.
    float barLife_ = 0;
    bool barAtRest_ = false;

    Motion motion_ = Motion::Resting;
    float offset_ = 0;
    float velocity_ = 0;
    Glide glide_;
    /// The last moments of a drag, which give a fling its speed.
    std::deque<Sample> samples_;
};

}  // namespace engine
