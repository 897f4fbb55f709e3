// The rival heroes against the player's own, from a snapshot as another player's game uploads it, and from one that
// a hostile player forged.
#include "engine/scene/director.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/name_info.h"
#include "game/core/tables.h"
#include "game/items/item_manager.h"
#include "game/items/item_parts.h"
#include "game/player/table_columns.h"
#include "support/arena.h"

namespace {

using namespace NAMEINFO;

// Health is high and the blows are only 1 to 2, so a fight lasts long enough for a cast. All three
// slots hold the same skill, the one that copies the rival, and the large mana pays for it. The
// critical resistance of 40 is there to be ignored: a rival built from this sheet shows 0.
constexpr const char* kOpponent = R"({
    "user_name": "Rook", "user_level": 42, "guild_name": "Owls", "guild_mark_no": 5,
    "hp": 3000, "mp": 50000, "atk_min": 1, "atk_max": 2, "atk_magic": 200, "def": 10, "acc": 100, "crt": 10,
    "crt_dmg": 150, "crt_def": 40, "die_def": 30,
    "select_skill": [6, 6, 6], "select_skill_level": [3, 3, 3],
    "potion_level": [5, 5, 5, 5, 5, 5], "acc_potion": 0.1,
    "costume_payment": 1, "costume_type": 4
})";

/// Wrong kinds everywhere, numbers beyond any range, rows that no table has.
constexpr const char* kForged = R"({
    "user_name": {}, "user_level": [], "guild_name": 5, "guild_mark_no": 999,
    "hp": "lots", "mp": 1e308, "atk_min": -1e308, "atk_max": 1e308, "atk_magic": 1e300, "acc": 1e300,
    "select_skill": [99, -4, "x"], "select_skill_level": [1e9, null, {}],
    "potion_level": "all", "spd_potion": 1e300, "dmg_potion": -1e300,
    "costume_payment": "yes", "costume_type": 4000
})";

struct RivalKind {
    const char* name;
    int type;
    int cloneType;
    // Whether the rival's fall halves the speed of time. Of the four kinds only the tower's
    // guardian falls at normal speed.
    bool slowsAtFall;
};

// Test output finds this overload through the type's namespace, so it has to stay beside
// RivalKind. Failures then name the kind and do not print its bytes.
void PrintTo(const RivalKind& kind, std::ostream* out) {
    *out << kind.name;
}

const RivalKind kKinds[] = {
    {"duel", UnitType::PvpRival, UnitType::PvpRivalClone, true},
    {"endless", UnitType::InfinityRival, UnitType::InfinityRivalClone, true},
    {"mirror", UnitType::MirrorRival, UnitType::MirrorRivalClone, true},
    {"tower", UnitType::TowerRival, UnitType::TowerRivalClone, false},
};

class Rivals : public Arena {
protected:
    /// Where a rival touches the player's hero.
    static constexpr float kRivalX = kHeroX + 120;

    // With a null `sheet` the rival reads the source of its own kind. `floor` picks the guardian's
    // row in the tower table.
    C_UNIT* addRival(int type, const Snapshot* sheet, int floor = 1) {
        UnitSetup setup = standing(type, kRivalX);
        setup.num = floor;
        setup.sheet = sheet;
        return create(setup);
    }

    /// The clones on the field that `owner` made.
    static std::vector<C_UNIT*> clonesOf(const C_UNIT* owner) {
        std::vector<C_UNIT*> clones;
        // Probes the ground line every 5 units. A body is wider than that and answers at several
        // points in a row, so a unit already found is not added again.
        for (float x = 0; x < 800; x += 5) {
            C_UNIT* unit = units().checkUnit({x, kGroundY});
            if (unit && unit->isClone() && unit->getOwner() == owner && std::ranges::count(clones, unit) == 0) {
                clones.push_back(unit);
            }
        }
        return clones;
    }

    /// The opponent wears an item of every part, at `row`.
    static void dressOpponent(int row) {
        // The part numbers are used as item types directly, from 0 up to the number of parts.
        for (int part = 0; part < ITEM::kPartCount; ++part) {
            C_ITEM* item =
                itemManager().createPvpItem(static_cast<ITEM::E_ITEM_TYPE>(part), row, 3, 0, 0, 0, 0, 0, 0, 0);
            ASSERT_NE(item, nullptr);
            item->isEquipment = true;
        }
    }

    /// Every level and grade drops.
    static void makeEveryItemDrop() {
        // Table rows count from 1, so the last row is included. Column 2 of both tables is set to
        // 100.
        for (int row = 1; row <= rowCount(Table::PvpItemLevelProb); ++row)
            setCell(Table::PvpItemLevelProb, row, 2, 100);
        for (int row = 1; row <= rowCount(Table::PvpItemGradeProb); ++row)
            setCell(Table::PvpItemGradeProb, row, 2, 100);
    }

    const Snapshot opponent = sheetOf(kOpponent);
};

class EachRival : public Rivals, public testing::WithParamInterface<RivalKind> {
protected:
    void SetUp() override {
        // The tower's guardian of the first floor copies itself too, and strikes as softly.
        for (int column = 11; column <= 13; ++column) setCell(Table::TowerHero, 1, column, SkillIndex::Copy);
        // 1 and 2 are also the least and greatest attack of the opponent's sheet, so all four
        // kinds strike alike and the hero survives the wait for a clone.
        setCell(Table::TowerHero, 1, 18, 1);
        setCell(Table::TowerHero, 1, 19, 2);
        makeEveryItemDrop();
        dressOpponent(7);
    }

    const RivalKind& kind = GetParam();
};

TEST_P(EachRival, FightsCastsDrinksFallsWithItsClonesAndPays) {
    // The guardian gets no sheet and is built from its table row. The expectations that differ for
    // it below hang on this flag.
    const bool fromTable = kind.type == UnitType::TowerRival;
    C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
    C_UNIT* rival = addRival(kind.type, fromTable ? nullptr : &opponent);
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->getCrt_Def(), fromTable ? cellReal(Table::TowerHero, 1, 30) : 0) << "only guardians resist";

    // It strikes the hero and copies itself on its own.
    for (int frame = 0; frame < 60 * 12 && clonesOf(rival).empty(); ++frame) step();
    shot(std::string("rival_") + kind.name);
    EXPECT_LT(hero->getHp(), hero->getMaxHp());
    const std::vector<C_UNIT*> clones = clonesOf(rival);
    ASSERT_THAT(clones, testing::SizeIs(1));
    EXPECT_EQ(clones[0]->getUnitType(), kind.cloneType);
    EXPECT_EQ(clones[0]->getMaxHp(), rival->getMaxHp()) << "made from its owner's sheet";
    // Another rival's clone of the same kind outlives this one's fall.
    UnitSetup strangers = standing(kind.cloneType, 600);
    strangers.sheet = &opponent;
    const C_UNIT* stranger = create(strangers);

    const float accuracy = rival->getAcc();
    rival->setPotion(kPotionAccuracy);
    EXPECT_TRUE(rival->isAccUp());
    EXPECT_GT(rival->getAcc(), accuracy);

    const double gold = player().getGold();
    // The number of the next free item record. It changes once an item has been created, which is
    // how the drop is noticed below.
    const int freeRecord = itemManager().getBlankItemNum();
    rival->setTouchHit(1e12);
    EXPECT_TRUE(rival->isDie());
    // The clones fall inside the same call as their owner, with no step between.
    EXPECT_TRUE(clones[0]->isDie());
    EXPECT_FALSE(stranger->isDie());
    EXPECT_EQ(director().getTimeScale(), kind.slowsAtFall ? 0.5f : 1);
    wait(4);
    shot(std::string("rival_fallen_") + kind.name);
    EXPECT_TRUE(rival->isDead());
    EXPECT_EQ(director().getTimeScale(), 1);

    const bool dropped = itemManager().getBlankItemNum() != freeRecord;
    // Every drop chance is at its fullest for all four kinds, yet only the duel's rival leaves an
    // item, and only the guardian pays gold.
    EXPECT_EQ(dropped, kind.type == UnitType::PvpRival);
    EXPECT_EQ(player().getGold() > gold, fromTable);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachRival, testing::ValuesIn(kKinds));

TEST_F(Rivals, EachKindWithoutASheetReadsItsOwnSource) {
    // The duel's and the endless mode's replies carry different health, 111 and 222, so a rival
    // that read the wrong one would show it.
    gameServer().readJsonPvp(R"({"hp": 111, "user_name": "Duellist"})");
    gameServer().readJsonPvpInfinity(R"({"hp": 222})");
    const struct {
        int type;
        double hp;
    } cases[] = {{UnitType::PvpRival, 111},
                 {UnitType::InfinityRival, 222},
                 {UnitType::MirrorRival, player().getHp()},
                 {UnitType::TowerRival, cellReal(Table::TowerHero, 3, 16)}};
    for (const auto& [type, hp] : cases) {
        units().deleteAll();
        EXPECT_EQ(addRival(type, nullptr, 3)->getMaxHp(), hp) << type;
    }
}

TEST_F(Rivals, EveryGuardianIsInThePackAndCanAffordItsSkillsAndPotions) {
    ASSERT_EQ(rowCount(Table::TowerHero), 25);
    for (int floor = 1; floor <= 25; ++floor) {
        SCOPED_TRACE(floor);
        units().deleteAll();
        C_UNIT* guardian = addRival(UnitType::TowerRival, nullptr, floor);
        const Snapshot sheet = *guardian->heroSheet();
        EXPECT_FALSE(sheet.name.empty());
        for (const Snapshot::Skill& skill : sheet.skills) {
            // A skill that costs more than the guardian's full mana could never be cast, so each
            // one has to fit within the maximum.
            EXPECT_LE(C_DATA_MANAGER::getPvpSkillNeedMp(skill.index, skill.level), guardian->getMaxMp()) << skill.index;
        }
        const Snapshot::Potion& speed = sheet.potions[kPotionSpeed];
        // The bonus is a fraction and counts as percent: 0.1 adds 10 points to the potion's own
        // effect. The sum has to stay below 200.
        EXPECT_LT(C_DATA_MANAGER::getPvpPotionEffectValue(kPotionSpeed, speed.level) + 100 * speed.bonus, 200);
    }
}

/// Both regain a fiftieth of their health every six seconds and a duel has no time limit, so the floors of blows
/// and skills must outpace that.
TEST_F(Rivals, ADuelOfEqualsComesToAnEndAtEveryLevel) {
    for (const int level : {1, 60, 180}) {
        SCOPED_TRACE(level);
        units().deleteAll();
        // The level is saved before the sheet is taken, so the hero and its rival are both built
        // at this level.
        givenSaved("character_01_level", level);
        const Snapshot self = hero_sheets::ofPlayer();
        C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
        C_UNIT* rival = addRival(UnitType::PvpRival, &self);
        int seconds = 0;
        // The bound keeps an endless duel from hanging the test. In 300 s there are 50 regains of
        // a fiftieth, a whole health bar for each side, which the damage must exceed.
        while (!hero->isDie() && !rival->isDie() && seconds < 300) {
            wait(1);
            ++seconds;
        }
        EXPECT_LT(seconds, 300);
    }
}

TEST_F(Rivals, EachFallsWithTheVoiceOfItsCostume) {
    const struct {
        int type;
        int payment;
        int costume;
        const char* voice;
    } cases[] = {
        {UnitType::PvpRival, 1, 7, "sounds/character_girl.mp3"},
        // Another mark still dresses him from the bought costumes, but he is not known to have bought one.
        {UnitType::PvpRival, 2, 7, "sounds/character_die.mp3"},
        {UnitType::InfinityRival, 0, 7, "sounds/character_die.mp3"},
        {UnitType::MirrorRival, 1, 7, "sounds/clear_voice.mp3"},
        {UnitType::MirrorRival, 1, 4, "sounds/character_die_girl.mp3"},
        {UnitType::MirrorRival, 0, 4, "sounds/character_die.mp3"},
    };
    for (const auto& [type, payment, costume, voice] : cases) {
        Snapshot sheet = opponent;
        sheet.costume = {.payment = payment, .type = costume};
        C_UNIT* rival = addRival(type, &sheet);
        // Empties the list, so that sounds from the rival's arrival or from the case before cannot
        // be taken for its dying voice.
        takeSounds();
        rival->setTouchHit(1e12);
        EXPECT_THAT(takeSounds(), testing::Contains(voice)) << type << " " << costume;
        // Lets the fall finish before the next rival takes the same place.
        wait(2.5f);
    }
}

TEST_F(Rivals, TheTowerCountsWhatItsGuardianLosesToBlowsAndSkillsUpToItsLastHitPoint) {
    C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
    C_UNIT* guardian = addRival(UnitType::TowerRival, nullptr, 1);
    player().resetTowerDamage();
    guardian->setTouchHit(10);
    EXPECT_EQ(player().getTowerDamage(), 0) << "a pet's shot counts for nothing";
    // Taken after the shot, so it is 10 below the maximum. The counted damage must equal this and
    // not the full health.
    const double left = guardian->getHp();
    draws.add({0, 999});
    // A thousand times what is left, but only what the guardian really had to lose is counted.
    guardian->setHit(left * 1000, hero, 0);
    EXPECT_TRUE(guardian->isDie());
    EXPECT_DOUBLE_EQ(player().getTowerDamage(), left);

    C_UNIT* next = addRival(UnitType::TowerRival, nullptr, 2);
    next->setSkillHit(next->getHp() * 1000, SkillIndex::Storm, 1, 0);
    EXPECT_TRUE(next->isDie());
    // The count is not reset between the guardians, so the second one's whole health is added to
    // the first one's share.
    EXPECT_DOUBLE_EQ(player().getTowerDamage(), left + next->getMaxHp());
}

// The same cast gives 100 points of defence to the three rivals built from a sheet and none to the
// guardian, so the rule depends on the kind and not on the skill's level.
TEST_F(Rivals, BerserkHardensEveryRivalButTheGuardian) {
    for (const int type : {UnitType::PvpRival, UnitType::InfinityRival, UnitType::MirrorRival, UnitType::TowerRival}) {
        units().deleteAll();
        C_UNIT* rival = addRival(type, type == UnitType::TowerRival ? nullptr : &opponent);
        const float defence = rival->getDef();
        rival->setSkillAttack(layer, SkillIndex::Berserk, 1, 3);
        wait(1);
        EXPECT_EQ(rival->getDef(), type == UnitType::TowerRival ? defence : defence + 100) << type;
        // Removes the running skill, so that it does not act on into the next kind's case.
        heroSkills().deleteAll();
    }
}

TEST_F(Rivals, TheMirrorCastsAtLevelZeroButPaysThePlayersCosts) {
    // The player's own level is raised while the sheet below keeps the skill at 0. Only then do
    // the cost and the damage show which level each was read from.
    player().upgradeSkillLv(SkillIndex::Storm, 9);
    player().addSkillNowLv(SkillIndex::Storm, 9);
    ASSERT_GT(player().getSkillNowLv(SkillIndex::Storm), 0);
    Snapshot self = hero_sheets::ofPlayer();
    // All three slots hold the same skill, so whichever the mirror casts first is the one being
    // measured.
    self.skills.fill({SkillIndex::Storm, 0});
    const Dummy* hero = addDummy(UnitType::PvpHero, kHeroX);
    C_UNIT* mirror = addRival(UnitType::MirrorRival, &self);
    const double mp = mirror->getMp();
    // Stops at the first hit, when a single cast has been paid for, and gives up after 600 steps.
    for (int frame = 0; frame < 60 * 10 && hero->skillHits.empty(); ++frame) step();
    EXPECT_DOUBLE_EQ(mp - mirror->getMp(), player().getSkillNeedMp(SkillIndex::Storm));
    ASSERT_FALSE(hero->skillHits.empty());
    // The effect is a percentage of the mirror's magic attack, taken at level 0: an effect of 150
    // would deal one and a half times that attack.
    EXPECT_NEAR(hero->skillHits[0].damage,
                player().getPvpSkillEffectValue(SkillIndex::Storm, 0) * 0.01 * mirror->getAtkMagic(), 1e-3);
}

TEST_F(Rivals, TheMirrorTakesTheFirstThreeSkillsAndFivePetsOfADamagedSave) {
    // Marks skills 2, 5, 8 and so on as chosen, and pets 0 to 7, which is more than the slots can
    // hold. The mirror keeps the lowest numbers and drops the rest.
    for (int skill = 0; skill < Snapshot::kSkillKinds; ++skill) player().setSkillSelectBtn(skill, skill % 3 == 2);
    for (int pet = 0; pet < Snapshot::kPetKinds; ++pet) player().setPetSelectBtn(pet, pet < 8);
    const C_UNIT* mirror = addRival(UnitType::MirrorRival, nullptr);
    const Snapshot& sheet = *mirror->heroSheet();
    std::vector<int> skills;
    for (const Snapshot::Skill& skill : sheet.skills) skills.push_back(skill.index);
    EXPECT_THAT(skills, testing::ElementsAre(2, 5, 8));
    EXPECT_EQ(sheet.pets.size(), Snapshot::kPetSlots);
}

TEST_F(Rivals, AForgedSnapshotMakesARivalThatStillFightsAndFalls) {
    const Snapshot forged = sheetOf(kForged);
    C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
    C_UNIT* rival = addRival(UnitType::PvpRival, &forged);
    ASSERT_NE(rival, nullptr);
    // The health in the sheet is text and cannot be used, so the rival gets a maximum of 1 instead
    // of 0.
    EXPECT_EQ(rival->getMaxHp(), 1) << "its gauge divides by it";

    // The forged bonuses of these two potions are 1e300 and -1e300, so drinking them brings the
    // extremes into the attack's time and damage.
    rival->setPotion(kPotionSpeed);
    rival->setPotion(kPotionDamage);
    wait(3);
    shot("rival_forged");
    EXPECT_LT(hero->getHp(), hero->getMaxHp()) << "it kept striking";
    // The attack range runs from -1e308 to 1e308, and its width of 2e308 is more than a double can
    // hold. Such infinities easily turn into NaN, which would then stay in the hero's health.
    EXPECT_FALSE(std::isnan(hero->getHp()));
    rival->setTouchHit(1);
    EXPECT_TRUE(rival->isDie());
    wait(2);
}

TEST_F(Rivals, NoSpeedMakesAFightersAttackPlayBackwardsOrForever) {
    // A speed potion strong enough to take the attack-time factor past zero, while its buff holds the factor there.
    setCell(Table::Potion, kPotionSpeed + 1, static_cast<std::size_t>(PotionColumn::Effect), 1000);
    C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
    C_UNIT* rival = addRival(UnitType::PvpRival, &opponent);
    for (C_UNIT* fighter : {hero, rival}) fighter->setPotion(kPotionSpeed);
    int attacking = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        for (const C_UNIT* fighter : {hero, rival}) {
            // Checked on every frame, because once the potion wore off the paces would no longer
            // say anything about it.
            ASSERT_TRUE(fighter->isSpeedUp());
            const float pace = fighter->getSkeleton()->getTimeScale();
            // A pace of 0 would freeze the attack and a negative one would play it backwards. NaN
            // fails the first comparison as well.
            ASSERT_TRUE(pace > 0 && pace <= 20) << pace;
            attacking += fighter->isAttack();
        }
    }
    EXPECT_GT(attacking, 0) << "the paces were those of attacks";
}

TEST_F(Rivals, NoItemDropsWhoseLookTheTablesLack) {
    makeEveryItemDrop();
    // Dresses the opponent while row 50 still exists. The loop below then cuts every part's table
    // to 10 rows, so the worn items point past the end.
    dressOpponent(50);
    for (int part = 0; part < ITEM::kPartCount; ++part) {
        C_XML_MGR::Rows rows = xmlManager().rows(findPart(part)->table);
        rows.resize(10);
        xmlManager().setTable(findPart(part)->table, std::move(rows));
    }
    C_UNIT* rival = addRival(UnitType::PvpRival, &opponent);
    const int freeRecord = itemManager().getBlankItemNum();
    rival->setTouchHit(1e12);
    wait(4);
    // Every chance is at its fullest, so the record number stays the same only because an item
    // without a look is not created.
    EXPECT_EQ(itemManager().getBlankItemNum(), freeRecord);
}

TEST_F(Rivals, TheGuardiansDrawsStayAtTheLeastWhenTheirRangeIsEmpty) {
    // The gold may run from 100 to 100.5, which leaves no whole step above the least, and the
    // diamonds from 3 to 3. Both must pay the least: 100 and 3.
    setCell(Table::TowerHero, 2, 41, 100);
    setCell(Table::TowerHero, 2, 42, 100.5);
    setCell(Table::TowerHero, 2, 44, 100);
    setCell(Table::TowerHero, 2, 45, 3);
    setCell(Table::TowerHero, 2, 46, 3);
    C_UNIT* guardian = addRival(UnitType::TowerRival, nullptr, 2);
    const double gold = player().getGold();
    const double diamonds = player().getDia();
    guardian->setTouchHit(1e12);
    wait(5);
    EXPECT_DOUBLE_EQ(player().getGold() - gold, 100);
    EXPECT_DOUBLE_EQ(player().getDia() - diamonds, 3);
}

TEST_F(Rivals, TheGuardiansRewardsLandAfterItIsGone) {
    Weak<C_UNIT> guardian = addRival(UnitType::TowerRival, nullptr, 1);
    const double gold = player().getGold();
    guardian->setTouchHit(1e12);
    // Waits far enough into the fall for the rewards to be under way, but not until they have
    // landed.
    wait(1.2f);
    // The unit list, the sprite's parent and the unit's own parent each have to let go of the
    // guardian. The step after that lets it be freed.
    units().deleteAll();
    guardian->getSprite()->removeFromParent();
    guardian->removeFromParent();
    step();
    // If anything still held the guardian, the check below would not show that the rewards arrive
    // without it.
    ASSERT_FALSE(guardian) << "freed";
    wait(3);
    EXPECT_GT(player().getGold(), gold);
}

TEST_F(Rivals, ACriticalAgainstResistanceNeverHealsTheGuardian) {
    // A resistance this large takes the critical's factor far below zero, and the draws of 0 make
    // the blow a critical one.
    setCell(Table::TowerHero, 1, 31, 1e6);
    C_UNIT* hero = addHero(UnitType::PvpHero, kHeroX);
    C_UNIT* guardian = addRival(UnitType::TowerRival, nullptr, 1);
    player().resetTowerDamage();
    draws.add({0, 0});
    guardian->setHit(1000, hero, 0);
    EXPECT_EQ(guardian->getHp(), guardian->getMaxHp());
    // The guardian is at full health, where a regain could go unseen. A damage count below 0 would
    // still give it away.
    EXPECT_EQ(player().getTowerDamage(), 0);
}

}  // namespace
