// The early knight, built from the held document of another player's upgrade levels, and its plainer copy. Both fight
// the player's hero; nothing in the live game builds them.
#pragma once

#include "game/prototype/early_unit.h"

namespace early {

/// Where the copy differs from the knight.
struct KnightLook {
    int unitType = 1;
    float stunSeconds = 3;
    float stunChance = 100;
    /// Empty for the knight's own, chosen by its armour level.
    const char* fixedFigure = nullptr;
    float hpBarLift = 100;
    bool showsBars = true;
    bool castsShadow = false;
    bool regenerates = true;
    bool castsByItself = true;
    bool speaks = true;
    bool mirrorsDragon = true;
    /// Skill 2 and skill 7 push it only while it stands left of this share of the window, plus the margin.
    float pushLimitShare = 0.5f;
    float pushLimitMargin = 100;
    bool easesSkill7 = true;
    bool diesWithRewards = true;
};

class EarlyKnight : public EarlyUnit {
public:
    static constexpr float kLineY = 550;

    void setUnit(const UnitSetup& setup) override;
    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateSturnState(float dt) override;
    bool changeAni(State state) override;

    bool setAttack(C_UNIT* target) override;
    void setSkillAttack() override {}
    void setSkillAttack(C_UNIT* target) override;
    void setSkillAttack(Layer* layer, int skillIndex, float attack) override;
    void setDie() override;
    bool setDead() override;

    void setHit(double damage, C_UNIT* attacker, int) override;
    void setSkillHit(double damage, int skillIndex, float, int) override;
    void setTouchHit(double damage) override;

    /// What a collected gem pays: one diamond.
    void addDia() const;
    /// What a collected coin would pay, its share of the pool; a knight drops none.
    void addGold() const;

    float skillTimer() const { return skillTimer_; }
    float stunSeconds() const { return m_fStateDuration[STURN]; }

protected:
    explicit EarlyKnight(const KnightLook& look);

private:
    void takeStats();
    void dress(const std::string& figure);
    void castEffects(Layer* layer, int skillIndex, float attack);
    void flyDragon();
    void swing(float dt);
    Push pushFor(int skillIndex);
    void dropGem();

    KnightLook look_;
    Armature* burst_ = nullptr;
    float skillTimer_ = 1;
    /// Coins would share this out, but a knight drops none.
    double goldPool_ = 0;
    double coinCount_ = 0;
    float pushLimit_ = 0;
};

class C_PVP_UNIT final : public EarlyKnight {
public:
    C_PVP_UNIT() : EarlyKnight({}) {}
};

class C_PVP_COPY final : public EarlyKnight {
public:
    C_PVP_COPY()
        : EarlyKnight({.unitType = 3,
                       .stunSeconds = 1,
                       .stunChance = 0,
                       .fixedFigure = "knightscopy",
                       .hpBarLift = 80,
                       .showsBars = false,
                       .castsShadow = true,
                       .regenerates = false,
                       .castsByItself = false,
                       .speaks = false,
                       .mirrorsDragon = false,
                       .pushLimitShare = 1,
                       .pushLimitMargin = 0,
                       .easesSkill7 = false,
                       .diesWithRewards = false}) {}
};

}  // namespace early
