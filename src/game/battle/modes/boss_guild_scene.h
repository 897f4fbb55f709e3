// A guild's boss, at the difficulty that the player chose for him. The guild server hears of every entry and of every
// clear, which pays the guild coins; the result box's bonus is worth a material of the boss's own.
#pragma once

#include <functional>

#include "game/battle/modes/bonus_boss_battle.h"

/// Whether the player may fight guild boss `boss` (0 to 2) now, at the difficulty kept for him (1 to 10). Spends
/// nothing.
BonusBossRefusal guildBossRefusal(int boss);

/// The guild hub's way into the battle: guild boss `boss` (0 to 2) at the difficulty kept for him. It tells the guild
/// server of the entry, and once the server has recorded it, while the player still waits in the hub, it spends one
/// of his entries, runs `onEntered`, pushes the battle over the hub with a second's fade and uploads the save. A
/// refusal, an answer that cannot be read or none at all is told, and spends nothing. When `guildBossRefusal` names a
/// reason, or an entry is awaited already, it does nothing and returns false; the guild hub says why.
bool startGuildBoss(int boss, std::function<void()> onEntered = {});

class BOSS_GUILD_SCENE final : public BonusBossBattle {
public:
    BOSS_GUILD_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_GUILD_SCENE>(); }

private:
    void onBossFall() override;
    void setClearPop() override;
    bool onResult(Custom_Pop* box, int result) override;
    void onBackInHub(Hub& hub, int result) override;
    void reportClear();
    void retryOnceEntered(Custom_Pop* box);

    bool m_bClearReported = false;
};
