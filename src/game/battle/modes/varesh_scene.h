// One stage of the campaign: ten waves of the map's monsters, then a boss, who is a dragon on the map's last stage.
// Every battle costs energy; the first clear of a dragon's stage frees a princess.
#pragma once

#include "game/battle/battle_frame.h"

/// What keeps the player from a campaign stage.
enum class VareshStageRefusal {
    None,
    /// The stage before it is not cleared yet, or there is no such stage.
    Locked,
    NoEnergy,
    /// His potions weigh more than he may carry.
    TooHeavy,
};

/// Whether the player may fight campaign stage `stage` (1 to 440) now. Spends nothing.
VareshStageRefusal vareshStageRefusal(int stage);

class VARESH_SCENE final : public BattleFrame {
public:
    VARESH_SCENE();
    static Scene* scene() { return ui::sceneOf<VARESH_SCENE>(); }

    /// Lets go of the first sixteen maps' landscapes; the later maps' and the castle's stay at hand.
    void onExit() override;

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;

    // Waves
    void onGameStart() override;
    void update2();
    void setWave1();
    void setWaveBoss();

    // Results
    Custom_Pop* showPauseButtonBox() override;
    void setClearPop() override;
    void showFlag();
    void checkPrincessGetText();
    void setClearPop1();
    ResultBox clearBox() const;
    bool restartsAfterDefeat() override;
    ResultBox defeatBox() const override;
    /// Whether the automatic restart goes ahead. It pays for the next battle when it does.
    bool restartsByItself();
    bool onResult(Custom_Pop* box, int result) override;
    bool chargeRetry() override;
    /// Into the next stage, which has been chosen and paid for.
    void gotoNextStage();
    /// Another battle after this one, paid with energy; when there is too little, it says so and returns false.
    bool payForAnother(bool countsForQuest);
    void onBackInHub(Hub& hub, int result) override;
    std::optional<battle_in_play::Record> inPlay() const override;

    int m_nWaveCount = 0;
    bool m_bRetryCounts = false;
    Label* m_pWaveLabel = nullptr;
};
