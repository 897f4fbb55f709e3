// The weekly boss of the day, at the difficulty that the player chose for him. Its result box's bonus is worth
// diamonds.
#pragma once

#include "game/battle/modes/bonus_boss_battle.h"

/// Whether the player may fight weekly boss `boss` (0 to 4) now, at the difficulty kept for him (1 to 10). Spends
/// nothing.
BonusBossRefusal weeklyBossRefusal(int boss);

/// The boss hub's way into a battle, after it has closed itself: weekly boss `boss` (0 to 4) at the difficulty kept for
/// him. It spends one of his entries and pushes the battle over the hub with a second's fade. When
/// `weeklyBossRefusal` names a reason it does nothing and returns false; the hub says why.
bool startWeeklyBoss(int boss);

class BOSS_WEEK_SCENE final : public BonusBossBattle {
public:
    BOSS_WEEK_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_WEEK_SCENE>(); }

private:
    void onBackInHub(Hub& hub, int result) override;
};
