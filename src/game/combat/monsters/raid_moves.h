// The raid bosses' own moves, by boss and by kind: the volleys of strikes they rain on the hero, and the buffs by
// which they grow. The boss is one of three; the kind comes with the raid start's reply.
#pragma once

#include <array>
#include <optional>

namespace raid_moves {

/// A row of strikes, aimed left of the boss so that they fall on the hero who fights it.
struct Volley {
    enum class Pool { Raid, Monster };
    /// What each strike carries.
    enum class Strength { MagicAttack, TargetHp, TargetMaxHp };

    Pool pool = Pool::Raid;
    int strike = 1;
    int count = 1;
    /// Left of the boss; a negative reach falls to its right.
    float reach = 100;
    /// Each strike falls a whole number from 0 below this closer to the boss, and `scatterFrom` more.
    int scatter = 0;
    int scatterFrom = 0;
    float y = 260;
    Strength strength = Strength::MagicAttack;
    double share = 1;
    float spacing = 0;
    int level = 1;
    /// The sword-rain picture that the third boss raises over its last pattern.
    bool swordRain = false;
};

/// One of its volleys drawn at random, or a stage boss called to the field.
struct SkillAttack {
    std::array<std::optional<Volley>, 3> volleys = {};
    bool summonsBoss = false;
};

struct Buff {
    enum class Raise { None, Attack, Broad };
    enum class Shout { None, Own, OwnThenCommon };

    const char* aura = nullptr;
    bool quickens = false;
    Raise raise = Raise::None;
    /// Times the reply's attacks, for each cast so far.
    double maxAttack = 0, minAttack = 0;
    /// Of defence, for each cast so far, while the defence is below its ceiling.
    float defence = 0;
    bool summonsClone = false;
    Shout shout = Shout::Own;
};

inline constexpr int kKinds = 5;
using SkillAttacks = std::array<SkillAttack, kKinds>;
using Buffs = std::array<Buff, 3>;

extern const SkillAttacks kFirstSkillAttacks, kSecondSkillAttacks, kThirdSkillAttacks;
extern const Buffs kFirstBuffs, kSecondBuffs, kThirdBuffs;

}  // namespace raid_moves
