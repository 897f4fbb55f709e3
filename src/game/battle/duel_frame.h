// What every duel against another player's hero shares: both sides built from sheets, the versus intro, real time
// without waves, pause or speed, the win reported once, and a box of one button that leads back to the hub. A duel
// is one small class over this, which names its rules.
#pragma once

#include <string>

#include "game/battle/battle_frame.h"

class C_SERVER_DATA_MANAGER;

struct DuelRules {
    using Request = void (C_SERVER_DATA_MANAGER::*)(Layer*);

    /// The rival and his pets.
    Formation rivals;
    std::string landscape;
    /// Beneath the top bar, above "BATTLE".
    ui::Text (*title)();
    /// The entries left, beneath the title.
    std::string (*entriesLeft)();
    HeroSheet (*rivalSheet)();
    /// The 1:1 duel's opening also compares the rank points.
    bool showsRankPoints = false;
    Request postResult;
    /// The player's own standing, asked for on the way out.
    Request askStanding;
    /// Lets go of the opponent that the server client holds; none when the rival is made here.
    void (C_SERVER_DATA_MANAGER::*forgetRival)() = nullptr;
    /// The projectiles take a second step each frame, so that they fly twice as fast.
    bool bulletsTwice = false;
};

class DuelFrame : public BattleFrame {
protected:
    DuelFrame(const BattleMode& mode, const DuelRules& rules);

    /// Whether the duel goes on to the next opponent by itself once it is decided, rather than showing its box.
    virtual bool goesOn() const { return false; }
    /// On the hub, after a duel that went on.
    virtual void nextOpponent(Hub& /*hub*/) {}

    void setTopUI() override;
    const HeroSheet& rivalSheet() const { return m_rivalSheet; }

private:
    void setBG() override;
    void setHero() override;
    void open() override;
    void onGameStart() override;
    void update2();
    void setWaveBoss();

    void setClearPop() override;
    void setFailedPop2() override;
    /// Into the next duel, or the box.
    void afterVerdict(bool won);
    ResultBox resultBox(bool won) const;
    ResultBox defeatBox() const override { return resultBox(false); }
    void onGameOver() override;
    void onBackInHub(Hub& hub, int result) override;

    const DuelRules& m_rules;
    /// Read once, as the duel begins: the server client may hold the next opponent before this one has left.
    const HeroSheet m_rivalSheet;
    bool m_bResultSent = false;
};
