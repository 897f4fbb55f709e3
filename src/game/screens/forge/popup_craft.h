// A one-board form of the forge: six recipes, the materials and the group sale. No button of the hub leads to it.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/items/cell.h"
#include "game/ui/items/sales.h"

class MaterialShelf;
class TabStrip;

class PopupCraft final : public Custom_Pop, public CellOwner {
public:
    /// Every tab lists all the materials.
    void setInventory(int tab) override;
    void setTab(int tab) override;
    void popCallback_Ok(int result) override;

private:
    void onInit() override;
    void addMaterialButtons(Node* board);
    void addRecipes(Node* board);
    void showMaterials(int tab);
    void setSellItemGroupOption();

    SaleShow sale_;
    MaterialShelf* shelf_ = nullptr;
    TabStrip* recipeTabs_ = nullptr;
    std::vector<C_Button*> materialTabs_;
};
