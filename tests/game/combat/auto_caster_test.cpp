// Which skill a hero casts by himself, the player's in the automatic mode and every rival.
#include <gtest/gtest.h>

#include "game/combat/rules/auto_caster.h"
#include "game/combat/rules/skill_index.h"
#include "game/core/chance.h"

namespace {

using namespace SkillIndex;

// The draw names the slot where the search starts, and the first ready slot from there decides
// alone. With draw 2 and Storm not ready the search wraps to slot 0, Slash. A ready heal that
// would be wasted, or a ready skill that cannot be paid for, ends the search without a cast; the
// turn does not pass on to Meteor.
TEST(AutoCaster, ConsidersOnlyTheFirstReadySlotFromTheDrawnStart) {
    const struct {
        const char* name;
        int draw;
        AutoCaster::Situation situation;
        std::optional<int> slot;
    } cases[] = {
        {"the drawn slot", 1, {{{{Slash, true}, {Meteor, true}, {Storm, true}}}, true}, 1},
        {"wraps round", 2, {{{{Slash, true}, {Meteor, true}, {Storm, false}}}, true}, 0},
        {"none ready", 0, {{{{Slash, false}, {Meteor, false}, {Storm, false}}}, true}, {}},
        {"not attacking", 0, {{{{Slash, true}, {Meteor, true}, {Storm, true}}}, false}, {}},
        {"a heal that would be wasted blocks", 0, {{{{Heal, true}, {Meteor, true}, {Storm, true}}}, true, 99, 100}, {}},
        {"a heal that fits", 0, {{{{Heal, true}, {Meteor, true}, {Storm, true}}}, true, 100, 100}, 0},
        {"one that cannot be paid for blocks", 0, {{{{Slash, true, false}, {Meteor, true}, {Storm, true}}}, true}, {}},
        {"one that cannot be paid for is no bar unless ready",
         0,
         {{{{Slash, false, false}, {Meteor, true}, {Storm, true}}}, true},
         1},
    };
    for (const auto& [name, draw, situation, slot] : cases) {
        ScriptedChance draws{draw};
        EXPECT_EQ(AutoCaster().choose(1, situation, draws), slot) << name;
        // The start is drawn once even when nothing is cast, so a script of draws stays in step
        // whatever the situation.
        EXPECT_EQ(draws.drawsMade(), 1) << name;
    }
}

TEST(AutoCaster, SpacesBothStunsMoreThanSixSecondsApart) {
    AutoCaster caster;
    SeededChance draws;
    std::vector<int> castAt;
    for (int second = 1; second <= 16; ++second) {
        // Slot 2 is not ready, so a start there wraps to slot 0 and a stun is found whatever the
        // seeded draws give. Both stuns share one spacing: after the cast at second 1, the calls
        // at 2 to 7 cast nothing.
        const AutoCaster::Situation stuns{{{{StunBlade, true}, {StunHammer, true}, {Slash, false}}}, true};
        if (caster.choose(1, stuns, draws)) castAt.push_back(second);
    }
    EXPECT_EQ(castAt, (std::vector{1, 8, 15}));
}

TEST(AutoCaster, WithoutSpacingCastsAStunWheneverOneIsReady) {
    AutoCaster caster(false);
    SeededChance draws;
    // All three slots hold a ready stun, so the drawn start cannot matter.
    const AutoCaster::Situation stuns{{{{StunBlade, true}, {StunHammer, true}, {StunBlade, true}}}, true};
    for (int second = 1; second <= 3; ++second) EXPECT_TRUE(caster.choose(1, stuns, draws)) << second;
}

}  // namespace
