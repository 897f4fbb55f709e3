#pragma once

#include "game/combat/monsters/boss_monster.h"

/// The boss of every hundredth endless stage. Its number is its row of "infinity_boss_stage".
class C_MON_INFINITY_BOSS final : public BossMonster {
public:
    C_MON_INFINITY_BOSS();

private:
    float difficulty() const override;
    bool looksLikeHero() const override { return m_nNum > 30 && m_nNum <= 40; }
    void payRewards(const Spoils& spoils) override;
    void createInhanceRoll() const;
};
