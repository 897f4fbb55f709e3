/*
 * Turns a server document about another hero into a Snapshot whose skill and pet indices are
 * checked and whose levels and stats are clamped. Snapshot::read drives it: one initialiser takes
 * the single members, the stats and the pets, and loops then fill the fixed slots of skills,
 * potions and items. The helpers share no state and put a default in place of a bad value, so one
 * broken member does not spoil the others. The costume's type is stored as sent, and checked when
 * row() is called.
 */
#include "game/online/snapshot.h"

#include <algorithm>
#include <cmath>

#include "game/core/json_reader.h"
#include "game/core/tables.h"
#include "game/online/server_text.h"

namespace {

/// Far above any real level. Effect curves are multiplied out level by level, so a forged one would stall the game.
constexpr int kHighestLevel = 9999;
/// Far above any real stat or power, either way: a forged one past it would fill a sheet with digits, or read as
/// infinite.
constexpr double kLargestStat = 1e15;

// In the order of the potion kinds, since readPotion finds a kind's key by its index.
constexpr std::array<std::string_view, Snapshot::kPotionKinds> kPotionBonusKeys{
    "hp_potion", "mp_potion", "acc_potion", "crt_potion", "spd_potion", "dmg_potion"};

int levelOf(const JsonReader& value) {
    return std::clamp(value.asInt(), 0, kHighestLevel);
}

double statOf(const JsonReader& value) {
    const double stat = value.asReal();
    // NaN compares false with both limits, so clamp would hand it back; it becomes 0 first. An
    // infinity does compare, and ends at plus or minus 1e15.
    return std::isnan(stat) ? 0 : std::clamp(stat, -kLargestStat, kLargestStat);
}

bool isIndexBelow(int index, int count) {
    return index >= 0 && index < count;
}

Snapshot::Stats readStats(const JsonReader& document) {
    const auto stat = [&](std::string_view key) { return statOf(document[key]); };
    // Designated initialisers must follow the order of the fields in Stats. magicPenetration is
    // left out and stays 0.
    return {.hp = stat("hp"),
            .mp = stat("mp"),
            .attackMin = stat("atk_min"),
            .attackMax = stat("atk_max"),
            .magicAttack = stat("atk_magic"),
            .defence = stat("def"),
            .magicDefence = stat("def_magic"),
            .penetration = stat("pen"),
            .accuracy = stat("acc"),
            .dodge = stat("dod"),
            .critical = stat("crt"),
            .criticalDamage = stat("crt_dmg"),
            .instantKill = stat("die"),
            .criticalResistance = stat("crt_def"),
            .criticalDamageResistance = stat("crt_dmg_def"),
            .instantKillResistance = stat("die_def"),
            .hpRegen = stat("hp_res"),
            .mpRegen = stat("mp_res"),
            .weight = stat("weight"),
            .petAttackBonus = stat("pet_atk_dest"),
            .skillDamageBonus = stat("skill_atk_dest")};
}

Snapshot::Skill readSkill(const JsonReader& document, int slot) {
    const int index = document["select_skill"][slot].asInt();
    // An index outside 0 to 15 gives skill 0 at level 0, whatever level was sent with it: 16 at
    // level 50 becomes {0, 0}.
    if (!isIndexBelow(index, Snapshot::kSkillKinds)) return {};
    return {index, levelOf(document["select_skill_level"][slot])};
}

std::vector<Snapshot::Pet> readPets(const JsonReader& document) {
    const JsonReader types = document["pet_type"];
    const JsonReader levels = document["pet_level"];
    if (!types.isArray()) return {};
    // A guild member's record names the pets without their levels, which then read 0.
    const int count = std::min({document["select_pet_count"].asInt(), Snapshot::kPetSlots, types.size()});
    std::vector<Snapshot::Pet> pets;
    for (int slot = 0; slot < count; ++slot) {
        const int type = types[slot].asInt();
        // A bad type is skipped, not replaced, so the result can be shorter than count, while type
        // and level still come from the same slot: types 3, 16, 5 with a count of 3 give pets 3
        // and 5.
        if (isIndexBelow(type, Snapshot::kPetKinds)) pets.push_back({type, levelOf(levels[slot])});
    }
    return pets;
}

Snapshot::Potion readPotion(const JsonReader& document, int kind) {
    return {.level = levelOf(document["potion_level"][kind]),
            .count = std::max(document["potion_ea"][kind].asInt(), 0),
            .bonus = document[kPotionBonusKeys[kind]].asReal()};
}

/// [row, grade, enhancement, six option values], or [0] for an empty part.
std::optional<Snapshot::Item> readItem(const JsonReader& list) {
    constexpr int kFirstOption = 3;
    Snapshot::Item item{.row = list[0].asInt(), .grade = list[1].asInt(), .enhance = levelOf(list[2])};
    if (item.row <= 0) return std::nullopt;
    for (int i = 0; i < Snapshot::kItemOptions; ++i) item.options[i] = list[kFirstOption + i].asReal();
    return item;
}

}  // namespace

int Snapshot::Costume::row() const {
    // Types count from 0 and rows from 1, so type 4 is row 5. The limit is the size of the table
    // that the payment mark selects.
    return isIndexBelow(type, rowCount(table())) ? type + 1 : 1;
}

Snapshot Snapshot::read(const JsonReader& document) {
    Snapshot snapshot{
        .name = server_text::read(document["user_name"], server_text::kName),
        .level = levelOf(document["user_level"]),
        .guildName = server_text::read(document["guild_name"], server_text::kName),
        .guildMark = std::max(document["guild_mark_no"].asInt(), 0),
        .highestPower = std::max(statOf(document["attack_power"]), 0.0),
        .currentPower = std::max(statOf(document["attack_power_now"]), 0.0),
        .stats = readStats(document),
        .costume = {.payment = document["costume_payment"].asInt(), .type = document["costume_type"].asInt()},
        .pets = readPets(document),
        .record = {.rankPoint = document["rank_point"].asInt(),
                   .wins = document["win"].asInt(),
                   .losses = document["lose"].asInt(),
                   .streak = document["suc_win"].asInt(),
                   .bestStreak = document["suc_win_max"].asInt()},
    };
    for (int slot = 0; slot < kSkillSlots; ++slot) snapshot.skills[slot] = readSkill(document, slot);
    for (int kind = 0; kind < kPotionKinds; ++kind) snapshot.potions[kind] = readPotion(document, kind);
    for (std::size_t part = 0; part < kItemKeys.size(); ++part)
        snapshot.items[part] = readItem(document[kItemKeys[part]]);
    return snapshot;
}
