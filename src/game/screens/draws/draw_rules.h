// The odds of the stone and material draws, and the item levels that the draw rows announce.
#pragma once

#include <optional>

#include "game/core/chance.h"
#include "game/items/grocery.h"
#include "game/items/item_types.h"

namespace rules {

STONE::E_STONE_GRADE rollDrawnStoneGrade(bool duringEvent, Chance& chance);
/// The grade of the stone that a cell of a material draw holds now and then in place of a material.
std::optional<STONE::E_STONE_GRADE> rollStoneAmongMaterials(MaterialDraw draw, Chance& chance);

struct LevelRange {
    int low;
    int high;

    bool operator==(const LevelRange&) const = default;
};

// By the hero's level. Each row has its own formula, which is only a guide: the items are rolled from tables.
LevelRange diamondDrawLevels(int heroLevel);
LevelRange groupDrawLevels(int heroLevel);
LevelRange randomDrawLevels(int heroLevel);
LevelRange diamondMaterialDrawLevels(int heroLevel);
LevelRange materialDrawLevels(int heroLevel);

}  // namespace rules
