// The bosses of the boss stages, the weekly bosses and the guilds: one body, configured three ways.
#include "engine/widgets/progress_timer.h"
#include "game/combat/monster_fixture.h"
#include "game/combat/monsters/boss_monster.h"
#include "game/combat/units/unit_manager.h"
#include "game/items/item_manager.h"
#include "game/player/families/materials.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Both the table row the fixture writes and the boss's number, since a boss reads the row of its
// number.
constexpr int kRow = 12;

class BossKinds : public MonsterArena {
protected:
    // clang-format off
    BossKinds() {
        // The three tables share every column before the materials. The weekly layout moves magic penetration on.
        const Cells shared{{5, 2}, {8, kLevel}, {9, 5000}, {10, 8}, {11, 400}, {12, 500}, {13, 20}, {14, 21},
                           {15, 600}, {16, 22}, {17, 23}, {18, 24}, {19, 99}, {20, 25}, {21, 100}, {22, 101},
                           {23, 10}, {39, 26}, {40, 27}, {41, 28},
                           {24, 60}, {25, 3}, {26, 3}, {27, 30}, {30, 700}, {31, 3}, {32, 3}};
        setCells(Table::BossStage, kRow, shared);
        setCells(Table::BossStage, kRow, {{42, 10}, {43, 10}, {44, 8000}, {45, 5}, {46, 5}, {47, 5000}, {48, 29}});
        for (const Table table : {Table::BossWeek, Table::BossGuild}) {
            setCells(table, kRow, shared);
            // These rows hold one value more, at column 42, so what follows sits a column later
            // than in the stage's row: magic penetration is 49 here and 48 there. The different
            // values, 31 and 29, show which column was read.
            setCells(table, kRow, {{42, 3}, {43, 10}, {44, 10}, {45, 8000}, {46, 5}, {47, 5}, {48, 5000}, {49, 31}});
        }
    }
    // clang-format on
    ~BossKinds() override { C_ITEM_MGR::release(); }

    UnitSetup bossAt(int type, float x = kHomeX) const {
        UnitSetup setup = entering(UnitType::InfinityBoss, true, x);
        // The setup is made as for the endless road's boss and only its type is replaced, so the
        // three kinds enter alike and any difference between them comes from the type.
        setup.unitType = type;
        setup.num = kRow;
        return setup;
    }
    C_UNIT* addBoss(int type, float x = kHomeX) {
        // Entering spends these two draws: 0 takes the low end of the row's gold and 3 gives eight
        // coins. A test that scripts the boss's death must set its own draws after this call.
        draws = {0, 3};
        return create(bossAt(type, x));
    }
};

// The stats run: health, three attacks, defence, penetration, magic defence, magic penetration,
// critical, critical damage, accuracy, dodge, three resistances. From difficulty 1 to 2 the stage
// boss's health goes from 5000 to 30000, its attacks double and its accuracy gains 100, while its
// defence stays at 20. The other two keep their row's values even at difficulty 10.
TEST_F(BossKinds, ReadTheirOwnRowAndOnlyTheStageBossGrowsWithTheDifficulty) {
    struct Case {
        int type;
        int difficulty;
        std::vector<double> stats;
    };
    // clang-format off
    const Case cases[] = {
        {UnitType::Boss, 1, {5000, 400, 500, 600, 20, 21, 22, 29, 23, 24, 99, 25, 26, 27, 28}},
        {UnitType::Boss, 2, {30000, 800, 1000, 1200, 20, 121, 42, 49, 23, 24, 199, 25, 66, 107, 29.6}},
        {UnitType::WeeklyBoss, 10, {5000, 400, 500, 600, 20, 21, 22, 31, 23, 24, 99, 25, 26, 27, 28}},
        {UnitType::GuildBoss, 10, {5000, 400, 500, 600, 20, 21, 22, 31, 23, 24, 99, 25, 26, 27, 28}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.difficulty);
        // Saved before the boss is made, because its stats are checked straight after it enters,
        // with no frame run between.
        givenSaved("boss_stage_difficulty", c.difficulty);
        const C_UNIT* boss = addBoss(c.type);
        EXPECT_THAT(statsOf(*boss), testing::Pointwise(testing::DoubleNear(1e-3), c.stats));
        EXPECT_EQ(boss->getHp(), boss->getMaxHp());
        units().deleteAll();
    }
}

// The stage's materials fit a base of 10 and 5 plus a fifth of it for each step of difficulty: 10
// + 2 = 12 at 1, and 10 + 20 = 30 at 10. From 1 to 10 gold and experience grow tenfold and
// diamonds threefold. The other two pay the plain amounts at difficulty 10.
TEST_F(BossKinds, OfTheStagePayMoreForTheDifficultyAndTheOthersTheirOwnMaterials) {
    struct Case {
        int type;
        int difficulty;
        int element;
        std::map<int, double> materials;
        double diamonds;
        double exp;
        double gold;
    };
    // Every roll wins but the item's, whose chance is 0; each count is its table's least.
    const Case cases[] = {
        {UnitType::Boss, 1, 2, {{1, 12}, {14, 6}}, 3, 10, 100},
        {UnitType::Boss, 10, 2, {{1, 30}, {14, 15}}, 9, 100, 1000},
        {UnitType::WeeklyBoss, 10, 3, {{3, 10}, {15, 5}}, 3, 10, 100},
        {UnitType::GuildBoss, 10, 3, {{3, 10}, {MaterialKind::Mythril, 5}}, 3, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.difficulty);
        givenSaved("boss_stage_difficulty", c.difficulty);
        for (const Table table : {Table::BossStage, Table::BossWeek, Table::BossGuild}) {
            // Column 27 is the item's chance; at 0 not even a roll of 0 wins one. The column is
            // written to all three tables, so the case need not know which one its boss reads.
            setCells(table, kRow, {{5, c.element}, {27, 0}});
        }
        C_UNIT* boss = addBoss(c.type);
        // The player is shared by all cases, so each compares what was gained and not what is
        // held.
        const double gold = player().getGold(), dia = player().getDia(), exp = player().getTotalExp();
        std::map<int, double> stock;
        for (const auto& [kind, amount] : c.materials) stock[kind] = player().getGroceryValue(kind);

        draws = {};
        for (int draw = 0; draw < 300; ++draw) draws.add({0});
        boss->setDie();
        units().deleteAll();
        // Set after the death, which may change the time scale itself. At 4, the wait of 1.5
        // seconds covers six seconds of play, time for the coins to arrive although their boss has
        // been deleted.
        director().setTimeScale(4);
        wait(1.5f);

        EXPECT_NEAR(player().getGold() - gold, c.gold, 0.01);
        EXPECT_EQ(player().getDia() - dia, c.diamonds);
        EXPECT_NEAR(player().getTotalExp() - exp, c.exp, 0.01);
        for (const auto& [kind, amount] : c.materials) {
            EXPECT_EQ(player().getGroceryValue(kind) - stock[kind], amount) << kind;
        }
    }
}

TEST_F(BossKinds, OfTheWeekAndTheGuildFightAsHeroesDo) {
    for (const int type : {UnitType::WeeklyBoss, UnitType::GuildBoss}) {
        SCOPED_TRACE(type);
        const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
        C_UNIT* boss = addBoss(type, 300);
        EXPECT_LT(boss->getSkeleton()->getScaleX(), 0) << "a costume's figure, turned to face the hero";

        // No second's thought: it runs at once, and the field scrolls with it.
        player().setHeroIsRun(false);
        step();
        EXPECT_EQ(boss->getUnitState(), C_UNIT::RUN);
        EXPECT_TRUE(player().getHeroIsRun());

        // In reach, a blow a second, each with its swing 0.4 seconds in.
        while (boss->getUnitState() != C_UNIT::ATTACK) step();
        EXPECT_FALSE(player().getHeroIsRun());
        // Empties the record, so that the swing's sound below must have come after the attack
        // began.
        takeSounds();
        wait(0.45f);
        EXPECT_THAT(takeSounds(), testing::Contains("sounds/attack.mp3"));
        EXPECT_THAT(hero->blows, SizeIs(0));
        // Now 1.6 seconds into the attack: the first blow landed after 0.45 and the second
        // followed a second later.
        wait(1.15f);
        EXPECT_THAT(hero->blows, SizeIs(2));

        // A stun skill holds it for three seconds whatever the skill says.
        while (boss->getUnitState() != C_UNIT::ATTACK) step();
        // The skill asks for 5 seconds. The boss is still stunned after 3.1 and free after 3.4,
        // because the pull to the middle comes before the three seconds start.
        boss->setSkillHit(1, SkillIndex::StunBlade, 5, 0);
        wait(0.3f);
        EXPECT_EQ(boss->getUnitState(), C_UNIT::STURN);
        wait(2.8f);
        EXPECT_EQ(boss->getUnitState(), C_UNIT::STURN);
        wait(0.3f);
        EXPECT_NE(boss->getUnitState(), C_UNIT::STURN);
        units().deleteAll();
    }
}

TEST_F(BossKinds, OfTheStageRestAndAreStunnedAsLongAsTheSkillSays) {
    addDummy(UnitType::Hero, kHeroX);
    C_UNIT* boss = addBoss(UnitType::Boss, 300);
    EXPECT_GT(boss->getSkeleton()->getScaleX(), 0);
    // The first second is spent standing, unlike the weekly and guild bosses, which run on their
    // first frame.
    wait(0.9f);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::IDLE);
    EXPECT_FALSE(player().getHeroIsRun());
    while (boss->getUnitState() != C_UNIT::ATTACK) step();
    // Here the skill's own 5 seconds count, with the pull on top: still stunned at 5, free by 5.5.
    boss->setSkillHit(1, SkillIndex::StunHammer, 5, 0);
    wait(5);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::STURN);
    wait(0.5f);
    EXPECT_NE(boss->getUnitState(), C_UNIT::STURN);
}

// Looks through the direct children of the unit's sprite and returns the first bar's percentage.
// Without a bar it fails the test and returns -1, which no expected percentage equals, so the
// caller can go on.
float barOf(const C_UNIT& unit) {
    for (const auto& child : unit.getSprite()->getChildren()) {
        if (const auto* bar = dynamic_cast<const ProgressTimer*>(&*child)) return bar->getPercentage();
    }
    ADD_FAILURE() << "no health bar";
    return -1;
}

TEST_F(BossKinds, ShowTheirSpecialSkillsHealthAtTheNextHitAndNoMoreThanTheirWholeHealthLost) {
    for (const int type : {UnitType::Boss, UnitType::WeeklyBoss, UnitType::GuildBoss}) {
        SCOPED_TRACE(type);
        C_UNIT* boss = addBoss(type);
        boss->setTouchHit(4000);
        step();
        EXPECT_EQ(boss->getHp(), 2500) << "the tree boss's special skill";
        // The hit left 1000 of 5000, which is 20 percent. The special skill has since raised the
        // health to 2500, but the bar is redrawn at a hit and still shows the old value.
        EXPECT_FLOAT_EQ(barOf(*boss), 20);

        // A skill worth 780,000 after the magic defence.
        boss->setSkillHit(1e6, SkillIndex::Slash, 1, 0);
        // A magic defence of 22 leaves 78 percent of the million. The number shown is cut to the
        // whole health of 5000, not to the 2500 that were left.
        EXPECT_TRUE(shows("5000"));
        EXPECT_FALSE(shows("780000"));
        EXPECT_TRUE(boss->isDie());
        EXPECT_FLOAT_EQ(barOf(*boss), 0);
        units().deleteAll();

        // A pet's shot shows all it was worth.
        addBoss(type)->setTouchHit(1e6);
        EXPECT_TRUE(shows("1000000"));
        units().deleteAll();
    }
}

TEST_F(BossKinds, LetTheirFoeTurnAwayWhenTheyFall) {
    Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    Dummy* pet = addDummy(UnitType::Pet, kHeroX);
    C_UNIT* boss = addBoss(UnitType::Boss);
    C_UNIT* other = addBoss(UnitType::Boss);
    hero->setTargetUnit(boss);
    pet->setTargetUnit(other);
    boss->setTargetUnit(hero);
    other->setTargetUnit(pet);
    draws.add({0});
    boss->setDie();
    EXPECT_EQ(hero->getTargetUnit(), nullptr);
    // The pet still faces this boss, but the boss now faces the hero. A falling boss clears the
    // target of the unit it faces itself, so the pet keeps its target.
    other->setTargetUnit(hero);
    other->setDie();
    EXPECT_EQ(pet->getTargetUnit(), other) << "only a foe that faces the boss turns";
}

TEST_F(BossKinds, AllHaveTheirPicturesAnimationsAndWordsInThePack) {
    const std::pair<int, Table> kinds[] = {{UnitType::Boss, Table::BossStage},
                                           {UnitType::WeeklyBoss, Table::BossWeek},
                                           {UnitType::GuildBoss, Table::BossGuild}};
    for (const auto& [type, table] : kinds) {
        for (int number = 1; number <= rowCount(table); ++number) {
            UnitSetup setup = bossAt(type);
            setup.num = number;
            auto* boss = static_cast<BossMonster*>(create(setup));
            // The states run from 0 without a gap, so the loop asks the figure of each row for
            // each state's animation.
            for (int state = 0; state < C_UNITSTATE::kStateCount; ++state) boss->changeAni(C_UNIT::State(state));
            EXPECT_EQ(boss->getSkeleton()->getScaleX() < 0, type != UnitType::Boss) << number;
            units().deleteAll();
        }
    }
    for (int taunt = 1; taunt <= 3 * rowCount(Table::BossStage); ++taunt) EXPECT_NE(text({"boss_text", taunt}), "");
}

}  // namespace
