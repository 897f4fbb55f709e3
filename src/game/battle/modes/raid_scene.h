// A raid: the player's raid hero and his pets deal all the damage they can to the day's raid boss, which the server
// describes, until the hero falls, while the live board races the damage against the day's best of that raid. The boss
// hub's raid tab starts it through the server client, whose go-ahead spends the raid's entry and pushes the battle.
#pragma once

#include "game/battle/battle_frame.h"

class RAID_SCENE final : public BattleFrame {
public:
    RAID_SCENE();
    static Scene* scene() { return ui::sceneOf<RAID_SCENE>(); }

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;
    void setHero() override;
    void open() override;

    // The fight
    void onGameStart() override;
    void update2();
    void setWaveBoss();
    /// Builds the board once the raid's ranking has come.
    void setDamage();
    /// The board follows the player's damage.
    void updateBoard();

    // Results
    void setClearPop() override;
    ResultBox defeatBox() const override;
    void onGameOver() override;
    void onBackInHub(Hub& hub, int result) override;
};
