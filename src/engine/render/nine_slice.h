// A picture stretched to any size without distorting its corners and edges. Anchored at its centre.
#pragma once

#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

namespace engine {

class NineSlice : public Node {
public:
    /// The outer third of the picture on each side keeps its size, or as much of it as fits.
    NineSlice(const std::string& picture, Size size);

    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override { return {Description::Kind::Picture, frame_.name}; }

private:
    SpriteFrame frame_;
};

}  // namespace engine
