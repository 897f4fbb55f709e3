// One of the endless stages: ten waves of one monster each, then a boss. A clear opens the next stage in a new scene.
#pragma once

#include "game/battle/battle_frame.h"

class SavingSwitches;

class BATTLE_SCENE final : public BattleFrame {
public:
    BATTLE_SCENE();
    static Scene* scene() { return ui::sceneOf<BATTLE_SCENE>(); }

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;
    void open() override;
    void setTutorial(NAMEINFO::E_POP_TYPE page);

    // Waves
    void onGameStart() override;
    void update2();
    void setWave1();
    void setWaveBoss();

    // Results
    void setClearPop() override;
    void gotoNextStage();
    bool restartsAfterDefeat() override;
    ResultBox defeatBox() const override;
    void onBackInHub(Hub& hub, int result) override;
    void onGameOver() override;

    int m_nWaveCount = 0;
    Label* m_pWaveLabel = nullptr;
    SavingSwitches* m_pSwitches = nullptr;
};
