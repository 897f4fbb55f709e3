// The hero's stats and the formulas of potions, skills and pets.
#include <set>

#include "player_test.h"

namespace {

using enum HeroStat;

// Checks how the hero's stats are summed from level, tracks, costumes, gear, pets and guild, and
// then the cost and effect formulas of potions, skills, pets and upgrades. Most stat tests start
// from a bare hero whose level alone gives points, change one kind of source, recompute with
// setStateAll and compare with the values kept from the start. A changed table or gear shows in
// the stats only after a computation, and several tests rest on that delay. One long test also
// demands that recomputing a single stat gives exactly what the full computation gives.
class Stats : public PlayerTest {
protected:
    /// The hero's level gives 100 times the column's number, and no track or costume gives anything.
    Stats() {
        for (int column = 4; column <= 16; ++column) setCell(Table::Level, 1, column, 100 * column);
        // Two rows are needed because a paid costume raised by one level reads the second row of
        // the costume table. The cells are text, so zeros are written out as "0".
        for (Table table : kTrackTables) xmlManager().setTable(table, {2, std::vector<std::string>(25, "0")});
        // The tables must be filled before this computation, since the values copied next are the
        // base of every later comparison.
        player().setStateAll();
        bare = now();
    }

    // Copies the stats as last computed, without recomputing. Called before and after a change, it
    // therefore shows what a computation or a single operation has altered.
    static HeroStatValues now() {
        HeroStatValues stats;
        for (int stat = 0; stat < kHeroStatCount; ++stat) stats.values[stat] = player().heroStat(HeroStat{stat});
        return stats;
    }

    /// Recomputes, and expects these differences from the bare hero and no others.
    void expectGains(const std::map<HeroStat, double>& gains) const {
        // Every stat is checked, and one that the map does not name must have gained 0, so a
        // source that leaks into a wrong stat fails here. The small tolerance absorbs the rounding
        // of percentages.
        player().setStateAll();
        for (int index = 0; index < kHeroStatCount; ++index) {
            const HeroStat stat{index};
            EXPECT_NEAR(now()[stat] - bare[stat], gains.contains(stat) ? gains.at(stat) : 0, 0.001) << "stat " << index;
        }
    }

    static constexpr Table kTrackTables[] = {Table::Artifact,  Table::Princess,  Table::Manage,
                                             Table::DevilArti, Table::AngelArti, Table::Costume};
    // Also the base for gains in percent: with 400 hp here, a gain of 7 percent is expected as 28
    // points.
    HeroStatValues bare;
};

TEST_F(Stats, EachGetterReadsItsColumnOfTheLevel) {
    const C_DATA_MANAGER& p = player();
    // The getters are listed in the order of columns 4 to 16, so a getter that reads its
    // neighbour's column is off by at least 100.
    EXPECT_THAT(
        (std::vector{p.getHp(), p.getMp(), p.getWeight(), p.getATK_Min(), p.getATK_Max(), p.getDEF(), p.getACC(),
                     p.getDOD(), p.getMAGIC(), p.getPEN(), p.getCRTP(), p.getCrtDmg(), p.getMagicDEF()}),
        ElementsAre(400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600));
}

TEST_F(Stats, EachTrackEntryFeedsItsStatFromAllSevenSources) {
    // The position is the track entry and the value the stat that it feeds. Hp, Mp, both attacks
    // and Magic appear twice: first for their points, then at the end for their percentages, where
    // the maximum attack comes before the minimum.
    const HeroStat stats[] = {Hp,           Mp,        MinAttack, MaxAttack,      Magic,          Defence,
                              MagicDefence, Accuracy,  Dodge,     CriticalChance, CriticalDamage, Penetration,
                              Weight,       HpPotion,  MpPotion,  AccuracyPotion, CriticalPotion, Hp,
                              Mp,           MaxAttack, MinAttack, Magic};
    for (int entry = 0; entry < kTrackEntryCount; ++entry) {
        SCOPED_TRACE(entry);
        // Six tables make seven sources, because a paid costume at its first level reads the same
        // row as the ordinary costume. A cell of 1 thus gives 7 points, or from kEntryHpPercent on
        // 7 percent: for the maximum attack, 800 * 0.07 = 56.
        for (Table table : kTrackTables) setCell(table, 1, entry + 3, 1);
        expectGains({{stats[entry], entry < kEntryHpPercent ? 7 : bare[stats[entry]] * 0.07}});
        // The cells go back to 0 so that the next entry is measured alone.
        for (Table table : kTrackTables) setCell(table, 1, entry + 3, 0);
    }
}

TEST_F(Stats, ItemsAndStonesFeedTheStatsOfTheirNumbers) {
    // Each number adds itself, so a gain names its source.
    for (int number = 1; number < 30; ++number) gear->items[number] = number;
    // Numbers without a line here, such as 15 to 17 and 23 to 29, must feed nothing, since an
    // unexpected gain in any stat fails the comparison.
    expectGains({{Hp, 1},
                 {Mp, 2},
                 {MinAttack, 3},
                 {MaxAttack, 4},
                 {Defence, 5},
                 {Accuracy, 6},
                 {Dodge, 7},
                 {CriticalChance, 8},
                 {CriticalDamage, 9},
                 {Magic, 10},
                 {MagicDefence, 11},
                 {Penetration, 12},
                 {Weight, 13},
                 {InstantKill, 14},
                 {TreeAttack, 18},
                 {WaterAttack, 19},
                 {FireAttack, 20},
                 {LightAttack, 21},
                 {DarkAttack, 22}});
    // The elements are numbered in another order than the items: 1 is fire, 2 tree, 3 water, 4
    // dark and 5 light. Both 0 and 6 lie outside them and give 0. The values are those of the
    // computation just made by expectGains.
    std::vector<double> byElement;
    for (int element = 0; element <= 6; ++element) byElement.push_back(player().getPropertyDamage(element));
    EXPECT_THAT(byElement, ElementsAre(0, 20, 18, 19, 22, 21, 0));

    // The same numbers move to the stones and the items are left empty, so each gain now comes
    // from a stone alone. Stone 5 is magic where item 5 is defence: the two kinds do not share
    // their numbering.
    gear->stones = std::exchange(gear->items, {});
    expectGains({{Hp, 1},
                 {Mp, 2},
                 {MinAttack, 3},
                 {MaxAttack, 4},
                 {Magic, 5},
                 {TreeAttack, 6},
                 {WaterAttack, 7},
                 {FireAttack, 8},
                 {LightAttack, 9},
                 {DarkAttack, 10}});

    gear->options = std::exchange(gear->stones, {});
    // Options 3, 4, 28 and 29 are percentages of the bare stat, the others plain points. Option 3
    // raises both attacks: 3 percent of 700 is 21 and of 800 is 24. Option 28 gives 28 percent of
    // 400 hp, which is 112.
    expectGains({{Weight, 1},
                 {InstantKillResistance, 2},
                 {MinAttack, 7 * 3},
                 {MaxAttack, 8 * 3},
                 {Magic, 12 * 4},
                 {InstantKill, 6},
                 {CriticalChanceResistance, 11},
                 {CriticalDamageResistance, 12},
                 {TreeAttack, 13},
                 {WaterAttack, 14},
                 {FireAttack, 15},
                 {LightAttack, 16},
                 {DarkAttack, 17},
                 {CriticalDamage, 18},
                 {HpPotion, 20},
                 {MpPotion, 21},
                 {AccuracyPotion, 22},
                 {CriticalPotion, 23},
                 {Accuracy, 24},
                 {Dodge, 25},
                 {Defence, 26},
                 {Penetration, 27},
                 {Hp, 4 * 28},
                 {Mp, 5 * 29}});
    // A potion bonus is kept in percent and its getter turns it into a fraction, so the 20 points
    // gained above read as 0.2.
    EXPECT_NEAR(player().getHP_POTION(), 0.2, 1e-6);
}

TEST_F(Stats, ABoughtCostumeJoinsAFactorMultipliesPointsAndAddsToAPotionBonus) {
    for (int costume : {kEntryHp, kEntryDefence, kEntryHpPotion, kEntryHpPercent}) {
        setCell(Table::PayCostumeInfo, costume + 1, 14, 10);
        player().setPurchaseCostumeIsPayment(costume, true);
    }
    gear->items[kItemHp] = 600;
    gear->options = {{kOptionHpPercent, 50}, {kOptionDefence, 100}};
    // Hp is 400 + 600 = 1000 points times 1 + 0.5 + 0.1: the bought costume's 10 percent is added
    // to the option's 50, not multiplied with it. Defence is 900 + 100 = 1000 points times 1.1.
    // The costume at kEntryHpPercent is bought too but adds nothing, or the hp factor would pass
    // 1.6.
    expectGains({{Hp, 1000 * 1.6 - 400}, {Defence, 1000 * 1.1 - 900}, {HpPotion, 10}});
}

TEST_F(Stats, OnlyPetsInBattleAddToTheirGroup) {
    for (int pet : {0, 1, 6, 7, 13, 4, 15, 16, 20}) {
        // With both cells at 1 a pet gives 1 plus its level, and each pet's level is made equal to
        // its number: pet 6 gives 7, pet 13 gives 14.
        setCells(Table::Pet, pet + 1, {{14, 1}, {15, 1}});
        player().upgradePetLv(pet, pet);
        player().setPetSelectBtn(pet, pet != 1);
    }
    // Pets 0 and 6 share the hp group and give 1 + 7 = 8 percent of 400. Pet 1 is not in battle
    // and adds nothing, and neither do pets 16 and 20, though they are.
    expectGains(
        {{Hp, 4 * (1 + 7)}, {Defence, 8}, {MinAttack, 7 * 14}, {MaxAttack, 8 * 14}, {Penetration, 5}, {Accuracy, 16}});
}

TEST_F(Stats, TheGuildCountsFromTheComputationAfterTheLoad) {
    gear->reloads.clear();
    givenSaved("guild_level", 20);
    // Loading the guild level does not change the stats yet; hp stays at 400 until the next
    // computation.
    EXPECT_EQ(player().getHp(), 400);
    // Level 20 gives 20 percent to hp, mp, both attacks and magic, but 20 plain points to defence,
    // accuracy, dodge, critical chance and penetration. Weight, magic defence and critical damage
    // get nothing.
    expectGains({{Hp, 80},
                 {Mp, 100},
                 {MinAttack, 140},
                 {MaxAttack, 160},
                 {Magic, 240},
                 {Defence, 20},
                 {Accuracy, 20},
                 {Dodge, 20},
                 {CriticalChance, 20},
                 {Penetration, 20}});
    // The record was emptied before the load, so this order covers the load and the one
    // computation after it.
    EXPECT_THAT(gear->reloads, ElementsAre("items", "stones", "items"));
}

using family::HeroStats;

/// A stat's own operations, under their names.
struct OneStat {
    const char* name;
    HeroStat stat;
    // Both operations are held to the same result: they bring this one stat up to date with its
    // sources and leave the others as they were.
    void (HeroStats::*init)();
    void (HeroStats::*set)();
    double (HeroStats::*get)() const;
    /// Nothing feeds an unfed stat, and its getter gives 0.
    enum class Read { Points, Fraction, Unfed } read;
    /// What the stat comes to with the cells below, its terms added by hand one at a time in the game's order.
    double workedOut;
};
using Read = OneStat::Read;

// Each source gives the same number to every stat it feeds. Any other order or grouping of the terms gives another
// number for every fed stat: the large ones swallow some of the fractions, depending on which come first.
constexpr double kLevel = 0.05, kArtifact = 0.6, kPrincess = 0.3, kManage = 3.7, kDevil = 0.15, kAngel = 0.7,
                 kCostume = 0.9, kPaidCostume = 0.6, kItem = 1e16, kStone = 1.3, kOption = 1.5, kPet = 1e15;
// Guild level 20, and a bought paid costume whose cell is 10.
constexpr double kGuild = 20.0f * 0.01f;
// The cast to float is part of the expected value: 0.1 as a float differs from 0.1 as a double,
// and the comparison allows no tolerance.
constexpr double kBought = 1.0f + static_cast<float>(10 * kPercent);
// The order carries the test. Near 1e16 neighbouring doubles are 2 apart, so the two costume
// terms, 0.9 and 0.6, vanish when added after the item, while a stone's 1.3 added later rounds up
// to a whole step of 2.
constexpr double kPoints = kLevel + kArtifact + kPrincess + kManage + kDevil + kAngel + kItem + kCostume + kPaidCostume;
constexpr double kPotionBonus = kArtifact + kPrincess + kManage + kDevil + kAngel + kCostume + kPaidCostume + kOption;
// Adds the shares to a start of 1, or of kBought where a bought costume joins in. The pets come
// last because 1e15 percent is 1e13, which cuts off the fine digits of everything summed before
// it. The guild's share is already a fraction, so it takes no kPercent.
constexpr double factor(double paid, double pets) {
    return paid + kOption * kPercent + kArtifact * kPercent + kPrincess * kPercent + kManage * kPercent +
           kDevil * kPercent + kAngel * kPercent + kCostume * kPercent + kPaidCostume * kPercent + kGuild +
           pets * kPercent;
}
// Stats whose terms come in the common order reuse kPoints. Magic defence adds its item before the
// angel track, so its sum is written out in full. Defence multiplies all of its points by kBought,
// whereas hp only starts its factor from it.
constexpr OneStat kOneStats[] = {
    {"Hp", Hp, &HeroStats::initHp, &HeroStats::setHp, &HeroStats::getHp, Read::Points,
     (kPoints + kStone) * factor(kBought, kPet)},
    {"Mp", Mp, &HeroStats::initMp, &HeroStats::setMp, &HeroStats::getMp, Read::Points,
     (kPoints + kStone) * factor(1, 0)},
    {"Weight", Weight, &HeroStats::initWeight, &HeroStats::setWeight, &HeroStats::getWeight, Read::Points,
     kPoints + kOption},
    {"ATK_Min", MinAttack, &HeroStats::initATK_Min, &HeroStats::setATK_Min, &HeroStats::getATK_Min, Read::Points,
     (kPoints + kStone) * factor(1, kPet)},
    {"ATK_Max", MaxAttack, &HeroStats::initATK_Max, &HeroStats::setATK_Max, &HeroStats::getATK_Max, Read::Points,
     (kPoints + kStone) * factor(1, kPet)},
    {"DEF", Defence, &HeroStats::initDEF, &HeroStats::setDEF, &HeroStats::getDEF, Read::Points,
     (kPoints + kOption + kGuild * 100 + kPet) * kBought},
    {"ACC", Accuracy, &HeroStats::initACC, &HeroStats::setACC, &HeroStats::getACC, Read::Points,
     kPoints + kOption + kGuild * 100 + kPet},
    {"DOD", Dodge, &HeroStats::initDOD, &HeroStats::setDOD, &HeroStats::getDOD, Read::Points,
     kPoints + kOption + kGuild * 100},
    {"MAGIC", Magic, &HeroStats::initMAGIC, &HeroStats::setMAGIC, &HeroStats::getMAGIC, Read::Points,
     (kPoints + kStone) * factor(1, 0)},
    {"PEN", Penetration, &HeroStats::initPEN, &HeroStats::setPEN, &HeroStats::getPEN, Read::Points,
     kPoints + kOption + kGuild * 100 + kPet},
    {"CRTP", CriticalChance, &HeroStats::initCRTP, &HeroStats::setCRTP, &HeroStats::getCRTP, Read::Points,
     kPoints + kGuild * 100},
    {"CrtDmg", CriticalDamage, &HeroStats::initCrtDmg, &HeroStats::setCrtDmg, &HeroStats::getCrtDmg, Read::Points,
     kPoints + kOption},
    {"MagicDEF", MagicDefence, &HeroStats::initMagicDEF, &HeroStats::setMagicDEF, &HeroStats::getMagicDEF, Read::Points,
     kLevel + kArtifact + kPrincess + kManage + kDevil + kItem + kAngel + kCostume + kPaidCostume},
    {"DIE", InstantKill, &HeroStats::initDIE, &HeroStats::setDIE, &HeroStats::getDIE, Read::Points, kItem + kOption},
    {"DIE_DEF", InstantKillResistance, &HeroStats::initDIE_DEF, &HeroStats::setDIE_DEF, &HeroStats::getDIE_DEF,
     Read::Points, kOption},
    {"CRTP_DEF", CriticalChanceResistance, &HeroStats::initCRTP_DEF, &HeroStats::setCRTP_DEF, &HeroStats::getCRTP_DEF,
     Read::Points, kOption},
    {"CrtDmg_DEF", CriticalDamageResistance, &HeroStats::initCrtDmg_DEF, &HeroStats::setCrtDmg_DEF,
     &HeroStats::getCrtDmg_DEF, Read::Points, kOption},
    {"ATK_TREE", TreeAttack, &HeroStats::initATK_TREE, &HeroStats::setATK_TREE, &HeroStats::getATK_TREE, Read::Points,
     kItem + kStone + kOption},
    {"ATK_WATER", WaterAttack, &HeroStats::initATK_WATER, &HeroStats::setATK_WATER, &HeroStats::getATK_WATER,
     Read::Points, kItem + kStone + kOption},
    {"ATK_FIRE", FireAttack, &HeroStats::initATK_FIRE, &HeroStats::setATK_FIRE, &HeroStats::getATK_FIRE, Read::Points,
     kItem + kStone + kOption},
    {"ATK_LIGHT", LightAttack, &HeroStats::initATK_LIGHT, &HeroStats::setATK_LIGHT, &HeroStats::getATK_LIGHT,
     Read::Points, kItem + kStone + kOption},
    {"ATK_DARK", DarkAttack, &HeroStats::initATK_DARK, &HeroStats::setATK_DARK, &HeroStats::getATK_DARK, Read::Points,
     kItem + kStone + kOption},
    {"HP_RES", HpRegeneration, &HeroStats::initHP_RES, &HeroStats::setHP_RES, &HeroStats::getHP_RES, Read::Unfed, 0},
    {"MP_RES", MpRegeneration, &HeroStats::initMP_RES, &HeroStats::setMP_RES, &HeroStats::getMP_RES, Read::Unfed, 0},
    {"HP_POTION", HpPotion, &HeroStats::initHP_POTION, &HeroStats::setHP_POTION, &HeroStats::getHP_POTION,
     Read::Fraction, kPotionBonus + 10.0f},
    {"MP_POTION", MpPotion, &HeroStats::initMP_POTION, &HeroStats::setMP_POTION, &HeroStats::getMP_POTION,
     Read::Fraction, kPotionBonus},
    {"ACC_POTION", AccuracyPotion, &HeroStats::initACC_POTION, &HeroStats::setACC_POTION, &HeroStats::getACC_POTION,
     Read::Fraction, kPotionBonus},
    {"CRT_POTION", CriticalPotion, &HeroStats::initCRT_POTION, &HeroStats::setCRT_POTION, &HeroStats::getCRT_POTION,
     Read::Fraction, kPotionBonus},
    {"SPD_POTION", SpeedPotion, &HeroStats::initSPD_POTION, &HeroStats::setSPD_POTION, &HeroStats::getSPD_POTION,
     Read::Unfed, 0},
    {"DMG_POTION", DamagePotion, &HeroStats::initDMG_POTION, &HeroStats::setDMG_POTION, &HeroStats::getDMG_POTION,
     Read::Unfed, 0},
};

TEST_F(Stats, EachStatAloneIsWhatAllAtOnceGiveForItToTheLastBit) {
    givenSaved("guild_level", 20);
    for (int column = 4; column <= 16; ++column) setCell(Table::Level, 1, column, kLevel);
    // The paid costumes read the second level of the costumes' table.
    const std::pair<Table, double> tracks[] = {{Table::Artifact, kArtifact}, {Table::Princess, kPrincess},
                                               {Table::Manage, kManage},     {Table::DevilArti, kDevil},
                                               {Table::AngelArti, kAngel},   {Table::Costume, kCostume}};
    // The level raised here moves the paid costumes to the second row, which lets them give 0.6
    // while the ordinary costume gives 0.9 from the first. In one shared row the two could not be
    // told apart.
    for (int entry = 0; entry < kTrackEntryCount; ++entry) {
        for (const auto& [table, cell] : tracks) setCell(table, 1, entry + 3, cell);
        setCell(Table::Costume, 2, entry + 3, kPaidCostume);
        player().upgradePurchaseCostumeLv(entry, 1);
    }
    for (int costume : {kEntryHp, kEntryDefence, kEntryHpPotion}) {
        setCell(Table::PayCostumeInfo, costume + 1, 14, 10);
        player().setPurchaseCostumeIsPayment(costume, true);
    }
    // One pet of each group.
    for (int pet : {0, 2, 3, 4, 5}) {
        // The second cell, the growth per level, is 0, so a pet gives exactly kPet at whatever
        // level it has.
        setCells(Table::Pet, pet + 1, {{14, kPet}, {15, 0}});
        player().setPetSelectBtn(pet, true);
    }
    // Fills every number from 1 up, either with the values of the sums above or with a plain 1000.
    // It changes the gear alone; the stats follow at the next computation.
    const auto wear = [&](bool asAbove) {
        for (int number = 1; number < static_cast<int>(WornSums::kStatNumbers); ++number) {
            gear->items[number] = asAbove ? kItem : 1000;
            gear->stones[number] = asAbove ? kStone : 1000;
            gear->options[number] = asAbove ? kOption : 1000;
        }
    };
    wear(true);
    player().setStateAll();
    const HeroStatValues all = now();
    // Compared without tolerance, so a regrouped sum fails even where its result differs only by
    // rounding.
    for (const OneStat& one : kOneStats) EXPECT_EQ(all[one.stat], one.workedOut) << one.name;

    for (auto op : {&OneStat::init, &OneStat::set}) {
        wear(false);
        player().setStateAll();
        // Computed with the gear at 1000 and then left behind when the gear changes again. From
        // here on the stats are out of date, and a single operation has real work to do.
        const HeroStatValues stale = now();
        wear(true);
        gear->reloads.clear();

        for (const OneStat& one : kOneStats) {
            SCOPED_TRACE(one.name);
            // Guards the test itself: if a fed stat were equal before and after, an operation that
            // does nothing would pass. The unfed stats are the ones that must be equal.
            EXPECT_EQ(all[one.stat] == stale[one.stat], one.read == Read::Unfed) << "the gear feeds every fed stat";
            // Taken just before the operation, so it holds the stats already renewed in earlier
            // rounds and the stale rest. Just one value may differ afterwards.
            HeroStatValues expected = now();
            expected[one.stat] = all[one.stat];
            (player().*(one.*op))();
            EXPECT_EQ(now().values, expected.values) << "only its own stat, and that as all at once give it";
            const double got = (player().*one.get)();
            // The getters of the potion bonuses give a fraction of the stored percentage, computed
            // here in the same way so that the two match exactly.
            EXPECT_EQ(got, one.read == Read::Points ? all[one.stat] : all[one.stat] * kPercent);
            if (one.read == Read::Unfed) {
                EXPECT_EQ(got, 0);
            }
        }
        EXPECT_THAT(gear->reloads, IsEmpty()) << "a stat alone reads no item again";
    }
}

TEST_F(Stats, TheBestAttackPowerLagsOneComputationAndNeverFalls) {
    const double before = player().getAttackPower();
    gear->items[kItemMaxAttack] = 1000;
    player().setStateAll();
    const double raised = player().getAttackPower();
    EXPECT_GT(raised, before);
    // A computation records the power that stood before it. The raised power is therefore current
    // now, while the best is still the old one.
    EXPECT_EQ(player().getAttackPowerMax(), before);

    gear->items.clear();
    // The first computation without the item records the raised power as the best, and the second
    // meets a lower power and must leave it there. One computation would not show that the best
    // never falls.
    player().setStateAll();
    player().setStateAll();
    EXPECT_EQ(saveStore().getDoubleForKey("attack_power_max"), raised);
}

TEST(AttackPower, SumsItsTenTerms) {
    HeroStatValues stats;
    for (const auto& [stat, value] : std::map<HeroStat, double>{{Hp, 3000},
                                                                {Mp, 600},
                                                                {Weight, 100},
                                                                {MinAttack, 50},
                                                                {MaxAttack, 150},
                                                                {Magic, 100},
                                                                {Accuracy, 90},
                                                                {Defence, 10},
                                                                {MagicDefence, 30},
                                                                {Dodge, 7},
                                                                {CriticalChance, 20},
                                                                {CriticalDamage, 150},
                                                                {Penetration, 3},
                                                                {InstantKill, 2},
                                                                {InstantKillResistance, 1},
                                                                {CriticalChanceResistance, 10},
                                                                {CriticalDamageResistance, 40},
                                                                {TreeAttack, 1},
                                                                {WaterAttack, 2},
                                                                {FireAttack, 3},
                                                                {LightAttack, 4},
                                                                {DarkAttack, 15},
                                                                {HpPotion, 500}}) {
        stats[stat] = value;
    }
    // The ten terms come to 209. The function takes the stats as an argument, so no player or
    // table is set up for it.
    EXPECT_NEAR(attackPowerOf(stats), 90 + 32 + 20 + 7 + 30 + 3 + 12 + 6 + 4 + 5, 0.001);
}

using Formulas = PlayerTest;

TEST_F(Formulas, Potions) {
    // Potions take the row after their number, here the first for hp and the third for accuracy.
    for (int row : {1, 3}) setCells(Table::Potion, row, {{3, 80}, {5, 4}, {6, 100}, {7, 1.5}, {10, 2}});
    EXPECT_EQ(player().getPotionEffectValue(kPotionHp), 80);
    player().upgradePotionLv(kPotionHp, 2);
    // Two upgrades add 48 to the base of 80. The cost below multiplies 100 by 1.5 twice, giving
    // 225.
    EXPECT_EQ(player().getPotionEffectValue(kPotionHp), 80 + 4 * 3 * 4);
    EXPECT_EQ(player().getPotionUpgradeCost(kPotionHp), 225);
    // The level is passed in rather than read from the player, and each level adds a plain 4: 80 +
    // 3 * 4 = 92.
    EXPECT_EQ(player().getPvpPotionEffectValue(kPotionAccuracy, 3), 92);
}

TEST_F(Formulas, AnOverloadedHeroMayNotFight) {
    setCell(Table::Level, 1, 6, 20);
    // The hero carries 20 and each of these potions weighs 10. The first leaves room for one more,
    // the second fills the limit exactly and still allows a fight, and the third makes 30 and
    // forbids it.
    setCell(Table::Potion, 2, 4, 10);
    player().setStateAll();
    // The counts start from none, so the load is made up of the potions added in the loop.
    player().resetPotionEa();
    for (const auto& [mayFight, roomForMore] : {std::pair{true, true}, {true, false}, {false, false}}) {
        player().setPotionEa(kPotionMp, 1);
        EXPECT_EQ(player().isBattleOk(), mayFight);
        EXPECT_EQ(player().isWeightOk_PotionEa(kPotionMp), roomForMore);
    }
}

TEST_F(Formulas, SkillsCostByTheLearnedLevelAndActByTheUsedOne) {
    for (int row = 1; row <= kSkillCount; ++row) {
        setCells(Table::Skill, row,
                 {{5, 100}, {6, 9}, {7, 1}, {8, 4}, {9, 10}, {10, 2}, {11, 0.5}, {12, 50}, {13, 2}, {15, 3}});
    }
    player().upgradeSkillLv(0, 3);
    // The used level starts at 1 and rises to 3, apart from the learned one. The upgrade cost does
    // not depend on it.
    player().addSkillNowLv(0, 2);
    EXPECT_EQ(player().getSkillUpgradeCost(0), 50 * 8 * 4);
    EXPECT_EQ(player().getSkillEffectValue(0), 130 + 9);
    EXPECT_EQ(player().getSkillNeedMp(0), 3);
    EXPECT_EQ(player().getSkillOptionValue(0), 7);
    EXPECT_EQ(player().getSkillCooltimeValue(0), 9);
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // Skills 3, 6 and 9 lack the extra 9 that the others get at the same level. For skill 0
        // the result at level 3 equals its ordinary effect at a used level of 3.
        EXPECT_EQ(player().getPvpSkillEffectValue(skill, 3), (std::set{3, 6, 9}.contains(skill) ? 130 : 139)) << skill;
    }

    player().addSkillNowLv(0, 2);
    // A step that would leave the range is refused whole, not cut to the limit: 3 + 2 passes the
    // learned level and 3 - 3 falls below 1, so the level stays 3.
    player().minSkillNowLv(0, 3);
    EXPECT_EQ(player().getSkillNowLv(0), 3) << "both steps would leave 1..learned";
}

TEST_F(Formulas, PetsTracksAndInfinityUpgrades) {
    setCells(Table::Pet, 2, {{4, 10}, {5, 2}, {6, 100}, {7, 1.5}});
    player().upgradePetLv(1, 3);
    EXPECT_EQ(player().getPetAttackValue(1), 30 + 40);
    // At level 3 the factor 1.5 is applied twice, 100 * 1.5 * 1.5, so a pet's cost runs one level
    // behind its level.
    EXPECT_EQ(player().getPetUpgradeCost(1), 225);

    // Three upgrades lead to the fourth row. The cost stands in column 2, and the value of entry 5
    // in column 5 + 3 = 8.
    setCells(Table::AngelArti, 4, {{2, 77}, {8, 1.25}});
    player().upgradeAngelArtiLevel(5, 3, kNoFlush);
    EXPECT_EQ(player().getAngelArtiUpgradeCost(5), 77);
    EXPECT_EQ(player().getAngelArtiValue(5), 1.25);

    setCells(Table::InfinityStageUpgrade, 3, {{4, 100}, {5, 1.5}});
    // Each cost is read before the upgrade is raised by one, so the four belong to levels 0 to 3.
    // The first is 10 although the table's cell says 100.
    for (double cost : {10, 200, 350, 525}) {
        EXPECT_EQ(player().getInfinityUpgradeCost(2), cost);
        player().setInfinityUpgradeLevel(2, 1);
    }
}

}  // namespace
