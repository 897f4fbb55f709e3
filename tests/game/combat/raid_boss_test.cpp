// The raid bosses, as the raid start's reply builds them.
#include "game/combat/monsters/raid_boss.h"
#include "engine/scene/director.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/units/unit_factory.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_reader.h"
#include "game/core/xml_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "support/arena.h"

namespace {

TEST(RaidSnapshot, RefusesAnythingButAnObjectAndReadsBadMembersAsZero) {
    // An array and a string are both valid JSON, so it is the kind of the value that gets them
    // refused, not a parse error.
    EXPECT_FALSE(readRaidSnapshot(JsonReader::parse("[1, 2]")));
    EXPECT_FALSE(readRaidSnapshot(JsonReader::parse("\"hp\"")));

    // Each member fails or converts on its own: 2.7 is cut to 2, the text and the array become 0,
    // and the good numbers beside them still arrive. One bad member must not spoil the whole
    // snapshot.
    const auto snapshot = readRaidSnapshot(JsonReader::parse(
        R"({"raid_mon_type": 2.7, "hp": "lots", "hp_max": [5], "atk_min": 40, "def": 12.5, "die": 3})"));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->kind, 2);
    EXPECT_EQ(snapshot->stats.hp, 0);
    EXPECT_EQ(snapshot->stats.maxHp, 0);
    EXPECT_EQ(snapshot->stats.minAttack, 40);
    EXPECT_FLOAT_EQ(snapshot->stats.defence, 12.5f);
    EXPECT_FLOAT_EQ(snapshot->instantKill, 3);
}

// Elements 0 to 5 are kept. 1e12 does not fit a 32-bit int, so the range has to hold for the
// number as it was read and not only after a conversion.
TEST(RaidSnapshot, CountsAnElementOutsideTheSixAsNone) {
    for (const auto& [json, element] : std::vector<std::pair<std::string, int>>{{R"({"attack_type": 3})", 3},
                                                                                {R"({"attack_type": 5})", 5},
                                                                                {R"({"attack_type": 6})", 0},
                                                                                {R"({"attack_type": -1})", 0},
                                                                                {R"({"attack_type": 1e12})", 0},
                                                                                {R"({})", 0}}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(readRaidSnapshot(JsonReader::parse(json))->element, element);
    }
}

// Both conditions are needed: costume 4 without the payment mark stays silent, and so does a paid
// costume 2.
TEST(RaidSnapshot, LendsAGirlsVoiceOnlyForThePaidCostumesOfGirls) {
    const auto voice = [](std::string_view json) { return readRaidSnapshot(JsonReader::parse(json))->girlVoice; };
    EXPECT_TRUE(voice(R"({"costume_payment": 1, "costume_type": 4})"));
    EXPECT_FALSE(voice(R"({"costume_payment": 0, "costume_type": 4})"));
    EXPECT_FALSE(voice(R"({"costume_payment": 1, "costume_type": 2})"));
}

/// A hero whose blows always land, always critical, never an instant kill.
class Striker final : public Fighter {
public:
    bool changeAni(State) override { return true; }

private:
    void setUp(const UnitSetup&) override {
        m_dHp = 1000;
        m_fAcc = 500;
        // Far above 100 percent, so no draw can make the blow an ordinary one.
        m_fCrt = 200;
        m_fCrtDmg = 50;
        // Comes after the stats are assigned, since it keeps them as the values that the unit was
        // set up with.
        keepAsSetUpStats();
        makeFigure("character/costume_01/skeleton.json", "character/costume_01/skeleton.atlas", 0.15f, {0, -30}, 1);
        joinLayer(kBottomZ + 1);
    }
    // Left empty so that the hero never strikes by itself. Blows then come only from the test's
    // own setHit calls and the damage counter stays exact.
    void armAttack() override {}
};

/// Stands in for the units that a boss calls, and counts how many are made: the hero's clone that the second boss
/// calls, and the stage bosses that a special skill brings.
template <int kCalled>
class CountedStandIn final : public Fighter {
public:
    CountedStandIn() { ++made; }
    bool changeAni(State) override { return true; }
    // Each unit type gets its own counter, because every instantiation of the template has its own
    // static member. Nothing lowers it, so a test sets it to 0 before it counts.
    static inline int made = 0;

private:
    void setUp(const UnitSetup&) override {
        m_dHp = 100;
        keepAsSetUpStats();
        makeFigure("character/costume_01/skeleton.json", "character/costume_01/skeleton.atlas", 0.15f, {0, -30}, 1);
        joinLayer(kBottomZ + 1);
    }
    void armAttack() override {}
};
using CloneStandIn = CountedStandIn<UnitType::RaidHeroClone>;
using StageBossStandIn = CountedStandIn<UnitType::Boss>;

class RaidBosses : public Arena {
protected:
    // Gives the raid table one row for each of the kinds 1 to 3, all with a hero's figure, so the
    // bosses can be built without pictures of their own. A kind above 3 has no row here.
    RaidBosses() {
        C_XML_MGR::Rows rows;
        for (int kind = 1; kind <= 3; ++kind) {
            rows.push_back({std::to_string(kind), "", "character/costume_01/skeleton.json",
                            "character/costume_01/skeleton.atlas"});
        }
        xmlManager().setTable(Table::RaidList, std::move(rows));
    }

    // Returns the fill, in percent, of the first progress bar among the sprite's children. Without
    // one it records a failure and returns -1, which no expected fill can equal.
    static float gauge(const C_UNIT& unit) {
        for (const auto& child : unit.getSprite()->getChildren()) {
            if (const auto* bar = dynamic_cast<const ProgressTimer*>(&*child)) return bar->getPercentage();
        }
        ADD_FAILURE() << "no gauge";
        return -1;
    }

    C_UNIT* boss(int raid, std::string_view reply, float x = 300) {
        // The reply must be read first: the boss takes its stats from what the server data holds
        // at the moment it is created.
        EXPECT_TRUE(gameServer().readJsonRaid(reply));
        // `raid` counts from 0 and relies on the raid boss types following one another: 1 gives
        // RaidBoss2. The kind inside the reply counts from 1 and is given separately.
        UnitSetup setup = standing(UnitType::RaidBoss1 + raid, x);
        setup.body = {0, 0, 200, 200};
        setup.runSpeed = 2;
        return create(setup);
    }
};

TEST_F(RaidBosses, TakeTheirStatsFromTheReplyAndStartWoundedAsItSays) {
    const C_UNIT* raider =
        boss(1, R"({"raid_mon_type": 2, "attack_type": 3, "hp": 300, "hp_max": 1000, "mp": 20, "mp_max": 80,
                     "atk_min": 40, "atk_max": 60})");
    EXPECT_EQ(raider->getUnitType(), UnitType::RaidBoss2);
    EXPECT_EQ(raider->getUnitProp(), 3);
    EXPECT_EQ(raider->getHp(), 300);
    EXPECT_EQ(raider->getMaxHp(), 1000);
    EXPECT_EQ(raider->getMp(), 20);
    EXPECT_EQ(raider->getMaxMp(), 80);
    // 300 of 1000 health fills 30 percent, so the gauge has to be set at creation and not only at
    // the first hit.
    EXPECT_FLOAT_EQ(gauge(*raider), 30);
}

TEST_F(RaidBosses, WearAGaugeTwiceTheUsualSizeWithTheirElementClearOfIt) {
    const C_UNIT* raider = boss(2, R"({"raid_mon_type": 3, "attack_type": 2, "hp": 10, "hp_max": 10})");
    const ProgressTimer* bar = nullptr;
    for (const auto& child : raider->getSprite()->getChildren()) {
        if (const auto* gauge = dynamic_cast<const ProgressTimer*>(&*child)) bar = gauge;
    }
    ASSERT_NE(bar, nullptr);
    const Rect gauge = bar->getBoundingBox();
    // The bounding box includes the bar's scale and the content size does not, so their ratio is
    // the scale as drawn.
    EXPECT_FLOAT_EQ(gauge.size.width, 2 * bar->getContentSize().width);
    // Of what is drawn over the figure, only the gauge's own frame lies under the gauge.
    int clear = 0;
    for (const auto& child : raider->getSprite()->getChildren()) {
        // Skips the gauge itself, whatever is not in the top layer, and the frame, which is known
        // by sharing the gauge's position. What remains must not overlap the gauge.
        if (&*child == bar || child->getLocalZOrder() != kTopZ || child->getPosition() == bar->getPosition()) continue;
        EXPECT_FALSE(child->getBoundingBox().intersects(gauge));
        ++clear;
    }
    // Without this the loop would also pass if it had found nothing to compare.
    EXPECT_GE(clear, 1) << "the element icon";
}

TEST_F(RaidBosses, ShowAnEmptyGaugeWithoutAMaximumAndWearTheFirstFigureForAnUnknownKind) {
    // The reply has health but no maximum, so a plain 500 / 0 would give the gauge no usable fill.
    // It must show 0.
    const C_UNIT* raider = boss(0, R"({"raid_mon_type": 9, "hp": 500})");
    EXPECT_EQ(raider->getMaxHp(), 0);
    EXPECT_FLOAT_EQ(gauge(*raider), 0);
    // Kind 9 has no figure and falls back to row 1, while a known kind such as 3 keeps its own
    // row.
    EXPECT_EQ(raidFigureRow(9), 1);
    EXPECT_EQ(raidFigureRow(3), 3);
}

TEST_F(RaidBosses, CountEveryPointTheyLoseAndAreNeverHealedByACritical) {
    Striker* hero = add<Striker>(UnitType::RaidHero, kHeroX);
    C_UNIT* raider = boss(2, R"({"raid_mon_type": 3, "hp": 1000, "hp_max": 1000, "crt_dmg_def": 400})");
    player().resetRaidDamage();

    // The critical's factor would be 1 + (50 - 400) / 100 below nothing: it stops at nothing.
    raider->setHit(100, hero, 0);
    // Unstopped, the factor would be -2.5: the blow of 100 would give back 250 health and take 250
    // off the counted damage.
    EXPECT_EQ(raider->getHp(), 1000);
    EXPECT_EQ(player().getRaidDamage(), 0);

    // A projectile takes what it carries, beyond what is left too, and all of it counts.
    raider->setTouchHit(400);
    // Only 600 points are left here, yet the count rises by the full 900, to 1300 instead of 1000.
    raider->setTouchHit(900);
    EXPECT_EQ(player().getRaidDamage(), 1300);
    EXPECT_TRUE(raider->isDie());
}

struct Raid {
    int raid;
    // Stretches the attack: the first blow lands pace * 0.175 s after the attack starts, so at
    // 0.875 s for 5, 0.525 s for 3 and 0.175 s for 1.
    float pace;
    bool callsClone;
};

TEST_F(RaidBosses, FightCastBuffAndFallEachInItsOwnWay) {
    // Registering returns the creator that was in place before. It is kept so that the end of the
    // test can put it back.
    const unit_factory::Creator usualClone =
        unit_factory::registerType(UnitType::RaidHeroClone, unit_factory::create<CloneStandIn>);
    for (const Raid& r : {Raid{0, 5, false}, Raid{1, 1, true}, Raid{2, 3, false}}) {
        SCOPED_TRACE(r.raid);
        CloneStandIn::made = 0;
        Dummy* hero = addDummy(UnitType::RaidHero, kHeroX);
        const int kind = r.raid + 1;
        C_UNIT* raider = boss(r.raid,
                              formatText(R"({"raid_mon_type": %d, "hp": 100000, "hp_max": 100000,
            "atk_min": 100, "atk_max": 100, "atk_magic": 50, "pen": 5})",
                                         kind),
                              180);

        // Fights: its first blow lands after its pace's share of the attack.
        while (raider->getUnitState() != C_UNIT::ATTACK) step();
        // Stops 0.03 s short of the blow and then goes 0.03 s past it, which pins the moment to
        // within a few frames.
        wait(r.pace * 0.175f - 0.03f);
        EXPECT_THAT(hero->blows, testing::IsEmpty());
        wait(0.06f);
        ASSERT_THAT(hero->blows, testing::SizeIs(1));
        EXPECT_EQ(hero->blows[0].damage, 100);

        // Casts its volleys, which fall on the hero.
        while (raider->getUnitState() != C_UNIT::IDLE) step();
        raider->setSkillAttack(layer, 3, 0);
        EXPECT_EQ(raider->getUnitState(), C_UNIT::SKILL_ATTACK);
        wait(2);
        EXPECT_THAT(hero->skillHits, testing::Not(testing::IsEmpty()));

        // Buffs itself with its own kind's buff, and grows with every cast.
        auto* caster = static_cast<RaidBoss*>(raider);
        while (raider->getUnitState() != C_UNIT::IDLE) step();
        // The second cast adds twice what the first did: attack goes from 100 to 200 to 400,
        // penetration from 5 to 15 to 35. The boss has to be idle again before each cast.
        caster->setBuffSkill(kind);
        EXPECT_EQ(raider->getAtkLarge(), 200);
        EXPECT_FLOAT_EQ(raider->getPen(), 15);
        while (raider->getUnitState() != C_UNIT::IDLE) step();
        caster->setBuffSkill(kind);
        EXPECT_EQ(raider->getAtkLarge(), 400);
        EXPECT_FLOAT_EQ(raider->getPen(), 35);
        // Two buffs were cast, but the second raid's boss calls its clone only once.
        EXPECT_EQ(CloneStandIn::made, r.callsClone ? 1 : 0);

        // Falls, slowly, and is gone; no hit reaches it while it casts.
        raider->setSkillHit(1e9, SkillIndex::Slash, 0, 0);
        // The hit is ten thousand times its health, so it survives only because hits are ignored
        // during the cast. The same hit kills it once it is idle.
        EXPECT_FALSE(raider->isDie());
        while (raider->getUnitState() != C_UNIT::IDLE) step();
        raider->setSkillHit(1e9, SkillIndex::Slash, 0, 0);
        EXPECT_TRUE(raider->isDie());
        EXPECT_FLOAT_EQ(director().getTimeScale(), 0.5f);
        wait(2.2f);
        EXPECT_TRUE(raider->isDead());
        EXPECT_FLOAT_EQ(director().getTimeScale(), 1);
        // Clears the field, so that the next raid's boss meets only its own hero.
        units().deleteAll();
    }
    unit_factory::registerType(UnitType::RaidHeroClone, usualClone);
}

TEST_F(RaidBosses, CanCastTheBossStagesSpecialSkillsThatNoRaidAsksOf) {
    const unit_factory::Creator usualBoss =
        unit_factory::registerType(UnitType::Boss, unit_factory::create<StageBossStandIn>);
    // Health starts below the maximum on purpose: half of 800 would be 400 and half of 1000 is
    // 500, so the result tells which of the two is halved.
    const char* reply = R"({"raid_mon_type": 1, "hp": 800, "hp_max": 1000, "atk_min": 100, "atk_max": 100,
                            "atk_magic": 50, "def": 10, "def_magic": 4})";
    auto* first = static_cast<RaidBoss*>(boss(0, reply));
    first->setSpecialSkill(1);
    // The number of summoned bosses may vary between one and three, so only its bounds are
    // checked.
    EXPECT_GE(StageBossStandIn::made, 1);
    EXPECT_LE(StageBossStandIn::made, 3);
    EXPECT_EQ(first->getHp(), 800) << "the summons leave its health be";

    // The elements' skills halve its health, from the maximum that it came with.
    first->setSpecialSkill(2);
    EXPECT_EQ(first->getHp(), 500);
    // Defence rises from 10 to 40 and magic defence from 4 to 70. The next kind raises the attack
    // by half, from 100 to 150.
    EXPECT_FLOAT_EQ(first->getDef(), 40);
    EXPECT_FLOAT_EQ(first->getDefMagic(), 70);
    first->setSpecialSkill(3);
    EXPECT_EQ(first->getAtkLarge(), 150);
    first->setSpecialSkill(9);
    EXPECT_EQ(first->getAtkLarge(), 150) << "an unknown kind does nothing";

    // The second raid's boss brings no stage bosses.
    StageBossStandIn::made = 0;
    auto* second = static_cast<RaidBoss*>(boss(1, reply));
    second->setSpecialSkill(1);
    EXPECT_EQ(StageBossStandIn::made, 0);
    unit_factory::registerType(UnitType::Boss, usualBoss);
}

}  // namespace
