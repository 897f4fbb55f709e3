// The guild's three bosses, one row each: the boss, its entries left today, a difficulty from 1 to 10, and the way
// into its battle through a small question.
#pragma once

#include "game/ui/row.h"

class C_Boss_Guild_Slot final : public Row {
public:
    static constexpr int kBossCount = 3;
    static constexpr int kDailyEntries = 2;

    /// "( 1 / 2 )": the entries left of the row's boss.
    void setEnterCountText();

private:
    void build() override;
    void addEnterButton();
    void addDifficulty();
    void addRewards();
    void raiseDifficulty();
    void lowerDifficulty();
    void showDifficulty();
    void enter();

    Label* count_ = nullptr;
    Label* difficulty_ = nullptr;
};

/// What the entry's yes does: with the carried weight allowed and an entry left, the guild popup closes, an entry is
/// spent and reported, and the chosen boss's battle begins.
void enterGuildBoss();
