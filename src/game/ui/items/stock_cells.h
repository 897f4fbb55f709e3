// The cells that show a picture and how much of a material the player has. Their number is the material's kind.
#pragma once

#include "game/ui/items/cell.h"

namespace engine {
class Label;
}

class StockCell : public Cell {
public:
    /// Reads the stock anew.
    void setCountEA();

protected:
    /// Returns the frame.
    Node* addStock(int kind, const std::string& picture);

private:
    Weak<Label> count_;
};

/// A material of the forge; a tap opens its card.
class C_Grocery_Slot final : public StockCell {
public:
    static C_Grocery_Slot* create() { return make<C_Grocery_Slot>(); }

    void setSlot(int kind);
    void setDescriptionPopup() override;
};

/// A recipe's product. The index, from 0, names the recipe, the material and the item that a tap selects.
class C_Craft_Slot final : public StockCell {
public:
    static C_Craft_Slot* create() { return make<C_Craft_Slot>(); }

    void setSlot(int index);
};
