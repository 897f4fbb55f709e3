#include <gtest/gtest.h>

#include "driver/game.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/ui/builders.h"

namespace {

// The driver sees a word as the frame draws it. On a group of a layer that fades in from nothing it is unseen, though
// the group keeps its own opacity to itself, as the words of a board that pops open; a group's own opacity hides it
// only where the group hands it down.
TEST(Sight, AWordIsSeenAsTheOpacityHandedDownToItDrawsIt) {
    driver::Game game({.player = driver::Player::Fresh});
    engine::ColorLayer* layer = engine::ColorLayer::createClear();
    engine::director().getRunningScene()->addChild(layer, 1000);
    engine::Node* group = ui::place(engine::Node::create()).at(ui::centre()).addTo(layer);
    ui::label("Faded in", FontSize::Medium).addTo(group);

    layer->setOpacity(0);
    EXPECT_FALSE(game.sees("Faded in")) << "under a layer at no opacity";
    layer->setOpacity(255);
    group->setOpacity(0);
    EXPECT_TRUE(game.sees("Faded in")) << "on a group that keeps its own opacity to itself";
    group->setCascadeOpacityEnabled(true);
    EXPECT_FALSE(game.sees("Faded in")) << "on a group at no opacity that hands it down";
}

}  // namespace
