/*
 * Turns the player's progress and gear into the hero's stats, and the stats into one attack power.
 * A compile-time table gives a fed stat its one row, which names its sources and the rule that
 * joins them; a short-lived calculator bound to that row pulls the numbers from the sources and
 * from the worn sums of PlayerGearLink. One stat alone and the whole set go through the same
 * calculator, so both give the same bits. Nothing is cached here: each call sums what the sources
 * say at that moment.
 */
#include "game/player/stat_sums.h"

#include <algorithm>
#include <optional>

#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/families/experience.h"
#include "game/player/families/pets.h"
#include "game/player/families/profile.h"
#include "game/player/families/wardrobe.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"

namespace {

using namespace NAMEINFO;
using enum HeroStat;

// Chooses the formula in StatSum::total, and with it which fields of a Recipe are read at all. A
// field that the rule does not read has no effect even when it is set: a Points recipe with a
// stone number would still leave the stones out.
enum class Rule {
    Multiplied,   // A base of points, times one factor that holds all percentages.
    Points,       // A sum, which a paid costume multiplies.
    PotionBonus,  // A sum, to which a paid costume adds.
    GearOnly,
};

/// Which sources feed a stat. What is left out adds nothing.
struct Recipe {
    HeroStat stat;
    Rule rule;
    // Read by Multiplied and Points only; the potion rule starts from 0 instead of a level cell.
    LevelColumn level{};
    // The entry of the tracks and costumes whose plain number is added. It also finds the paid
    // costume, even for a Multiplied stat, where that costume's bonus goes into the percentages.
    E_TRACK_ENTRY entry{};
    E_TRACK_ENTRY percentEntry{};
    // This and the next two index the arrays of WornSums. StatSum takes a zero as no source.
    E_ITEM_STAT item = kItemStatNone;
    E_STONE_BASIC_STAT stone = kStoneStatNone;
    E_STONE_OPTION_STAT option = kOptionNone;
    // The guild's buff is a fraction: 0.05 adds 5 to a Points sum, but 0.05 to the factor of a
    // Multiplied one.
    bool guild = false;
    // Optional, unlike the gear numbers, so that a kind numbered 0 would still count.
    std::optional<PetGroup::Kind> pets;
    /// The track whose number the worn items' number follows in the sum.
    Track itemAfter = Track::Angel;
};

// clang-format off
constexpr Recipe kRecipes[] = {
    {.stat = Hp, .rule = Rule::Multiplied, .level = LevelColumn::Hp, .entry = kEntryHp,
     .percentEntry = kEntryHpPercent, .item = kItemHp, .stone = kStoneHp, .option = kOptionHpPercent,
     .guild = true, .pets = PetGroup::Hp},
    {.stat = Mp, .rule = Rule::Multiplied, .level = LevelColumn::Mp, .entry = kEntryMp,
     .percentEntry = kEntryMpPercent, .item = kItemMp, .stone = kStoneMp, .option = kOptionMpPercent, .guild = true},
    {.stat = MinAttack, .rule = Rule::Multiplied, .level = LevelColumn::MinAttack, .entry = kEntryMinAttack,
     .percentEntry = kEntryMinAttackPercent, .item = kItemMinAttack, .stone = kStoneMinAttack,
     .option = kOptionAttackPercent, .guild = true, .pets = PetGroup::Attack},
    {.stat = MaxAttack, .rule = Rule::Multiplied, .level = LevelColumn::MaxAttack, .entry = kEntryMaxAttack,
     .percentEntry = kEntryMaxAttackPercent, .item = kItemMaxAttack, .stone = kStoneMaxAttack,
     .option = kOptionAttackPercent, .guild = true, .pets = PetGroup::Attack},
    {.stat = Magic, .rule = Rule::Multiplied, .level = LevelColumn::Magic, .entry = kEntryMagic,
     .percentEntry = kEntryMagicPercent, .item = kItemMagic, .stone = kStoneMagic, .option = kOptionMagicPercent,
     .guild = true},

    {.stat = Weight, .rule = Rule::Points, .level = LevelColumn::Weight, .entry = kEntryWeight, .item = kItemWeight,
     .option = kOptionWeight},
    {.stat = Defence, .rule = Rule::Points, .level = LevelColumn::Defence, .entry = kEntryDefence,
     .item = kItemDefence, .option = kOptionDefence, .guild = true, .pets = PetGroup::Defence},
    {.stat = MagicDefence, .rule = Rule::Points, .level = LevelColumn::MagicDefence, .entry = kEntryMagicDefence,
     .item = kItemMagicDefence, .itemAfter = Track::Devil},
    {.stat = Accuracy, .rule = Rule::Points, .level = LevelColumn::Accuracy, .entry = kEntryAccuracy,
     .item = kItemAccuracy, .option = kOptionAccuracy, .guild = true, .pets = PetGroup::Accuracy},
    {.stat = Dodge, .rule = Rule::Points, .level = LevelColumn::Dodge, .entry = kEntryDodge, .item = kItemDodge,
     .option = kOptionDodge, .guild = true},
    {.stat = CriticalChance, .rule = Rule::Points, .level = LevelColumn::CriticalChance,
     .entry = kEntryCriticalChance, .item = kItemCriticalChance, .guild = true},
    {.stat = CriticalDamage, .rule = Rule::Points, .level = LevelColumn::CriticalDamage,
     .entry = kEntryCriticalDamage, .item = kItemCriticalDamage, .option = kOptionCriticalDamage},
    {.stat = Penetration, .rule = Rule::Points, .level = LevelColumn::Penetration, .entry = kEntryPenetration,
     .item = kItemPenetration, .option = kOptionPenetration, .guild = true, .pets = PetGroup::Penetration},

    {.stat = HpPotion, .rule = Rule::PotionBonus, .entry = kEntryHpPotion, .option = kOptionHpPotion},
    {.stat = MpPotion, .rule = Rule::PotionBonus, .entry = kEntryMpPotion, .option = kOptionMpPotion},
    {.stat = AccuracyPotion, .rule = Rule::PotionBonus, .entry = kEntryAccuracyPotion, .option = kOptionAccuracyPotion},
    {.stat = CriticalPotion, .rule = Rule::PotionBonus, .entry = kEntryCriticalPotion, .option = kOptionCriticalPotion},

    {.stat = InstantKill, .rule = Rule::GearOnly, .item = kItemInstantKill, .option = kOptionInstantKill},
    {.stat = InstantKillResistance, .rule = Rule::GearOnly, .option = kOptionInstantKillResistance},
    {.stat = CriticalChanceResistance, .rule = Rule::GearOnly, .option = kOptionCriticalChanceResistance},
    {.stat = CriticalDamageResistance, .rule = Rule::GearOnly, .option = kOptionCriticalDamageResistance},
    {.stat = TreeAttack, .rule = Rule::GearOnly, .item = kItemTreeAttack, .stone = kStoneTreeAttack,
     .option = kOptionTreeAttack},
    {.stat = WaterAttack, .rule = Rule::GearOnly, .item = kItemWaterAttack, .stone = kStoneWaterAttack,
     .option = kOptionWaterAttack},
    {.stat = FireAttack, .rule = Rule::GearOnly, .item = kItemFireAttack, .stone = kStoneFireAttack,
     .option = kOptionFireAttack},
    {.stat = LightAttack, .rule = Rule::GearOnly, .item = kItemLightAttack, .stone = kStoneLightAttack,
     .option = kOptionLightAttack},
    {.stat = DarkAttack, .rule = Rule::GearOnly, .item = kItemDarkAttack, .stone = kStoneDarkAttack,
     .option = kOptionDarkAttack},
};
// clang-format on

/// Each number that a recipe reads of the gear has its place among the worn sums.
constexpr bool readsWornSums(const Recipe& recipe) {
    constexpr std::size_t kNumbers = WornSums::kStatNumbers;
    // StatSum indexes the worn sums unchecked, so the range is settled here at compile time. A
    // negative number turns into a huge one in the cast and fails as well.
    return static_cast<std::size_t>(recipe.item) < kNumbers && static_cast<std::size_t>(recipe.stone) < kNumbers &&
           static_cast<std::size_t>(recipe.option) < kNumbers;
}
static_assert(std::ranges::all_of(kRecipes, readsWornSums), "a recipe reads a stat number above the worn sums");

/// No stat has two recipes: the stats are summed recipe by recipe.
constexpr bool eachStatOnce() {
    // Compares each pair once. With a repeated stat the later row would silently win, both in
    // kRecipeOf and in sumHeroStats.
    for (std::size_t first = 0; first < std::size(kRecipes); ++first) {
        for (std::size_t later = first + 1; later < std::size(kRecipes); ++later) {
            if (kRecipes[first].stat == kRecipes[later].stat) return false;
        }
    }
    return true;
}
static_assert(eachStatOnce(), "a stat has two recipes");

/// Where each stat's recipe stands in the table, or none for a stat that nothing feeds.
constexpr std::array<std::optional<std::size_t>, kHeroStatCount> kRecipeOf = [] {
    std::array<std::optional<std::size_t>, kHeroStatCount> places{};
    for (std::size_t place = 0; place < std::size(kRecipes); ++place) {
        // Indexed by the stat's own number, so a recipe for a stat numbered kHeroStatCount or more
        // does not compile. The count has to grow together with the enum.
        places[static_cast<std::size_t>(kRecipes[place].stat)] = place;
    }
    return places;
}();

// A track left out of this list adds nothing, and another order changes the rounding. A recipe's
// itemAfter must be in the list, or the worn items' number is never added.
constexpr Track kTracks[] = {Track::Artifact, Track::Princess, Track::VareshManage, Track::Devil, Track::Angel};

/// One recipe applied to the player's sources. Every sum adds its terms one at a time, in the order in which they are
/// written here, for with fractions another order gives another number.
class StatSum {
public:
    // Keeps references only, so all three arguments must live until total() has returned.
    StatSum(const Recipe& recipe, const HeroStatSources& sources, const WornSums& worn)
        : recipe_(recipe), from_(sources), worn_(worn) {}

    double total() const {
        switch (recipe_.rule) {
            // Stones join the base, so the percentages raise them too: 80 points, 20 from stones
            // and a factor of 1.5 give 150. The stone options are a percentage here and come in
            // through factor().
            case Rule::Multiplied: return (points() + stone()) * factor();
            // Options, guild and pets are points here, and only the paid costume multiplies. 40 +
            // 3 + 0.05 * 100 + 2 is 50, which a paid factor of 1.5 makes 75.
            case Rule::Points: return (points() + option() + guild() * 100 + pets()) * paidFactor();
            case Rule::PotionBonus:
                // The paid bonus is one more term: 20 from tracks and costumes, 5 from options and
                // a bonus of 10 give 35.
                return withTracksAndCostumes(0, recipe_.entry, 1) + option() + static_cast<float>(paid());
            case Rule::GearOnly: return item() + stone() + option();
        }
        return 0;
    }

private:
    double points() const {
        const double level = cellReal(Table::Level, from_.experience.getLevel(), recipe_.level);
        // The items go in at the place that itemAfter names, among the tracks, and not behind the
        // finished sum.
        return withTracksAndCostumes(level, recipe_.entry, 1, item());
    }

    double factor() const {
        // The paid factor brings the 1 that stands for the bare points. The other sources add to
        // it instead of multiplying in turn: with kPercent as a hundredth, a paid bonus of 10,
        // options of 5, tracks and costumes of 20, a guild buff of 0.05 and pets of 10 give 1 +
        // 0.1 + 0.05 + 0.2 + 0.05 + 0.1 = 1.5.
        const double percents =
            withTracksAndCostumes(paidFactor() + option() * kPercent, recipe_.percentEntry, kPercent);
        return percents + guild() + pets() * kPercent;
    }

    /// `sum` with the number of the entry of each track and then of each costume added, each times `scale`, and the
    /// worn items' number, where given, after that of the recipe's track. A paid costume's level counts whether or not
    /// it has been bought.
    double withTracksAndCostumes(double sum, E_TRACK_ENTRY entry, double scale,
                                 std::optional<double> items = {}) const {
        for (Track track : kTracks) {
            sum += from_.tracks.trackEffect(track, entry) * scale;
            // By default the items follow Angel, the last track. MagicDefence names Devil, so its
            // items come before Angel's number.
            if (items && track == recipe_.itemAfter) sum += *items;
        }
        sum += from_.wardrobe.getCostumeEffectValue(entry) * scale;
        return sum + from_.wardrobe.getPurchaseCostumeEffectValue(entry) * scale;
    }

    double paid() const {
        if (!from_.wardrobe.getPurchaseCostumeIsPayment(recipe_.entry)) return 0;
        // Rows are one ahead of entries: entry 4 is read from row 5.
        return cellReal(Table::PayCostumeInfo, recipe_.entry + 1, PayCostumeInfoColumn::Bonus);
    }
    // Worked out in float: with kPercent as a hundredth, a bonus of 10 gives 1.1f, which is not
    // quite 1.1. Doing it in double would change the last digits of the stats.
    float paidFactor() const { return 1.0f + static_cast<float>(paid() * kPercent); }

    double item() const { return recipe_.item ? worn_.items[recipe_.item] : 0; }
    double stone() const { return recipe_.stone ? worn_.stoneBasics[recipe_.stone] : 0; }
    double option() const { return recipe_.option ? worn_.stoneOptions[recipe_.option] : 0; }
    double guild() const { return recipe_.guild ? from_.profile.getGuildLevelBuff() : 0; }
    double pets() const { return recipe_.pets ? from_.pets.getPetSelectAddStatValue(*recipe_.pets) : 0; }

    const Recipe& recipe_;
    const HeroStatSources& from_;
    const WornSums& worn_;
};

}  // namespace

double sumHeroStat(HeroStat stat, const HeroStatSources& sources) {
    // The table is indexed unchecked, so `stat` must be a real enumerator. One without a recipe
    // returns 0 before the gear is asked for anything.
    const std::optional<std::size_t> place = kRecipeOf[static_cast<std::size_t>(stat)];
    if (!place) return 0;
    // The worn sums are a temporary that StatSum only refers to. It lives until this statement
    // ends, so total() has to be called in the same expression.
    return StatSum(kRecipes[*place], sources, service<PlayerGearLink>().wornSums()).total();
}

HeroStatValues sumHeroStats(const HeroStatSources& sources) {
    // Fetched once for all recipes, and held in a local that outlives each StatSum of the loop.
    const WornSums worn = service<PlayerGearLink>().wornSums();
    // A stat without a recipe stays 0.
    HeroStatValues stats;
    for (const Recipe& recipe : kRecipes) stats[recipe.stat] = StatSum(recipe, sources, worn).total();
    return stats;
}

double attackPowerOf(const HeroStatValues& stats) {
    const auto share = [&](HeroStat stat) { return stats[stat] * kPercent; };
    const double attack = (stats[MinAttack] + stats[MaxAttack] + stats[Magic]) / 3;
    const double elements =
        stats[TreeAttack] + stats[WaterAttack] + stats[FireAttack] + stats[LightAttack] + stats[DarkAttack];

    // The attack counts only through shares, this one included: no term adds it bare. With
    // kPercent as a hundredth, attack 300 at Accuracy 120 adds 360.
    double power = attack * share(Accuracy);
    // Does not depend on the attack. Weight makes Hp count for more: Hp 3000, Mp 600 and Weight
    // 100 give (3000 + 600 + 6000) / 300 = 32.
    power += (stats[Hp] + stats[Mp] + stats[Weight] * stats[Hp] / 50) / 300;
    power += attack * (share(Defence) + share(MagicDefence)) * 0.5;
    power += attack * share(Dodge);
    // A product, so either stat at 0 removes the term: attack 300 with chance 20 and damage 150
    // adds 300 * 0.2 * 1.5 = 90.
    power += attack * share(CriticalChance) * share(CriticalDamage);
    power += attack * share(Penetration);
    power += stats[Hp] * share(InstantKill) * 0.2;
    power += stats[Hp] * share(InstantKillResistance) * 0.2;
    power += attack * share(CriticalChanceResistance) * share(CriticalDamageResistance);
    // 0.2f widened to double is slightly off the 0.2 of the terms above, so writing it alike would
    // change the last digits.
    power += attack * (elements * kPercent * 0.2f);
    return power;
}
