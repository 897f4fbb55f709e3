// The bar at the top of every battle: level, experience, currencies, the two boosts and the pause button.
#pragma once

#include "game/ui/boost_countdown.h"

class BattleTopBar : public Sprite {
public:
    /// Messages appear on `screen`.
    BattleTopBar(Node* screen, std::function<void()> onPause);

    void updateText();
    /// For a battle that is decided.
    void lockPauseButton() { m_pPauseBtn->setTouchEnabled(false); }
    /// Has the player state stop pulsing this bar's currency icons.
    static void releaseIcons();

    BoostCountdown& vipBoost() const { return *m_pVipBoost; }
    BoostCountdown& expBoost() const { return *m_pExpBoost; }

private:
    void addCurrencies();
    void addExperience();

    BoostCountdown* m_pVipBoost = nullptr;
    BoostCountdown* m_pExpBoost = nullptr;
    C_Button* m_pPauseBtn = nullptr;
    Label* m_pGoldLabel = nullptr;
    Label* m_pDiaLabel = nullptr;
    Label* m_pEnhanceRollLabel = nullptr;
    Label* m_pSoulStoneLabel = nullptr;
    Label* m_pLevelLabel = nullptr;
    Label* m_pExpLabel = nullptr;
    ProgressTimer* m_pExpBar = nullptr;
};
