// The early stage monster: one rig dressed in a numbered picture, in a normal grade and three boss grades, whose
// strength follows the player's stage and who scatters coins, diamonds and keys when it falls.
#pragma once

#include "game/prototype/drops.h"
#include "game/prototype/ranged.h"

namespace early {

class C_MON_02 final : public RangedUnit {
public:
    static constexpr float kLineY = 210;
    static constexpr int kTopGrade = 3;

    C_MON_02();

    void setUnit(const UnitSetup& setup) override;
    bool updateSturnState(float dt) override;
    bool changeAni(State state) override;
    void setSkillAttack() override {}
    void setSkillAttack(C_UNIT*) override {}
    void setDie() override;
    bool setDead() override;

    void setHit(double damage, C_UNIT* attacker, int) override;
    void setSkillHit(double damage, int skillIndex, float, int) override;
    void setTouchHit(double damage) override { takeShot(damage); }

    // What its drops pay where they land, each for its own worth: a drop no longer asks the monster, which may be
    // gone by then. No drop is a gem.
    void addGold() const;
    void addDia() const { pay({.kind = Drop::Kind::Dia}); }
    void addKey() const { pay({.kind = Drop::Kind::Key, .key = keyKind_}); }
    void addGem() const;

    int grade() const { return grade_; }
    bool isBossGrade() const { return grade_ > 0; }
    double goldTotal() const { return goldTotal_; }
    int coinCount() const { return coinCount_; }
    float stunSeconds() const { return m_fStateDuration[STURN]; }

private:
    void grade(int stage);
    Push pushFor(int skillIndex);
    void burst();
    void dropCoins(int stage);
    void dropDiamonds(int stage);
    void dropKey(int stage);

    Armature* burst_ = nullptr;
    int grade_ = 0;
    int keyKind_ = 0;
    int gemKind_ = 0;
    double goldTotal_ = 0;
    int coinCount_ = 0;
};

}  // namespace early
