/*
 * Checks the armature data that the early scene and units rely on, against the real store that the
 * fixture gives. The first test adds each armature's files, then creates a figure by name and
 * compares its animations and bones with a table. The second reads the effects' keys straight from
 * the store and creates no figure.
 */
#include <gmock/gmock.h>

#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "game/prototype/early_fixture.h"

namespace {

using ArmaturesOfTheStage = EarlyArena;

// What the scene and the early units play and switch, by armature.
TEST_F(ArmaturesOfTheStage, HoldTheAnimationsAndBonesThatTheUnitsUse) {
    const struct {
        const char* stem;
        const char* name;
        int animations;
        // With an empty list, as for the dragon, just the animations are checked.
        std::vector<std::string> bones;
    } cases[] = {
        {"images/armature/hero/knights001/knights001", "knights001", 10, {"sword", "bg"}},
        {"images/armature/hero/knights003/knights003", "knights003", 10, {"sword", "bg"}},
        {"images/armature/hero/knightscopy/knightscopy", "knightscopy", 10, {"sword", "bg"}},
        {"images/armature/princess/princess000/princess000", "princess000", 10, {"eyes"}},
        {"images/armature/princess/princess003/princess003", "princess003", 10, {"eyes"}},
        {"images/armature/mon/boss001/boss001", "boss001", 7, {"Layer1"}},
        {"images/armature/fairy/fairy01/fairy01", "fairy01", 1, {}},
        {"images/armature/dragon/dragon", "dragon", 2, {}},
        {"images/armature/hero/early_hero/early_hero", "early_hero", 4, {"bg"}},
    };
    for (const auto& c : cases) {
        const std::string stem = c.stem;
        // The stem "images/armature/dragon/dragon" gives dragon0.png, dragon0.plist and
        // dragon.ExportJson.
        armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
        // This armature has a second sheet under the same ExportJson. The std::string makes ==
        // compare the text, not two pointers.
        if (std::string(c.name) == "early_hero")
            armatures().add(stem + "1.png", stem + "1.plist", stem + ".ExportJson");
        Armature* figure = Stage::add(Armature::create(c.name));
        EXPECT_EQ(figure->animationCount(), c.animations) << c.name;
        for (const auto& bone : c.bones) EXPECT_TRUE(figure->hasBone(bone)) << c.name << " " << bone;
        for (int i = 0; i < figure->animationCount(); ++i) figure->play(i);
    }
    // The rescued princess opens her eyes wide when she thanks the hero.
    Armature* princess = Armature::create("princess000");
    // Creating her by name relies on the loop above, which added princess000.
    princess->changeDisplay("eyes", 1);
    EXPECT_EQ(princess->getDisplay("eyes"), 1);
}

// The scene and the units leave the bursts and sparks where they played.
TEST_F(ArmaturesOfTheStage, EffectsShrinkToNothingAsTheyEnd) {
    for (const char* name : {"pung", "effect_hit", "effect_heal"}) {
        const ArmatureData* effect = armatures().find(name);
        // Guards the dereference below; a failure here ends the whole test, so later names go
        // unchecked.
        ASSERT_TRUE(effect);
        ASSERT_FALSE(effect->animations.empty());
        // Looks at the first entry of the first animation's keys, not at the others.
        const auto& keys = effect->animations[0].keys.begin()->second;
        EXPECT_EQ(keys.back().offset.scale.x, 0) << name;
        EXPECT_EQ(keys.back().offset.scale.y, 0) << name;
    }
}

}  // namespace
