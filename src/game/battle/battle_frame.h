// What all battles share: the field, the HUD, the loop, pausing, the tests for victory and defeat, and the ways out.
// A battle scene derives from it, declares a BattleMode, and adds its enemies and its results.
//
// All times are battle time, which runs at the game speed. Whatever must wait during a pause is a schedule of this
// layer; `gameOver` ends all of its schedules and actions.
#pragma once

#include "game/battle/battle_mode.h"
#include "game/player/battle_in_play.h"
#include "game/ui/dialog.h"

class Battlefield;
class HeroPanel;
class PotionRow;
class SkillSlots;
class SpeedButton;
class StatusBar;

/// The buttons of the pause boxes, and of the defeat and result boxes, as the frame understands them. A mode numbers
/// the buttons of its own from `kFirstModeResult`.
enum PauseResult { kPauseRestart, kPauseLeave, kPauseContinue, kResultRetry, kResultLeave, kFirstModeResult };

/// A box at the end of a battle.
struct ResultBox {
    ui::Dialog dialog;
    std::vector<ui::DialogButton> buttons;
    /// Adds to the shown box what its dialog and buttons cannot say.
    std::function<void(PopupOk&)> finish = {};
};

/// A pause box's three buttons in the colours that every pause box gives them: the first (to try again, or what a mode
/// puts in its place) green, the way out red, and the way back into the battle grey, as a box's cancel is.
std::vector<ui::DialogButton> pauseButtons(ui::DialogButton first, ui::Text leave, ui::Text resume);
/// The way back to the list that the battle was chosen from, or to the hub: green in every box, as the weekly and guild
/// bosses' pause boxes give it, and apart from the red of leaving a battle under way.
ui::DialogButton backButton(ui::Text caption, int result = kResultLeave);
/// A box of the boss battles' kind: a large title, and a second line, `entriesLeft`, above its buttons.
ResultBox entriesBox(ui::Text title, ui::Text message, ui::Text entriesLeft, std::vector<ui::DialogButton> buttons);
/// What a bonus is worth, small and just above its button, whose caption it fills out.
void labelBonus(PopupOk& box, int bonusButton, const TextId& worth);
/// Whether the hub takes the video bonus `adReward`, with a video or a gold ticket; if not, the player is told that
/// no video is ready.
bool claimVideoBonus(int adReward);

class Hub;

class BattleFrame : public Layer {
public:
    /// Builds the battle and starts its opening.
    void init();

    bool onTouchBegan(const Touch&) override { return true; }
    void onKeyReleased(Key key) override;
    void onExit() override;

protected:
    explicit BattleFrame(const BattleMode& mode) : m_mode(mode) {}

    // Hooks, in the order in which they are called
    /// Gives the field its landscape.
    virtual void setBG() = 0;
    /// Adds the titles and controls beneath the top bar.
    virtual void setTopUI() = 0;
    virtual void setHero();
    /// Must lead to `gameStart`.
    virtual void open() { setInAnimation(); }
    /// Shows the banners and sends the enemies, at some point calling `setBattleRun` and the two `watchFor`s.
    virtual void onGameStart() = 0;
    /// The box of the top bar's pause button; the back key always gets the plain one.
    virtual Custom_Pop* showPauseButtonBox() { return showPauseBox(); }
    void checkClear();
    void checkFailed();
    /// In the test that decides the battle, after its own steps: the win, or the hero's fall.
    virtual void onDecided(bool /*won*/) {}
    /// At every test for defeat that finds the hero falling, after the fight's own schedules have stopped: the mode's.
    virtual void onHeroFalling() {}
    /// The moment that the hero falls, before any test has seen it: unless the test for the clear has found the
    /// battle won already, it is lost from here.
    virtual void onHeroFell() {}
    /// 1.5 seconds after the victory. Starts with `settleVictory`.
    virtual void setClearPop() = 0;
    /// Whether a defeat leads straight into a new battle, without its box.
    virtual bool restartsAfterDefeat() { return false; }
    virtual ResultBox defeatBox() const = 0;
    /// After the defeat's banner: the box, or a new battle.
    virtual void setFailedPop2();
    /// Hears the pause boxes and every box of `showBox`. A mode's own buttons go to `onResult` first.
    virtual void popCallback_Ok(Custom_Pop* popup);
    /// Whether the mode took the button; then it has to close the box itself.
    virtual bool onResult(Custom_Pop* /*box*/, int /*result*/) { return false; }
    /// What a retry costs, paid here. When the player cannot pay, it says so and returns false, and the box stays.
    virtual bool chargeRetry() { return true; }
    /// Before the battle's nodes go. Whatever it ends has to survive `gameOver` running again.
    virtual void onGameOver() {}
    /// Back in the hub after `leave`; `result` is the button that led there.
    virtual void onBackInHub(Hub& hub, int result) = 0;
    /// What the save keeps of this battle while it is in play, from the write that paid for it to the one that keeps
    /// its result. None for a battle that costs nothing.
    virtual std::optional<battle_in_play::Record> inPlay() const { return std::nullopt; }
    /// As a boss of the enemy's side falls: what the mode's record keeps of the battle so far, which the write that
    /// keeps his drops holds too.
    virtual void onBossFall() {}

    // The parts
    Battlefield& field() const { return *m_pShakeLayer; }
    Layer* hud() const { return m_pUILayer; }
    Party& party() { return m_party; }
    /// Empty but in a duel.
    Party& rivals() { return m_rivals; }
    HeroPanel& heroPanel() const { return *m_pHeroPanel; }
    SkillSlots& skillSlots() const { return *m_pSkillSlots; }
    PotionRow& potionRow() const { return *m_pPotionRow; }
    /// Null unless the pace is the player's choice.
    SpeedButton* speedButton() const { return m_pSpeedBtn; }
    /// Returns the large one, for a battle that renames it as it goes.
    Label* addTitles(const ui::Text& small, const ui::Text& large);
    /// A screen of the opening, such as the swing's, over the whole battle with its own dim. While a box holds the
    /// battle it is out of sight, so that the box's dim lies evenly over all beneath it and nothing under the box looks
    /// live; it comes back with the battle.
    template <class Screen>
    Screen* addOverScreen(Screen* screen) {
        addChild(screen, kTopZ);
        m_pOverScreen = screen;
        return screen;
    }
    /// A check box in the top right corner, `dy` below the top, with its caption to its right.
    void addOption(float dy, const TextId& caption, bool ticked, std::function<void(bool)> change);

    // Starting
    /// The landscape drops in and the HUD appears; `gameStart` follows after 1.6 seconds, unless the mode calls it
    /// later itself.
    void setInAnimation(bool startsBattle = true);
    void gameStart();
    /// An enemy that runs in from `startX` to its place opposite the hero.
    C_UNIT* sendEnemy(int unitType, int number, int level, bool boss, float startX);
    /// The one enemy of a boss battle, announced, from off the right edge, the mode's `bossDelay` after `gameStart`;
    /// the tests for the outcome start with him. For `onGameStart`.
    void sendBoss(int unitType, int number);
    /// Another player's side, from off the right edge, who drinks his potions by himself for the whole battle.
    void sendRivals(const Formation& formation, const HeroSheet& sheet);
    void setBattleRun(bool running);
    void watchForClear();
    void watchForDefeat();
    /// The hero stands, and every enemy sent has fallen.
    bool isCleared();

    // The loop. Overrides call these.
    virtual void update1(float dt);
    /// Drives the projectiles alone.
    void bulletUpdate(float dt);

    // Pausing
    void setPausePopup();
    void resumeBattle();
    /// Works out the boosts' time afresh: their countdowns stand still while the battle does.
    void recheckBoosts();
    PopupOk* showBox(const ui::Dialog& dialog, const std::vector<ui::DialogButton>& buttons);
    PopupOk* showBox(const ResultBox& box);

    // Ending
    /// Nothing that is in the air will land, and the battle can no longer be paused by its button.
    void ceaseFire();
    /// The hero rests, the clones go, the gains are saved, and time runs at its normal speed again.
    void settleVictory();
    /// Stops the battle for good, beneath a result box, with its gains saved as they stand. A battle whose verdict
    /// has just saved them writes them again only if a pickup has landed since.
    void freeze(bool justSaved = false);
    // The ways out. Each stores all that the battle has won and clears the field first.
    /// Into a new battle of the same mode, without a charge.
    void startAnew(float fadeSeconds);
    /// Charges a retry, and starts anew.
    void retry(Custom_Pop* box);
    /// From the fall of the last enemy, or of the hero, before the tests have seen it: no box may pause the battle,
    /// nor one that is open restart it.
    bool isDecided() const;
    void leave(int result);
    /// Pays with `pay` for the battle that follows this one, and writes its record in the same write. False, with
    /// nothing written, when `pay` refuses.
    bool payForNext(const std::function<bool()>& pay);
    /// The battle has its result, which the next write of the save keeps together with the end of its record.
    void closeRecord();
    /// Between two waves: what the battle has won so far is the player's on disk, the coins still in the air
    /// included, unless the battle began or was last kept a few seconds ago.
    void keepTheWave();

private:
    void prepare();
    void buildHud();
    void setHpMpBar();
    void setSkill();
    void setBtn();
    void applySpeed();
    void startClock();
    void followAutoMode(float firstSkillDelay);

    void update3();
    void updateText();
    void deleteDeadUnit();
    void autoPotion();
    void autoSkill(float elapsed);
    void autoPvpPotion();
    void pausePopupCheck();

    void closePauseBox();
    /// The pause box's continue button.
    void carryOn(Custom_Pop* box);
    void holdBattle();
    void onPauseButton();
    Custom_Pop* showPauseBox();

    /// A boss's drop shows and his coins fly: from that frame they are the player's on disk too, though the
    /// verdict is seconds away.
    void keepTheFall();
    /// Pays what is in the air, and writes it with the drops and the experience, in the write under way.
    void keepWhatIsWon();
    void stopFallenFight();
    void setUnSchedule();
    void setFailedPop();
    void gameOver();

    const BattleMode m_mode;
    Party m_party;
    Party m_rivals;
    bool m_bPause = false;
    bool m_bDecided = false;
    /// Until the battle's result, or the next battle's price, replaces the record that its start wrote.
    bool m_bRecordOpen = false;
    /// In seconds of play: as the battle began, or a wave's end last kept its gains.
    int m_keptAt = 0;
    Weak<Custom_Pop> m_pPauseBox;
    Weak<Node> m_pOverScreen;
    /// Whether the screen over the battle was in sight when a box put it away.
    bool m_bOverScreenShown = false;

    Battlefield* m_pShakeLayer = nullptr;
    Layer* m_pUILayer = nullptr;
    StatusBar* m_pTopBar = nullptr;
    C_Button* m_pPauseBtn = nullptr;
    SpeedButton* m_pSpeedBtn = nullptr;
    HeroPanel* m_pHeroPanel = nullptr;
    SkillSlots* m_pSkillSlots = nullptr;
    PotionRow* m_pPotionRow = nullptr;
    /// Carries the one-second tick, which outlasts `gameOver`.
    Node* m_pClock = nullptr;
};
