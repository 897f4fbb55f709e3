// The weekly boss of the day, at the difficulty that the player chose for him: one boss, which comes 1.3 seconds after
// the start, at real-time pace whatever the game speed, with the hero's blows halved while the swing mode is on. Each
// battle costs one of the boss's entries. Its result box offers no retry but a bonus of diamonds for a video, after a
// defeat as after a victory.
#pragma once

#include "game/battle/battle_frame.h"

/// What keeps the player from a weekly boss.
enum class WeeklyBossRefusal {
    None,
    /// There is no such boss, or he has no such difficulty: a save that was tampered with.
    Unknown,
    /// The boss has no entries left until the day's refill.
    NoEntries,
    /// His potions weigh more than he may carry.
    TooHeavy,
};

/// Whether the player may fight weekly boss `boss` (0 to 4) now, at the difficulty kept for him (1 to 10). Spends
/// nothing.
WeeklyBossRefusal weeklyBossRefusal(int boss);

/// The boss hub's way into a battle, after it has closed itself: weekly boss `boss` (0 to 4) at the difficulty kept for
/// him. It spends one of his entries and pushes the battle over the hub with a second's fade. When
/// `weeklyBossRefusal` names a reason it does nothing and returns false; the hub says why.
bool startWeeklyBoss(int boss);

class BOSS_WEEK_SCENE final : public BattleFrame {
public:
    BOSS_WEEK_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_WEEK_SCENE>(); }

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;

    // The boss
    void onGameStart() override;

    // Results
    Custom_Pop* showPauseButtonBox() override;
    void setClearPop() override;
    ResultBox defeatBox() const override;
    bool onResult(Custom_Pop* box, int result) override;
    bool chargeRetry() override;
    void onBackInHub(Hub& hub, int result) override;
    void takeBonus(Custom_Pop* box);
};
