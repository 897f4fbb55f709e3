// The hero's thirty stats and the attack power, as last computed. They follow their sources only when asked to.
#pragma once

#include "game/core/numbers.h"
#include "game/player/stat_sums.h"
#include "game/player/stored.h"

namespace family {

class HeroStats {
public:
    explicit HeroStats(const HeroStatSources& sources) : sources_(sources) {}

    /// Computes everything, if asked after reading the items and stones from the save again.
    void initStateAll(bool reload);
    /// Reads the items from the save again, which frees the held ones, computes every stat as its own set operation
    /// below does, and then the attack power. `rereadItems` is false for a caller that has just read them, with the
    /// rest of the player, or whose change leaves them as they were, as a new level does.
    void setStateAll(bool rereadItems = true);
    double heroStat(HeroStat stat) const { return stats_[stat]; }
    /// The attack of a NAMEINFO::E_ELEMENT; 0 for none.
    double getPropertyDamage(int element) const;
    /// Asks the screens that show stats to refresh.
    void setStatChange(bool changed) { changed_ = changed; }
    bool getStatChange() const { return changed_; }

    // Attack power
    void initAttackPower() { attackPower_ = attackPowerOf(stats_); }
    /// Records the power held so far as the best, if it is, and only then computes the new one.
    void setAttackPower();
    double getAttackPower() const { return attackPower_; }
    void initAttackPowerMax() { bestAttackPower_.load(); }
    void setAttackPowerMax() { bestAttackPower_.save(); }
    double getAttackPowerMax() const { return bestAttackPower_.get(); }

    // Points and percentage points
    double getHp() const { return stats_[HeroStat::Hp]; }
    double getMp() const { return stats_[HeroStat::Mp]; }
    double getWeight() const { return stats_[HeroStat::Weight]; }
    double getATK_Min() const { return stats_[HeroStat::MinAttack]; }
    double getATK_Max() const { return stats_[HeroStat::MaxAttack]; }
    double getMAGIC() const { return stats_[HeroStat::Magic]; }
    double getDEF() const { return stats_[HeroStat::Defence]; }
    double getMagicDEF() const { return stats_[HeroStat::MagicDefence]; }
    double getACC() const { return stats_[HeroStat::Accuracy]; }
    double getDOD() const { return stats_[HeroStat::Dodge]; }
    double getCRTP() const { return stats_[HeroStat::CriticalChance]; }
    double getCrtDmg() const { return stats_[HeroStat::CriticalDamage]; }
    double getPEN() const { return stats_[HeroStat::Penetration]; }
    double getDIE() const { return stats_[HeroStat::InstantKill]; }
    double getDIE_DEF() const { return stats_[HeroStat::InstantKillResistance]; }
    double getCRTP_DEF() const { return stats_[HeroStat::CriticalChanceResistance]; }
    double getCrtDmg_DEF() const { return stats_[HeroStat::CriticalDamageResistance]; }
    double getATK_TREE() const { return stats_[HeroStat::TreeAttack]; }
    double getATK_WATER() const { return stats_[HeroStat::WaterAttack]; }
    double getATK_FIRE() const { return stats_[HeroStat::FireAttack]; }
    double getATK_LIGHT() const { return stats_[HeroStat::LightAttack]; }
    double getATK_DARK() const { return stats_[HeroStat::DarkAttack]; }

    // Fractions
    double getHP_POTION() const { return stats_[HeroStat::HpPotion] * kPercent; }
    double getMP_POTION() const { return stats_[HeroStat::MpPotion] * kPercent; }
    double getACC_POTION() const { return stats_[HeroStat::AccuracyPotion] * kPercent; }
    double getCRT_POTION() const { return stats_[HeroStat::CriticalPotion] * kPercent; }
    double getSPD_POTION() const { return stats_[HeroStat::SpeedPotion] * kPercent; }
    double getDMG_POTION() const { return stats_[HeroStat::DamagePotion] * kPercent; }
    double getHP_RES() const { return stats_[HeroStat::HpRegeneration] * kPercent; }
    double getMP_RES() const { return stats_[HeroStat::MpRegeneration] * kPercent; }

    // Each stat alone, from its sources as they are now: init and set are the same computation. setStateAll gives every
    // stat what its set operation would, but goes over the worn gear once for all of them, where each of these goes
    // over it for itself; these neither read the items from the save again nor compute the attack power.
    void initHp() { compute(HeroStat::Hp); }
    void setHp() { compute(HeroStat::Hp); }
    void initMp() { compute(HeroStat::Mp); }
    void setMp() { compute(HeroStat::Mp); }
    void initWeight() { compute(HeroStat::Weight); }
    void setWeight() { compute(HeroStat::Weight); }
    void initATK_Min() { compute(HeroStat::MinAttack); }
    void setATK_Min() { compute(HeroStat::MinAttack); }
    void initATK_Max() { compute(HeroStat::MaxAttack); }
    void setATK_Max() { compute(HeroStat::MaxAttack); }
    void initDEF() { compute(HeroStat::Defence); }
    void setDEF() { compute(HeroStat::Defence); }
    void initACC() { compute(HeroStat::Accuracy); }
    void setACC() { compute(HeroStat::Accuracy); }
    void initDOD() { compute(HeroStat::Dodge); }
    void setDOD() { compute(HeroStat::Dodge); }
    void initMAGIC() { compute(HeroStat::Magic); }
    void setMAGIC() { compute(HeroStat::Magic); }
    void initPEN() { compute(HeroStat::Penetration); }
    void setPEN() { compute(HeroStat::Penetration); }
    void initCRTP() { compute(HeroStat::CriticalChance); }
    void setCRTP() { compute(HeroStat::CriticalChance); }
    void initCrtDmg() { compute(HeroStat::CriticalDamage); }
    void setCrtDmg() { compute(HeroStat::CriticalDamage); }
    void initMagicDEF() { compute(HeroStat::MagicDefence); }
    void setMagicDEF() { compute(HeroStat::MagicDefence); }
    void initDIE() { compute(HeroStat::InstantKill); }
    void setDIE() { compute(HeroStat::InstantKill); }
    void initDIE_DEF() { compute(HeroStat::InstantKillResistance); }
    void setDIE_DEF() { compute(HeroStat::InstantKillResistance); }
    void initCRTP_DEF() { compute(HeroStat::CriticalChanceResistance); }
    void setCRTP_DEF() { compute(HeroStat::CriticalChanceResistance); }
    void initCrtDmg_DEF() { compute(HeroStat::CriticalDamageResistance); }
    void setCrtDmg_DEF() { compute(HeroStat::CriticalDamageResistance); }
    void initATK_TREE() { compute(HeroStat::TreeAttack); }
    void setATK_TREE() { compute(HeroStat::TreeAttack); }
    void initATK_WATER() { compute(HeroStat::WaterAttack); }
    void setATK_WATER() { compute(HeroStat::WaterAttack); }
    void initATK_FIRE() { compute(HeroStat::FireAttack); }
    void setATK_FIRE() { compute(HeroStat::FireAttack); }
    void initATK_LIGHT() { compute(HeroStat::LightAttack); }
    void setATK_LIGHT() { compute(HeroStat::LightAttack); }
    void initATK_DARK() { compute(HeroStat::DarkAttack); }
    void setATK_DARK() { compute(HeroStat::DarkAttack); }
    void initHP_RES() { compute(HeroStat::HpRegeneration); }
    void setHP_RES() { compute(HeroStat::HpRegeneration); }
    void initMP_RES() { compute(HeroStat::MpRegeneration); }
    void setMP_RES() { compute(HeroStat::MpRegeneration); }
    void initHP_POTION() { compute(HeroStat::HpPotion); }
    void setHP_POTION() { compute(HeroStat::HpPotion); }
    void initMP_POTION() { compute(HeroStat::MpPotion); }
    void setMP_POTION() { compute(HeroStat::MpPotion); }
    void initACC_POTION() { compute(HeroStat::AccuracyPotion); }
    void setACC_POTION() { compute(HeroStat::AccuracyPotion); }
    void initCRT_POTION() { compute(HeroStat::CriticalPotion); }
    void setCRT_POTION() { compute(HeroStat::CriticalPotion); }
    void initSPD_POTION() { compute(HeroStat::SpeedPotion); }
    void setSPD_POTION() { compute(HeroStat::SpeedPotion); }
    void initDMG_POTION() { compute(HeroStat::DamagePotion); }
    void setDMG_POTION() { compute(HeroStat::DamagePotion); }

private:
    void compute(HeroStat stat) { stats_[stat] = sumHeroStat(stat, sources_); }
    void computeAll();

    HeroStatSources sources_;
    HeroStatValues stats_;
    double attackPower_ = 0;
    Stored<double> bestAttackPower_{"attack_power_max", kNoFlush};
    bool changed_ = false;
};

}  // namespace family
