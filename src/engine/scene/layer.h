// Window-sized nodes: the scene, the plain layer and the layer of one colour.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Positioned by its lower left corner; scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    bool blocksWheel() const override { return isTouchEnabled() && swallowsTouches(); }
};

/// The root of a screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A new scene whose only child is `content`.
    static Scene* around(Node* content);
};

class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the layer's opacity. Its children follow that opacity only if switched on.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);
    /// An opaque layer that paints nothing itself and whose children follow its opacity.
    static ColorLayer* createClear();

    void paint(DrawList& list, const Appearance& look) override;

private:
    bool clear_ = false;
};

}  // namespace engine
