// The hub's equipment panel: the hero's stats above either the worn items and the bag, or the sockets and the stones.
// Its views are never patched; every change lists them anew from the save.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/items/bag.h"
#include "game/ui/items/sales.h"

class CharacterSheet;

class PopupEquipment final : public Custom_Pop, public CellOwner {
public:
    // The items. Tab 0 lists all of them, and 1 to 12 one part each.
    void setTab(int tab) override;
    /// Also returns the stones to their first tab.
    void setInventory(int tab) override;
    void setEquipment() override;

    // The stones. Tab 0 lists all of them, and 1 to 5 one type each.
    void setTabStone(int tab) { stones_->select(tab); }
    void setInventoryStone(int tab) { stones_->list(tab); }
    void setEquipmentStone();

    void setStat();
    /// The two counters; the currency bars follow the wallet by themselves.
    void setRefreshText();
    static void setEquipEffect(Node* node);

    /// Acts on what a card reported.
    void popCallback_Ok(int result) override;
    void draw() override;

private:
    // Building
    void onInit() override;
    void setUiMiddle2(Node* board);
    void setItemLayer();
    void setStoneLayer();
    Node* addSide();

    void showStoneSide(bool shown);
    void setTutorial1();
    void showItems(int tab);
    void showStones(int tab);

    // What the cards ask for
    void equipItem();
    void unequipItem();
    void socketStone();
    void unsocketStone();
    void setSellItemGroupOption();
    void sellItemGroup();
    SaleShow saleShow() { return {.layer = this, .goldIcon = goldIcon_, .messageStay = 0.5f}; }
    void refreshAfterItemChange();
    void refreshAfterStoneChange();
    void refreshFlaggedViews();
    void recomputeStats();

    Sprite* goldIcon_ = nullptr;
    CharacterSheet* sheet_ = nullptr;
    Node* itemSide_ = nullptr;
    Node* stoneSide_ = nullptr;
    Node* wornBoard_ = nullptr;
    Node* socketBoard_ = nullptr;
    ItemBag* items_ = nullptr;
    StoneBag* stones_ = nullptr;
};
