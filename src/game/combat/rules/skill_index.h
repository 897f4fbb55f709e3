#pragma once

/// The sixteen hero skills, by the index that casts, effects and hits carry.
namespace SkillIndex {
enum : int {
    Slash,
    Meteor,
    Lightning,
    Heal,
    StunBlade,
    Flurry,
    Copy,
    GigaLightning,
    Storm,
    Berserk,
    StunHammer,
    IceRain,
    DarkSpear,
    GrimReaper,
    FireWall,
    Dragon,
    Count,
};
}

/// Whose cast a hero skill effect is. Only the copy skill tells more than the first two apart: there the value
/// picks the kind of clone, and a rival's clone is of the kind that its caster names.
namespace SkillSide {
enum : int { Opponent, Player, PvpHero, Rival };
}
