// The rivals that the server makes, so that a player on a new server finds opponents of his strength at once. Each is
// written as the game uploads a hero and goes through the same checks.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "server/json_text.h"
#include "server/rivals.h"
#include "server/standings.h"

namespace server {
namespace {

/// An item level goes with about four hero levels.
constexpr int kHeroLevelsPerItemLevel = 4;
constexpr int kHighestItemLevel = 50;
constexpr int kSkillSlots = 3;
constexpr int kSeedSkillKinds = 16;
constexpr int kMostPets = 3;
constexpr int kLevelsPerPet = 40;
constexpr int kCostumes = 10;
/// What the plainest dressed hero wears: his level's own values this much more.
constexpr double kLeastGear = 1.3;
/// The best dressed of the made rivals at the top level, a little below a hero who has everything that the pack offers
/// (top items, every track, pet and costume raised far), who stays the one to beat: his level's own values these
/// times, and these more. Between them and the plainest, the rivals of a band are spread evenly by strength, and the
/// spread narrows towards the first level, where gear adds little.
constexpr LevelBase kBestGearTimes{.hp = 8, .mp = 6.5, .weight = 4.5, .minAttack = 15, .maxAttack = 19, .magic = 12.5};
constexpr LevelBase kBestGearPlus{.defence = 63,
                                  .magicDefence = 61,
                                  .accuracy = 133,
                                  .dodge = 60,
                                  .penetration = 75,
                                  .critical = 43,
                                  .criticalDamage = 417};
/// A made rival's ladder points: around the starting points for a beginner, more for the strong.
constexpr int kPointsBelowStart = 150;
constexpr int kPointsPerLevel = 5;
constexpr int kPointsPerGearStep = 20;

struct Seed {
    int level;
    /// 0 for the plainest of the band.
    int rung;
    /// How far towards the best gear of the top level he is dressed, 0 to 1.
    double gear;
};

std::string list(const std::vector<double>& values, int decimals) {
    std::vector<std::string> texts;
    for (double value : values) texts.push_back(fmt::format("{:.{}f}", value, decimals));
    return fmt::format("[{}]", fmt::join(texts, ","));
}

std::string itemOf(const Seed& seed, int part, const GearRules& gear) {
    const int row =
        std::clamp(seed.level / kHeroLevelsPerItemLevel + 1, 1, std::min(kHighestItemLevel, gear.partRows[part]));
    const int grade = static_cast<int>(std::lround(seed.gear * (gear.grades - 1)));
    const int enhance = std::min(gear.highestEnhance, seed.level / 10 + seed.rung);
    return fmt::format("[{},{},{},0.00,0.00,0.00,0.00,0.00,0.00]", row, grade, enhance);
}

/// A hero's own values with what gear adds, `gear` of the way from the plainest to the best. Gear multiplies a hero's
/// strength, so the way is taken in equal ratios.
LevelBase dressed(LevelBase hero, double gear) {
    constexpr std::array kTimes{&LevelBase::hp,        &LevelBase::mp,        &LevelBase::weight,
                                &LevelBase::minAttack, &LevelBase::maxAttack, &LevelBase::magic};
    constexpr std::array kPlus{&LevelBase::defence,       &LevelBase::magicDefence, &LevelBase::accuracy,
                               &LevelBase::dodge,         &LevelBase::penetration,  &LevelBase::critical,
                               &LevelBase::criticalDamage};
    for (const auto value : kTimes) {
        hero.*value *= kLeastGear * std::pow(kBestGearTimes.*value / kLeastGear, gear);
    }
    for (const auto value : kPlus) hero.*value += kBestGearPlus.*value * gear;
    return hero;
}

/// The share of the best gear that the rung of `rungs` wears at that level.
double gearOf(int rung, int rungs, int level, int levels) {
    const double dress = rungs > 1 ? static_cast<double>(rung) / (rungs - 1) : 0;
    const double reach = levels > 1 ? static_cast<double>(level - 1) / (levels - 1) : 1;
    return dress * reach;
}

/// The upload that a hero of the seed's level and gear would send.
std::string uploadOf(const Seed& seed, const Catalog& catalog) {
    const LevelBase hero = dressed(catalog.levels[seed.level - 1], seed.gear);
    const int skillLevel = seed.level / 10 + 1;
    const int pets = std::min(kMostPets, seed.level / kLevelsPerPet);
    std::vector<double> petTypes(5, 0), petLevels(5, skillLevel);
    for (int pet = 0; pet < pets; ++pet) petTypes[pet] = pet + seed.rung;
    const int firstSkill = (seed.level + seed.rung) % (kSeedSkillKinds - kSkillSlots);

    std::string body = fmt::format(
        "guild_name=&guild_level=0&guild_mark_no=0&user_level={}&attack_power={:.0f}&attack_power_now={:.0f}"
        "&potion_level={}&potion_ea={}&select_skill=[{},{},{}]&select_skill_level={}&select_pet_count={}"
        "&pet_type={}&pet_level={}&costume_payment=0&costume_type={}",
        seed.level, std::trunc(combatPower(hero)), std::trunc(combatPower(hero)),
        list(std::vector(6, skillLevel * 1.0), 0), list(std::vector(6, 10.0), 0), firstSkill, firstSkill + 1,
        firstSkill + 2, list(std::vector(3, skillLevel * 1.0), 0), pets, list(petTypes, 0), list(petLevels, 0),
        (seed.level + seed.rung) % kCostumes);
    body += fmt::format(
        "&hp={:.0f}&mp={:.0f}&atk_min={:.0f}&atk_max={:.0f}&atk_magic={:.0f}&def={:.2f}&def_magic={:.2f}&acc={:.2f}"
        "&dod={:.2f}&crt={:.2f}&crt_dmg={:.2f}&pen={:.2f}&weight={:.0f}",
        hero.hp, hero.mp, hero.minAttack, hero.maxAttack, hero.magic, hero.defence, hero.magicDefence, hero.accuracy,
        hero.dodge, hero.critical, hero.criticalDamage, hero.penetration, hero.weight);
    body +=
        "&die=0.000&die_def=0.000&crt_def=0.000&crt_dmg_def=0.000&hp_res=0.000&mp_res=0.000&hp_potion=0.000"
        "&mp_potion=0.000&acc_potion=0.000&crt_potion=0.000&spd_potion=0.000&dmg_potion=0.000"
        "&pet_atk_dest=0.000&skill_atk_dest=0.000";
    for (int part = 0; part < kGearParts; ++part) {
        body += fmt::format("&{}={}", kItemFields[part], itemOf(seed, part, catalog.gear));
    }
    return body;
}

std::vector<Seed> seedsOf(const LadderRules& rules, int levels) {
    std::vector<Seed> seeds;
    for (int band = 1; band <= levels; band += rules.rivalLevelBand) {
        for (int rung = 0; rung < rules.rivalsPerLevelBand; ++rung) {
            const int spread = rules.rivalLevelBand * rung / rules.rivalsPerLevelBand;
            const int level = std::min(levels, band + spread);
            seeds.push_back({level, rung, gearOf(rung, rules.rivalsPerLevelBand, level, levels)});
        }
    }
    return seeds;
}

/// The list's names in turn, then again with a number, leaving out those that players have taken.
std::string nameOf(std::size_t index, const std::vector<std::string>& names) {
    const std::size_t round = index / names.size();
    return names[index % names.size()] + (round ? std::to_string(round + 1) : "");
}

}  // namespace

double typicalPower(const Catalog& catalog, int level) {
    const int levels = static_cast<int>(catalog.levels.size());
    const int known = std::clamp(level, 1, levels);
    const int rungs = catalog.ladders.rivalsPerLevelBand;
    return combatPower(dressed(catalog.levels[known - 1], gearOf(rungs / 2, rungs, known, levels)));
}

void seedRivals(Database& database, const Catalog& catalog, CodeMaker& codes) {
    SQLite::Transaction transaction = database.begin();
    // A server made before the pack's tables or the rivals' gear last changed brings its own rivals up to them, keeping
    // their names and standings.
    std::vector<std::int64_t> made;
    for (auto rows = database.query("SELECT id FROM rival WHERE account IS NULL ORDER BY id"); rows.executeStep();) {
        made.push_back(rows.getColumn(0).getInt64());
    }
    const LadderRules& rules = catalog.ladders;
    std::size_t nameIndex = made.size();
    const std::vector<Seed> seeds = seedsOf(rules, static_cast<int>(catalog.levels.size()));
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        const Seed& seed = seeds[index];
        const Json::Value snapshot = checkedSnapshot(Form(uploadOf(seed, catalog)), catalog);
        if (index < made.size()) {
            database.change("UPDATE rival SET level = ?, power = ?, snapshot = ? WHERE id = ?", seed.level,
                            snapshot["attack_power"].asDouble(), toText(snapshot), made[index]);
            continue;
        }
        std::string name;
        do name = nameOf(nameIndex++, rules.rivalNames);
        // A made rival lasts: it leaves out every former name, however long ago its hold began to end.
        while (isNameTaken(database, name, 0));

        const int points = rules.startPoints - kPointsBelowStart + kPointsPerLevel * seed.level +
                           kPointsPerGearStep * seed.rung + static_cast<int>(codes.below(kPointsPerGearStep));
        database.change("INSERT INTO rival (name, level, power, snapshot, seed_points) VALUES (?, ?, ?, ?, ?)", name,
                        seed.level, snapshot["attack_power"].asDouble(), toText(snapshot), points);
        const auto rival = database.number("SELECT last_insert_rowid()");
        for (int ladder = 0; ladder < kLadderCount; ++ladder) {
            database.change(
                "INSERT INTO standing (rival, ladder, points, season, fresh) SELECT ?1, ?2, ?3, number, ?3 FROM season",
                rival, ladder, points);
        }
    }
    keepStartPoints(database, rules);
    transaction.commit();
}

}  // namespace server
