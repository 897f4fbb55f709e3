// A climb of one of the three towers: one enemy a floor, each stronger than the last, up to the boss's floor. The
// battle's damage ranks the player in the tower and pays him, whether he reaches the top or falls on the way.
#pragma once

#include <optional>

#include "engine/scene/weak.h"
#include "game/battle/battle_frame.h"
#include "game/battle/potion_bag.h"

class BOSS_TOWER_SCENE final : public BattleFrame {
public:
    BOSS_TOWER_SCENE();
    static Scene* scene() { return ui::sceneOf<BOSS_TOWER_SCENE>(); }

private:
    // Setting up
    void setBG() override;
    void setTopUI() override;
    /// Builds the damage board once the tower's ranking has come, and then keeps it up to date.
    void setDamage();

    // Floors
    void onGameStart() override;
    void update1(float dt) override;
    void update2();
    void setWave1();
    void setWaveBoss();
    /// The floor's enemy, whose table row is the floor.
    void sendFloorEnemy();
    void setWaveLabel();
    /// Starts reading the figure of that floor's enemy, so that the frame in which he comes only shows him.
    void readAheadFloor(int floor) const;
    void autoTowerHeroPotion();
    /// In the hero tower both heroes grow less nimble and more piercing the longer a floor lasts.
    void escalate(float dt);

    // Results
    /// The guardian drinks no more once the player's hero is falling.
    void onHeroFalling() override { unschedule(&BOSS_TOWER_SCENE::autoTowerHeroPotion); }
    void onBossFall() override;
    void onDecided(bool won) override;
    /// The rewards and the damage report, once, as the climb ends.
    void setGroceryPop();
    Custom_Pop* showPauseButtonBox() override;
    void setClearPop() override;
    ResultBox resultBox(TextId title, TextId message) const;
    ResultBox defeatBox() const override;
    bool onResult(Custom_Pop* box, int result) override;
    bool chargeRetry() override;
    void onGameOver() override;
    void onBackInHub(Hub& hub, int result) override;
    std::optional<battle_in_play::Record> inPlay() const override;

    int m_nWaveCount = 0;
    bool m_bClimbEnded = false;
    float m_fEscalationTimer = 0;
    Label* m_pWaveLabel = nullptr;
    Label* m_pFloorLabel = nullptr;
    Weak<C_UNIT> m_pTowerHero;
    std::optional<PotionBag> m_towerHeroPotions;
};
