// A guild's boss, at the difficulty that the player chose for him. The guild server hears of every entry and of every
// clear, which pays the guild coins; the result box's bonus is worth a material of the boss's own.
#pragma once

#include "game/battle/modes/bonus_boss_battle.h"

/// Whether the player may fight guild boss `boss` (0 to 2) now, at the difficulty kept for him (1 to 10). Spends
/// nothing.
BonusBossRefusal guildBossRefusal(int boss);

/// The guild hub's way into the battle, after it has closed itself: guild boss `boss` (0 to 2) at the difficulty kept
/// for him. It spends one of his entries, pushes the battle over the hub with a second's fade, tells the guild server
/// of the entry and uploads the save. When `guildBossRefusal` names a reason it does nothing and returns false; the
/// guild hub says why.
bool startGuildBoss(int boss);

class BOSS_GUILD_SCENE final : public BonusBossBattle {
public:
    BOSS_GUILD_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_GUILD_SCENE>(); }

private:
    void onBossFall() override;
    void setClearPop() override;
    bool onResult(Custom_Pop* box, int result) override;
    bool chargeRetry() override;
    void onBackInHub(Hub& hub, int result) override;
    void reportClear();

    bool m_bClearReported = false;
};
