// A knight as the server's held document describes it: its upgrade levels, and the stats that follow from them.
#pragma once

#include <array>
#include <string>

#include "game/combat/rules/skill_index.h"
#include "game/core/json_reader.h"

namespace early {

/// A whole member of the document; what is missing or of another kind counts as 0.
int heldLevel(const JsonReader& held, const std::string& key);
/// The same for a member of one of the level families, whose two-digit suffix is the stat that it raises.
int heldLevel(const JsonReader& held, const char* family, int suffix);

struct KnightStats {
    double hp = 0;
    double mp = 0;
    double attack = 0;
    float defence = 0;
    float critical = 0;
    float luck = 0;
    float hpRegenFactor = 0;
    float mpRegenFactor = 0;
    float coolTimeDown = 0;
    float attackSpeed = 1;
    std::array<double, SkillIndex::Count> skillMp{};
    std::array<float, SkillIndex::Count> coolTime{};
};

KnightStats knightStats(const JsonReader& held);

/// The speed of a swing's animation, which the attack speed members quicken.
float swingAnimationSpeed(const JsonReader& held);

/// The armature's number, ten armour levels to each.
int knightLook(const JsonReader& held);
/// The sword's picture, ten weapon levels to each.
int knightWeapon(const JsonReader& held);

/// `number` if the pack has it, else the first: a document may name any number, and a missing look would leave the
/// unit without the bones that it uses.
int packedOrFirst(int number, int first, bool (*packed)(int));

}  // namespace early
