// A thumb on a horizontal track that picks a real value from a range. Anchored at its centre.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class ProgressTimer;

class Slider : public Node {
public:
    using Listener = std::function<void(Slider& sender)>;

    /// Three pictures. The range starts as 0..1.
    Slider(const std::string& track, const std::string& progress, const std::string& thumb);
    static Slider* create(const std::string& track, const std::string& progress, const std::string& thumb) {
        return make<Slider>(track, progress, thumb);
    }

    void setProgressColor(Color color);
    /// A maximum below the minimum counts as the minimum. Clamps the value, without an event.
    void setRange(float minimum, float maximum);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    float getValue() const { return value_; }
    /// Clamps the value and tells the listener, also when nothing has changed.
    void setValue(float value);
    void setValueListener(Listener listener) { listener_ = std::move(listener); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    Description describe() const override;

private:
    void show(float value);

    Ref<Node> track_;
    Ref<ProgressTimer> progress_;
    Ref<Node> thumb_;
    Listener listener_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
};

}  // namespace engine
