/*
 * Sets up window-sized nodes and paints the layer of one colour as a single quad.
 */
#include "engine/scene/layer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    // Read once: a later change of the design resolution resizes the director's overlay, not other
    // layers.
    Node::setContentSize(director().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    // A 270 by 480 layer at (0, 0) thus fills the window, though its anchor is the centre.
    setPositionedByCorner(true);
}

Scene* Scene::around(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

ColorLayer* ColorLayer::create(Color color) {
    return create(color, director().getWinSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

ColorLayer* ColorLayer::createClear() {
    auto* layer = make<ColorLayer>();
    layer->clear_ = true;
    layer->setCascadeOpacityEnabled(true);
    return layer;
}

void ColorLayer::paint(DrawList& list, const Appearance& look) {
    if (!clear_) list.addQuad({}, look.toWorld, {{}, getContentSize()}, {}, look.tint);
}

}  // namespace engine
