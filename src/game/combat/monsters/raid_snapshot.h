// What the raid start's reply says of the raid boss: its kind, its element and its stats.
#pragma once

#include <optional>

#include "game/combat/monsters/monster_stats.h"

class JsonReader;

struct RaidSnapshot {
    /// Counted from 1; it picks the boss's figure, lines, strikes and buffs.
    int kind = 0;
    /// 0 (none) to 5; a number outside that range counts as none.
    int element = 0;
    /// The boss may start wounded: its hit points then fall short of the maximum.
    MonsterStats stats;
    float instantKill = 0;
    /// A paid costume of the girls' kinds lends the boss a girl's voice.
    bool girlVoice = false;
};

/// Anything but a JSON object is no snapshot. A member that is absent or not a number reads as 0.
std::optional<RaidSnapshot> readRaidSnapshot(const JsonReader& document);

/// The row of "raid_list" whose figure the boss of `kind` wears: a kind that the table lacks wears the first.
int raidFigureRow(int kind);
