/*
 * Keeps the units of a battle in one roster and those of the main screen in another, and carries
 * each battle unit from creation to removal. New units pass through enlist, which gives them to
 * their layer, sets them up and puts them at the front of the battle roster. Searches, strikes,
 * heals and buffs walk that roster with a type filter and skip units that cannot be reached.
 * Removal takes a unit off its roster and hides it, but the node stays in the layer.
 */
#include "game/combat/units/unit_manager.h"

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/combat/units/unit_factory.h"
#include "game/core/format.h"
#include "game/online/snapshot.h"

namespace {

/// An enemy this far to the right is not on the field yet.
constexpr float kOutOfSight = 1000;
constexpr float kBeyondLeftEdge = -50;

// The sprite test also protects callers, since bodyPosition reads the body without checking it.
bool canBeReached(const C_UNIT& unit) {
    return !unit.isDie() && !unit.isGod() && unit.getSprite();
}

/// Of the filter's kinds, and one that a blow or a search may reach.
bool isReachable(bool (*filter)(int unitType), const C_UNIT& unit) {
    return filter(unit.getUnitType()) && canBeReached(unit);
}

bool covers(const C_UNIT& unit, Vec2 point) {
    return unit.getSprite() && unit.getSprite()->getBoundingBox().contains(point);
}

bool updateAll(const Roster<C_UNIT>& roster, float dt) {
    for (C_UNIT* unit : roster.all()) {
        // Asked when the unit's turn comes, so one that another unit's step has made dead in this
        // same pass is skipped.
        if (!unit->isDead()) unit->update1(dt);
    }
    return true;
}

/// Stops the figures and effects below a node from playing on: what they would show nobody sees, and they bear on
/// nothing else.
void stillFigures(Node& node) {
    if (dynamic_cast<Skeleton*>(&node) || dynamic_cast<ParticleSystem*>(&node)) node.unscheduleAllCallbacks();
    for (const auto& child : node.getChildren()) stillFigures(*child);
}

/// A unit that leaves the battle stays in its layer, hidden, until its scene goes, for others may still hold it. A
/// tower climb gathers dozens of them, whose figures would otherwise play on every frame.
void dismiss(Roster<C_UNIT>& roster, C_UNIT* unit) {
    // The removal comes first because the callers pass on the result of a search, which is null
    // when nothing matched. The code relies on `remove` refusing null before the unit is read.
    if (!roster.remove(unit) || !unit->getSprite()) return;
    unit->getSprite()->setVisible(false);
    stillFigures(*unit->getSprite());
}

}  // namespace

C_UNIT* C_UNITMGR::createHero(const UnitSetup& setup) {
    return build(setup, false);
}

C_UNIT* C_UNITMGR::createMon(const UnitSetup& setup) {
    C_UNIT* unit = build(setup, true);
    // Counts only enemies that were really made, not refused requests.
    if (unit) ++enemiesSent_;
    return unit;
}

// Checks the side before anything is constructed, so a type from the wrong side never reaches the
// roster. Each refusal is logged and gives null, which callers must expect.
C_UNIT* C_UNITMGR::build(const UnitSetup& setup, bool enemy) {
    const char* side = enemy ? "enemy" : "player's";
    if (UnitType::isEnemy(setup.unitType) != enemy) {
        engine::logError(formatText("Unit type %d is not on the %s side", setup.unitType, side));
        return nullptr;
    }
    C_UNIT* unit = unit_factory::construct(setup.unitType);
    if (!unit) engine::logError(formatText("No %s unit is made for the type %d", side, setup.unitType));
    // A pet's number picks its table row, and another player's snapshot may name any number of them.
    if (unit && unit->isPet() && !hasRoomForPet(setup)) {
        engine::logError(formatText("No %s pet %d is made beside the others", side, setup.num));
        return nullptr;
    }
    return enlist(unit, setup);
}

bool C_UNITMGR::hasRoomForPet(const UnitSetup& setup) const {
    if (setup.num < 0 || setup.num >= Snapshot::kPetKinds) return false;
    const bool enemy = UnitType::isEnemy(setup.unitType);
    int pets = 0;
    // Each unit adds 1 or 0. Pets are counted per side, and a dead one frees its slot even while
    // it is still listed.
    for (const C_UNIT* unit : battleUnits_.all()) pets += unit->isPet() && unit->isEnemy() == enemy && !unit->isDead();
    return pets < Snapshot::kPetSlots;
}

C_UNIT* C_UNITMGR::createUnit(const UnitSetup& setup) {
    return enlist(make<C_UNIT>(), setup);
}

// Takes a unit built elsewhere, without the side and pet checks of `build`, but counts an enemy
// among those sent all the same.
C_UNIT* C_UNITMGR::adopt(C_UNIT* unit, const UnitSetup& setup) {
    if (unit && UnitType::isEnemy(setup.unitType)) ++enemiesSent_;
    return enlist(unit, setup);
}

C_UNIT* C_UNITMGR::enlist(C_UNIT* unit, const UnitSetup& setup) {
    if (!unit) return nullptr;
    // The layer owns the unit, so every callback on that layer and the scene itself may keep a plain pointer to it.
    setup.layer->addChild(unit);
    // Set up before it is listed, so no search meets a unit without its stats or body. Units that
    // it creates during its own setup are listed earlier and so end up behind it.
    unit->setUnit(setup);
    battleUnits_.addFirst(unit);
    return unit;
}

bool C_UNITMGR::update1(float dt) {
    return updateAll(battleUnits_, dt);
}

bool C_UNITMGR::updateMain(float dt) {
    return updateAll(mainUnits_, dt);
}

// setIdle still asks the transition table, so an enemy in a state that refuses IDLE keeps doing
// what it did.
void C_UNITMGR::stopAllMon() {
    for (C_UNIT* unit : battleUnits_.all()) {
        if (unit->isEnemy() && !unit->isDie()) unit->setIdle();
    }
}

// Only asks for the DEAD state. In the base class the dead flag follows on the unit's next update,
// and deleteDeadUnit finds it after that.
void C_UNITMGR::finishDyingMon() {
    for (C_UNIT* unit : battleUnits_.all()) {
        if (unit->isEnemy() && unit->isDie()) unit->setDead();
    }
}

void C_UNITMGR::attackUnit(C_UNIT* unit, Vec2 position) {
    // Compares addresses only, so a pointer that is no longer listed is dropped without being
    // read.
    if (!battleUnits_.find([unit](const C_UNIT& listed) { return &listed == unit; })) return;
    unit->attack(1, position);
    if (unit->isDie()) battleUnits_.remove(unit);
}

void C_UNITMGR::bossFell() {
    // Counted before the listener is called, so the listener already sees the new number.
    ++bossesFallen_;
    if (fall_) fall_(Fall::EnemyBoss);
}

void C_UNITMGR::heroFell() {
    if (fall_) fall_(Fall::PlayerHero);
}

// Takes away at most one unit per call; three dead units need three calls.
void C_UNITMGR::deleteDeadUnit() {
    dismiss(battleUnits_, battleUnits_.find([](const C_UNIT& unit) { return unit.isDead(); }));
}

void C_UNITMGR::deleteOverUnit() {
    dismiss(battleUnits_, battleUnits_.find([](const C_UNIT& unit) {
        // The sprite is tested before the position is read. A fallen unit at x = -51 goes, one at
        // -50 stays.
        return unit.isDie() && unit.getSprite() && unit.bodyPosition().x < kBeyondLeftEdge;
    }));
}

void C_UNITMGR::deleteSelectUnit(C_UNIT* unit) {
    dismiss(mainUnits_, unit);
}

// Ends the battle's bookkeeping as well: the counters return to 0 and the listener is dropped, so
// a later fall notifies nobody. The main roster is not touched.
void C_UNITMGR::deleteAll() {
    for (C_UNIT* unit : battleUnits_.all()) dismiss(battleUnits_, unit);
    battleUnits_.clear();
    enemiesSent_ = 0;
    pace_.reset();
    fall_ = nullptr;
    bossesFallen_ = 0;
}

// The first match in roster order. enlist adds at the front, so that is the newest unit, not the
// nearest.
C_UNIT* C_UNITMGR::first(TypeFilter filter) const {
    return battleUnits_.find([filter](const C_UNIT& unit) { return isReachable(filter, unit); });
}

// The circle lies around the unit's position and is tested against the bullet's box. With several
// units in reach, the first in roster order is taken.
C_UNIT* C_UNITMGR::firstNear(TypeFilter filter, Sprite* bullet, float radius) const {
    const Rect box = bullet->getBoundingBox();
    return battleUnits_.find([&](const C_UNIT& unit) {
        return isReachable(filter, unit) && CircleIntersectsRect(unit.bodyPosition(), radius, box);
    });
}

/// Each unit is tested only when its turn comes: a boss that dies takes its minions along.
template <class Visit>
void C_UNITMGR::forEach(TypeFilter filter, Visit visit) const {
    for (C_UNIT* unit : battleUnits_.all()) {
        if (isReachable(filter, *unit)) visit(*unit);
    }
}

template <C_UNITMGR::TypeFilter filter, class Look>
void C_UNITMGR::lookAtEach(Look look) const {
    battleUnits_.lookAtEach([&](C_UNIT& unit) {
        if (isReachable(filter, unit)) look(unit);
    });
}

/// Asked by every fighter of the hero's side at nearly every frame: a look, which copies no list.
C_UNIT* C_UNITMGR::getNearMon() const {
    // Near means furthest to the left, whatever the position of the asker. The result is null
    // while no enemy stands left of 1000.
    C_UNIT* nearest = nullptr;
    float bestX = kOutOfSight;
    lookAtEach<UnitType::isEnemy>([&](C_UNIT& unit) {
        if (unit.bodyPosition().x >= bestX) return;
        nearest = &unit;
        // Cutting off the fraction lets the earlier unit win a near tie: after one at 400.7 the
        // mark is 400, so one at 400.3 does not replace it.
        bestX = std::trunc(unit.bodyPosition().x);
    });
    return nearest;
}

void C_UNITMGR::killAll(TypeFilter filter) {
    forEach(filter, [](C_UNIT& unit) { unit.setDie(); });
}

// Goes through setDie, so the clones pass through their dying state and are not removed at once.
void C_UNITMGR::killClonesOf(const C_UNIT* owner) {
    for (C_UNIT* unit : battleUnits_.all()) {
        if (unit->isClone() && unit->getOwner() == owner && canBeReached(*unit)) unit->setDie();
    }
}

void C_UNITMGR::killAllClones() {
    for (C_UNIT* unit : battleUnits_.all()) {
        if (unit->isClone() && canBeReached(*unit)) unit->setDie();
    }
}

void C_UNITMGR::strikeAll(TypeFilter filter, Sprite* skill, double damage, int skillIndex, float stunTime) {
    const Rect box = skill->getBoundingBox();
    forEach(filter, [&](C_UNIT& unit) {
        // What counts is whether the unit's position lies in the skill's box. A hit box that
        // merely overlaps the edge is not struck.
        if (box.contains(unit.bodyPosition())) unit.setSkillHit(damage, skillIndex, stunTime, 0);
    });
}

void C_UNITMGR::skillAtkCollisionHero(Sprite* skill, double damage, int skillIndex, float stunTime) {
    strikeAll(UnitType::isPlayerHeroOrClone, skill, damage, skillIndex, stunTime);
}

void C_UNITMGR::skillAtkCollisionMon(Sprite* skill, double damage, int skillIndex, float stunTime) {
    strikeAll(UnitType::isEnemy, skill, damage, skillIndex, stunTime);
}

void C_UNITMGR::skillHpHealCollisionHero(double amount) {
    // Uses a different filter from the strikes: isPlayerHero here, isPlayerHeroOrClone in
    // skillAtkCollisionHero.
    forEach(UnitType::isPlayerHero, [amount](C_UNIT& unit) { unit.setHpHeal(amount); });
}

void C_UNITMGR::skillHpHealCollisionMon(double amount) {
    forEach(UnitType::isEnemy, [amount](C_UNIT& unit) { unit.setHpHeal(amount); });
}

void C_UNITMGR::skillMpHealCollisionHero(double amount) {
    forEach(UnitType::isPlayerHero, [amount](C_UNIT& unit) { unit.setMpHeal(amount); });
}

void C_UNITMGR::skillMpHealCollisionMon(double amount) {
    forEach(UnitType::isEnemy, [amount](C_UNIT& unit) { unit.setMpHeal(amount); });
}

void C_UNITMGR::skillBuffCollisionHero(float duration, float factor) {
    forEach(UnitType::isPlayerHero, [=](C_UNIT& unit) { unit.setBuff(duration, factor); });
}

void C_UNITMGR::skillBuffCollisionMon(float duration, float factor) {
    forEach(UnitType::isEnemy, [=](C_UNIT& unit) { unit.setBuff(duration, factor); });
}

// Has no reachability test, so dying and untouchable units are found too, as in checkHero.
// checkMon leaves both out.
C_UNIT* C_UNITMGR::checkUnit(Vec2 point) const {
    return battleUnits_.find([point](const C_UNIT& unit) { return covers(unit, point); });
}

C_UNIT* C_UNITMGR::checkHero(Vec2 point) const {
    return battleUnits_.find(
        [point](const C_UNIT& unit) { return unit.getUnitType() == UnitType::Hero && covers(unit, point); });
}

C_UNIT* C_UNITMGR::checkMon(Vec2 point) const {
    return battleUnits_.find(
        [point](const C_UNIT& unit) { return unit.isEnemy() && canBeReached(unit) && covers(unit, point); });
}
