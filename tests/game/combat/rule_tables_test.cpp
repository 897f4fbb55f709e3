/*
 * Compares three sets of combat rules with tables worked out by hand: which unit states may follow
 * one another, which element beats which, and how a skill is planned into strikes. Nothing is
 * spawned and no time passes, so a failure points at the rules themselves. The state and skill
 * sweeps run up to the declared counts, so an added entry is tested at once.
 */
#include <gtest/gtest.h>

#include "game/combat/rules/cast_table.h"
#include "game/combat/rules/skill_index.h"
#include "game/combat/rules/unit_state.h"

namespace {

using enum C_UNITSTATE::E_STATE;

TEST(UnitStates, RefuseExactlyTheForbiddenTransitions) {
    // Order matters: the first line settles whatever leaves DIE or enters DEAD, making DIE to DEAD
    // the single way in. ATTACK is decided before STURN, so a stunned unit cannot go straight to
    // ATTACK.
    const auto allowed = [](C_UNITSTATE::E_STATE from, C_UNITSTATE::E_STATE to) {
        if (from == DIE || to == DEAD) return from == DIE && to == DEAD;
        if (from == DEAD) return false;
        if (to == ATTACK) return from == TARGET || from == HIT;
        if (from == STURN) return to == IDLE || to == RUN || to == HIT || to == DIE;
        return !(from == SKILL_ATTACK && to == HIT);
    };
    for (int i = 0; i < C_UNITSTATE::kStateCount * C_UNITSTATE::kStateCount; ++i) {
        const auto from = static_cast<C_UNITSTATE::E_STATE>(i / C_UNITSTATE::kStateCount);
        const auto to = static_cast<C_UNITSTATE::E_STATE>(i % C_UNITSTATE::kStateCount);
        EXPECT_EQ(C_UNITSTATE::changeState(from, to), allowed(from, to)) << from << " to " << to;
    }
}

TEST(Elements, FivePairsWinAndUnknownCodesNever) {
    std::vector<std::pair<int, int>> winning;
    for (int attacker = -7; attacker <= 40; ++attacker) {
        for (int defender = -7; defender <= 40; ++defender) {
            if (C_UNITSTATE::checkProp(attacker, defender)) winning.emplace_back(attacker, defender);
        }
    }
    // The loops nest by attacker, then defender, so the pairs arrive sorted.
    EXPECT_EQ(winning, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 4}}));
}

TEST(CastTable, EverySkillSharesOutTheSwungMagicAttack) {
    for (int skill = 0; skill < SkillIndex::Count; ++skill) {
        double total = 0;
        for (const rules::Strike& strike : rules::planStrikes(skill, {.magicAttack = 300, .swing = 2})) {
            total += strike.attack;
        }
        // A swing of 2 turns 300 into 600, however many strikes share it. Heal ignores the swing;
        // Storm gives three full shares, 3 * 600.
        const double expected = skill == SkillIndex::Heal ? 300 : skill == SkillIndex::Storm ? 1800 : 600;
        EXPECT_NEAR(total, expected, 1e-3) << "skill " << skill;
    }
}

TEST(CastTable, DuellistsAimAtTheirTargetAndRivalsTheOtherWay) {
    const rules::Caster stage{.x = 70, .targetX = 200};
    const rules::Caster duellist{.x = 70, .targetX = 200, .duellist = true};
    const rules::Caster alone{.x = 70, .duellist = true};
    const rules::Caster rival{.x = 200, .facing = -1, .targetX = 70, .duellist = true};
    // Columns follow the caster list below. Slash ends 100 ahead: 70 gives 170, and the rival,
    // facing left from 200, gives 100.
    const struct {
        int skill;
        float lastX[4];
        float lastDelay;
    } cases[] = {
        {SkillIndex::Slash, {170, 170, 170, 100}, 0.5f},    {SkillIndex::Lightning, {270, 230, 270, 40}, 0.5f},
        {SkillIndex::StunBlade, {20, 20, 20, 250}, 0},      {SkillIndex::Flurry, {190, 200, 190, 70}, 0.9f},
        {SkillIndex::StunHammer, {20, 70, 70, 200}, 0},     {SkillIndex::GigaLightning, {250, 230, 250, 40}, 0.8f},
        {SkillIndex::DarkSpear, {200, 200, 170, 70}, 0.4f}, {SkillIndex::Dragon, {230, 230, 230, 40}, 1.8f},
    };
    for (const auto& [skill, lastX, lastDelay] : cases) {
        int column = 0;
        for (const rules::Caster& caster : {stage, duellist, alone, rival}) {
            const rules::Strike last = rules::planStrikes(skill, caster).back();
            // The message is built after the increment, so it counts casters from 1.
            EXPECT_EQ(last.x, lastX[column++]) << "skill " << skill << ", caster " << column;
            EXPECT_FLOAT_EQ(last.delay, lastDelay);
        }
    }
}

}  // namespace
