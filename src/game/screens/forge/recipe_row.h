// A recipe in a list. Its button opens the confirmation, which reports to the row's screen as a cell's card does.
#pragma once

#include "game/screens/forge/recipe.h"
#include "game/ui/row.h"

class C_Craft_Long_Slot final : public Row {
public:
    C_Craft_Long_Slot() : Row("popup_back_b.png") {}

    /// Lights the button if the player can pay. It takes touches either way.
    void setUpdate();

private:
    void build() override;
    void addStone();
    void addItem();
    void confirm();
    Recipe recipe() const { return Recipe(index() + 1); }

    C_Button* button_ = nullptr;
};
