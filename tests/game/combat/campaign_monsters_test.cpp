// The monsters of the Varesh campaign and the towers' floor bosses.
#include <functional>

#include "game/combat/monster_fixture.h"
#include "game/combat/monsters/boss_monster.h"
#include "game/combat/monsters/dragon.h"
#include "game/combat/monsters/loot_rules.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/monsters/tower_monsters.h"
#include "game/core/format.h"
#include "game/items/item_manager.h"
#include "game/player/families/campaign.h"
#include "game/ui/builders.h"

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

namespace {

using Amounts = std::map<std::string, double>;

/// A hero whose blows always land, and whose criticals the test chooses.
class Striker final : public Fighter {
public:
    bool changeAni(State) override { return true; }
    // Called after the figure is set up, so that one striker can first deal plain blows and later
    // critical ones.
    void sharpen(float critical, float criticalDamage) {
        m_fCrt = critical;
        m_fCrtDmg = criticalDamage;
    }

private:
    void setUp(const UnitSetup&) override {
        m_dHp = 1000;
        m_fAcc = 500;
        keepAsSetUpStats();
        makeFigure("character/costume_01/skeleton.json", "character/costume_01/skeleton.atlas", 0.15f, {0, -30}, 1);
        joinLayer(kBottomZ + 1);
    }
    // Empty, so he does not strike by himself and the test deals each of his blows through setHit.
    void armAttack() override {}
};

constexpr int kRow = 12;

class CampaignMonsters : public MonsterArena {
protected:
    // clang-format off
    CampaignMonsters() {
        // The three boss tables share every column up to the item's; the dragons' materials come three columns early.
        const Cells shared{{5, 2}, {8, kLevel}, {9, 5000}, {10, 8}, {11, 400}, {12, 500}, {13, 20}, {14, 21},
                           {15, 600}, {16, 22}, {17, 23}, {18, 24}, {19, 99}, {20, 25}, {21, 100}, {22, 101},
                           {23, 10}, {24, 60}, {25, 3}, {26, 3}, {27, 0}, {30, 700}, {31, 3}, {32, 3}};
        for (const Table table : {Table::Dragon, Table::TowerDragon, Table::TowerBoss}) setCells(table, kRow, shared);
        for (const Table table : {Table::Dragon, Table::TowerDragon}) {
            // Columns 39 to 41 hold materials here and resistances in the tower boss's row, so the
            // two layouts must not be mixed. Magic penetration is at 46 for the dragons and at 48
            // for the tower boss; the values 29 and 31 tell them apart.
            setCells(table, kRow, {{39, 1}, {40, 10}, {41, 12}, {42, 8000}, {43, 5}, {44, 5}, {45, 5000}, {46, 29}});
        }
        setCells(Table::TowerBoss, kRow,
                 {{39, 26}, {40, 27}, {41, 28}, {42, 10}, {43, 10}, {44, 8000}, {45, 5}, {46, 5}, {47, 5000},
                  {48, 31}});
        // The dragons take their resistances from this table, in the row of their own number, and
        // not from their own table.
        setCells(Table::InfinityBossStage, kRow, {{39, 61}, {40, 62}, {41, 63}});
        // Column 18 is the chance of an item from a Varesh monster. At 0 the tests that win every
        // roll still get no item.
        setCells(Table::MonsterStat, kLevel, {{18, 0}});
    }
    // clang-format on
    ~CampaignMonsters() override { C_ITEM_MGR::release(); }

    /// The monster `number` of the stage's map, or its boss; its gold is not varied, and it drops eight coins.
    C_UNIT* vareshMonster(int stage, int number = kKind, bool boss = false) {
        // Selected before the monster is made, because the stage decides which map's monsters
        // `number` counts among.
        player().setSelectVareshStageNum(stage);
        UnitSetup setup = entering(UnitType::VareshMonster, boss);
        setup.num = number;
        draws = {99, 3};
        return create(setup);
    }
    /// Worth the least gold of its row, in eight coins.
    C_UNIT* boss(int type, int number = kRow, float x = kHomeX) {
        UnitSetup setup = entering(type, true, x);
        setup.num = number;
        draws = {0, 3};
        return create(setup);
    }
    C_UNIT* entrant(int type, bool boss = true) {
        // The parameter `boss` hides the method of that name, so the method needs `this->`.
        return type == UnitType::VareshMonster ? vareshMonster(1, kKind, boss) : this->boss(type);
    }
    // A snapshot under readable names, so that a test can list the gains it expects by name, such
    // as "material 7", and compare two snapshots.
    static Amounts holdings() {
        Amounts all{{"gold", player().getGold()},
                    {"exp", player().getTotalExp()},
                    {"dia", player().getDia()},
                    {"rolls", player().getEnhanceRoll()},
                    {"souls", player().getSoulStone()}};
        for (int kind = 1; kind <= 24; ++kind) all["material " + std::to_string(kind)] = player().getGroceryValue(kind);
        return all;
    }
    static std::vector<const Skeleton*> princessesOn(const Node* field) {
        std::vector<const Skeleton*> found;
        for (const auto& child : field->getChildren()) {
            const auto* figure = dynamic_cast<const Skeleton*>(&*child);
            // A princess is known by the file her figure was made from, as she is a plain child of
            // the field and no unit.
            if (figure && figure->describe().text == "character/princess/skeleton.json") found.push_back(figure);
        }
        return found;
    }
    static void playEveryState(C_UNIT* unit) {
        for (int state = 0; state < C_UNITSTATE::kStateCount; ++state) {
            static_cast<Monster*>(unit)->changeAni(C_UNIT::State(state));
        }
    }
};

/// The four, as their battles send them: one of each, at its home beside the hero.
struct Entrant {
    const char* name;
    int type;
    bool boss;
    /// A wave monster strikes at once; a boss first stands for a second.
    float standsFirst;
    // Measured from the start of the attack; the test allows 0.02 seconds on either side.
    float blowLandsAfter;
    /// An attack lasts a second and up to this many tenths more.
    int extraTenths;
};
// clang-format off
constexpr Entrant kEntrants[] = {
    {"varesh",       UnitType::VareshMonster, false, 0, 0.55f, 11},
    {"dragon",       UnitType::Dragon,        true,  1, 0.55f, 12},
    {"tower boss",   UnitType::TowerBoss,     true,  1, 0.5f,  9},
    {"tower dragon", UnitType::TowerDragon,   true,  1, 0.55f, 12},
};
// clang-format on

TEST_F(CampaignMonsters, FightAHeroAreStunnedFallAndPay) {
    for (const Entrant& e : kEntrants) {
        SCOPED_TRACE(e.name);
        const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
        // The bosses use row 1, which the fixture does not write, so they fight with the pack's
        // own numbers. The expected damage is therefore read from the monster below.
        C_UNIT* monster = e.type == UnitType::VareshMonster ? vareshMonster(1) : boss(e.type, 1);
        const double low = monster->getAtkSmall(), high = monster->getAtkLarge();

        // Fights: the first attack, drawn as long as one can be, starts when the monster is ready and lands its blow
        // on time.
        // The draw is the last of its span only where the span is exactly that many tenths and one.
        draws.add({2 * e.extraTenths + 1});
        int frames = 0;
        for (; monster->getUnitState() != C_UNIT::ATTACK; ++frames) step();
        EXPECT_NEAR(frames * kFrame, e.standsFirst, 0.06f);
        wait(e.blowLandsAfter - 0.02f);
        EXPECT_THAT(hero->blows, testing::IsEmpty());
        wait(0.04f);
        ASSERT_THAT(hero->blows, testing::SizeIs(1));
        EXPECT_GE(hero->blows[0].damage, low);
        // The damage stays below the upper end. If both ends are equal that would leave no room,
        // so up to one point above the lower end is allowed: 400 to 400 admits 400 up to just
        // under 401.
        EXPECT_LT(hero->blows[0].damage, std::max(high, low + 1));
        for (frames = 0; monster->getUnitState() == C_UNIT::ATTACK; ++frames) step();
        // The count starts after the blow, so the time already waited is added. For the Varesh
        // monster 0.57 seconds plus the counted frames must come to 2.1.
        EXPECT_NEAR(frames * kFrame + e.blowLandsAfter + 0.02f, 1 + 0.1f * e.extraTenths, 0.05f);

        // Stunned in its next attack: pulled to the middle, then held for as long as the skill says.
        while (monster->getUnitState() != C_UNIT::ATTACK) step();
        monster->setSkillHit(1, SkillIndex::StunHammer, 2, 0);
        wait(0.25f);
        EXPECT_EQ(monster->getUnitState(), C_UNIT::STURN);
        EXPECT_FLOAT_EQ(monster->bodyPosition().x, ui::windowSize().width / 2 + 40);
        // After 2.15 seconds it is still stunned and after 2.35 it is free: the skill's 2 seconds
        // begin once the short pull is over.
        wait(1.9f);
        EXPECT_EQ(monster->getUnitState(), C_UNIT::STURN);
        wait(0.2f);
        EXPECT_NE(monster->getUnitState(), C_UNIT::STURN);

        // Falls and pays: coins, and experience at once.
        const double gold = player().getGold(), exp = player().getTotalExp();
        // Ten times its health, so that the magic defence cannot leave it standing. Experience is
        // checked before a frame passes, gold only after the coins have flown.
        monster->setSkillHit(monster->getHp() * 10, SkillIndex::Slash, 0, 0);
        EXPECT_TRUE(monster->isDie());
        EXPECT_GT(player().getTotalExp(), exp);
        // A second of dying, slowed for a boss of the campaign.
        wait(2.6f);
        EXPECT_TRUE(monster->isDead());
        wait(2);
        EXPECT_GT(player().getGold(), gold);
        units().deleteAll();
    }
}

TEST_F(CampaignMonsters, TurnTheirFoeAwayAsTheyFall) {
    for (const Entrant& e : kEntrants) {
        SCOPED_TRACE(e.name);
        Dummy* hero = addDummy(UnitType::Hero, kHeroX);
        C_UNIT* monster = entrant(e.type, e.boss);
        hero->setTargetUnit(monster);
        // Both targets are set by hand, so no frame has to run before the two face each other.
        // Without the clearing, the hero would go on aiming at a fallen monster.
        monster->setTargetUnit(hero);
        monster->setDie();
        EXPECT_EQ(hero->getTargetUnit(), nullptr) << "no blow of his lands on it any more";
        EXPECT_EQ(monster->getTargetUnit(), nullptr);
        units().deleteAll();
    }
}

TEST_F(CampaignMonsters, OfVareshRunHomeBeforeEachNewAttackEvenBesideTheHero) {
    Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    C_UNIT* monster = vareshMonster(1);
    // With its target already set and in reach, the only thing that can delay the attack is the
    // run home, which costs exactly one frame.
    monster->setTargetUnit(hero);
    step();
    EXPECT_EQ(monster->getUnitState(), C_UNIT::RUN) << "its idle frame only sends it home";
    step();
    EXPECT_EQ(monster->getUnitState(), C_UNIT::ATTACK) << "the run finds the hero within reach";
}

// The Varesh boss shares its row with the wave monster: health is half as much again, 1000 to
// 1500, and attacks a fifth more, 100 to 120, while the rest is equal. The saved stage difficulty
// of 5 must leave all of them alone, though it would raise a stage boss's stats.
TEST_F(CampaignMonsters, TakeTheirStatsFromTheirOwnRows) {
    struct Case {
        const char* name;
        int type;
        bool boss;
        std::vector<double> stats;
        float scale;
    };
    // clang-format off
    const Case cases[] = {
        //                                                 hp  attacks         def pen mdef mpen crt dmg acc dod  resistances
        {"varesh",       UnitType::VareshMonster, false, {1000, 100, 200, 300, 10, 11, 12, 0,  13, 14, 95, 15, 16, 17, 18}, 0.2f},
        {"varesh boss",  UnitType::VareshMonster, true,  {1500, 120, 240, 360, 10, 11, 12, 0,  13, 14, 95, 15, 16, 17, 18}, 0.25f},
        // The dragons resist as the endless road's boss of their number does.
        {"dragon",       UnitType::Dragon,        true,  {5000, 400, 500, 600, 20, 21, 22, 29, 23, 24, 99, 25, 61, 62, 63}, 0.2f},
        {"tower dragon", UnitType::TowerDragon,   true,  {5000, 400, 500, 600, 20, 21, 22, 29, 23, 24, 99, 25, 61, 62, 63}, 0.2f},
        {"tower boss",   UnitType::TowerBoss,     true,  {5000, 400, 500, 600, 20, 21, 22, 31, 23, 24, 99, 25, 26, 27, 28}, 0.2f},
    };
    // clang-format on
    givenSaved("boss_stage_difficulty", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const C_UNIT* unit = entrant(c.type, c.boss);
        EXPECT_THAT(statsOf(*unit), Pointwise(DoubleNear(1e-3), c.stats));
        EXPECT_EQ(unit->getHp(), unit->getMaxHp());
        EXPECT_FLOAT_EQ(unit->getSkeleton()->getScaleX(), c.scale);
        EXPECT_TRUE(shows(formatText("Lv.%d", kLevel), unit->getSprite()));
        units().deleteAll();
    }
}

TEST_F(CampaignMonsters, OfVareshAreTheMonstersOfTheStagesMap) {
    // The list holds the maps one after another, a block of kMonstersPerLand rows each, so the
    // third map's monster comes after two whole blocks.
    constexpr int kThirdMapRow = 2 * kMonstersPerLand + kKind;
    setCells(Table::MonsterList, kThirdMapRow, {{5, 4}});
    EXPECT_EQ(vareshMonster(41)->getUnitProp(), 4);
    // Stage 40 is the last of the second map. An off-by-one in the division of stages would make
    // it read the row changed above.
    EXPECT_EQ(vareshMonster(40)->getUnitProp(), cellInt(Table::MonsterList, kMonstersPerLand + kKind, 5));
    // The picture goes by the monster's number within its map, here 7, and not by its row in the
    // list.
    EXPECT_EQ(vareshMonster(41, 7)->getSkeleton()->getAttachment("mon_01"), "mon_07");
}

TEST(VareshOres, GrowFinerOnTheLaterMapsAndEndWithTheLastStage) {
    // Pairs on both sides of each border: 240 still gives ore 2 and 241 gives ore 3. The stretches
    // shrink from 240 stages to 80, 80, 20 and 20.
    const std::pair<int, int> stageAndOre[] = {{1, 2},   {240, 2}, {241, 3}, {320, 3}, {321, 4},
                                               {400, 4}, {401, 5}, {420, 5}, {421, 6}, {440, 6}};
    for (const auto& [stage, ore] : stageAndOre) {
        ASSERT_TRUE(rules::vareshOreOf(stage)) << stage;
        EXPECT_EQ(rules::vareshOreOf(stage)->kind, ore) << stage;
        EXPECT_EQ(rules::vareshOreOf(stage)->delay, 1.5f);
    }
    // Past the last stage there is no ore at all, so callers have to test the result before they
    // read it.
    EXPECT_FALSE(rules::vareshOreOf(441));
}

TEST_F(CampaignMonsters, PayFromTheirOwnColumnsEvenOnceTheyAreGone) {
    struct Case {
        const char* name;
        int type;
        bool boss;
        int stage;
        std::map<std::string, double> gains;
    };
    // Every roll wins but the item's, whose chance is 0; each count is its range's least. A boss's diamonds, rolls
    // and soul stones, and a boss table's gold, are ranges whose ends are equal or less than 1 apart.
    const Case cases[] = {
        {"varesh", UnitType::VareshMonster, false, 1, {{"gold", 800}, {"exp", 2}}},
        {"varesh boss",
         UnitType::VareshMonster,
         true,
         1,
         {{"gold", 1200}, {"exp", 4}, {"dia", 3}, {"rolls", 1}, {"souls", 4}, {"material 1", 10}, {"material 2", 20}}},
        {"varesh boss of the fourth ore", UnitType::VareshMonster, true, 401, {{"material 5", 20}}},
        {"dragon",
         UnitType::Dragon,
         true,
         20,
         {{"gold", 100}, {"exp", 10}, {"dia", 3}, {"rolls", 3}, {"souls", 0}, {"material 7", 10}, {"material 14", 5}}},
        {"tower dragon",
         UnitType::TowerDragon,
         true,
         1,
         {{"gold", 100}, {"exp", 10}, {"dia", 3}, {"rolls", 3}, {"souls", 0}, {"material 7", 10}, {"material 14", 5}}},
        {"tower boss",
         UnitType::TowerBoss,
         true,
         1,
         {{"gold", 100}, {"exp", 10}, {"dia", 3}, {"rolls", 3}, {"material 1", 10}, {"material 14", 5}}},
    };
    // The counts of a Varesh boss's rolls and soul stones go by its number, not by its level.
    setCells(Table::MonsterStat, kKind, {{19, 4}, {20, 4}});
    // These values must not be paid. A boss that took its soul stones by level would give 9
    // instead of 4, and one that took its rolls so would give 7 instead of 1.
    setCells(Table::MonsterStat, kLevel, {{19, 9}, {20, 9}, {25, 7}, {26, 7}});
    for (const Table table : {Table::Dragon, Table::TowerDragon, Table::TowerBoss}) {
        // Columns 19 and 20 offer 2 to 3 soul stones, yet the dragons' cases expect none, since
        // their death does not roll them. Gold from 100 to 100.5 must come out as 100.
        setCells(table, kRow, {{22, 100.5}, {19, 2}, {20, 3}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C_UNIT* monster =
            c.type == UnitType::VareshMonster ? vareshMonster(c.stage, kKind, c.boss) : boss(c.type, kRow);
        const auto before = holdings();
        // The script is replaced after the monster has entered, so what its entrance spent or left
        // cannot shift the rolls of its death.
        draws = {};
        for (int draw = 0; draw < 300; ++draw) draws.add({0});
        monster->setDie();
        // The field is swept while the coins are still in the air.
        units().deleteAll();
        director().setTimeScale(4);
        wait(1.5f);
        // Only the gains a case lists are compared, so one it must not pay, such as the dragons'
        // soul stones, has to be listed as 0.
        for (const auto& [name, amount] : c.gains) {
            EXPECT_NEAR(holdings().at(name) - before.at(name), amount, 0.01) << name;
        }
        // A wave monster has no diamonds to give, even when each roll wins.
        if (!c.boss) {
            EXPECT_EQ(holdings().at("dia"), before.at("dia"));
        }
    }
}

// The gold is the lower column's value plus a draw within the distance between both columns,
// whichever is larger. For 200 and 100 the distance is 100 and the draw of 57 gives 257; for 100
// and 200 it gives 157.
TEST_F(CampaignMonsters, OfTheBossTablesDrawTheirGoldFromAReversedRangeToo) {
    const std::pair<double, double> lowAndHigh[] = {{200, 100}, {100, 200}};
    const std::pair<int, Table> bosses[] = {{UnitType::Dragon, Table::Dragon},
                                            {UnitType::TowerBoss, Table::TowerBoss},
                                            {UnitType::TowerDragon, Table::TowerDragon}};
    for (const auto& [type, table] : bosses) {
        for (const auto& [low, high] : lowAndHigh) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(low));
            setCells(table, kRow, {{21, low}, {22, high}});
            UnitSetup setup = entering(type, true);
            setup.num = kRow;
            draws = {57, 3};
            C_UNIT* monster = create(setup);
            const double gold = player().getGold();
            monster->setDie();
            units().deleteAll();
            director().setTimeScale(4);
            wait(1.5f);
            EXPECT_NEAR(player().getGold() - gold, low + 57, 0.01);
        }
    }
}

TEST_F(CampaignMonsters, SoundTheirItemsFallEvenWhenTheBagHasNoRecordFree) {
    // Every record is written, though none is in the list, so that the item wins its roll and then has no place.
    while (itemManager().hasRoomFor(1)) itemManager().purchasePackageItem(1, ITEM::kBelt);
    itemManager().removeAll();
    // The Varesh chance is given as 10000 and the boss tables' as 100; with each draw at 0 both
    // win the roll.
    setCells(Table::MonsterStat, kLevel, {{18, 10000}});
    for (const Table table : {Table::Dragon, Table::TowerDragon, Table::TowerBoss}) setCells(table, kRow, {{27, 100}});
    struct Case {
        int type;
        bool boss;
        const char* clink;
    };
    const Case cases[] = {{UnitType::VareshMonster, false, "sounds/coin3.mp3"},
                          {UnitType::VareshMonster, true, "sounds/coins.mp3"},
                          {UnitType::Dragon, true, "sounds/coins.mp3"},
                          {UnitType::TowerBoss, true, "sounds/coins.mp3"},
                          {UnitType::TowerDragon, true, "sounds/coins.mp3"}};
    for (const auto& [type, boss, clink] : cases) {
        SCOPED_TRACE(std::to_string(type) + (boss ? " boss" : ""));
        C_UNIT* monster = entrant(type, boss);
        takeSounds();
        draws = {};
        for (int draw = 0; draw < 300; ++draw) draws.add({0});
        monster->setDie();
        // Other sounds of the death may be there too. The wave monster's coins clink differently
        // from a boss's, so each case names its own.
        EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"sounds/getitem.mp3", clink}));
        EXPECT_EQ(itemManager().getItemCountMax(), 0) << "nothing is made";
        units().deleteAll();
    }
}

TEST_F(CampaignMonsters, DragonsKeepACountOfSoulStonesThatTheirDeathDoesNotRoll) {
    setCells(Table::Dragon, kRow, {{19, 2}, {20, 3}});
    setCells(Table::TowerDragon, kRow, {{19, 2}, {20, 3}});
    // Called directly, as the dragons' death does not do it. Each gives the least of its range, so
    // the two together make 4.
    static_cast<C_MON_DRAGON*>(boss(UnitType::Dragon))->createSoulStone();
    static_cast<C_MON_TOWER_DRAGON*>(boss(UnitType::TowerDragon))->createSoulStone();
    director().setTimeScale(4);
    wait(1.5f);
    EXPECT_EQ(player().getSoulStone(), 4);
}

TEST_F(CampaignMonsters, FallInTheirOwnTimeAndTheDragonLeavesItsPrincess) {
    givenSaved("game_speed", 2.0);
    const float speed = player().getGameSpeed();
    // At a speed of 1 the dragon's return to 1 could not be told from a return to the player's
    // speed.
    ASSERT_NE(speed, 1);
    struct Case {
        const char* name;
        int type;
        bool boss;
        float dying;
        float gone;
    };
    // A tower keeps its own pace, here 3.
    const Case cases[] = {{"varesh", UnitType::VareshMonster, false, speed, speed},
                          {"varesh boss", UnitType::VareshMonster, true, 0.4f * speed, speed},
                          {"tower boss", UnitType::TowerBoss, true, 3, 3},
                          {"tower dragon", UnitType::TowerDragon, true, 3, 3},
                          {"dragon", UnitType::Dragon, true, 0.4f * speed, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case to a value that is neither 1 nor the player's speed, so that a
        // tower boss that leaves the time alone can be told from one that resets it.
        director().setTimeScale(3);
        C_UNIT* monster = entrant(c.type, c.boss);
        const int kills = player().getDeadMonEa();
        monster->setDie();
        // The slowing happens at the blow itself, before any frame. The dragon and the Varesh boss
        // drop to 0.4 of the player's speed, and a wave monster goes straight to that speed.
        EXPECT_FLOAT_EQ(director().getTimeScale(), c.dying);
        wait(2.6f);
        EXPECT_TRUE(monster->isDead());
        EXPECT_FLOAT_EQ(director().getTimeScale(), c.gone);
        EXPECT_EQ(player().getDeadMonEa(), kills + 1);

        // The dragon has to be the last case: its princess stays on the field after the units are
        // deleted, and the cases before it expect none.
        const auto princesses = princessesOn(layer);
        if (c.type != UnitType::Dragon) {
            EXPECT_THAT(princesses, IsEmpty());
            continue;
        }
        ASSERT_THAT(princesses, SizeIs(1));
        const Skeleton* princess = princesses[0];
        EXPECT_EQ(princess->getAttachment("mon_01"), "princess_12");
        EXPECT_EQ(princess->getPosition(), (Vec2{kHomeX + 10, kGroundY - 30}));
        EXPECT_FLOAT_EQ(princess->getScaleX(), -0.15f) << "she faces the hero";
        wait(1);
        shot("dragon_princess");
        units().deleteAll();
        EXPECT_THAT(princessesOn(layer), SizeIs(1)) << "she stays on the field";
    }
}

TEST_F(CampaignMonsters, OfTheTowersCountWhatTheyLoseAndNoMore) {
    for (const int type : {UnitType::TowerBoss, UnitType::TowerDragon}) {
        SCOPED_TRACE(type);
        // The count lives with the player and outlasts the units, so the second boss would
        // otherwise start from the first one's 5000.
        player().resetTowerDamage();
        Striker* hero = add<Striker>(UnitType::Hero, kHeroX);
        C_UNIT* floorBoss = boss(type);

        // A blow through a defence of 20, no critical.
        draws = {0, 999, 999, 1};
        // A defence of 20 takes 20 percent, so 1000 becomes 800.
        floorBoss->setHit(1000, hero, 0);
        const double hit = 5000 - floorBoss->getHp();
        EXPECT_NEAR(hit, 800, 1e-3);
        EXPECT_DOUBLE_EQ(player().getTowerDamage(), hit);

        // A critical blow whose damage the boss resists more than wholly takes nothing, and gives nothing back.
        hero->sharpen(100, 100);
        // The tower dragon's resistance comes from the endless road's table, so that one is raised
        // as well. The new boss is made after this, while the first one was built from the old
        // values.
        for (const Table table : {Table::TowerBoss, Table::TowerDragon, Table::InfinityBossStage}) {
            setCells(table, kRow, {{40, 500}});
        }
        C_UNIT* resisting = boss(type);
        draws = {0, 999, 0, 1};
        resisting->setHit(1000, hero, 0);
        // The damage stops at 0. A negative one would heal the boss and lower the count.
        EXPECT_EQ(resisting->getHp(), 5000);
        EXPECT_DOUBLE_EQ(player().getTowerDamage(), hit);

        // The last blow counts only what was left.
        draws = {0, 999, 999};
        // The first blow left 4200 of 5000, so this one counts 4200 and the total is exactly the
        // boss's health. The hit on the fallen boss afterwards adds nothing.
        floorBoss->setHit(1e9, hero, 0);
        EXPECT_EQ(floorBoss->getHp(), 0);
        EXPECT_TRUE(floorBoss->isDie());
        EXPECT_DOUBLE_EQ(player().getTowerDamage(), 5000);
        floorBoss->setTouchHit(100);
        EXPECT_DOUBLE_EQ(player().getTowerDamage(), 5000);
        units().deleteAll();
        // Puts the fixture's resistances back, because the next boss in the loop reads the same
        // rows.
        for (const Table table : {Table::TowerBoss, Table::TowerDragon}) setCells(table, kRow, {{40, 27}});
        setCells(Table::InfinityBossStage, kRow, {{40, 62}});
    }
}

TEST_F(CampaignMonsters, OfTheCampaignTakeEveryPointAndCountNone) {
    player().resetTowerDamage();
    for (const int type : {UnitType::VareshMonster, UnitType::Dragon}) {
        SCOPED_TRACE(type);
        C_UNIT* monster = entrant(type);
        // Their health goes to -500, where a tower's boss stops at 0. Code that reads a campaign
        // monster's health must expect less than nothing.
        monster->setTouchHit(monster->getHp() + 500);
        EXPECT_LT(monster->getHp(), 0) << "a shot leaves them below nothing";
        EXPECT_TRUE(monster->isDie());
        EXPECT_EQ(player().getTowerDamage(), 0);
    }
}

TEST_F(CampaignMonsters, PushedInTheirFirstSecondStillComeHome) {
    const std::pair<int, float> pushes[] = {{SkillIndex::Slash, 25}, {SkillIndex::Berserk, 50}};
    for (const int type : {UnitType::Dragon, UnitType::TowerBoss, UnitType::TowerDragon}) {
        for (const auto& [skill, distance] : pushes) {
            SCOPED_TRACE(type * 100 + skill);
            C_UNIT* monster = boss(type, kRow, 260);
            monster->setSkillHit(1, skill, 0, 0);
            wait(0.2f);
            EXPECT_NEAR(monster->bodyPosition().x, 260 + distance, 1);
            wait(0.05f);
            // Only a quarter of its first second has passed, but the push ends its standing: it
            // runs home at once and does not wait where it landed.
            EXPECT_EQ(monster->getUnitState(), C_UNIT::RUN);
            wait(1);
            EXPECT_EQ(monster->bodyPosition(), (Vec2{kHomeX, kGroundY}));
            units().deleteAll();
        }
    }
}

TEST_F(CampaignMonsters, PushedBetweenTheirBlowsGoTheWholeWayBeforeTheyRunOrStrikeAgain) {
    // Those whose idle step runs or strikes at once, and one that rests first and is pushed near the end of its rest.
    // A push that their next step cut short left them where the next run took them.
    const Snapshot sheet = sheetOf(R"({"user_name":"Rook","user_level":40,"hp":5000,"atk_min":10,"atk_max":20})");
    struct Case {
        const char* name;
        std::function<C_UNIT*()> make;
        float distance;
        float restsFirst = 0;
    };
    // The units are made by functions so that each enters in its own turn, on a field cleared of
    // the one before.
    const Case cases[] = {
        {"Varesh monster", [&] { return vareshMonster(1); }, 100},
        {"rival", [&] { return addHero(UnitType::PvpRival, 260, &sheet); }, 50},
        {"weekly boss", [&] { return boss(UnitType::WeeklyBoss, 1, 260); }, 100},
        {"guild boss", [&] { return boss(UnitType::GuildBoss, 1, 260); }, 100},
        {"tower boss", [&] { return boss(UnitType::TowerBoss, kRow, 260); }, 100, 0.9f},
    };
    // Room to be pushed right of where they stand.
    layer->setContentSize({600, 480});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C_UNIT* unit = c.make();
        // The Varesh monster enters at its home, so all are moved to the same place and the push
        // can be measured from 260.
        unit->getSprite()->setPosition({260, kGroundY});
        // Between two blows, with no foe in reach.
        unit->setIdle();
        // The tower boss rests for a second. Waiting 0.9 first puts the end of its rest inside the
        // 0.2 seconds of the push, the moment at which a new decision could cut it short.
        wait(c.restsFirst);
        ASSERT_EQ(unit->getUnitState(), C_UNIT::IDLE);
        unit->setSkillHit(1, SkillIndex::Storm, 0, 0);
        wait(0.2f);
        EXPECT_NEAR(unit->bodyPosition().x, 260 + c.distance, 1);
        units().deleteAll();
    }
}

// Element 2 hardens: defence 10 rises by 25 for the dragons and by 30 for the tower boss, and
// magic defence becomes 35 + 20 = 55 or 40 + 30 = 70, lower than the 100 it had. Element 4 adds 30
// to the critical for all three, and 30 to critical damage for the dragons but 50 for the tower
// boss.
TEST_F(CampaignMonsters, CastAGentlerSpecialSkillIfTheyAreDragons) {
    struct Case {
        const char* name;
        int type;
        int element;
        float defence, magicDefence, critical, criticalDamage;
    };
    // Hardening replaces a magic defence of 100 with the raised defence and a little more.
    const Case cases[] = {{"dragon", UnitType::Dragon, 2, 35, 55, 23, 24},
                          {"tower dragon", UnitType::TowerDragon, 2, 35, 55, 23, 24},
                          {"tower boss", UnitType::TowerBoss, 2, 40, 70, 23, 24},
                          {"dragon", UnitType::Dragon, 4, 10, 100, 53, 54},
                          {"tower dragon", UnitType::TowerDragon, 4, 10, 100, 53, 54},
                          {"tower boss", UnitType::TowerBoss, 4, 10, 100, 53, 74}};
    for (const Table table : {Table::Dragon, Table::TowerDragon, Table::TowerBoss}) {
        setCells(table, kRow, {{13, 10}, {16, 100}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.element));
        auto* monster = static_cast<BossMonster*>(boss(c.type));
        // Cast directly with the element to be tested, so neither the timer nor a draw has a say,
        // and the row's own element does not matter.
        monster->setSpecialSkill(c.element);
        EXPECT_EQ(monster->getUnitState(), C_UNIT::SKILL_ATTACK);
        EXPECT_FLOAT_EQ(monster->getDef(), c.defence);
        EXPECT_FLOAT_EQ(monster->getDefMagic(), c.magicDefence);
        EXPECT_FLOAT_EQ(monster->getCrt(), c.critical);
        EXPECT_FLOAT_EQ(monster->getCrtDmg(), c.criticalDamage);
        units().deleteAll();
    }
}

TEST_F(CampaignMonsters, BreatheAtTheHeroAndTauntInTheirOwnWords) {
    struct Case {
        int type;
        const char* cry;
        const char* taunts;
    };
    const Case cases[] = {{UnitType::Dragon, "sounds/breath.mp3", "dragon_text"},
                          {UnitType::TowerDragon, "sounds/breath.mp3", "dragon_text"},
                          {UnitType::TowerBoss, "sounds/mon_attack.mp3", "boss_text"},
                          {UnitType::VareshMonster, "sounds/mon_attack.mp3", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        addDummy(UnitType::Hero, kHeroX);
        C_UNIT* monster = entrant(c.type);
        takeSounds();
        while (monster->getUnitState() != C_UNIT::ATTACK) step();
        EXPECT_THAT(takeSounds(), Contains(c.cry));
        if (c.taunts) {
            // The skill timer has run out by the second decision, and the toss casts.
            while (monster->getUnitState() == C_UNIT::ATTACK) step();
            // Given only after the first attack is over, so that the attack's own draws cannot use
            // up the toss.
            draws = {0};
            while (monster->getUnitState() == C_UNIT::IDLE) step();
            EXPECT_EQ(monster->getUnitState(), C_UNIT::SKILL_ATTACK);
            const auto said = [&](int line) { return shows(text({c.taunts, (kRow - 1) * 3 + line})); };
            EXPECT_TRUE(said(1) || said(2) || said(3));
        }
        units().deleteAll();
    }
}
TEST_F(CampaignMonsters, AllHaveTheirPicturesAnimationsAndWordsInThePack) {
    for (int map = 1; map <= rowCount(Table::MonSpineList); ++map) {
        for (int number = 1; number <= kMonstersPerLand; ++number) {
            SCOPED_TRACE(map * 100 + number);
            // The last stage of each map stands for the whole map: stage 60 shows the monsters of
            // map 3.
            playEveryState(vareshMonster(map * kVareshStagesPerMap, number));
            units().deleteAll();
        }
    }
    const std::pair<int, Table> bosses[] = {{UnitType::TowerBoss, Table::TowerBoss},
                                            {UnitType::TowerDragon, Table::TowerDragon},
                                            {UnitType::Dragon, Table::Dragon}};
    for (const auto& [type, table] : bosses) {
        for (int number = 1; number <= rowCount(table); ++number) {
            SCOPED_TRACE(type * 100 + number);
            C_UNIT* unit = boss(type, number);
            playEveryState(unit);
            // The death is played as well, since it has its own pictures and the dragon's leaves
            // the princess that is checked below.
            unit->setDie();
            wait(2.6f);
            units().deleteAll();
            if (type == UnitType::Dragon) {
                // The princesses of earlier dragons are still on the field, so the last one found
                // belongs to this dragon.
                EXPECT_EQ(princessesOn(layer).back()->getAttachment("mon_01"), formatText("princess_%02d", number));
            }
        }
    }
    for (int line = 1; line <= 3 * rowCount(Table::Dragon); ++line) EXPECT_NE(text({"dragon_text", line}), "");
    for (int line = 1; line <= 3 * rowCount(Table::TowerBoss); ++line) EXPECT_NE(text({"boss_text", line}), "");
}

TEST_F(CampaignMonsters, OfTheLastTwoMapsAreRiddenAndMoveAsHeroesDo) {
    for (const int number : {21, 22}) {
        SCOPED_TRACE(number);
        addDummy(UnitType::Hero, kHeroX);
        C_UNIT* rider = boss(UnitType::Dragon, number, 300);
        EXPECT_FLOAT_EQ(rider->getSkeleton()->getScaleX(), -0.2f) << "built facing right, as a hero is";

        // It walks to the hero, and the field scrolls while it does.
        wait(1.1f);
        EXPECT_EQ(rider->getUnitState(), C_UNIT::RUN);
        EXPECT_EQ(rider->getSkeleton()->getAnimation(0), "walk");
        EXPECT_TRUE(player().getHeroIsRun());
        while (rider->getUnitState() == C_UNIT::RUN) step();
        EXPECT_FALSE(player().getHeroIsRun());
        wait(0.3f);
        shot("dragon_rider_" + std::to_string(number));

        takeSounds();
        // The animation is asked for directly, and the cast's sound comes with it, one for each
        // rider.
        static_cast<Monster*>(rider)->changeAni(C_UNIT::SKILL_ATTACK);
        EXPECT_THAT(takeSounds(), Contains(number == 21 ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3"));
        units().deleteAll();
    }
    // A dark rider's cast is drawn, and heard, once.
    setCells(Table::Dragon, 21, {{5, 4}});
    C_UNIT* dark = boss(UnitType::Dragon, 21);
    takeSounds();
    dark->setSkillAttack(layer, 4, 0);
    // Both the animation and the skill's effect belong to one cast, so a second voice would mean
    // that the cast was played twice.
    EXPECT_EQ(std::ranges::count(takeSounds(), std::string("sounds/clear_voice_girl.mp3")), 1);
    units().deleteAll();

    // The wild dragons keep a dragon's own moves.
    C_UNIT* wild = boss(UnitType::Dragon, 20);
    EXPECT_FLOAT_EQ(wild->getSkeleton()->getScaleX(), 0.2f);
    static_cast<Monster*>(wild)->changeAni(C_UNIT::SKILL_ATTACK);
    EXPECT_EQ(wild->getSkeleton()->getAnimation(0), "skill_attack");
}

TEST_F(CampaignMonsters, OfTheDragonTowerFaceTheHeroPastItsWildDragonsToo) {
    // The tower has twenty floors today; two more would bring the campaign's riders.
    C_XML_MGR::Rows rows = xmlManager().rows(Table::TowerDragon);
    // Rows 21 and 22 are filled with copies of row 12, which the fixture has written; the vector
    // counts from 0, so that row is at 11.
    rows.resize(22, rows.at(kRow - 1));
    xmlManager().setTable(Table::TowerDragon, std::move(rows));
    const std::pair<int, float> numberAndFacing[] = {{20, 0.2f}, {21, -0.2f}, {22, -0.2f}};
    for (const auto& [number, facing] : numberAndFacing) {
        SCOPED_TRACE(number);
        C_UNIT* dragon = boss(UnitType::TowerDragon, number);
        EXPECT_FLOAT_EQ(dragon->getSkeleton()->getScaleX(), facing);
        static_cast<Monster*>(dragon)->changeAni(C_UNIT::SKILL_ATTACK);
        // In the tower the number changes the facing alone, while a campaign rider of the same
        // number also moves as a hero does.
        EXPECT_EQ(dragon->getSkeleton()->getAnimation(0), "skill_attack") << "it keeps a dragon's moves";
        units().deleteAll();
    }
}

}  // namespace
