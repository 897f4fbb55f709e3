// The player's hero, the pets and the clones on the field.
#include "game/combat/units/combatant.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/tables.h"
#include "support/arena.h"

namespace {

using enum C_UNITSTATE::E_STATE;
using namespace hit_sounds;
using namespace NAMEINFO;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Takes its hits as a wave monster does, and stands still.
class Monster final : public Combatant {
public:
    Monster() : Combatant(hit_profiles::waveMonster()) {}
    bool updateIdleState(float) override { return true; }
    // Counts each request for the HIT state and reports success without playing anything, so a
    // test can tell a flinch from a blow that merely landed.
    bool changeAni(State state) override {
        flinches += state == HIT;
        return true;
    }

    int flinches = 0;
    // Sums the amounts handed to onHit, whichever source they come from, so blows and skill hits
    // add up together.
    double total = 0;

private:
    void setUp(const UnitSetup&) override {
        // The hit points are assigned before keepAsSetUpStats so that the kept stats include the
        // 1000.
        m_dHp = 1000;
        keepAsSetUpStats();
        makeFigure("pet/pet_01/skeleton.json", "pet/pet_01/skeleton.atlas", 1, {}, 1);
        joinLayer(0);
    }
    void armAttack() override {}
    void onHit(const rules::Hit& hit, HitSource) override { total += hit.amount; }
};

using Hero = Arena;

TEST_F(Hero, RunsHomeThenStrikesWhatTouchesItTwiceASecond) {
    C_UNIT* hero = addHero();
    hero->getSprite()->setPositionX(-70);
    // One second of running covers about 90 units, from -70 to 20. The next second ends exactly on
    // the hero's post.
    wait(1);
    EXPECT_NEAR(hero->bodyPosition().x, -70 + 90, 2);
    wait(1);
    EXPECT_EQ(hero->bodyPosition(), Vec2(kHeroX, 260));
    EXPECT_TRUE(hero->isRun() && player().getHeroIsRun());

    // The reach is pinned from both sides: at 121 units the monster draws no blow, at 120 it does.
    Dummy* monster = addDummy(UnitType::Monster, kHeroX + 121);
    wait(1);
    EXPECT_THAT(monster->blows, IsEmpty());
    monster->getSprite()->setPositionX(kHeroX + 120);
    // The swing sounds before it lands, so at 0.15 seconds there is a sound but no blow yet.
    wait(0.15f);
    EXPECT_THAT(monster->blows, IsEmpty());
    EXPECT_THAT(takeSounds(), ElementsAre("sounds/attack.mp3"));
    wait(2);
    // A blow every half second makes four in the 2.15 seconds since the monster came within reach.
    // Each is drawn from the minimum up to, but not including, the maximum.
    ASSERT_THAT(monster->blows, SizeIs(4));
    for (const Dummy::Blow& blow : monster->blows) {
        EXPECT_GE(blow.damage, player().getATK_Min());
        EXPECT_LT(blow.damage, player().getATK_Max());
    }
    EXPECT_FALSE(player().getHeroIsRun());

    monster->setDie();
    wait(0.6f);
    // Losing the target sends the hero back to running, and the pointer to the dead monster must
    // be cleared.
    EXPECT_TRUE(hero->isRun());
    EXPECT_EQ(hero->getTargetUnit(), nullptr);
}

TEST_F(Hero, OnlyTheStageHeroSwingsAndKeepsAttackingThroughACast) {
    player().setSwingModeOn(true);
    player().setSwingGagePoint(3);
    for (const int type : {UnitType::Hero, UnitType::PvpHero, UnitType::RaidHero}) {
        units().deleteAll();
        C_UNIT* hero = addHero(type);
        const Dummy* monster = addDummy(UnitType::Monster, kHeroX + 120);
        wait(0.3f);
        hero->setSkillAttack(layer, SkillIndex::StunHammer, 1, 0);
        // Starting a skill breaks off the attack state of the PvP and raid heroes, while the stage
        // hero stays in it.
        EXPECT_EQ(hero->isAttack(), type == UnitType::Hero);
        wait(1.2f);

        // The gauge of 3 multiplies both blow and skill for the stage hero alone. With an effect
        // value of 200, the skill would deal 2 * 3 = 6 times MAGIC for him and 2 times for the
        // others.
        const double swing = type == UnitType::Hero ? 3 : 1;
        EXPECT_GE(monster->blows.at(0).damage, player().getATK_Min() * swing);
        EXPECT_LT(monster->blows.at(0).damage, player().getATK_Max() * swing);
        EXPECT_NEAR(monster->skillHits.at(0).damage,
                    player().getSkillEffectValue(SkillIndex::StunHammer) / 100 * player().getMAGIC() * swing, 1e-2);
    }
}

TEST_F(Hero, RegainsAFiftiethEverySixSecondsWhileHurt) {
    C_UNIT* hero = addHero();
    // These five seconds at full health must not count towards the recovery. If they did, the
    // first portion would arrive one second after the wound and the check at 5.9 seconds would
    // fail.
    wait(5);
    hero->setHpHeal(-100);
    wait(5.9f);
    EXPECT_EQ(hero->getHp(), hero->getMaxHp() - 100);
    wait(0.2f);
    EXPECT_NEAR(hero->getHp(), hero->getMaxHp() * 1.02 - 100, 1e-3);
}

TEST_F(Hero, PotionsRestoreOrBoostWithoutStackingAndWearOff) {
    C_UNIT* hero = addHero();
    const auto effect = [](int kind) { return player().getPotionEffectValue(kind); };
    // Leaves one hit point, so the healing potion has room to show its whole effect, whereas mana
    // lacks just one point and must stop at its maximum.
    hero->setHpHeal(-hero->getHp() + 1);
    hero->setMpHeal(-1);
    for (int kind : {kPotionHp, kPotionMp}) hero->setPotion(kind);
    // The healing bonus is a fraction of the potion's effect: 0.1 would turn 500 into 550.
    EXPECT_NEAR(hero->getHp(), 1 + effect(kPotionHp) * (1 + player().getHP_POTION()), 1e-3);
    EXPECT_EQ(hero->getMp(), hero->getMaxMp());

    // Accuracy and damage are drunk twice, yet the checks below expect one effect of each.
    for (int kind : {kPotionAccuracy, kPotionAccuracy, kPotionCritical, kPotionSpeed, kPotionDamage, kPotionDamage}) {
        hero->setPotion(kind);
    }
    const Dummy* monster = addDummy(UnitType::Monster, kHeroX + 120);
    wait(10);
    // For accuracy and critical chance the bonus is a fraction turned into points and added, so
    // 0.05 gives 5 more points on top of the potion.
    EXPECT_NEAR(hero->getAcc(), player().getACC() + effect(kPotionAccuracy) + player().getACC_POTION() * 100, 1e-3);
    EXPECT_NEAR(hero->getCrt(), player().getCRTP() + effect(kPotionCritical) + player().getCRT_POTION() * 100, 1e-3);
    EXPECT_NEAR(hero->getAtkMagic(), player().getMAGIC() * (1 + effect(kPotionDamage) / 100), 1e-3);
    // Half of the speed effect comes off the half-second interval as a percentage: 50 would give
    // 0.5 * 0.75 = 0.375 seconds. The extra frame and a half allows for blows falling on whole
    // frames.
    const double secondsABlow = 0.5 * (1 - effect(kPotionSpeed) / 200) + 1.5 * kFrame;
    EXPECT_NEAR(monster->blows.size(), 10 / secondsABlow, 1);

    wait(hero->getAccUpCoolTime() + 0.1f);
    EXPECT_FALSE(hero->isAccUp() || hero->isCrtUp() || hero->isSpeedUp() || hero->isPowerUp());
    EXPECT_FLOAT_EQ(hero->getAcc(), player().getACC());
    EXPECT_EQ(hero->getAtkSmall(), player().getATK_Min());
}

TEST_F(Hero, ShowsAndSoundsEachKindOfBlow) {
    const struct {
        // Scripted random draws in the order the hit uses them: whether it lands, whether it is a
        // one-kill, whether it is critical. A miss ends after the first and a one-kill after the
        // second, so those scripts are shorter.
        std::initializer_list<int> draws;
        std::vector<std::string> labels;
        std::vector<std::string> sounds;
    } cases[] = {
        {{999}, {"text_miss.png"}, {kClosing}},
        {{0, 999, 999}, {"0"}, {kImpact, kGrunt, kClosing}},
        {{0, 999, 0}, {"0"}, {kImpact, kGrunt, kCritical, kClosing}},
        {{0, 0}, {"20", "one_kill.png"}, {kImpact, kGrunt, kCritical, kClosing}},
    };
    const Snapshot rival = sheetOf(R"({"acc": 50, "crt": 10, "die": 10})");
    C_UNIT* attacker = addHero(UnitType::PvpRivalClone, 900, &rival);
    C_UNIT* hero = addHero(UnitType::RaidHero);
    // The heal takes a signed amount, so this leaves exactly 100 hit points. The first three cases
    // take nothing off, and the one-kill then shows 20 against those 100.
    hero->setHpHeal(100 - hero->getHp());
    for (const auto& [script, labels, sounds] : cases) {
        draws.add(script);
        hero->setHit(0, attacker, 0);
        EXPECT_EQ(floatingOver(*hero), labels);
        EXPECT_EQ(takeSounds(), sounds);
        wait(0.3f);
        shot("blow_" + labels[0]);
        wait(0.6f);
        EXPECT_THAT(floatingOver(*hero), IsEmpty());
    }
}

TEST_F(Hero, WhileCastingOnlyProjectilesHurt) {
    C_UNIT* hero = addHero(UnitType::PvpHero);
    hero->setSkillAttack(layer, SkillIndex::FireWall, 1, 0);
    // Empties the recorded sounds of the cast, so that the later check hears only what the blows
    // cause.
    takeSounds();
    // A draw of 0 would let the blow land, so it is the cast that stops it and not a miss.
    draws.add({0});
    hero->setHit(50, nullptr, 0);
    hero->setSkillHit(50, SkillIndex::Slash, 1, 0);
    EXPECT_EQ(hero->getHp(), hero->getMaxHp());
    EXPECT_THAT(takeSounds(), IsEmpty());
    // Touch damage is the path that still gets through during a cast, and it takes its full 50.
    hero->setTouchHit(50);
    EXPECT_EQ(hero->getHp(), hero->getMaxHp() - 50);
}

TEST_F(Hero, StunsLastAsLongAsItsKindOfBattleSays) {
    const struct {
        int type;
        int skill;
        // Expected length of the stun. The hit passes the same 5 each time, so the differences
        // come from the hero's kind and the skill.
        float seconds;
    } cases[] = {{UnitType::Hero, SkillIndex::StunBlade, 0},
                 {UnitType::PvpHero, SkillIndex::StunBlade, 3},
                 {UnitType::RaidHero, SkillIndex::StunBlade, 5},
                 {UnitType::RaidHero, SkillIndex::StunHammer, 3}};
    for (const auto& [type, skill, seconds] : cases) {
        C_UNIT* hero = addHero(type);
        step();
        hero->setSkillHit(1, skill, 5, 0);
        wait(0.3f);
        // A stunned hero must refuse to cast, which shows as untouched mana. The stage hero is not
        // stunned and could spend mana, so he is not asked.
        if (seconds > 0) hero->setSkillAttack(layer, SkillIndex::Slash, 1, 0);
        EXPECT_EQ(hero->getMp(), hero->getMaxMp());
        float stunned = 0;
        // The ten-second cap turns a stun that never ends into a failed check instead of an
        // endless loop.
        for (; hero->getIsSturn() && stunned < 10; stunned += kFrame) step();
        // The stun is over about 0.2 seconds later than its length counted from the hit: for 3
        // seconds, 0.3 are waited above and 2.9 are counted here.
        EXPECT_NEAR(stunned, std::max(seconds - 0.1f, 0.f), 0.05) << type << ", " << skill;
    }
}

TEST_F(Hero, DiesOnceInSlowMotionWithItsCostumesVoice) {
    const struct {
        int type;
        bool paid;
        int costume;
        const char* voice;
    } cases[] = {{UnitType::Hero, false, 4, "sounds/character_die.mp3"},
                 {UnitType::Hero, true, 2, "sounds/character_die.mp3"},
                 {UnitType::RaidHero, true, 4, "sounds/character_die_girl.mp3"},
                 {UnitType::PvpHero, true, 2, "sounds/clear_voice.mp3"}};
    for (const auto& [type, paid, costume, voice] : cases) {
        units().deleteAll();
        player().setIsSelectPurchaseCostume(paid);
        player().setCostumeSelectedNum(costume);
        C_UNIT* hero = addHero(type);
        const C_UNIT* ownClone = addDummy(UnitType::PvpHeroClone, 0);
        const C_UNIT* rivalClone = addDummy(UnitType::PvpRivalClone, 900);
        hero->setTouchHit(1e12);
        // The touch hit has already killed the hero. Dying again must add no second voice, which
        // the exact list of sounds checks.
        hero->setDie();
        EXPECT_THAT(takeSounds(), ElementsAre(kImpact, voice));
        EXPECT_FALSE(ownClone->isDie());
        // A rival clone falls together with the PvP or raid hero but outlives the stage hero,
        // while the player's own clone survives in each case.
        EXPECT_EQ(rivalClone->isDie(), type != UnitType::Hero);
        wait(1.9f);
        // Slow motion still holds at 1.9 seconds and is back to normal by 2.1.
        EXPECT_EQ(director().getTimeScale(), 0.5f);
        wait(0.2f);
        EXPECT_EQ(director().getTimeScale(), 1);
        EXPECT_TRUE(hero->isDead());
    }
}

using HeroLikeClasses = Arena;

TEST_F(HeroLikeClasses, EachTakesItsHitsByItsOwnProfile) {
    using namespace UnitType;
    const struct {
        int type;
        // What a blow of 100 still takes after 500 points of extra defence. Zero means that the
        // unit loses nothing at all.
        double leastOfAHundred;
        // Signed shift along x caused by the Storm skill: negative is to the left, zero means the
        // unit stands firm.
        float stormPush;
    } cases[] = {
        {UnitType::Hero, 1, 0},      {PvpHero, 10, -50},
        {RaidHero, 5, -50},          {HeroClone, 0, 0},
        {PvpHeroClone, 10, -50},     {RaidHeroClone, 5, 50},
        {PvpRivalClone, 10, 100},    {InfinityRivalClone, 10, 100},
        {MirrorRivalClone, 10, 100}, {TowerRivalClone, 10, 100},
    };
    const Snapshot rival = sheetOf(R"({"hp": 1000})");
    for (const auto& [type, least, push] : cases) {
        units().deleteAll();
        C_UNIT* unit = addHero(type, 100, &rival);
        step(2);
        unit->addDef(500);
        draws.add({0});
        unit->setHit(100, nullptr, 0);
        EXPECT_NEAR(unit->getMaxHp() - unit->getHp(), least, 1e-3) << type;
        unit->setSkillHit(1, SkillIndex::Storm, 1, 0);
        wait(0.2f);
        EXPECT_NEAR(unit->bodyPosition().x, 100 + push, 0.1) << type;
    }
}

using Monsters = Arena;

TEST_F(Monsters, FlashFlinchAndArePulledIntoAStun) {
    auto* monster = add<Monster>(UnitType::Monster, 250);
    // Two draws serve each blow: the first lets it land, the second decides the flinch. The pair
    // 0, 1 hurts without a flinch, and 0, 0 does both.
    draws.add({0, 1, 0, 0});
    monster->setHit(10, nullptr, 0);
    EXPECT_EQ(monster->flinches, 0);
    monster->setHit(10, nullptr, 0);
    EXPECT_EQ(monster->flinches, 1);
    EXPECT_EQ(monster->getSkeleton()->getColor(), Color(100, 100, 100));
    monster->setIdle();
    wait(0.1f);
    EXPECT_EQ(monster->getSkeleton()->getColor(), kWhite);

    takeSounds();
    monster->setSkillHit(30, SkillIndex::StunBlade, 2, 0);
    EXPECT_THAT(takeSounds(), ElementsAre(kImpact, kGrunt, kGrunt));
    wait(2.1f);
    // The stun drags the monster 75 units to the left, from 250 to 175, and still holds after 2.1
    // seconds.
    EXPECT_EQ(monster->bodyPosition(), Vec2(175, 260));
    EXPECT_EQ(monster->getUnitState(), STURN);
    wait(0.2f);
    EXPECT_EQ(monster->getUnitState(), IDLE);
    // Both blows and the skill arrive through onHit in full: 10 + 10 + 30.
    EXPECT_EQ(monster->total, 50);
}

using Pets = Arena;

TEST_F(Pets, ShootOnceASecondWithinRangeAndDoubleOnAdvantage) {
    constexpr int kFirePet = 0;
    player().upgradePetLv(kFirePet, 3);
    // Read after the upgrade, so the expected damage belongs to the raised level.
    const double attack = player().getPetAttackValue(kFirePet);
    for (const auto& [element, factor] : {std::pair{kElementTree, 2}, {kElementWater, 1}}) {
        units().deleteAll();
        addPet(UnitType::Pet, 0, kFirePet);
        Dummy* monster = addDummy(UnitType::Monster, 260);
        monster->setElement(element);
        wait(2);
        EXPECT_THAT(monster->shots, IsEmpty()) << "its box only touches the range";
        monster->getSprite()->setPositionX(200);
        wait(2.7f);
        shot("pet");
        wait(0.5f);
        // The monster has been within range for 3.2 seconds, which at one shot a second makes
        // three.
        EXPECT_THAT(monster->shots, SizeIs(3));
        EXPECT_THAT(monster->shots, testing::Each(testing::DoubleNear(attack * factor, 1e-3)));
    }
}

TEST_F(Pets, OfARivalHitTheHeroWithThatRivalsLevelAndBonus) {
    const Snapshot stoned = sheetOf(R"({"pet_atk_dest": 50})");
    // A bonus that is text instead of a number must count as none, leaving the plain attack.
    const Snapshot garbled = sheetOf(R"({"pet_atk_dest": "none"})");
    const struct {
        int type;
        const Snapshot* owner;
        double attack;
    } cases[] = {{UnitType::PvpRivalPet, &stoned, player().getPvpPetAttackValue(2, 9) * 1.5},
                 {UnitType::InfinityRivalPet, &garbled, player().getPvpPetAttackValue(2, 9)},
                 {UnitType::MirrorRivalPet, nullptr, player().getPetAttackValue(2)}};
    for (const auto& [type, owner, attack] : cases) {
        units().deleteAll();
        const Dummy* hero = addDummy(UnitType::PvpHero, kHeroX);
        addPet(type, 230, 2, 9, owner);
        wait(1.2f);
        EXPECT_THAT(hero->shots, ElementsAre(testing::DoubleNear(attack, 1e-3))) << type;
    }
}

using Clones = Arena;

TEST_F(Clones, TakeTheirOwnersNumbers) {
    const Snapshot rival = sheetOf(R"({"hp": 10000, "hp_res": 5, "def": 30})");
    const Snapshot other = sheetOf(R"({"hp": 777})");
    C_UNIT* clone = addHero(UnitType::PvpRivalClone, 200, &rival);
    EXPECT_EQ(clone->getDef(), 30);
    // A negative horizontal scale means the figure is mirrored.
    EXPECT_LT(clone->getSkeleton()->getScaleX(), 0);
    clone->setTouchHit(5000);
    wait(6.1f);
    // The sheet's 5 percent adds to the usual fiftieth: 10000 - 5000 + 10000 * (0.02 + 0.05) =
    // 5700 after one six-second period.
    EXPECT_NEAR(clone->getHp(), 5700, 1e-2);

    EXPECT_EQ(addHero(UnitType::InfinityRivalClone, 0, &other)->getMaxHp(), 777);
    EXPECT_EQ(addHero(UnitType::MirrorRivalClone)->getMaxHp(), player().getHp());
    const Snapshot fifthFloor = hero_sheets::ofTowerHero(5);
    const C_UNIT* towers = addHero(UnitType::TowerRivalClone, 0, &fifthFloor);
    EXPECT_EQ(towers->getMaxHp(), cellReal(Table::TowerHero, 5, 16));
    EXPECT_EQ(towers->getCrtDmg_Def(), cellReal(Table::TowerHero, 5, 31));
    const C_UNIT* turned = addHero(UnitType::RaidHeroClone);
    // The raid hero's clone trades 25 points of defence for 25 of penetration.
    EXPECT_FLOAT_EQ(turned->getDef(), player().getDEF() - 25);
    EXPECT_FLOAT_EQ(turned->getPen(), player().getPEN() + 25);
}

TEST_F(Clones, SurviveABrokenSnapshot) {
    // Values of the wrong type and costume numbers far out of range must still yield a unit that
    // can be built and fought.
    const Snapshot broken = sheetOf(R"({"hp": [1], "def": {}, "costume_type": 4000, "costume_payment": 7})");
    C_UNIT* clone = addHero(UnitType::PvpRivalClone, 200, &broken);
    EXPECT_EQ(clone->getMaxHp(), 1) << "its gauge divides by it";
    // With a single hit point, a touch of 0 must not kill and a touch of 1 must.
    clone->setTouchHit(0);
    EXPECT_FALSE(clone->isDie());
    clone->setTouchHit(1);
    EXPECT_TRUE(clone->isDie());
    wait(1.1f);
    // Dying is reported at once by isDie, but isDead follows only after the death has played out.
    EXPECT_TRUE(clone->isDead());
}

TEST_F(Clones, EndSlowMotionWhenDeadButInTheStageBattles) {
    using namespace UnitType;
    for (const int type : {HeroClone, TowerRivalClone, PvpHeroClone, MirrorRivalClone}) {
        // Set anew on each pass, since a clone that resets the speed would leave 1 behind for the
        // next case.
        director().setTimeScale(2);
        addHero(type)->setDie();
        wait(0.6f);
        EXPECT_EQ(director().getTimeScale(), type == HeroClone || type == TowerRivalClone ? 2 : 1) << type;
    }
}

}  // namespace
