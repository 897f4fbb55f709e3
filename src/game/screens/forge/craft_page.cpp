/*
 * Builds the crafting page: a strip of tabs over five recipe lists, and below it a shelf with the
 * materials in stock. The lists are all built at once, and setStoneTab() shows one and hides the
 * rest. Tapped tabs go through onRecipeTabTapped(), which holds back the later ones until the
 * player's level is high enough. refresh() brings both the shelf and the recipe rows up to date.
 */
#include "game/screens/forge/craft_page.h"

#include "game/player/data_manager.h"
#include "game/screens/forge/craft_texts.h"
#include "game/screens/forge/recipe_row.h"
#include "game/ui/items/cell_grid.h"
#include "game/ui/items/grocery_manager.h"
#include "game/ui/message.h"
#include "game/ui/row_list.h"
#include "game/ui/tab_strip.h"

namespace {

constexpr TextId kItemRecipesLocked{"main", 323};
constexpr int kItemRecipesLevel = 130;
constexpr std::array kRecipesPerTab{Recipe::kStoneCount, 3, 3, 3, 3};
constexpr int kMaterialTabCount = 5;
constexpr int kMaterialRows = 5;

}  // namespace

std::vector<ui::Text> fiveCaptions(TextId first) {
    // The five texts must have consecutive ids: starting at 2, the captions are texts 2 to 6.
    return {first, first + 1, first + 2, first + 3, first + 4};
}

MaterialShelf::MaterialShelf(Node* owner) : owner_(owner) {
    setPicture("equip_item_bg.png");
    grid_ = CellGrid::addTo(this, kMaterialRows);
    setInventoryGrocery();
}

void MaterialShelf::setInventoryGrocery() {
    // The slots are loaded before the grid is filled, because fill() fetches them by place.
    groceryManager().loadSlotAll(owner_);
    groceryManager().setGroceryScrollView(grid_);
    grid_->fill([](int place) { return groceryManager().getSlot(place); }, CellCard::Forge);
}

void MaterialShelf::jumpToTop() {
    grid_->jumpToTop();
}

CraftPage::CraftPage(Node* forge, std::function<void()> onMaterialTab) : forge_(forge) {
    setContentSize(ui::windowSize());
    initGroceryTab(std::move(onMaterialTab));
    shelf_ = ui::place(make<MaterialShelf>(forge)).at(ui::centre(0, -132)).addTo(this);
    addRecipeLists();
    auto* tabs = make<TabStrip>(fiveCaptions(CraftText::FirstRecipeTab), [this](int tab) { onRecipeTabTapped(tab); });
    recipeTabs_ = ui::place(tabs).at(ui::centre(-93, 139)).addTo(this);
    // Needs both the lists and the tab strip, so it comes last. It skips the level check, which
    // the first tab does not need.
    setStoneTab(0);
}

void CraftPage::initGroceryTab(std::function<void()> onFirstTab) {
    auto* tabs = make<TabStrip>(fiveCaptions(CraftText::FirstMaterialTab), [onFirstTab](int) { onFirstTab(); });
    ui::place(tabs).at(ui::centre(-93, -45)).addTo(this);
    // One grid holds every material, so the other tabs lead nowhere.
    for (int tab = 1; tab < kMaterialTabCount; ++tab) tabs->button(tab)->setActive(false);
}

void CraftPage::addRecipeLists() {
    auto* base = ui::sprite("equip_item_bg.png").at(ui::centre(0, 54)).addTo(this);
    int index = 0;
    for (const int count : kRecipesPerTab) {
        RowList* list = lists_.emplace_back(RowList::addTo(base));
        list->setInnerHeight(RowList::kPitch * static_cast<float>(count));
        // The index runs on across the lists: the second tab starts at recipe kStoneCount and ends
        // at kStoneCount + 2. The counts in kRecipesPerTab must therefore follow the order of the
        // recipes.
        for (int row = 0; row < count; ++row) list->add<C_Craft_Long_Slot>(forge_, index++);
    }
}

void CraftPage::onRecipeTabTapped(int tab) {
    // Level 129 is refused and 130 let through. A refusal returns before setStoneTab(), so the
    // list on show stays.
    if (tab > 0 && player().getLevel() < kItemRecipesLevel) return ui::toast(forge_, kItemRecipesLocked);
    setStoneTab(tab);
}

void CraftPage::setStoneTab(int tab) {
    recipeTabs_->select(tab);
    for (int index = 0; RowList * list : lists_) list->setVisible(index++ == tab);
}

void CraftPage::refresh() {
    shelf_->setInventoryGrocery();
    for (const RowList* list : lists_) {
        // Rows of hidden lists are updated too, so changing tabs needs no refresh.
        for (C_Craft_Long_Slot* row : list->rows<C_Craft_Long_Slot>()) row->setUpdate();
    }
}
