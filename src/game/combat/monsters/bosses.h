// The bosses of the boss stages, of the weekly bosses and of the guilds. Each is one row of its own table.
#pragma once

#include "game/combat/monsters/boss_monster.h"

namespace boss_kinds {
/// Monster-like, a second's thought between actions and a taunt with each cast; it grows with the difficulty.
extern const BossKind kStage;
/// Hero-like and restless, as strong at every difficulty as its row says; pays a material that its row names.
extern const BossKind kWeekly;
/// The weekly boss, read from its own table, whose second material is always mythril.
extern const BossKind kGuild;
}  // namespace boss_kinds

/// The boss of a boss stage: its number is its stage's, counted from 1.
class C_MON_BOSS final : public BossMonster {
public:
    C_MON_BOSS() : BossMonster(boss_kinds::kStage) {}
};

/// A weekly boss, hero-like. Its number is ten times the boss's, plus the difficulty.
class C_MON_BOSS_WEEK final : public BossMonster {
public:
    C_MON_BOSS_WEEK() : BossMonster(boss_kinds::kWeekly) {}
};

/// A guild's boss, the weekly boss's twin: its second material is always the same.
class C_MON_BOSS_GUILD final : public BossMonster {
public:
    C_MON_BOSS_GUILD() : BossMonster(boss_kinds::kGuild) {}
};
