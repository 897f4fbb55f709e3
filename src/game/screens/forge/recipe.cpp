/*
 * Reads a recipe's row from the craft table and carries out the crafting. The chosen number lives
 * in the player state, so a row, the confirmation and the forge can each build the same Recipe
 * without passing it along.
 */
#include "game/screens/forge/recipe.h"

#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"

Recipe Recipe::chosen() {
    return Recipe(player().getCraftStoneNum());
}

void Recipe::choose() const {
    player().setCraftStoneNum(number_);
}

std::string Recipe::picture() const {
    return cellText(Table::Craft, number_, RecipeColumn::Picture);
}

int Recipe::diamonds() const {
    return cellInt(Table::Craft, number_, RecipeColumn::Diamonds);
}

int Recipe::need(int material) const {
    // Materials count from 1 and lie in neighbouring columns: material 1 is in the first one,
    // material 22 is 21 further on.
    return cellInt(Table::Craft, number_, Column(RecipeColumn::FirstMaterial) + (material - 1));
}

bool Recipe::hasMaterials() const {
    return player().getIsCraftStone(number_);
}

bool Recipe::isAffordable() const {
    return hasMaterials() && player().getDia() >= diamonds();
}

Recipe::Outcome Recipe::craft() const {
    // Room is checked before the cost, so a player who lacks both is told about the room. Nothing
    // is taken until both checks pass.
    if (!(makesStone() ? stoneManager().hasRoomFor(1) : itemManager().hasRoomFor(1))) return Outcome::NoRoom;
    if (!isAffordable()) return Outcome::TooPoor;

    player().buy(Currency::Dia, cellReal(Table::Craft, number_, RecipeColumn::Diamonds), [this] {
        player().setCraftStoneMinValue(number_);
        makeProduct();
    });
    // Comes after the purchase, so that the upload holds the payment and the product together.
    gameServer().onHttpPostUserDataAutoSave();
    return Outcome::Made;
}

void Recipe::makeProduct() const {
    if (makesStone()) {
        // Types count from 1 and grades from 0. Number 1 gives type 1 of grade 0, and the number
        // just past the type count starts again at type 1, with grade 1.
        const STONE::E_STONE_TYPE type{(number_ - 1) % STONE::kTypeCount + 1};
        const STONE::E_STONE_GRADE grade{(number_ - 1) / STONE::kTypeCount};
        stoneManager().setSelectStoneNum(stoneManager().createCraftStone(type, grade)->uniqueNumber());
    } else {
        // Parts count from 0: with 25 stones, number 26 gives part 0 and number 27 part 1.
        const ITEM::E_ITEM_TYPE part{number_ - kStoneCount - 1};
        itemManager().setSelectItemNum(itemManager().createCraftItem(part, kItemLevel, kItemGrade)->uniqueNumber());
    }
}
