/*
 * Holds the constant tables that RaidBoss reads to cast and to buff itself; nothing here runs
 * moves on its own. An entry's place in its table is the kind minus one, so reordering entries
 * changes which boss does what. Volleys describe strikes as shares of a strength that is read at
 * the moment of casting, and buffs describe raises that grow with the number of casts.
 */
#include "game/combat/monsters/raid_moves.h"

namespace raid_moves {
namespace {

using enum Volley::Strength;
using Pool = Volley::Pool;
using Raise = Buff::Raise;
using Shout = Buff::Shout;

/// Four fifths of the hero's health in one blow, or all of it over two seconds.
constexpr Volley kCometDrop{.reach = 110, .strength = TargetHp, .share = 0.8};
// Strikes fall at 0, 0.5, 1, 1.5 and 2 seconds, each with a fifth of the health that the hero had
// at the cast.
constexpr Volley kCometShower{
    .count = 5, .reach = 120, .scatter = 10, .scatterFrom = 1, .strength = TargetHp, .share = 0.2, .spacing = 0.5f};
constexpr SkillAttack kComets{.volleys = {kCometDrop, kCometShower}};
constexpr SkillAttack kStageBoss{.summonsBoss = true};
constexpr SkillAttack kMagicShards{.volleys = {Volley{.strike = 3, .count = 5, .spacing = 0.25f}}};
constexpr SkillAttack kThunder{
    .volleys = {Volley{.strike = 4, .count = 5, .reach = 110, .scatter = 20, .spacing = 0.25f}}};
constexpr SkillAttack kMonsterShards{
    .volleys = {Volley{.pool = Pool::Monster, .strike = 5, .count = 5, .spacing = 0.25f}}};

// Ten strikes of a tenth add up to the health held at the cast, spread over 1.8 seconds.
constexpr SkillAttack kBloodRain{.volleys = {Volley{.strike = 2,
                                                    .count = 10,
                                                    .reach = 120,
                                                    .scatter = 10,
                                                    .scatterFrom = 1,
                                                    .y = 250,
                                                    .strength = TargetHp,
                                                    .share = 0.1,
                                                    .spacing = 0.2f,
                                                    .level = 2}}};
// One of the three is drawn with equal chance. They carry 8 x 0.2 = 1.6 times the present health,
// 3 x 0.2 = 0.6 of the maximum, or a single 0.3 of it. The negative reach of the last aims 60 to
// the right of the boss.
constexpr SkillAttack kFrostPatterns{
    .volleys = {
        Volley{.strike = 3,
               .count = 8,
               .reach = 120,
               .scatter = 10,
               .scatterFrom = 1,
               .strength = TargetHp,
               .share = 0.2,
               .spacing = 0.25f,
               .level = 0},
        Volley{.strike = 4,
               .count = 3,
               .reach = 120,
               .scatter = 10,
               .scatterFrom = 1,
               .strength = TargetMaxHp,
               .share = 0.2,
               .spacing = 0.25f,
               .level = 0},
        Volley{.strike = 5, .reach = -60, .strength = TargetMaxHp, .share = 0.3, .level = 0, .swordRain = true}}};

// A broad raise uses fixed attack factors, so only the defence step is given here: 0.4, then 0.8,
// then 1.2 more.
constexpr Buff kRage{.aura = "red", .quickens = true, .raise = Raise::Broad, .defence = 0.4f};
constexpr Buff kFury{.quickens = true, .raise = Raise::Attack, .maxAttack = 2, .minAttack = 1.5};
constexpr Buff kKeenFury{.quickens = true, .raise = Raise::Attack, .maxAttack = 1.5, .minAttack = 1.5};

}  // namespace

const SkillAttacks kFirstSkillAttacks{kComets, kStageBoss, kMagicShards, kThunder, kMonsterShards};
// Differs from the first boss's table only in its second kind, where strikes replace the stage
// boss.
const SkillAttacks kSecondSkillAttacks{kComets, kBloodRain, kMagicShards, kThunder, kMonsterShards};
const SkillAttacks kThirdSkillAttacks{kComets, kStageBoss, kFrostPatterns, kThunder, kMonsterShards};

const Buffs kFirstBuffs{kRage, kFury, kFury};
// Only the second kind brings the clone, and only if it is the boss's first buff.
const Buffs kSecondBuffs{
    Buff{.aura = "red",
         .quickens = true,
         .raise = Raise::Attack,
         .maxAttack = 1.75,
         .minAttack = 1.5,
         .shout = Shout::None},
    Buff{.aura = "purple", .raise = Raise::Broad, .defence = 0.3f, .summonsClone = true, .shout = Shout::OwnThenCommon},
    Buff{.quickens = true, .raise = Raise::Attack, .maxAttack = 1.5, .minAttack = 1.5, .shout = Shout::None}};
const Buffs kThirdBuffs{
    Buff{.aura = "red", .quickens = true, .raise = Raise::Attack, .maxAttack = 1.5, .minAttack = 1.5}, kKeenFury,
    Buff{.quickens = true, .raise = Raise::Broad, .defence = 0.2f}};

}  // namespace raid_moves
