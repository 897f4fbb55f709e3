// The rules that give the hero's stats from their sources, and the attack power from the stats.
#pragma once

#include <array>

/// The first five and Weight are points; the others are percentage points.
enum class HeroStat {
    Hp,
    Mp,
    MinAttack,
    MaxAttack,
    Magic,
    Weight,
    Defence,
    MagicDefence,
    Accuracy,
    Dodge,
    CriticalChance,
    CriticalDamage,
    Penetration,
    InstantKill,
    InstantKillResistance,
    CriticalChanceResistance,
    CriticalDamageResistance,
    TreeAttack,
    WaterAttack,
    FireAttack,
    LightAttack,
    DarkAttack,
    HpPotion,
    MpPotion,
    AccuracyPotion,
    CriticalPotion,
    // Nothing feeds these four.
    SpeedPotion,
    DamagePotion,
    HpRegeneration,
    MpRegeneration,
};
inline constexpr int kHeroStatCount = 30;

struct HeroStatValues {
    std::array<double, kHeroStatCount> values{};

    double& operator[](HeroStat stat) { return values[static_cast<std::size_t>(stat)]; }
    double operator[](HeroStat stat) const { return values[static_cast<std::size_t>(stat)]; }
};

namespace family {
class Experience;
class Pets;
class Profile;
class Tracks;
class Wardrobe;
}  // namespace family

/// Items and stones come in through PlayerGearLink.
struct HeroStatSources {
    const family::Experience& experience;
    const family::Tracks& tracks;
    const family::Wardrobe& wardrobe;
    const family::Pets& pets;
    const family::Profile& profile;
};

/// Every stat of the hero, going over the gear once.
HeroStatValues sumHeroStats(const HeroStatSources& sources);
/// One stat alone, by its recipe among those of all of them, so that it is what sumHeroStats gives for it to the last
/// bit; it goes over the gear for itself.
double sumHeroStat(HeroStat stat, const HeroStatSources& sources);

/// The one number that stands for all stats.
double attackPowerOf(const HeroStatValues& stats);
