#pragma once

#include <string>

#include "game/combat/units/unit.h"

/// One row of a unit's animation table.
struct Pose {
    const char* animation = nullptr;  ///< null leaves the figure without any
    bool loops = false;
    float timeScale = 1;
};

/// The routine that every unit on the field follows: run home, attack what comes within reach, wait out a stun, die.
/// A class supplies its animations and its attack timing, and overrides the steps in which it differs.
class Fighter : public C_UNIT {
public:
    Fighter();
    /// The sparkles of every potion, which the first battle after a launch would read as each is first drunk.
    static void readAheadPotionSparkles();

    /// Also makes the body, which `setUp` then finds ready.
    void setUnit(const UnitSetup& setup) final;

    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateSturnState(float dt) override;

    bool changeState(State state) override;
    /// Shows a state's animation without entering the state.
    virtual bool changeAni(State state) = 0;
    bool setAttack(C_UNIT* unit) override;
    bool setSturn() override;
    void setDie() override;
    bool setDead() override;

    // A fighter has no pose and no skills unless its class adds them.
    void setSkillAttack() override {}
    void setSkillAttack(C_UNIT*) override {}
    void setSkillAttack(Layer*, int, float) override {}
    void setSkillAttack(Layer*, int, float, int) override {}

    /// Shows or hides the gauge, if there is one; its frame stays.
    void setHpbar(bool visible);

protected:
    // Building
    /// Reads the stats, makes the pictures and ends with `joinLayer`.
    virtual void setUp(const UnitSetup& setup) = 0;
    void joinLayer(int z);
    /// The figure starts on "idle". A negative scale mirrors it; offsets count from the middle of the body.
    void makeFigure(const std::string& dataFile, const std::string& atlasFile, float scale, Vec2 offset,
                    float timeScale);
    void makeHpBar(Vec2 offset, int z);
    /// "Lv.N" on the hp bar, `dx` from its middle.
    void makeLevelLabel(float dx);
    void play(const Pose& pose);
    /// Sets `isRun` and `isAttack` for a state just entered, and the player's running flag, by which the battle
    /// scrolls its background.
    void showRunning(State state);
    void setRunning(bool running);

    // Choosing a target
    /// The leftmost enemy for the player's side, the player's hero for the enemy.
    virtual C_UNIT* findTarget() const;
    /// Whether the two bodies touch.
    virtual bool reaches(const C_UNIT& target) const;
    bool targetInReach() const;
    /// Stops moving and starts an attack on the present target.
    void engage();

    // One attack
    /// Called once the attack state is entered: sets `m_fHitTime` and `m_fSoundTime`.
    virtual void armAttack() = 0;
    virtual void strike(C_UNIT& target);
    double rollAttack() const;
    virtual void playAttackSound();
    virtual void finishAttack() { changeState(IDLE); }

    // Death. Each is called once, after its state has been entered.
    virtual void onDie() {}
    virtual void onDead() {}

    // Potions
    /// `effect` is the potion's value at the drinker's level, `bonus` a fraction on top.
    void drinkPotion(int kind, double effect, double bonus);
    /// Counts the four timed potions down, and holds a stat at its set-up value while its potion does not run.
    void wearOffPotions(float dt);

private:
    void advanceBlow(float dt);
    void applyPotion(int kind, double effect, double bonus);
};
