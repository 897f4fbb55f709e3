// A node that shows one picture. Its size is the picture's, and its anchor the centre.
#pragma once

#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// Shows nothing until it is given a picture.
    static Sprite* create() { return make<Sprite>(); }
    /// `picture` is an atlas frame's name or a file's path.
    static Sprite* create(const std::string& picture);

    void setPicture(const std::string& picture) { setFrame(spriteFrames().get(picture)); }
    void setFrame(SpriteFrame frame);
    const SpriteFrame& getFrame() const { return frame_; }
    /// Shows only this part of the picture, in points from its top left, and takes its size. Where the part reaches
    /// beyond the picture, the picture is stretched.
    void setTextureRect(Rect part);

    void setFlippedX(bool on) { flippedX_ = on; }
    void setFlippedY(bool on) { flippedY_ = on; }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// For this sprite alone, not for the others on its atlas.
    void setSampling(Sampling sampling) { sampling_ = sampling; }
    void setGrey(bool on) { grey_ = on; }

    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override {
        return {.kind = Description::Kind::Picture, .text = frame_.name, .grey = grey_};
    }

private:
    SpriteFrame frame_;
    /// What fills the node's rectangle, in the frame's space.
    Rect part_;
    Blend blend_ = Blend::Normal;
    Sampling sampling_ = Sampling::Smooth;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grey_ = false;
};

}  // namespace engine
