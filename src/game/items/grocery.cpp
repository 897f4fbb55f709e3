/*
 * Turns a material's kind into its name, icon and gain message, and draws random materials. The
 * lookups use the kind as a row number, while the draw picks a row of one of two tables and copies
 * kind and amount from it.
 */
#include "game/items/grocery.h"

#include "engine/host/log.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/table_columns.h"

namespace {

enum class DrawColumn { Kind = 3, Amount };

struct DrawTable {
    Table table;
    int rows;

    // Has to look at the same rows that rollMaterial draws from, since one row with an amount is
    // what lets its loop end.
    bool offersAnything() const {
        for (int row = 1; row <= rows; ++row) {
            if (cellInt(table, row, DrawColumn::Amount) != 0) return true;
        }
        return false;
    }
};

constexpr DrawTable kStandardTable{Table::GroceryGacha, 410};
constexpr DrawTable kDiamondTable{Table::GroceryGachaDia, 405};

}  // namespace

std::string materialName(int kind) {
    return text(TextId{"grocery", kind});
}

std::string materialGained(int kind, int amount) {
    return text(TextId{"pop_raid", 17}, materialName(kind), amount);
}

std::string materialIcon(int kind) {
    return cellText(Table::Grocery, kind, GroceryColumn::Icon);
}

bool rules::rollMaterial(C_GROCERY& result, MaterialDraw draw, Chance& chance) {
    const DrawTable& source = draw == kDiamondMaterials ? kDiamondTable : kStandardTable;
    if (!source.offersAnything()) {
        engine::logError("the material draw has nothing to give");
        return false;
    }
    // Both values are taken anew on each pass, so the kind of a row without an amount is
    // overwritten.
    do {
        const TableRow row{source.table, chance.between(1, source.rows)};
        result.eGroceryType = row.integer(DrawColumn::Kind);
        result.nGroceryValue = row.integer(DrawColumn::Amount);
    } while (result.nGroceryValue == 0);
    return true;
}
