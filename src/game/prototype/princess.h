// The early princess, who fought beside a rival: invincible to the searches, she lobs shots at the player's hero from
// her home, as the stage monster does, with the strength of the princess that the held document names.
#pragma once

#include "game/prototype/ranged.h"

namespace early {

class C_PVP_PRINCESS final : public RangedUnit {
public:
    /// The first that the pack holds, and the one that a document without a princess names.
    static constexpr int kFirstPrincess = 0;

    C_PVP_PRINCESS();

    void setUnit(const UnitSetup& setup) override;
    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool changeAni(State state) override;
    void setSkillAttack() override {}
    void setSkillAttack(C_UNIT*) override {}
    void setSkillAttack(Layer*, int, float) override { tryEnter(SKILL_ATTACK); }
    void setDie() override;
    /// She turns white again: her hits tint her instead of lighting her.
    void setOriginalColor() override;
    virtual void setHpbar(bool shown);

    void setHit(double damage, C_UNIT* attacker, int) override;
    void setSkillHit(double damage, int skillIndex, float, int) override;

private:
    /// Whether a hit may push her: not at the left edge.
    bool hasRoomBehind() const;
};

}  // namespace early
