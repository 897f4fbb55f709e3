// The rivals that the server makes, so that a player on a new server finds opponents of his strength at once. Each is
// written as the game uploads a hero and goes through the same checks.

#include <fmt/format.h>

#include <algorithm>

#include "server/json_text.h"
#include "server/rivals.h"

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
/// From the weakest of a band to the best dressed, what gear adds to a hero's own values.
constexpr double kLeastGear = 0.3;
constexpr double kGearStep = 0.15;
/// A made rival's ladder points: around the starting points for a beginner, more for the strong.
constexpr int kPointsBelowStart = 150;
constexpr int kPointsPerLevel = 5;
constexpr int kPointsPerGearStep = 20;

struct Seed {
    int level;
    /// 0 for the plainest of the band.
    int rung;
};

std::string list(const std::vector<double>& values, int decimals) {
    std::vector<std::string> texts;
    for (double value : values) texts.push_back(fmt::format("{:.{}f}", value, decimals));
    return fmt::format("[{}]", fmt::join(texts, ","));
}

std::string itemOf(const Seed& seed, int part, const GearRules& gear) {
    const int row =
        std::clamp(seed.level / kHeroLevelsPerItemLevel + 1, 1, std::min(kHighestItemLevel, gear.partRows[part]));
    const int grade = std::min(gear.grades - 1, seed.rung + seed.level / 40);
    const int enhance = std::min(gear.highestEnhance, seed.level / 10 + seed.rung);
    return fmt::format("[{},{},{},0.00,0.00,0.00,0.00,0.00,0.00]", row, grade, enhance);
}

/// A hero's own values with what gear of the seed's rung adds.
LevelBase dressed(LevelBase hero, int rung) {
    const double gear = 1 + kLeastGear + kGearStep * rung;
    for (double* value : {&hero.hp, &hero.mp, &hero.minAttack, &hero.maxAttack, &hero.magic}) *value *= gear;
    for (double* value : {&hero.defence, &hero.magicDefence, &hero.dodge, &hero.critical, &hero.penetration}) {
        *value += rung;
    }
    return hero;
}

/// The upload that a hero of the seed's level and gear would send.
std::string uploadOf(const Seed& seed, const Catalog& catalog) {
    const LevelBase hero = dressed(catalog.levels[seed.level - 1], seed.rung);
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
            seeds.push_back({std::min(levels, band + spread), rung});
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
    const int rung = catalog.ladders.rivalsPerLevelBand / 2;
    return combatPower(dressed(catalog.levels[std::clamp<std::size_t>(level, 1, catalog.levels.size()) - 1], rung));
}

void seedRivals(Database& database, const Catalog& catalog, CodeMaker& codes) {
    if (database.exists("SELECT 1 FROM rival WHERE account IS NULL")) return;
    SQLite::Transaction transaction = database.begin();
    const LadderRules& rules = catalog.ladders;
    std::size_t nameIndex = 0;
    for (const Seed& seed : seedsOf(rules, static_cast<int>(catalog.levels.size()))) {
        std::string name;
        do name = nameOf(nameIndex++, rules.rivalNames);
        while (database.exists("SELECT 1 FROM account WHERE name = ?", name));

        const Json::Value snapshot = checkedSnapshot(Form(uploadOf(seed, catalog)), catalog);
        const int points = rules.startPoints - kPointsBelowStart + kPointsPerLevel * seed.level +
                           kPointsPerGearStep * seed.rung + static_cast<int>(codes.below(kPointsPerGearStep));
        database.change("INSERT INTO rival (name, level, power, snapshot, seed_points) VALUES (?, ?, ?, ?, ?)", name,
                        seed.level, snapshot["attack_power"].asDouble(), toText(snapshot), points);
        const auto rival = database.number("SELECT last_insert_rowid()");
        for (int ladder = 0; ladder < kLadderCount; ++ladder) {
            database.change("INSERT INTO standing (rival, ladder, points) VALUES (?, ?, ?)", rival, ladder, points);
        }
    }
    transaction.commit();
}

}  // namespace server
