// Shows a share of a picture: as a bar, or as a clockwise sweep from twelve o'clock. Anchored at its centre.
#pragma once

#include "engine/actions/action.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Fill { Radial, FromLeft, FromRight };

    ProgressTimer(SpriteFrame frame, Fill fill);
    /// Starts at 0 percent. `picture` is an atlas frame's name or a file's path. `setContentSize` stretches it.
    static ProgressTimer* create(const std::string& picture, Fill fill);

    float getPercentage() const { return percentage_; }
    /// Held within 0..100; what is not a number, such as 0 of 0, counts as 0.
    void setPercentage(double percentage);

    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override { return {Description::Kind::Picture, frame_.name}; }

private:
    void paintSweep(DrawList& list, const Transform& toWorld, Color color) const;

    SpriteFrame frame_;
    Fill fill_;
    float percentage_ = 0;
};

namespace act {

// For a ProgressTimer; on another node they only take their time.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

}  // namespace act
}  // namespace engine
