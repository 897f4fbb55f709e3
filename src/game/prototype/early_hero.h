// The player's hero of an older battle layout: fixed stats and no fighting of its own. Its owner moves it from state to
// state; it takes blows as the early knights do, and skills push it to the left.
#pragma once

#include "game/prototype/early_unit.h"

namespace early {

class C_HERO final : public EarlyUnit {
public:
    static constexpr float kLineY = 550;
    /// The first integer of its set-up that makes it invincible.
    static constexpr int kInvincible = 3;

    C_HERO();

    void setUnit(const UnitSetup& setup) override;
    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool updateSturnState(float dt) override;
    bool changeAni(State state) override;
    bool setAttack(C_UNIT* target) override;
    void setSkillAttack() override {}
    void setSkillAttack(C_UNIT*) override {}
    void setSkillAttack(Layer*, int, float, int) override { tryEnter(SKILL_ATTACK); }
    void setDie() override;
    virtual void setHpbar(bool shown);

    void setHit(double damage, C_UNIT* attacker, int) override { takeKnightBlow(damage, attacker); }
    void setSkillHit(double damage, int skillIndex, float, int) override;

private:
    Push pushFor(int skillIndex);
};

}  // namespace early
