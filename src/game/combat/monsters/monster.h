#pragma once

#include <optional>

#include "game/combat/monsters/monster_stats.h"
#include "game/combat/monsters/spoils.h"
#include "game/combat/units/combatant.h"

/// An attack lasts a second and up to `extraTenths` tenths more.
struct AttackTiming {
    int extraTenths = 12;
    float blowLandsAfter = 0.55f;
    /// A swing that is heard this far into the attack, instead of the cry with which a monster starts it.
    std::optional<float> swingSoundAfter = {};
    const char* cry = "sounds/mon_attack.mp3";
};

/// Where the hp gauge and the element icon sit beneath a monster's body, and how large they are drawn.
struct GaugeLook {
    Vec2 gauge{6, -42};
    float gaugeScale = 1;
    Vec2 icon{-24, -42};
    float iconScale = 1;
};

/// What the special skills of the tree and dark bosses add.
struct SpecialSkillRise {
    float defence = 30;
    /// Counted from the raised defence, or from the magic defence itself.
    float magicDefence = 30;
    float critical = 30;
    float criticalDamage = 50;
    /// The magic defence is the raised defence and its gain, whatever it was before.
    bool magicDefenceFollowsDefence = true;
};

/// The body of every monster and boss, with the plainest brain: run in, and strike for as long as the hero is there.
/// A class supplies its stats, its figure and its rewards.
class Monster : public Combatant {
public:
    /// Every minion that a boss of light calls up wears this skeleton, whatever its kind.
    static constexpr const char* kMinionSkeleton = "monster/monster_03/skeleton.json";
    static constexpr const char* kMinionAtlas = "monster/monster_03/skeleton.atlas";

    /// For a boss that will call minions up: so that the frame that calls them does not read their skeleton. It
    /// draws nothing from chance().
    static void readAheadMinions();
    /// For a boss of that element: the look of the special skill that it casts at half health, and a boss of light's
    /// minions.
    static void readAheadSpecialSkill(int element);
    /// The burst of a boss's fall.
    static void readAheadBossFinish();

    bool changeAni(State state) override;
    bool setAttack(C_UNIT* unit) override;

protected:
    explicit Monster(const HitProfile& profile, const AttackTiming& timing = {});

    // Building, in this order
    /// Also sets the element, and the level where the table decides it. `m_bBoss` is ready.
    virtual MonsterStats rollStats() = 0;
    /// Calls `wear`.
    virtual void dress() = 0;
    void wear(const std::string& dataFile, const std::string& atlasFile, float scale);
    virtual GaugeLook gaugeLook() const { return {}; }
    /// The level, on the hp bar.
    virtual void labelGauge();
    /// Of the spark that a landed hit shows, against the usual size.
    virtual float sparkScale() const { return 1; }

    virtual Pose poseFor(State state) const;
    void finishAttack() override;

    // Death
    /// The row of the monster's stats and rewards.
    virtual TableRow tableRow() const = 0;
    /// Everything but the coins, which are in the air already.
    virtual void payRewards(const Spoils& spoils) = 0;
    DropSite dropSite() const;
    /// Dies, and turns its foe from it at once, so that no blow of his lands on it any more.
    void dieTurningFoeAway();
    void onDie() override;
    void onDead() override;
    /// An elite's death is celebrated, in slow motion.
    virtual void showFinish();
    virtual void endSlowMotion();

    /// The special skill of an element, with its aura: fire's glow alone, the tree's harder defences, water's fiercer
    /// attacks, the dark's keener criticals, or the light's minions. Another element does nothing.
    void castSpecialSkill(int element, const SpecialSkillRise& rise);

private:
    void setUp(const UnitSetup& setup) final;
    void takeStats(const MonsterStats& stats);
    void makeGauges();
    void armAttack() override;
    void playAttackSound() override;
    void summonMinions() const;

    AttackTiming timing_;
    double m_dGold = 0;
    int m_nGoldCoins = 0;
};
