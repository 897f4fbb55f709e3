/*
 * Lays out recipes, materials and a group sale on a single board. Tapping a material tab relists
 * the shelf, repaints the tabs and scrolls to the top; the recipe tabs merely move their own mark.
 * Results of the popups come back through popCallback_Ok, which pays for sales using the gold icon
 * that onInit stores in sale_.
 */
#include "game/screens/forge/popup_craft.h"

#include "game/player/data_manager.h"
#include "game/screens/forge/craft_page.h"
#include "game/screens/forge/craft_texts.h"
#include "game/screens/forge/recipe_row.h"
#include "game/ui/currency_bar.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/items/card_results.h"
#include "game/ui/row_list.h"
#include "game/ui/tab_strip.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kCraftTitle{"craft", 1};
constexpr int kRecipeCount = 6;
constexpr int kInventoryTabCount = 4;
constexpr const char* kLit = ui::kGreenButton;
constexpr const char* kUnlit = ui::kGreyButton;

}  // namespace

void PopupCraft::onInit() {
    Node* board =
        addHubPanelFrame(this, {.title = kCraftTitle, .help = NAMEINFO::kHelpForge, .base = std::nullopt}).board;
    auto* gold = currencyBar(kGoldBar).plus([] { openShop(kShopGold); }).at(top(-64, -45)).addTo(board);
    // Sales need this icon, so the gold bar is built before anything that can start a sale.
    sale_ = {.layer = this, .goldIcon = gold->icon()};
    currencyBar(kDiamondBar).plus().at(top(32, -45)).addTo(board);
    addMaterialButtons(board);
    shelf_ = place(make<MaterialShelf>(this)).at(centre(0, -132)).addTo(board);
    addRecipes(board);
}

void PopupCraft::addMaterialButtons(Node* board) {
    // Positions 0 to 4 stand 45 apart around the middle: -90, -45, 0, 45 and 90.
    const auto inRow = [](int position, const char* picture) {
        return button(picture)
            .noZoom()
            .scale(0.9f, 1)
            .caption(CraftText::FirstMaterialTab + position, FontSize::Large, -1)
            .at(centre(-90 + 45 * static_cast<float>(position), -45));
    };
    for (int tab = 0; tab < kInventoryTabCount; ++tab) {
        const auto show = [this, tab] { showMaterials(tab); };
        materialTabs_.push_back(inRow(tab, tab == 0 ? kLit : kUnlit).onTap(show).addTo(board));
    }
    // The fifth place holds the sale button. It stays out of materialTabs_, so setTab never
    // repaints it as a tab.
    inRow(kInventoryTabCount, ui::kRedButton).onTap([this] { setSellItemGroupOption(); }).addTo(board);
}

void PopupCraft::addRecipes(Node* board) {
    // The handler looks up recipeTabs_ when it runs, so it must not be called before the last line
    // of this method has set the member.
    auto* tabs = make<TabStrip>(fiveCaptions(CraftText::FirstRecipeTab), [this](int tab) { recipeTabs_->select(tab); });
    auto* base = sprite("equip_item_bg.png").at(centre(0, 60)).addTo(board);
    RowList::addTo(base)->fill<C_Craft_Long_Slot>(this, kRecipeCount);
    recipeTabs_ = place(tabs).at(top(-93, -78)).addTo(board);
}

void PopupCraft::setInventory(int) {
    shelf_->setInventoryGrocery();
}

void PopupCraft::setTab(int tab) {
    if (tab == 0) showTutorialOnce(NAMEINFO::kTutorialForge);
    // The index advances with each button, so exactly the one at the given tab is lit. A tab
    // outside 0 to 3 would leave them all grey.
    for (int index = 0; C_Button * button : materialTabs_) button->setPicture(index++ == tab ? kLit : kUnlit);
}

void PopupCraft::showMaterials(int tab) {
    setInventory(tab);
    setTab(tab);
    shelf_->jumpToTop();
}

void PopupCraft::setSellItemGroupOption() {
    openPopup(E_POPUPLIST::ItemSellAll, this, [this](int result) { popCallback_Ok(result); });
}

void PopupCraft::popCallback_Ok(int result) {
    if (result == CardResult::SellItemGroup) {
        sellItemGroup(sale_);
    } else if (result != CardResult::SellMaterial) {
        // This board lists no items, so there is nothing to redraw. The marks are still cleared,
        // or the next screen that reads them would take the change for a new one.
        player().setIsEnhanced(false);
        // A material sale that noted no gold falls through all three branches and changes nothing.
        player().setIsItemLock(false);
    } else if (player().getGrocerySellAllGold() > 0) {
        payForSoldMaterials(sale_);
        // Back to the first tab, so that the shelf shows the reduced stock from its top.
        showMaterials(0);
    }
}
