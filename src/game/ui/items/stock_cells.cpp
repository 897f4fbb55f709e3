/*
 * Builds cells that lay a material's picture and its count on a frame. Both kinds of cell go
 * through addStock(), which fills the count at once; setCountEA() can rewrite it later without
 * rebuilding the cell.
 */
#include "game/ui/items/stock_cells.h"

#include "game/core/tables.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/builders.h"
#include "game/ui/items/gear_cells.h"

Node* StockCell::addStock(int kind, const std::string& picture) {
    addBackground(kind);
    Node* frame = addFrame(gradeFrame(0));
    count_ = ui::bitmapLabel("").scale(0.75f).at(ui::centre(0, -14)).addTo(frame);
    ui::sprite(picture).addTo(frame);
    setCountEA();
    return frame;
}

void StockCell::setCountEA() {
    // The label is held weakly and made by addStock(), so a call without one does nothing.
    if (count_) count_->setString("x " + player().setBigNum1(player().getGroceryValue(getItemUniqueNum())));
}

void C_Grocery_Slot::setSlot(int kind) {
    addStock(kind, materialIcon(kind));
}

void C_Grocery_Slot::setDescriptionPopup() {
    player().setGrocerySelectNum(getItemUniqueNum());
    openCard(E_POPUPLIST::GroceryItem);
}

void C_Craft_Slot::setSlot(int index) {
    // Table rows count from 1: index 4 reads row 5, while the stock shown is still that of kind 4.
    const TableRow recipe{Table::Craft, index + 1};
    Node* frame = addStock(index, recipe.text(RecipeColumn::Picture));
    ui::sprite(itemStars(recipe.integer(RecipeColumn::Stars))).at(ui::centre(0, -14)).addTo(frame);
}
