#pragma once

#include <functional>
#include <optional>

#include "game/combat/roster.h"
#include "game/combat/units/unit.h"
#include "game/core/singleton.h"

/// The units of the running battle, newest first: it makes them, drives them, and answers every question about them.
/// A unit that has been removed stays valid until its battle layer is destroyed.
class C_UNITMGR : public Singleton<C_UNITMGR> {
public:
    // Making. Null, with an error in the log, for a type code of the other side or without a class, and for a pet
    // with no row of its own or beyond the five of its side.
    C_UNIT* createHero(const UnitSetup& setup);
    C_UNIT* createMon(const UnitSetup& setup);
    /// Enemies made since the field was last emptied, whether or not they still stand.
    int enemiesSent() const { return enemiesSent_; }
    /// A bare unit, without a body.
    C_UNIT* createUnit(const UnitSetup& setup);
    /// Sets up a unit that another register has made, and drives it with the rest: a scene with units of its own.
    C_UNIT* adopt(C_UNIT* unit, const UnitSetup& setup);

    // Driving
    /// The time scale at which the battle runs, to which the slow motion of a fall returns. Until a battle sets it,
    /// and after the field is emptied, there is none: the game speed holds.
    void setPace(float timeScale) { pace_ = timeScale; }
    std::optional<float> pace() const { return pace_; }
    bool update1(float dt);
    bool updateMain(float dt);
    void stopAllMon();
    /// Ends the fall of every dying enemy at once.
    void finishDyingMon();
    void attackUnit(C_UNIT* unit, Vec2 position);
    /// The falls that may decide a battle.
    enum class Fall {
        /// A boss of the enemy's side, at the moment that his drops and coins come out.
        EnemyBoss,
        /// The player's hero, before any test of the outcome has seen it.
        PlayerHero,
    };
    /// Hears each such fall until the field is emptied.
    void onFall(std::function<void(Fall)> heard) { fall_ = std::move(heard); }
    // From the fall itself.
    void bossFell();
    void heroFell();
    /// Bosses of the enemy's side that have fallen since the field was last emptied.
    int bossesFallen() const { return bossesFallen_; }

    // Removing
    /// One a call.
    void deleteDeadUnit();
    /// One dying unit that lies beyond the left edge.
    void deleteOverUnit();
    void deleteSelectUnit(C_UNIT* unit);
    void deleteAll();

    // The newest unit of a kind, or null. Here and below, dying units and pets never count.
    C_UNIT* getHero() const { return first(UnitType::isPlayerHero); }
    C_UNIT* getNearHero() const { return getHero(); }
    C_UNIT* getHeroCopy() const { return first(UnitType::isPlayerClone); }
    C_UNIT* getMon() const { return first(UnitType::isEnemy); }
    C_UNIT* getPvp() const { return first(is<UnitType::PvpRival>); }
    C_UNIT* getPvpCopy() const { return first(is<UnitType::PvpRivalClone>); }
    C_UNIT* getMonCopy() const { return getPvpCopy(); }
    C_UNIT* getPvpInfinity() const { return first(is<UnitType::InfinityRival>); }
    C_UNIT* getPvpInfinityCopy() const { return first(is<UnitType::InfinityRivalClone>); }
    C_UNIT* getMirror() const { return first(is<UnitType::MirrorRival>); }
    C_UNIT* getMirrorCopy() const { return first(is<UnitType::MirrorRivalClone>); }
    C_UNIT* getMonTowerHeroCopy() const { return first(is<UnitType::TowerRivalClone>); }
    /// The leftmost enemy, compared in whole points.
    C_UNIT* getNearMon() const;

    // Mass kills
    /// The clones that `owner` made; another's clones of the same kind stay.
    void killClonesOf(const C_UNIT* owner);
    /// Every clone of either side, when a battle is decided.
    void killAllClones();
    void setHeroCopyAllDie() { killAll(UnitType::isPlayerClone); }
    void setPvpCopyAllDie() { killAll(is<UnitType::PvpRivalClone>); }
    void setMonCopyAllDie() { setPvpCopyAllDie(); }
    void setPvpInfinityCopyAllDie() { killAll(is<UnitType::InfinityRivalClone>); }
    void setMirrorCopyAllDie() { killAll(is<UnitType::MirrorRivalClone>); }
    void setMonTowerHeroCopyAllDie() { killAll(is<UnitType::TowerRivalClone>); }
    void setRaidHeroCopyAllDie() { killAll(is<UnitType::RaidHeroClone>); }
    void setMonSummonAllDie() { killAll(is<UnitType::Minion>); }

    // The unit that a projectile touches
    C_UNIT* checkMonBullet(Sprite* bullet) const { return firstNear(UnitType::isEnemy, bullet, 40); }
    C_UNIT* checkHeroBullet(Sprite* bullet) const { return firstNear(UnitType::isPlayerHeroOrClone, bullet, 10); }

    // Skills strike every unit that stands inside their box.
    void skillAtkCollisionHero(Sprite* skill, double damage, int skillIndex, float stunTime);
    void skillAtkCollisionMon(Sprite* skill, double damage, int skillIndex, float stunTime);

    // Heals and buffs reach the player's hero without its clones, or the whole enemy side.
    void skillHpHealCollisionHero(double amount);
    void skillHpHealCollisionMon(double amount);
    void skillMpHealCollisionHero(double amount);
    void skillMpHealCollisionMon(double amount);
    void skillBuffCollisionHero(float duration, float factor);
    void skillBuffCollisionMon(float duration, float factor);

    // The unit whose body covers a point. The first two also find dying units and pets.
    C_UNIT* checkUnit(Vec2 point) const;
    C_UNIT* checkHero(Vec2 point) const;
    C_UNIT* checkMon(Vec2 point) const;

    static constexpr auto CircleIntersectsRect = C_UNIT::CircleIntersectsRect;
    static constexpr auto CircleIntersectsCircle = C_UNIT::CircleIntersectsCircle;

private:
    using TypeFilter = bool (*)(int unitType);
    template <int Type>
    static bool is(int unitType) {
        return unitType == Type;
    }

    C_UNIT* build(const UnitSetup& setup, bool enemy);
    C_UNIT* enlist(C_UNIT* unit, const UnitSetup& setup);
    bool hasRoomForPet(const UnitSetup& setup) const;
    C_UNIT* first(TypeFilter filter) const;
    C_UNIT* firstNear(TypeFilter filter, Sprite* bullet, float radius) const;
    template <class Visit>
    void forEach(TypeFilter filter, Visit visit) const;
    /// As forEach, for a look that neither adds nor removes a unit: no copy of the list is made, and the kinds, named
    /// where the look is written, are told in place.
    template <TypeFilter filter, class Look>
    void lookAtEach(Look look) const;
    void killAll(TypeFilter filter);
    void strikeAll(TypeFilter filter, Sprite* skill, double damage, int skillIndex, float stunTime);

    Roster<C_UNIT> battleUnits_;
    Roster<C_UNIT> mainUnits_;
    int enemiesSent_ = 0;
    std::optional<float> pace_;
    std::function<void(Fall)> fall_;
    int bossesFallen_ = 0;
};

inline C_UNITMGR& units() {
    return C_UNITMGR::instance();
}
