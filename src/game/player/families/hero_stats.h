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
    /// Reads the items from the save again, which frees the held ones, and computes everything. `rereadItems` is false
    /// for a caller that has just read them, with the rest of the player.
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

private:
    void computeAll();

    HeroStatSources sources_;
    HeroStatValues stats_;
    double attackPower_ = 0;
    Stored<double> bestAttackPower_{"attack_power_max", kNoFlush};
    bool changed_ = false;
};

}  // namespace family
