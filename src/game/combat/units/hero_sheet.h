#pragma once

#include "game/online/snapshot.h"

/// All that a hero, a rival or a clone is built from, whoever it belongs to.
using HeroSheet = Snapshot;

/// The player's sheet has none of the three resistances; a rival drops those of another player's.
namespace hero_sheets {
/// Lists the player's selected skills and pets; potion counts are left to the battle.
HeroSheet ofPlayer();
/// The numbers of the pets that the player takes into battle.
std::vector<int> playerPets();
/// Starts reading the figures of the player's costume and pets, which his battles and his arena sheet show.
void readAheadPlayerFigures();
/// The opponents that the server sent last.
HeroSheet ofPvpRival();
HeroSheet ofInfinityRival();
/// Without a name.
HeroSheet ofTowerHero(int floor);
}  // namespace hero_sheets

/// The paid costumes that are worn by women.
bool hasFemaleVoice(const HeroSheet::Costume& costume);
