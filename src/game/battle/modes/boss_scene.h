// One of the twenty boss stages: a single boss, which comes 1.3 seconds after the start, and no waves. Each battle
// costs one of the stage's entries; a won one may start again by itself, or go on to the next boss.
#pragma once

#include "game/battle/battle_frame.h"

class SwingGauge;

/// What keeps the player from a boss stage.
enum class BossStageRefusal {
    None,
    /// His level is below the one that the stage asks, or there is no such stage.
    Locked,
    /// The stage has no entries left until they are refilled.
    NoEntries,
    /// His potions weigh more than he may carry.
    TooHeavy,
};

/// Whether the player may fight boss stage `boss` (0 to 19) now. Spends nothing.
BossStageRefusal bossStageRefusal(int boss);

/// The boss hub's way into a battle, after it has closed itself: boss stage `boss` (0 to 19) at `difficulty` (1 to
/// 10), with the swing gauge or without it, as the player chose them; both choices are kept for the next battles.
/// It spends one of the stage's entries, starts the refill period when the entries were full, and pushes the battle
/// over the hub with a second's fade. When `bossStageRefusal` names a reason it does nothing and returns false; the
/// hub says why.
bool startBossStage(int boss, int difficulty, bool swing);

namespace family {
class Entries;
}

/// Spends one entry of boss `boss`, which `left` counts and `spend` takes, when he has one left.
bool spendOneEntry(int boss, int (family::Entries::*left)(int) const, void (family::Entries::*spend)(int, int));

class BOSS_SCENE final : public BattleFrame {
public:
    BOSS_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_SCENE>(); }

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;
    void open() override;

    // The boss
    void onGameStart() override;

    // Results
    Custom_Pop* showPauseButtonBox() override;
    void setClearPop() override;
    void setClearPop1();
    /// Whether a won battle goes on by itself, against the same boss or the next one.
    bool restartAfterVictory();
    ResultBox defeatBox() const override;
    bool chargeRetry() override;
    void onBackInHub(Hub& hub, int result) override;
    void onGameOver() override;
    std::optional<battle_in_play::Record> inPlay() const override;

    SwingGauge* m_pSwing = nullptr;
};
