#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "game/combat/rules/skill_index.h"
#include "game/combat/rules/unit_state.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/engine_names.h"

namespace engine {
class Armature;
class Layer;
class ProgressTimer;
class Skeleton;
class Sprite;
}  // namespace engine

class C_TEXTBOX;
class C_UNIT;
struct Snapshot;

/// What the factory hands to a new unit.
struct UnitSetup {
    Layer* layer = nullptr;
    Vec2 from = {};
    Vec2 home = {};
    int num = 0;  ///< the row in the class's table
    int level = 0;
    int unitType = 0;
    int option = 0;  ///< not 0 for a boss
    Rect body = {};  ///< the hit box
    float runSpeed = 0;
    bool flag = false;
    float range = 0;
    /// Whose hero a rival, clone or pet is built from, and whom a clone or pet belongs to. Without a sheet a unit
    /// reads its kind's own source.
    const Snapshot* sheet = nullptr;
    C_UNIT* owner = nullptr;
};

/// The base of everything that fights: its stats, its ten-state machine, walking, running, healing and regeneration.
/// The unit node shows nothing. Its place and hit box are those of the invisible body sprite, which carries the
/// figure and the bars. Unit and body both live exactly as long as their battle layer.
class C_UNIT : public Node {
public:
    using State = C_UNITSTATE::E_STATE;
    using enum C_UNITSTATE::E_STATE;

    C_UNIT();

    /// Builds the unit; called once, by the factory. Overrides call this first: it stores the arguments.
    virtual void setUnit(const UnitSetup& setup);

    // Every frame. `update1` runs the step of the current state.
    virtual bool update1(float dt);
    virtual bool updateIdleState(float) { return true; }
    virtual bool updateWalkState(float) { return true; }
    virtual bool updateRunState(float) { return true; }
    virtual bool updateTargetState(float) { return true; }
    virtual bool updateAttackState(float) { return true; }
    virtual bool updateSkillAttackState(float) { return true; }
    virtual bool updateHitState(float) { return true; }
    virtual bool updateSturnState(float) { return true; }
    virtual bool updateDieState(float dt);
    virtual bool updateDeadState(float dt);
    void setRevival(float dt);

    // State changes. All but `changeState` ask the transition table first and do nothing when it refuses.
    virtual bool changeState(State state);
    void setIdle();
    void setWalk(Vec2 to);
    void setWalk(C_UNIT* unit);
    virtual void setRun(Vec2 to);
    void setRun(C_UNIT* unit);
    void setTarget(C_UNIT* unit);
    virtual bool setAttack(C_UNIT* unit);
    virtual bool setSturn();
    virtual void setDie();
    virtual bool setDead();

    /// The pose at the start or the end of a battle.
    virtual void setSkillAttack();
    virtual void setSkillAttack(C_UNIT* unit);
    /// A boss's cast.
    virtual void setSkillAttack(Layer* layer, int kind, float factor);
    /// A hero's cast.
    virtual void setSkillAttack(Layer* layer, int skillIndex, float factor, int level);
    virtual void attack(int, Vec2) {}

    // The three ways in which damage arrives: a blow, a skill and a projectile.
    virtual void setHit(double damage, C_UNIT* attacker, int);
    virtual void setSkillHit(double damage, int skillIndex, float stunTime, int);
    virtual void setTouchHit(double damage);
    /// Ends a hit tint.
    virtual void setOriginalColor();

    // Healing and buffs
    void setHpHeal(double amount);
    void setMpHeal(double amount);
    virtual void setPotion(int /*kind*/) {}
    void setBuff(float duration, float factor);
    void deleteBuff();
    void addDef(float amount) { m_fDef += amount; }
    void setDefRollBack() { m_fDef = m_fDefBackup; }
    void addPen(float amount) { m_fPen += amount; }
    void resetPen() { m_fPen = m_fPenBackup; }
    void addDod(float amount) { m_fDod += amount; }
    void resetDod() { m_fDod = m_fDodBackup; }
    /// Never below a small positive floor: the attack animations run at a speed divided by the factor.
    void setAttackSpeed(float factor);

    // What it is, and what it is doing
    int getUnitType() const { return m_nUnitType; }
    void setUnitType(int type) { m_nUnitType = type; }
    bool isEnemy() const { return UnitType::isEnemy(m_nUnitType); }
    /// The unit whose clone or pet this is, or null.
    C_UNIT* getOwner() const { return m_pOwner; }
    virtual bool isClone() const { return false; }
    /// What a hero-like unit was built from, or null.
    virtual const Snapshot* heroSheet() const { return nullptr; }
    virtual bool isPet() const { return false; }
    /// 1 for the player's side, which looks to the right; -1 for the enemy's.
    float facing() const { return isEnemy() ? -1.f : 1.f; }
    int getUnitProp() const { return m_nProp; }
    State getUnitState() const { return m_nState; }
    C_UNIT* getTargetUnit() const { return m_pTargetUnit; }
    void setTargetUnit(C_UNIT* unit) { m_pTargetUnit = unit; }
    bool isDie() const { return m_bDie; }
    bool isDead() const { return m_bDead; }
    bool isGod() const { return m_bGod; }
    bool isRun() const { return m_bRun; }
    bool isAttack() const { return m_bAttack; }
    bool isSmall() const { return m_bSmall; }
    bool getIsSturn() const { return m_bSturn; }
    bool getIsEnable() const { return m_bEnable; }
    void setIsEnable(bool enable) { m_bEnable = enable; }

    // Stats
    double getHp() const { return m_dHp; }
    double getMaxHp() const { return m_dMaxHp; }
    double getMp() const { return m_dMp; }
    double getMaxMp() const { return m_dMaxMp; }
    double getAtkSmall() const { return m_dAtkSmall; }
    double getAtkLarge() const { return m_dAtkLarge; }
    double getAtkMagic() const { return m_dAtkMagic; }
    float getDef() const { return m_fDef; }
    float getDefMagic() const { return m_fDefMagic; }
    float getPen() const { return m_fPen; }
    float getPenMagic() const { return m_fPenMagic; }
    float getAcc() const { return m_fAcc; }
    float getDod() const { return m_fDod; }
    float getCrt() const { return m_fCrt; }
    float getCrt_Def() const { return m_fCrt_Def; }
    float getCrtDmg() const { return m_fCrtDmg; }
    float getCrtDmg_Def() const { return m_fCrtDmg_Def; }
    float getDie() const { return m_fDie; }
    float getDie_Def() const { return m_fDie_Def; }
    float getLuckey() const { return m_fLuckey; }
    float getAttackSpeedBackup() const { return m_fAttackSpeedBackup; }
    bool isEnoughMp(int skillIndex) const { return m_dMp >= m_dSkillMp.at(skillIndex); }
    float getCoolTime(int skillIndex) const { return m_fCoolTime.at(skillIndex); }

    // The four timed potions
    bool isAccUp() const { return m_bAccUp; }
    bool isCrtUp() const { return m_bCrtUp; }
    bool isSpeedUp() const { return m_bSpeedUp; }
    bool isPowerUp() const { return m_bPowerUp; }
    float getAccUpCoolTime() const { return m_fAccUpCoolTime; }
    float getCrtUpCoolTime() const { return m_fCrtUpCoolTime; }
    float getSpeedUpCoolTime() const { return m_fSpeedUpCoolTime; }
    float getPowerUpCoolTime() const { return m_fPowerUpCoolTime; }

    // Pictures
    Sprite* getSprite() const { return m_pSprite; }
    Skeleton* getSkeleton() const { return m_pSkeleton; }
    Armature* getArmature() const { return m_pArmature; }
    Layer* getBgLayer() const { return m_pBgLayer; }
    C_TEXTBOX* getTextBox() const { return m_pTextBox; }
    Vec2 bodyPosition() const;
    /// The middle of the body plus `offset`, in the body's own coordinates.
    Vec2 onBody(Vec2 offset = {}) const;
    /// The labels over the head that name it, which a battle's opening hides while its own words stand over the field.
    void showNames(bool shown);
    /// Words in a box over the unit's head for two seconds, over all else on the field.
    void shout(const std::string& words, Size box, float fontSize) const;

    static bool CircleIntersectsRect(Vec2 centre, float radius, Rect rect);
    static bool CircleIntersectsCircle(Vec2 c1, float r1, Vec2 c2, float r2);

protected:
    /// Of the action that carries a unit pushed back by a skill.
    static constexpr int kPushTag = 0x9054;
    /// Marks the labels on the body that name the unit.
    static constexpr int kNameTag = 7201;
    void eachName(const std::function<void(Node&)>& change);

    bool mayEnter(State state) const { return C_UNITSTATE::changeState(m_nState, state); }
    bool isPushed() const;
    /// Enters the state if the table allows it.
    bool tryEnter(State state);
    /// Starts the state timer again with the duration of `state`, which need not be the current one.
    void restartStateTime(State state) { m_fStateTime = m_fStateDuration[state]; }
    /// Runs the state timer down; true once it has fallen below 0.
    bool stateTimeRunsOut(float dt);
    /// Takes the present values as full health and as what buffs return to.
    void keepAsSetUpStats();
    void refreshHpBar();
    void refreshMpBar();

    bool m_bEnable = true;
    bool m_bHitPending = false;  ///< the blow of the current attack has not landed yet
    bool m_bDie = false;
    bool m_bDead = false;
    bool m_bGod = false;  ///< no query or hit test finds the unit
    bool m_bRun = false;
    bool m_bAttack = false;
    bool m_bBoss = false;  ///< an instant kill takes only a share
    bool m_bSturn = false;
    bool m_bSmall = false;
    bool m_bAccUp = false, m_bCrtUp = false, m_bSpeedUp = false, m_bPowerUp = false;

    int m_nNum = 0;
    int m_nLevel = 0;
    int m_nProp = 0;  ///< element
    int m_nUnitType = 0;
    int m_nOption = 0;

    double m_dHp = 0, m_dMaxHp = 0, m_dHpBackup = 0;
    double m_dMp = 0, m_dMaxMp = 0, m_dMpBackup = 0;
    double m_dAtkSmall = 0, m_dAtkSmallBackup = 0;
    double m_dAtkLarge = 0, m_dAtkLargeBackup = 0;
    double m_dAtkMagic = 0, m_dAtkMagicBackup = 0;
    float m_fDef = 0, m_fDefBackup = 0, m_fDefMagic = 0;
    float m_fPen = 0, m_fPenBackup = 0, m_fPenMagic = 0;
    float m_fCrt = 0, m_fCrtBackup = 0, m_fCrtDmg = 0;
    float m_fAcc = 0, m_fAccBackup = 0;
    float m_fDod = 0, m_fDodBackup = 0;
    float m_fDie = 0;
    float m_fDie_Def = 0, m_fCrt_Def = 0, m_fCrtDmg_Def = 0;
    float m_fAttackSpeed = 1, m_fAttackSpeedBackup = 1;  ///< a factor on attack times: lower is faster
    float m_fLuckey = 0;
    float m_fCoolTimeDown = 0;
    float m_fRange = 0;
    float m_fSturnRate = 0;
    float m_fRunSpeed = 0;
    float m_fScale = 0;
    std::array<double, SkillIndex::Count> m_dSkillMp{};
    std::array<float, SkillIndex::Count> m_fCoolTime{};

    float m_fHpRegen = 0, m_fHpRegenPeriod = 0, m_fHpRegenTime = 0;
    float m_fMpRegen = 0, m_fMpRegenPeriod = 0, m_fMpRegenTime = 0;
    float m_fAccUpCoolTime = 0, m_fCrtUpCoolTime = 0, m_fSpeedUpCoolTime = 0, m_fPowerUpCoolTime = 0;

    State m_nState = IDLE;
    float m_fStateTime = 1;
    std::array<float, C_UNITSTATE::kStateCount> m_fStateDuration{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    float m_fHitTime = 0;
    float m_fSoundTime = 0;
    Weak<C_UNIT> m_pTargetUnit;
    Weak<C_UNIT> m_pOwner;

    /// Of the field that it stands on; the screen's until it is set up.
    Size m_winSize;
    Vec2 m_vHome;
    Vec2 m_vMoveTarget;
    Vec2 m_vMoveDelta;

    Layer* m_pBgLayer = nullptr;
    Sprite* m_pSprite = nullptr;
    Skeleton* m_pSkeleton = nullptr;
    Armature* m_pArmature = nullptr;
    Skeleton* m_pHitEffect = nullptr;
    std::array<Skeleton*, SkillIndex::Count> m_pSkillEffect{};
    Sprite* m_pHpBarBg = nullptr;
    ProgressTimer* m_pHpBar = nullptr;
    ProgressTimer* m_pMpBar = nullptr;
    Sprite* m_pPropIcon = nullptr;
    Sprite* m_pBuffIcon = nullptr;
    C_TEXTBOX* m_pTextBox = nullptr;

private:
    void travel(State gait, Vec2 to, float speed);
};
