// The hub's forge panel. On one page items are composed and sold; on the other, stones and items are crafted.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/items/cell.h"
#include "game/ui/items/sales.h"

class ComposeTable;
class CraftPage;
class ItemBag;

class PopupForge final : public Custom_Pop, public CellOwner {
public:
    /// Lists the items of a filter, and the materials and recipes with them.
    void setInventory(int filter) override;
    /// Marks the filter and clears the compose table.
    void setTab(int filter) override;
    void popCallback_Ok(int result) override;
    void draw() override;

    /// Shows the selected stone as just crafted.
    void setCraftStonePopup();

private:
    void onInit() override;
    void addCounters(Node* board);
    void addPageTabs(Node* board);
    void setComposeLayer();
    void showPage(Node* page);
    void offerTutorial(NAMEINFO::E_POP_TYPE page);

    // The compose page
    void refresh();
    void refreshIfItemsChanged();
    void compose();
    void setComposePopup();
    void setSellItemGroupOption();

    // The craft page
    void craft();
    void payForMaterials();
    void relistMaterials();

    SaleShow sale_;
    Node* composePage_ = nullptr;
    ComposeTable* table_ = nullptr;
    ItemBag* bag_ = nullptr;
    CraftPage* craftPage_ = nullptr;
};
