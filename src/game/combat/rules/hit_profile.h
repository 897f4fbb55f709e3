#pragma once

#include "game/combat/rules/hit_rules.h"
#include "game/combat/rules/knock_back.h"
#include "game/core/table_names.h"

namespace hit_sounds {
inline constexpr const char* kImpact = "sounds/hit1.mp3";
inline constexpr const char* kGrunt = "sounds/mon_hit2.mp3";
inline constexpr const char* kCry = "sounds/girl_hit.mp3";
inline constexpr const char* kCritical = "sounds/mon_hit_critical.mp3";
inline constexpr const char* kClosing = "sounds/hit.mp3";
}  // namespace hit_sounds

/// The two sounds of a landed hit; either may be null. Criticals and instant kills add the critical sound.
struct HitSound {
    const char* impact = hit_sounds::kImpact;
    const char* voice = hit_sounds::kGrunt;
    /// With a table, its cell in the unit's row picks the voice: 0 keeps `voice`, 1 is the cry, others are silent.
    std::optional<Table> voiceTable = {};
    int voiceColumn = 0;
};

inline constexpr HitSound kMonsterListVoice{.voiceTable = Table::MonsterList, .voiceColumn = 6};

/// Everything in which one kind of unit differs from another when it is hit: the sums, the sounds, the reaction.
struct HitProfile {
    enum class Flash { Never, EveryBlow, LandedBlow };
    enum class Reaction {
        Hero,     ///< carries on through blows; every skill plays the hit pose and restarts the state timer
        Monster,  ///< unless stunned, flinches at some blows and at every skill; grunts once more after a skill
    };

    rules::HitRules rules = {};
    bool gated = true;  ///< ignores blows and skills in the states that cannot pass to the hit state
    Flash flash = Flash::Never;
    Reaction reaction = Reaction::Hero;
    bool blowMovesBar = true;
    bool skillEndsStun = false;

    HitSound blowSound = {};
    HitSound blowKillSound = {};
    HitSound skillSound = {};
    HitSound skillKillSound = kMonsterListVoice;
    bool closingSound = true;  ///< after every blow, a miss included

    rules::KnockBackTable knockBacks = {};
};

/// The profiles of the heroes and clones, and the one from which those of the monsters start.
namespace hit_profiles {
HitProfile stageHero();
HitProfile pvpHero();
HitProfile raidHero();

HitProfile stageHeroClone();
HitProfile pvpHeroClone();
HitProfile rivalClone();
HitProfile rivalHero();
/// Without floors, and taking at most what is left, so that the tower's damage total counts each hit point once.
HitProfile towerHero();
HitProfile raidBossClone();
/// A raid boss loses a fifth of what it has left to a blow's instant kill and `skillKillShare` of it to a skill's;
/// every point of an overkill counts. `voice` is heard with every hit, where a boss's row does not say otherwise.
HitProfile raidBoss(float skillKillShare, const char* voice);

HitProfile waveMonster();
HitProfile minion();
/// A boss's instant-kill cry is the one that its row names, and every push but the two nudges carries it on
/// towards where it was running. Without `stunSeconds`, it is stunned as long as the skill says.
HitProfile boss(Table table, std::optional<float> stunSeconds = {});
/// The one enemy of a boss stage, a weekly or a guild boss battle: a blow or a skill worth more than its whole health
/// shows that health, while a projectile shows all it was worth.
HitProfile bossBattle(Table table, std::optional<float> stunSeconds = {});
HitProfile infinityBoss();
/// The Varesh monster and the dragons grunt at an instant kill, whatever their row says.
HitProfile vareshMonster();
HitProfile dragon();
/// The floor bosses of the towers lose no more than they have left, and it all counts towards the floor's total.
/// A blow's instant kill takes a fifth of what the tower boss has left.
HitProfile towerBoss();
HitProfile towerDragon();
}  // namespace hit_profiles
