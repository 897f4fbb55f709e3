// The forge's second page: five lists of recipes above the player's materials. It is as large as the window.
#pragma once

#include "game/ui/builders.h"

class CellGrid;
class RowList;
class TabStrip;

/// The grid of the materials in stock, on a base of its own.
class MaterialShelf final : public Sprite {
public:
    /// `owner` hears from the materials' cards.
    explicit MaterialShelf(Node* owner);

    void setInventoryGrocery();
    void jumpToTop();

private:
    Node* owner_;
    CellGrid* grid_;
};

class CraftPage final : public Node {
public:
    /// `forge` hears from the cards and confirmations. `onMaterialTab` is a tap on the first tab of the materials.
    CraftPage(Node* forge, std::function<void()> onMaterialTab);

    /// Lists the materials anew and lights the recipes that can be paid.
    void refresh();
    MaterialShelf* shelf() const { return shelf_; }

private:
    void initGroceryTab(std::function<void()> onFirstTab);
    void addRecipeLists();
    void onRecipeTabTapped(int tab);
    void setStoneTab(int tab);

    Node* forge_;
    MaterialShelf* shelf_ = nullptr;
    TabStrip* recipeTabs_ = nullptr;
    std::vector<RowList*> lists_;
};

/// The captions of a strip of five tabs.
std::vector<ui::Text> fiveCaptions(TextId first);
