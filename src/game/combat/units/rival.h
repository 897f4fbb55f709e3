// A hero that fights the player's on the enemy side: another player's in the duels, the player's own in the mirror,
// a floor's guardian in the hero tower. One body; each kind declares where its numbers come from and the few ways in
// which it differs.
//
// How a duel makes a rival of a sheet for a side (`Party::enter` does it): the sheet goes with the set-up, and the
// rival copies it.
//
//     C_UNIT* rival = units().createMon({.layer = field,
//                                        .from = {width + 100, kGroundY},
//                                        .home = {width / 2, kGroundY},
//                                        .unitType = UnitType::PvpRival,
//                                        .body = {0, 0, 130, 100},
//                                        .runSpeed = 2.5f,
//                                        .sheet = &sheet});
//
// Its pets take `.sheet = &sheet, .owner = rival`, so that they know their stones and go with it. Without a sheet a
// rival reads its kind's own source: the opponent that the server last sent, the player himself, or the tower's row
// `num`. Its clones are made from its sheet and fall with it.
#pragma once

#include "game/combat/rules/auto_caster.h"
#include "game/combat/units/champion.h"

class Rival : public Champion {
public:
    bool update1(float dt) override;

protected:
    enum class Reward { None, OpponentsItem, TowerSpoils };

    struct Traits {
        /// The sheet of a rival whose set-up brings none.
        HeroSheet (*source)(const UnitSetup& setup) = nullptr;
        int cloneType = 0;
        HitProfile hits = hit_profiles::rivalHero();
        /// Every wait between two choices of a skill, the first included: a whole number of tenths of a second below
        /// `decisionTenths`, plus `shortestDecision`.
        int decisionTenths = 30;
        float shortestDecision = 0.1f;
        /// The two stun skills wait for each other.
        bool spacesStuns = true;
        /// Casts as if every skill were at level 0, but pays what the player's own levels cost.
        bool castsAtLevelZero = false;
        /// Its maximum attack is drawn from 70 % to 135 % of the sheet's, in steps of 5 %; the minimum stays.
        bool drawsMaxAttack = false;
        int z = kTopZ - 2;
        /// Its heal's glow and its Berserk reach it.
        bool findsItself = true;
        bool dragonReturnsToCaster = false;
        /// Its fall slows the whole battle until it is dead; otherwise it goes up in smoke.
        bool fallsInSlowMotion = true;
        const char* (*deathVoice)(const HeroSheet::Costume& costume) = nullptr;
        Reward reward = Reward::None;
        /// What it loses to blows and skills adds to the tower's damage total.
        bool countsTowerDamage = false;
    };

    explicit Rival(const Traits& traits);

    /// For the tower hero, whose row pays its rewards.
    int floor() const { return m_nNum; }

private:
    void setUp(const UnitSetup& setup) override;
    void takeSkills();
    void drawMaxAttack();
    void onHit(const rules::Hit& hit, HitSource source) override;
    void onDie() override;
    void onDead() override;

    // Its own choice of skills, every frame.
    void chooseSkill(float dt);
    AutoCaster::Situation situation() const;
    int levelOf(int slot) const;
    float drawDecisionTime() const;

    // What its fall pays.
    static double drawTowerGold(int floor);
    void dropOpponentsItem();
    void payTowerSpoils();

    Traits traits_;
    float m_autoSkillTime = 0;
    /// Since its last choice, for the spacing of the stuns.
    float m_sinceChoice = 0;
    AutoCaster caster_;
    std::array<bool, HeroSheet::kSkillSlots> m_bSkillCooling{};
    /// The tower's guardian pays it over its coins.
    double m_gold = 0;
};

// Where each kind's numbers come from, and the voices of their falls.
namespace rival_kinds {
HeroSheet duelOpponent(const UnitSetup&);
HeroSheet endlessOpponent(const UnitSetup&);
HeroSheet player(const UnitSetup&);
/// The row of the floor `num`, named by the floor.
HeroSheet towerGuardian(const UnitSetup& setup);

const char* heroVoice(const HeroSheet::Costume& costume);
const char* mirrorVoice(const HeroSheet::Costume& costume);
}  // namespace rival_kinds

/// Another player's hero in the one-to-one duel.
class C_PVP_USER final : public Rival {
public:
    C_PVP_USER()
        : Rival({.source = rival_kinds::duelOpponent,
                 .cloneType = UnitType::PvpRivalClone,
                 .deathVoice = rival_kinds::heroVoice,
                 .reward = Reward::OpponentsItem}) {}
};

/// Another player's hero in the endless duels.
class C_PVP_INFINITY_USER final : public Rival {
public:
    C_PVP_INFINITY_USER()
        : Rival({.source = rival_kinds::endlessOpponent,
                 .cloneType = UnitType::InfinityRivalClone,
                 .deathVoice = rival_kinds::heroVoice}) {}
};

/// The player's own hero on the other side of the mirror.
class C_MIRROR_HERO final : public Rival {
public:
    C_MIRROR_HERO()
        : Rival({.source = rival_kinds::player,
                 .cloneType = UnitType::MirrorRivalClone,
                 .castsAtLevelZero = true,
                 .drawsMaxAttack = true,
                 .z = kTopZ - 1,
                 .deathVoice = rival_kinds::mirrorVoice}) {}
};

/// The guardian of a floor of the hero tower: slower to choose its skills, harder to wear down, and it pays.
class C_MON_TOWER_HERO final : public Rival {
public:
    C_MON_TOWER_HERO()
        : Rival({.source = rival_kinds::towerGuardian,
                 .cloneType = UnitType::TowerRivalClone,
                 .hits = hit_profiles::towerHero(),
                 .decisionTenths = 50,
                 .shortestDecision = 2.1f,
                 .spacesStuns = false,
                 .findsItself = false,
                 .dragonReturnsToCaster = true,
                 .fallsInSlowMotion = false,
                 .deathVoice = rival_kinds::heroVoice,
                 .reward = Reward::TowerSpoils,
                 .countsTowerDamage = true}) {}
};
