// What every duel shares: the player's side against one opponent, a still landscape that comes closer as they meet,
// an opening curtain, real time without waves, pause or speed, the win reported once, and a box of one button that
// leads back to the hub. The opponent is another player's hero built from a sheet, or a raid's boss. A duel is one
// small class over this, which names its rules.
#pragma once

#include <functional>
#include <string>

#include "game/battle/battle_frame.h"
#include "game/player/families/quests.h"

class C_SERVER_DATA_MANAGER;
class Champion;

/// The still landscape, and how the field comes closer while the fighters meet.
struct DuelGround {
    std::string picture;
    /// Of the picture's pixels.
    float scale = 2.2f;
    /// The picture's lower edge: the ground lies higher than in the battles on the road.
    float bottom = 90;
    float zoomFrom = 0.5f;
    float zoomTo = 1;
};

struct DuelRules {
    using Request = void (C_SERVER_DATA_MANAGER::*)(Layer*);
    enum class Opening {
        /// Both fighters' names and strength.
        Versus,
        /// The stripes of a boss's coming.
        BossWarning,
    };

    /// The rival and his pets.
    Formation rivals;
    DuelGround ground;
    /// Beneath the top bar, above "BATTLE".
    ui::Text (*title)();
    /// The entries left, beneath the title; none without.
    std::string (*entriesLeft)() = nullptr;
    /// Without one, the opponent is made by `sendOpponents` alone. Against a hero of a sheet, who strikes first is
    /// drawn as the battle begins: the two run in alike and swing alike, so their blows fall in the same frames, and
    /// the field moves its newest unit first. The rival, made after the hero, would always strike first, and where
    /// one blow fells a hero, as it does at the top, the side that was attacked would always win.
    HeroSheet (*rivalSheet)() = nullptr;
    Opening opening = Opening::Versus;
    /// The 1:1 duel's opening also compares the rank points.
    bool showsRankPoints = false;
    /// The win's report, which counts among the day's duel wins. None for a battle that reports every end itself.
    Request postResult = nullptr;
    /// The player's own standing, asked for on the way out.
    Request askStanding = nullptr;
    /// Lets go of the opponent that the server client holds; none when the rival is made here.
    void (C_SERVER_DATA_MANAGER::*forgetRival)() = nullptr;
    /// The projectiles take a second step each frame, so that they fly twice as fast.
    bool bulletsTwice = false;
    /// What the save keeps of a duel in play; none for a battle that keeps its own.
    std::optional<battle_in_play::Mode> inPlay = std::nullopt;
};

/// What every duel's mode shares: real time, without pause, back key or sale; the outcome watched twice a second; a
/// stunned hero's skills locked; and a winner who strikes his pose at once, as all else stops.
constexpr BattleMode duelMode(SceneId scene, GamePosition::Kind position, const Formation& formation) {
    return {.scene = scene,
            .position = position,
            .playScene = PlayScene::Versus,
            .music = "sounds/bg_pvp.mp3",
            .formation = formation,
            .pace = BattleMode::Pace::RealTime,
            .stunLocksSkills = true,
            .potionsWaitForHeal = false,
            .outcomeChecks = 0.5f,
            .posesAtWin = true,
            .winEndsTheFight = true,
            .autoSells = false};
}

class DuelFrame : public BattleFrame {
protected:
    DuelFrame(const BattleMode& mode, const DuelRules& rules);

    /// Whether the duel goes on to the next opponent by itself once it is decided, rather than showing its box.
    virtual bool goesOn() const { return false; }
    /// On the hub, after a duel that went on.
    virtual void nextOpponent(Hub& /*hub*/) {}
    /// The other side: the rival of the sheet and his pets, unless the duel makes its opponent itself. The opponent
    /// stands as the hero of `rivals()`.
    virtual void sendOpponents();
    void showDuellistsNames(bool shown);
    /// At their own size, whatever the field's scale beneath them.
    void sizeDuellistsNames();
    virtual ResultBox resultBox(bool won) const;

    void setTopUI() override;
    const HeroSheet& rivalSheet() const { return m_rivalSheet; }
    void onGameOver() override;

private:
    void setBG() override;
    void setHero() override;
    void open() override;
    void onGameStart() override;
    /// The hero and the opponent, where each is on the field: a raid's boss is one too.
    void eachDuellist(const std::function<void(C_UNIT&)>& change);
    void update2();
    void setWaveBoss();

    void onBossFall() override;
    void onDecided(bool won) override;
    void onHeroFell() override;
    /// The duel is won: its result is owed to the server from this write on, once.
    void oweWin();
    void setClearPop() override;
    void setFailedPop2() override;
    /// Into the next duel, or the box.
    void afterVerdict(bool won);
    ResultBox defeatBox() const override { return resultBox(false); }
    void onBackInHub(Hub& hub, int result) override;
    std::optional<battle_in_play::Record> inPlay() const override;

    const DuelRules& m_rules;
    /// Read once, as the duel begins: the server client may hold the next opponent before this one has left.
    const HeroSheet m_rivalSheet;
    bool m_bResultSent = false;
    /// Since the rival's fall, or the verdict: the save owes the server the win.
    bool m_winOwed = false;
    /// The test for the clear has found the duel won: the hero's fall can no longer take it back.
    bool m_winStands = false;
    /// The day's duel win that the rival's fall counted, should the hero's fall take it back.
    std::optional<family::Quests::DailyStep> m_dailyWin;
};
