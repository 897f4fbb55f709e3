/*
 * Turns the server's raid data and the pack's tables into the rules for raids and towers. The
 * monsters' table is read once and shared by the bosses, while each tower names a table of its
 * own. Bosses and towers both carry rivals, which pass through the same check. A failed check
 * throws, so a caller gets complete rules or none.
 */
#include "server/raid_rules.h"

#include <stdexcept>

#include "server/game_table.h"

namespace server {
namespace {

constexpr const char* kMonsterTable = "monster_stat";
/// Columns of the wave monsters' table.
namespace wave {
constexpr std::size_t kHp = 2, kMinAttack = 4, kMaxAttack = 5, kDefence = 6, kPenetration = 7, kMagic = 8,
                      kMagicDefence = 9, kCritical = 10, kCriticalDamage = 11, kAccuracy = 12, kDodge = 13,
                      kCriticalResistance = 28;
}  // namespace wave
constexpr int kRaidPotionKinds = 6;

BoardRivals readRivals(const Json::Value& entry) {
    const Json::Value& levels = entry["levels"];
    BoardRivals rivals{levels[0].asInt(), levels[1].asInt(), entry["damage"].asDouble()};
    // A missing member reads as null and so as 0, which fails here too. Levels 10 to 10 pass as a
    // band of one level; 10 to 5 are refused.
    if (rivals.lowestLevel < 1 || rivals.highestLevel < rivals.lowestLevel || rivals.damage <= 0) {
        throw std::runtime_error("raids.json gives a board's rivals no levels or damage");
    }
    return rivals;
}

RaidBoss readBoss(const Json::Value& entry, const GameTable& monsters) {
    const std::size_t row = entry["monster_row"].asUInt();
    const double toughness = entry["toughness"].asDouble();
    const double ferocity = entry["ferocity"].asDouble();
    // Rows count from 1, so row 0, which a missing monster_row gives, is refused before any cell
    // is read.
    if (row < 1 || row > monsters.rows() || toughness <= 0 || ferocity <= 0) {
        throw std::runtime_error("raids.json names a raid boss that the wave monsters cannot make");
    }
    const auto cell = [&](std::size_t column) { return monsters.number(row, column); };

    // Toughness scales the hit points alone, ferocity the three attack values below; the other
    // stats stay the monster's own. With 1000 hit points in the table and a toughness of 50, the
    // boss has 50000.
    RaidBoss boss{.hp = cell(wave::kHp) * toughness,
                  .unlockLevel = entry["unlock_level"].asInt(),
                  .rivals = readRivals(entry["rivals"])};
    Json::Value& stats = boss.stats;
    stats["hp"] = stats["hp_max"] = boss.hp;
    stats["mp"] = stats["mp_max"] = entry["mp"].asDouble();
    stats["atk_min"] = cell(wave::kMinAttack) * ferocity;
    stats["atk_max"] = cell(wave::kMaxAttack) * ferocity;
    stats["atk_magic"] = cell(wave::kMagic) * ferocity;
    stats["def"] = cell(wave::kDefence);
    stats["def_magic"] = cell(wave::kMagicDefence);
    stats["pen"] = stats["pen_magic"] = cell(wave::kPenetration);
    stats["crt"] = cell(wave::kCritical);
    stats["crt_dmg"] = cell(wave::kCriticalDamage);
    stats["crt_def"] = cell(wave::kCriticalResistance);
    stats["acc"] = cell(wave::kAccuracy);
    stats["dod"] = cell(wave::kDodge);
    for (const char* unused : {"die", "die_def", "crt_dmg_def", "hp_res", "mp_res", "costume_payment", "costume_type",
                               "hp_potion", "mp_potion", "acc_potion", "crt_potion", "spd_potion", "dmg_potion"}) {
        stats[unused] = 0;
    }
    // The raid gives its boss no potions.
    Json::Value& levels = stats["potion_level"] = Json::Value(Json::arrayValue);
    for (int kind = 0; kind < kRaidPotionKinds; ++kind) levels.append(0);
    return boss;
}

Tower readTower(const Json::Value& entry, const std::filesystem::path& pack) {
    const GameTable floors = GameTable::read(pack, entry["table"].asString());
    Tower tower{.damagePerHp = entry["damage_per_hp"].asDouble(), .rivals = readRivals(entry["rivals"])};
    // The sum starts at 0 and takes in the last row: floors of 100, 200 and 300 hit points make a
    // tower of 600.
    for (std::size_t floor = 1; floor <= floors.rows(); ++floor) {
        tower.hp += floors.number(floor, entry["hp_column"].asUInt());
    }
    return tower;
}

}  // namespace

RaidRules readRaidRules(const Json::Value& data, const std::filesystem::path& pack) {
    RaidRules rules;
    // The counts must match exactly, since the loops below index the data and the fixed arrays by
    // the same numbers.
    if (data["raids"].size() != kRaidCount || data["towers"].size() != kTowerCount || data["elements"].empty()) {
        throw std::runtime_error("raids.json lacks its raids, towers or elements");
    }
    const GameTable monsters = GameTable::read(pack, kMonsterTable);
    for (int raid = 0; raid < kRaidCount; ++raid) rules.raids[raid] = readBoss(data["raids"][raid], monsters);
    for (int tower = 0; tower < kTowerCount; ++tower) rules.towers[tower] = readTower(data["towers"][tower], pack);
    // The order of the data is kept, as the bosses take the elements in turn.
    for (const auto& element : data["elements"]) rules.elements.push_back(element.asInt());
    rules.dailyStarts = data["daily_starts"].asInt();
    rules.towerDailyResults = data["tower_daily_results"].asInt();
    return rules;
}

}  // namespace server
