// A raid: the player's raid hero and his pets deal all the damage they can to the day's raid boss, which the server
// describes, until one side falls, while the live board races the damage against the day's best of that raid. Either
// end pays by the damage dealt and reports it. The boss hub's raid tab starts it through the server client, whose
// go-ahead spends the raid's entry and pushes the battle.
#pragma once

#include "game/battle/duel_frame.h"

class RAID_SCENE final : public DuelFrame {
public:
    RAID_SCENE();
    static Scene* scene() { return ui::sceneOf<RAID_SCENE>(); }

private:
    // Setting up
    void setTopUI() override;
    /// The boss of the chosen raid, which reads itself from the raid start's reply.
    void sendOpponents() override;
    /// Builds the board once the raid's ranking has come.
    void setDamage();
    /// The board follows the player's damage.
    void updateBoard();
    /// Writes the damage so far, for a game that is closed before the end.
    void keepDamage();
    void onBossFall() override;

    // Results
    /// Pays and reports the raid, once, whichever way it ends.
    void onDecided(bool won) override;
    ResultBox resultBox(bool won) const override;
    bool onResult(Custom_Pop* box, int result) override;
    void onGameOver() override;
    void onBackInHub(Hub& hub, int result) override;
    std::optional<battle_in_play::Record> inPlay() const override;

    bool m_bSettled = false;
};
