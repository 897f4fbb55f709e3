/*
 * Tests the shared unit manager and the projectile pool: what their factories refuse, which unit a
 * query picks, who dies in a mass kill and when removed units really go. Most cases put dummies on
 * the field, call the manager and look at who is left. The managers outlive a single test, so
 * counts are taken relative to a starting value or after emptying the field. The order in which
 * units are added matters, as several queries and the sweep prefer the newest.
 */
#include "engine/host/log.h"
#include "support/arena.h"

namespace {

using testing::SizeIs;
using UnitManager = Arena;

TEST_F(UnitManager, EachFactoryRefusesTheOtherSideAndUnknownCodesAndSaysSo) {
    // The count covers the field since it was last emptied, which an earlier test may not have done.
    units().deleteAll();
    const struct {
        bool enemy;
        int type;
    } refused[] = {{true, UnitType::RaidHero}, {false, UnitType::MirrorRivalClone}, {true, 99}, {false, 9}};
    for (const auto& [enemy, type] : refused) {
        // Read afresh for each row, since every refusal must log exactly one error.
        const int errors = engine::errorCount();
        const UnitSetup setup{.layer = layer, .unitType = type};
        EXPECT_EQ(enemy ? units().createMon(setup) : units().createHero(setup), nullptr) << type;
        EXPECT_EQ(engine::errorCount(), errors + 1) << type;
    }
    // Refused units must not count as sent.
    EXPECT_EQ(units().enemiesSent(), 0);
    EXPECT_EQ(units().checkUnit({}), nullptr);

    addDummy(UnitType::Monster, 100)->setDie();
    EXPECT_EQ(units().enemiesSent(), 1) << "a fallen enemy was still sent";
    units().deleteAll();
    EXPECT_EQ(units().enemiesSent(), 0);
}

TEST_F(UnitManager, TheNearestEnemyIsTheLeftmostInWholePoints) {
    // The expected indexes fit a scan from newest to oldest that compares each x with the best one
    // so far, cut to a whole number, starting from 1000. 300.9 is held as 300, which 300.4 does
    // not beat; -20.6 is held as -20, which -20.3 does beat.
    const struct {
        std::vector<float> xs;  // oldest first
        int nearest;
    } cases[] = {
        {{980.2f, 1000}, 0}, {{1000.5f}, -1}, {{300.4f, 300.9f}, 1}, {{-20.3f, -20.6f, 10}, 0}, {{100, 200}, 0}};
    for (const auto& [xs, nearest] : cases) {
        units().deleteAll();
        std::vector<C_UNIT*> enemies;
        for (float x : xs) enemies.push_back(addDummy(UnitType::Monster, x));
        // The pet and the fallen monster stand further left than any listed enemy, so either would
        // win if it were counted.
        addPet(UnitType::MirrorRivalPet, -100);
        addDummy(UnitType::Monster, -100)->setDie();
        EXPECT_EQ(units().getNearMon(), nearest < 0 ? nullptr : enemies[nearest]) << xs[0];
    }
}

TEST_F(UnitManager, TypedQueriesFindTheNewestAndMassKillsSpareOtherTypes) {
    using namespace UnitType;
    // Pointers to members pair each type with its own query and kill. A null query marks a type
    // for which just the kill is tested.
    const struct {
        int type;
        C_UNIT* (C_UNITMGR::*find)() const;
        void (C_UNITMGR::*kill)();
    } cases[] = {
        {PvpHeroClone, &C_UNITMGR::getHeroCopy, &C_UNITMGR::setHeroCopyAllDie},
        {PvpRivalClone, &C_UNITMGR::getMonCopy, &C_UNITMGR::setMonCopyAllDie},
        {InfinityRivalClone, &C_UNITMGR::getPvpInfinityCopy, &C_UNITMGR::setPvpInfinityCopyAllDie},
        {MirrorRivalClone, &C_UNITMGR::getMirrorCopy, &C_UNITMGR::setMirrorCopyAllDie},
        {TowerRivalClone, &C_UNITMGR::getMonTowerHeroCopy, &C_UNITMGR::setMonTowerHeroCopyAllDie},
        {RaidHeroClone, nullptr, &C_UNITMGR::setRaidHeroCopyAllDie},
        {Minion, nullptr, &C_UNITMGR::setMonSummonAllDie},
    };
    std::vector<C_UNIT*> older, newer;
    for (const auto& each : cases) older.push_back(addDummy(each.type, 0));
    // A second full round, so that each query has an older unit of the same type to pass over.
    for (const auto& each : cases) newer.push_back(addDummy(each.type, 0));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& each = cases[i];
        if (each.find) {
            EXPECT_EQ((units().*each.find)(), newer[i]);
        }
        (units().*each.kill)();
        for (size_t j = 0; j < std::size(cases); ++j) {
            // Kills add up over the loop: after step i, the pairs up to i are dead and later ones
            // must not be.
            EXPECT_EQ(older[j]->isDie() && newer[j]->isDie(), j <= i) << i << ", " << j;
        }
    }
    EXPECT_EQ(units().getMon(), nullptr);
}

TEST_F(UnitManager, AnOwnersFallTakesOnlyHisOwnClones) {
    const Snapshot sheet = sheetOf(R"({"hp": 50})");
    C_UNIT* first = addDummy(UnitType::InfinityRival, 800);
    C_UNIT* second = addDummy(UnitType::InfinityRival, 900);
    // The setup holds a pointer to the sheet, which is why the snapshot lives in the test body.
    const auto cloneOf = [&](C_UNIT* owner, int type) {
        UnitSetup setup = standing(type, 700);
        setup.sheet = &sheet;
        setup.owner = owner;
        return create(setup);
    };
    const C_UNIT* mine = cloneOf(first, UnitType::InfinityRivalClone);
    const C_UNIT* mineOfAnotherKind = cloneOf(first, UnitType::TowerRivalClone);
    const C_UNIT* his = cloneOf(second, UnitType::InfinityRivalClone);
    const C_UNIT* heros = cloneOf(nullptr, UnitType::HeroClone);

    // Ownership decides here, not the type: both kinds of clone owned by the first rival fall,
    // while the second's clone of the same type stays.
    units().killClonesOf(first);
    EXPECT_TRUE(mine->isDie() && mineOfAnotherKind->isDie());
    EXPECT_FALSE(his->isDie() || heros->isDie() || first->isDie());
    units().killAllClones();
    // The hero's clone has no owner, yet killing all clones includes it.
    EXPECT_TRUE(his->isDie() && heros->isDie());
    EXPECT_FALSE(second->isDie());
}

TEST_F(UnitManager, ASideTakesFivePetsAndOnlyPetsThatHaveARow) {
    const int errors = engine::errorCount();
    for (const int pet : {-1, 16, 4000}) EXPECT_EQ(addPet(UnitType::PvpRivalPet, 900, pet), nullptr) << pet;
    // Asks for rows 15 down to 11. All five fit, so the three refusals above used up no room.
    for (int pet = 0; pet < 5; ++pet) EXPECT_NE(addPet(UnitType::PvpRivalPet, 900, 15 - pet), nullptr) << pet;
    EXPECT_EQ(addPet(UnitType::PvpRivalPet, 900, 3), nullptr) << "a sixth";
    // Three unknown rows and the sixth pet make four errors.
    EXPECT_EQ(engine::errorCount(), errors + 4);
    EXPECT_NE(addPet(UnitType::Pet, 100, 3), nullptr) << "the other side has its own room";
}

TEST_F(UnitManager, TheSweepTakesOneDeadUnitACall) {
    C_UNIT* older = addDummy(UnitType::Monster, 100);
    C_UNIT* newer = addDummy(UnitType::Monster, 100);
    older->setDie();
    newer->setDie();
    units().deleteDeadUnit();
    // A unit that is still dying is not swept and can still be found. After the wait, each call
    // removes one, newest first.
    EXPECT_EQ(units().checkUnit({100, 260}), newer) << "still dying";
    wait(1.1f);
    units().deleteDeadUnit();
    EXPECT_EQ(units().checkUnit({100, 260}), older);
    units().deleteDeadUnit();
    EXPECT_EQ(units().checkUnit({100, 260}), nullptr);
}

TEST_F(UnitManager, RemovedUnitsOutliveTheirCallbacksAndGoWithTheScene) {
    const size_t nodesBefore = Node::liveCount();
    // Weak handles do not keep the units alive, so they show when the nodes are really freed.
    const Weak<C_UNIT> hero = addHero(UnitType::PvpHero);
    const Weak<C_UNIT> pet = addPet(UnitType::Pet, 60);
    const Weak<C_UNIT> rival = addHero(UnitType::MirrorRivalClone, 190);
    wait(0.5f);
    hero->setSkillAttack(layer, SkillIndex::Dragon, 1, 0);
    rival->setSkillHit(1, SkillIndex::Storm, 1, 0);

    units().deleteAll();
    wait(3);
    // Removal hides a unit but must not free it: casts and hits started before it may still call
    // back into it.
    ASSERT_TRUE(hero && pet && rival);
    EXPECT_FALSE(hero->getSprite()->isVisible());
    EXPECT_EQ(hero->getTargetUnit(), rival.get());

    // Casts from a removed unit just before the scene changes, so that skill work is pending when
    // the layer goes.
    hero->setSkillAttack(layer, SkillIndex::Meteor, 1, 0);
    director().replaceScene(Scene::create());
    step(2);
    EXPECT_FALSE(hero || pet || rival);
    EXPECT_LT(Node::liveCount(), nodesBefore);
    // The pools must cope with being stopped and emptied after the scene that held their effects
    // is gone.
    heroSkills().stopAllSkill();
    heroSkills().deleteAll();
}

TEST_F(UnitManager, AProjectileStrikesOneUnitOfTheOtherSideOrEndsOnTheGround) {
    const Dummy* hero = addDummy(UnitType::Hero, 100);
    const Dummy* older = addDummy(UnitType::Monster, 100);
    const Dummy* newer = addDummy(UnitType::Monster, 100);
    // Runs one projectile for one frame and reports whether it is still attached to the layer. The
    // zero anchor makes its position the lower left corner, so the limits below are measured from
    // there.
    const auto survives = [&](int kind, Vec2 nearestCorner) {
        C_BULLET* bullet = bullets().createBullet(kind, 7, 1);
        layer->addChild(bullet->getSprite());
        bullet->getSprite()->setAnchorPoint({});
        bullet->getSprite()->setPosition(nearestCorner);
        bullets().update1(kFrame);
        const bool flying = bullet->getSprite()->getParent() != nullptr;
        bullets().deleteAll();
        return flying;
    };
    // Each pair straddles a limit: 40 points right of an enemy, 10 right of a hero, and the ground
    // at a height of 240.
    EXPECT_TRUE(survives(BulletKind::AtEnemies, {140, 260}));
    EXPECT_FALSE(survives(BulletKind::AtEnemies, {139, 260}));
    EXPECT_TRUE(survives(BulletKind::AtHeroes, {110, 260}));
    EXPECT_FALSE(survives(BulletKind::AtHeroes, {109, 260}));
    EXPECT_TRUE(survives(BulletKind::AtEnemies, {200, 240}));
    EXPECT_FALSE(survives(BulletKind::AtEnemies, {200, 239.9f}));
    // One hit each for the hero and the newer monster; the older one, on the same spot, is spared.
    EXPECT_EQ(hero->shots, std::vector{7.0});
    EXPECT_EQ(newer->shots, std::vector{7.0});
    EXPECT_THAT(older->shots, SizeIs(0));
    EXPECT_EQ(bullets().createBullet(2, 7, 1), nullptr);
}

TEST_F(UnitManager, AttackBuffsDoNotCompoundAndWearOff) {
    C_UNIT* monster = addDummy(UnitType::Monster, 100);
    const double attack = monster->getAtkSmall();
    // Two doublings must give 2 times the attack, not 4. The shorter second buff must not cut the
    // first short either: the bonus still holds at 3.2 seconds and is gone at 3.4.
    units().skillBuffCollisionMon(2, 3);
    units().skillBuffCollisionMon(2, 2);
    wait(3.2f);
    EXPECT_EQ(monster->getAtkSmall(), attack * 2);
    wait(0.2f);
    EXPECT_EQ(monster->getAtkSmall(), attack);
}

}  // namespace
