// How a stone's stats are rolled.
#pragma once

#include "game/core/chance.h"
#include "game/core/name_info.h"
#include "game/items/stone.h"

namespace rules {

STONE::E_STONE_TYPE rollStoneType(Chance& chance);

/// One of the options that no stone carries as a matter of course.
NAMEINFO::E_STONE_OPTION_STAT rollStoneOption(Chance& chance);

/// Fills in everything that the type and the grade decide.
void rollStone(C_STONE& stone, STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade, Chance& chance);

/// Draws the two random options and all twelve values anew.
void rerollStone(C_STONE& stone, Chance& chance);

}  // namespace rules
