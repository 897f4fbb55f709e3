// Crafting materials. The stocks are in the player state; a C_GROCERY is only one result of a material draw.
#pragma once

#include <memory>
#include <string>

#include "game/player/families/materials.h"

class Chance;

/// The kinds that the forge lists run from 0 to this.
inline constexpr int kLastMaterial = 24;

std::string materialName(int kind);
std::string materialIcon(int kind);
/// What a toast says of an amount of a material gained: its name, then the amount.
std::string materialGained(int kind, int amount);

class C_GROCERY {
public:
    static std::unique_ptr<C_GROCERY> create() { return std::make_unique<C_GROCERY>(); }

    int nGroceryUniqueNum = 0;
    int eGroceryType = 21;
    int nGroceryValue = 0;

    int uniqueNumber() const { return nGroceryUniqueNum; }
    int getUnitType() const { return eGroceryType; }
    C_GROCERY* getGrocery() { return this; }
};

enum MaterialDraw : int { kStandardMaterials, kDiamondMaterials };

namespace rules {

/// Gives the result the kind and amount of a random row of the draw's table, passing over rows without an amount.
/// False when no row has one.
bool rollMaterial(C_GROCERY& result, MaterialDraw draw, Chance& chance);

}  // namespace rules
