#include <gmock/gmock.h>

#include "engine/widgets/progress_timer.h"
#include "game/prototype/early_fixture.h"
#include "game/prototype/early_hero.h"
#include "game/prototype/held_knight.h"
#include "game/prototype/knight.h"
#include "game/prototype/princess.h"
#include "game/prototype/stage_monster.h"
#include "game/ui/text_box.h"

namespace {

using early::Kind;
using testing::Contains;
using testing::Not;

class EarlyUnits : public EarlyArena {
protected:
    /// The percentage of the bar that shows the unit's hp.
    static float hpBarOf(const C_UNIT& unit) {
        for (const auto& child : unit.getSprite()->getChildren()) {
            const auto* bar = dynamic_cast<const ProgressTimer*>(child.get());
            if (bar && child->describe().text.starts_with("images/bar_")) return bar->getPercentage();
        }
        return -1;
    }
};

// Hp 200 for the knights and the hero, 80 for the monster on stage 1, 400 for the princess; a blow of 40.
TEST_F(EarlyUnits, EachKeepsItsOwnRuleForABlow) {
    const struct {
        Kind kind;
        float critical;
        bool inSkillAttack;
        double hpAfter;
    } cases[] = {
        // The knights and the hero: once softened by their defence of 0, then again; thrice again when critical.
        {Kind::Knight, 0, false, 120},
        {Kind::Knight, 1, false, 40},
        {Kind::KnightCopy, 0, false, 120},
        {Kind::Hero, 1, false, 40},
        // None of them is hit while it casts.
        {Kind::Knight, 1, true, 200},
        {Kind::Hero, 0, true, 200},
        // The monster: once, or thrice when critical, and whatever it is doing.
        {Kind::StageMonster, 0, false, 40},
        {Kind::StageMonster, 0, true, 40},
        // Its critical blow of 120 is worth more than its hp.
        {Kind::StageMonster, 1, false, 0},
        // The princess: the blow as it is, critical or not.
        {Kind::Princess, 1, false, 360},
        {Kind::Princess, 0, true, 360},
    };
    for (const auto& c : cases) {
        auto* unit = addEarly<C_UNIT>(c.kind);
        Striker striker(c.critical);
        if (c.inSkillAttack) unit->changeState(C_UNIT::SKILL_ATTACK);
        unit->setHit(40, &striker, 0);
        EXPECT_NEAR(unit->getHp(), c.hpAfter, 1e-6) << static_cast<int>(c.kind) << " " << c.critical;
    }
}

TEST_F(EarlyUnits, AKnightsBarSeesOnlyTheSoftenedLossAndItsNumberTheBlow) {
    // Armour 400 is a defence of 0.2.
    hold(R"({"armor_level": 400})");
    auto* knight = addEarly<early::C_PVP_UNIT>(Kind::Knight);
    Striker critical(1);
    knight->setHit(40, &critical, 0);
    // 200 - 0.8 * 40 = 168 on the bar; then 3 * 40 more.
    EXPECT_NEAR(knight->getHp(), 48, 1e-4);
    EXPECT_NEAR(hpBarOf(*knight), 84, 1e-3);
    EXPECT_THAT(floatingOver(*knight), Contains("120"));
}

TEST_F(EarlyUnits, ABlowWithoutAnAttackerIsNeverCritical) {
    auto* monster = addEarly<early::C_MON_02>(Kind::StageMonster);
    monster->setHit(20, nullptr, 0);
    EXPECT_NEAR(monster->getHp(), 60, 1e-6);
}

TEST_F(EarlyUnits, TheStageMonsterFollowsTheStageAndItsGrade) {
    // Stage 1: hp 80 x grade, attack (0.1 + 8) x 0.85 x grade, three gold over the coins.
    const struct {
        int option;
        double hp;
        double attack;
        int fewestCoins;
        double gold;
    } cases[] = {
        {0, 80, 6.885, 2, 3},
        {1, 400, 10.3275, 10, 10},
        {3, 960, 13.77, 15, 15},
        // A grade beyond the four is the first, with the bar that every hit fills.
        {7, 80, 6.885, 2, 3},
        {-1, 80, 6.885, 2, 3},
    };
    player().setNowStage1(1);
    for (const auto& c : cases) {
        auto* monster = addEarly<early::C_MON_02>(Kind::StageMonster, c.option);
        EXPECT_NEAR(monster->getHp(), c.hp, 1e-6);
        EXPECT_NEAR(monster->getAtkLarge(), c.attack, 1e-6);
        EXPECT_GE(monster->coinCount(), c.fewestCoins);
        EXPECT_NEAR(monster->goldTotal(), c.gold, 1e-9);
        monster->setSkillHit(10, 0, 0, 0);
        EXPECT_LT(hpBarOf(*monster), 100) << c.option;
    }
}

TEST_F(EarlyUnits, SmallTargetsAreStruckWithNothing) {
    auto* monster = addEarly<early::C_MON_02>(Kind::StageMonster);
    EXPECT_EQ(monster->getAtkSmall(), 0);
    auto* princess = addEarly<early::C_PVP_PRINCESS>(Kind::Princess);
    EXPECT_EQ(princess->getAtkSmall(), 0);
    EXPECT_NEAR(princess->getAtkLarge(), 10, 1e-9);
}

TEST_F(EarlyUnits, SkillSixStunsTheKnightLongerEachTimeButNeverItsCopy) {
    givenSaved("skill_level_05", 10);
    holdStates();
    auto* knight = addEarly<early::C_PVP_UNIT>(Kind::Knight);
    auto* copy = addEarly<early::C_PVP_COPY>(Kind::KnightCopy, 0, 200);
    for (int i = 0; i < 3; ++i) {
        knight->setSkillHit(1, 6, 0, 0);
        copy->setSkillHit(1, 6, 0, 0);
        step(60);
        knight->setIdle();
    }
    EXPECT_NEAR(knight->stunSeconds(), 3.3f, 1e-5);
    EXPECT_NEAR(copy->stunSeconds(), 1, 1e-6);
    // The copy is only pushed 20 to the right each time, and ends idle.
    EXPECT_NEAR(copy->bodyPosition().x, 260, 1e-3);
    EXPECT_EQ(copy->getUnitState(), C_UNIT::IDLE);
}

TEST_F(EarlyUnits, SkillsPushTheHeroToTheLeftAndTheOthersToTheRight) {
    const struct {
        Kind kind;
        int skill;
        float dx;
    } cases[] = {
        {Kind::Hero, 6, -20},
        {Kind::Hero, 7, -50},
        {Kind::Knight, 7, 50},
        {Kind::StageMonster, 1, 20},
        // A failed stun roll.
        {Kind::StageMonster, 6, 70},
    };
    holdStates();
    for (const auto& c : cases) {
        auto* unit = addEarly<C_UNIT>(c.kind);
        const float x = unit->bodyPosition().x;
        draws.add({99});
        unit->setSkillHit(1, c.skill, 0, 0);
        step(30);
        EXPECT_NEAR(unit->bodyPosition().x - x, c.dx, 1e-3) << static_cast<int>(c.kind) << " " << c.skill;
    }
}

TEST_F(EarlyUnits, AKnightStrikesTheHeroItTouchesWithItsAttack) {
    Dummy* hero = addDummy(UnitType::Hero, 300);
    addEarly<early::C_PVP_UNIT>(Kind::Knight, 0, 320);
    step(30);
    ASSERT_FALSE(hero->blows.empty());
    EXPECT_NEAR(hero->blows.front().damage, 20, 1e-9);
}

TEST_F(EarlyUnits, TheKnightTriesASkillEveryThreeSecondsOfFightingAndItsCopyNever) {
    Dummy* hero = addDummy(UnitType::Hero, 300);
    auto* knight = addEarly<early::C_PVP_UNIT>(Kind::Knight, 0, 320);
    auto* copy = addEarly<early::C_PVP_COPY>(Kind::KnightCopy, 0, 280);
    const double copyMp = copy->getMp();
    // Its first try comes after a second of fighting, when its mana pays for any of the first eight.
    step(75);
    EXPECT_LT(knight->getMp(), knight->getMaxMp());
    EXPECT_NEAR(knight->skillTimer(), 3, 0.3);
    step(60 * 6);
    EXPECT_EQ(copy->getMp(), copyMp);
    EXPECT_FALSE(hero->blows.empty());
}

TEST_F(EarlyUnits, AMonstersShotLandsOnTheHeroThatItAimsAt) {
    Dummy* hero = addDummy(UnitType::Hero, 200);
    addEarly<early::C_MON_02>(Kind::StageMonster, 0, 420);
    step(60 * 3);
    ASSERT_FALSE(hero->shots.empty());
    EXPECT_NEAR(hero->shots.front(), 6.885, 1e-3);
}

TEST_F(EarlyUnits, NumbersBeyondThePackFallBackToTheFirstLook) {
    hold(R"({"armor_level": 500, "weapon_level": 990, "princess_selected": 42, "princess_level_42": 1})");
    auto* knight = addEarly<early::C_PVP_UNIT>(Kind::Knight);
    auto* princess = addEarly<early::C_PVP_PRINCESS>(Kind::Princess);
    EXPECT_EQ(knight->figure()->getName(), "knights001");
    EXPECT_EQ(knight->figure()->getDisplay("sword"), 1);
    EXPECT_EQ(princess->figure()->getName(), "princess000");
    // Her strength still follows the number that the document names.
    EXPECT_NEAR(princess->getAtkLarge(), (0.2 * 42 + 10) * (1 + 0.3 * 42), 1e-6);
    // The arena fails on whatever the units asked of the pack in vain.
}

TEST_F(EarlyUnits, TheEarlyHeroHasTheBoxAndTheSparkThatItsPosesUse) {
    auto* hero = addEarly<early::C_HERO>(Kind::Hero);
    ASSERT_TRUE(hero->getTextBox());
    // A blow that draws its one in four shows the spark.
    draws.add({0});
    hero->setHit(10, nullptr, 0);
    const auto sparks = [&] {
        for (const auto& child : hero->getSprite()->getChildren()) {
            const auto* figure = dynamic_cast<const Armature*>(child.get());
            if (figure && figure->getName() == "effect_hit" && figure->isVisible()) return true;
        }
        return false;
    };
    EXPECT_TRUE(sparks());
    hero->changeState(C_UNIT::SKILL_ATTACK);
    EXPECT_TRUE(hero->getTextBox()->isVisible());
    step(150);
    EXPECT_FALSE(hero->getTextBox()->isVisible());
}

TEST_F(EarlyUnits, TheDragonOfSkillSixLeavesTheFieldWhenItHasFlown) {
    auto* knight = addEarly<early::C_PVP_UNIT>(Kind::Knight);
    ASSERT_TRUE(knight->isEnoughMp(6));
    knight->setSkillAttack(layer, 6, 1);
    EXPECT_THAT(figuresOnField(), Contains("dragon"));
    EXPECT_EQ(knight->getUnitState(), C_UNIT::SKILL_ATTACK);
    step(60 * 4);
    EXPECT_THAT(figuresOnField(), Not(Contains("dragon")));
}

TEST_F(EarlyUnits, CoinsPayTheirShareAfterTheMonsterIsGone) {
    player().setNowStage1(1);
    auto* monster = addEarly<early::C_MON_02>(Kind::StageMonster);
    const double gold = monster->goldTotal();
    const double before = player().getGameGold();
    monster->setHit(1000, nullptr, 0);
    ASSERT_TRUE(monster->isDie());
    units().deleteAll();
    // Gone from the field altogether, while its coins are still in the air.
    layer->removeChild(monster);
    step(60 * 4);
    EXPECT_NEAR(player().getGameGold() - before, gold, 1e-9);
}

TEST_F(EarlyUnits, ADyingUnitFallsOnceAndItsCopyLeavesNothingBehind) {
    auto* copy = addEarly<early::C_PVP_COPY>(Kind::KnightCopy);
    const double dia = player().getDia();
    copy->setHit(1000, nullptr, 0);
    EXPECT_TRUE(copy->isDie());
    EXPECT_FALSE(copy->getSprite()->isVisible());
    copy->setDie();
    step(60 * 4);
    EXPECT_EQ(player().getDia(), dia);
    EXPECT_TRUE(copy->isDead());
}

}  // namespace
