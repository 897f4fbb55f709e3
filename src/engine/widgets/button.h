// A picture that takes touches from the start, swells while pressed and may carry a title.
#pragma once

#include "engine/widgets/widget.h"

namespace engine {

class Label;

class Button : public ImageView {
public:
    Button() { Node::setTouchEnabled(true); }

    static Button* create(const std::string& picture);

    /// Shown in place of the swelling. An empty name means none.
    void setPressedPicture(const std::string& picture);
    /// How much the picture swells: 0.1 unless set, 0 for not at all. Children stay as they are.
    void setZoomScale(float share) { zoom_ = share; }

    /// A child that stays at the button's centre and follows its opacity; made on first use, in the system's font.
    Label* getTitleLabel();
    void setTitleText(std::string_view text);
    std::string getTitleText() const;

    void setContentSize(Size size) override;
    void paint(DrawList& list, const Appearance& look) override;
    void draw() override;
    Description describe() const override {
        return {.kind = Description::Kind::Button, .text = getPicture(), .grey = isGrey()};
    }

private:
    SpriteFrame pressedFrame_;
    Weak<Label> title_;
    float zoom_ = 0.1f;
};

}  // namespace engine
