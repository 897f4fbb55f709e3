/*
 * Turns the raid start's reply into a RaidSnapshot: three small readers fetch members by key as
 * double, int or float, and readRaidSnapshot gathers them into one value. It keeps no state, so
 * calls do not affect one another. The element is brought into range here, but the boss's kind is
 * passed on as it was read; raidFigureRow turns that kind into a usable table row.
 */
#include "game/combat/monsters/raid_snapshot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/json_reader.h"
#include "game/core/tables.h"

namespace {

constexpr int kLastElement = 5;
/// The paid costumes whose wearer speaks with a girl's voice.
constexpr std::array kGirlCostumes{1, 4, 5};

double number(const JsonReader& document, std::string_view key) {
    return document[key].asReal();
}

// The range is tested before the cast because casting a double that an int cannot hold is
// undefined behaviour. The fraction is dropped towards zero, so 2.9 gives 2 and -2.9 gives -2,
// while 5e9 gives 0. NaN fails the comparison too and gives 0.
int whole(const JsonReader& document, std::string_view key) {
    const double value = std::trunc(number(document, key));
    return std::abs(value) < 1e9 ? static_cast<int>(value) : 0;
}

float single(const JsonReader& document, std::string_view key) {
    return static_cast<float>(number(document, key));
}

}  // namespace

std::optional<RaidSnapshot> readRaidSnapshot(const JsonReader& document) {
    if (!document.isObject()) return std::nullopt;
    RaidSnapshot snapshot;
    snapshot.kind = whole(document, "raid_mon_type");
    const int element = whole(document, "attack_type");
    snapshot.element = element >= 0 && element <= kLastElement ? element : 0;
    snapshot.stats = {.hp = number(document, "hp"),
                      .mp = number(document, "mp"),
                      .minAttack = number(document, "atk_min"),
                      .maxAttack = number(document, "atk_max"),
                      .magicAttack = number(document, "atk_magic"),
                      .defence = single(document, "def"),
                      .penetration = single(document, "pen"),
                      .magicDefence = single(document, "def_magic"),
                      .magicPenetration = single(document, "pen_magic"),
                      .critical = single(document, "crt"),
                      .criticalDamage = single(document, "crt_dmg"),
                      .accuracy = single(document, "acc"),
                      .dodge = single(document, "dod"),
                      .criticalResistance = single(document, "crt_def"),
                      .criticalDamageResistance = single(document, "crt_dmg_def"),
                      .instantKillResistance = single(document, "die_def"),
                      .maxHp = number(document, "hp_max"),
                      .maxMp = number(document, "mp_max")};
    snapshot.instantKill = single(document, "die");
    const int costume = whole(document, "costume_type");
    // Both conditions must hold: costume 4 with a payment of 1 gives the girl's voice, costume 4
    // with a payment of 0 does not, nor does costume 2 with a payment of 1.
    snapshot.girlVoice =
        whole(document, "costume_payment") == 1 && std::ranges::find(kGirlCostumes, costume) != kGirlCostumes.end();
    return snapshot;
}

// An absent kind was read as 0, so it also ends at row 1. With a table of 5 rows, kind 5 keeps row
// 5 and kind 6 falls back to row 1.
int raidFigureRow(int kind) {
    return kind >= 1 && kind <= rowCount(Table::RaidList) ? kind : 1;
}
