/*
 * Runs the forge's two pages and turns the results of their cards into sales, compositions and
 * crafting. Cards report to popCallback_Ok, which acts and then relists what changed. Changes to
 * items also leave marks in the player state; takeItemChanges reads and clears them, and draw
 * polls it for cards that closed without a report. setInventory relists and keeps the compose
 * table, while setTab empties it, so the choice between them decides whether the player's picks
 * survive. Both pages are built at the start, and showPage merely switches which one is visible.
 */
#include "game/screens/forge/popup_forge.h"

#include "engine/actions/actions.h"
#include "game/core/quest_names.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/forge/compose_table.h"
#include "game/screens/forge/craft_page.h"
#include "game/screens/forge/forge_effects.h"
#include "game/screens/forge/popup_craft_item.h"
#include "game/screens/forge/recipe.h"
#include "game/ui/currency_bar.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/items/bag.h"
#include "game/ui/items/card_results.h"
#include "game/ui/items/card_texts.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kTitle{"pop_forge", 1};
constexpr TextId kComposeTab{"pop_forge", 3};
constexpr TextId kTooFewDiamonds{"pop_forge", 18};
constexpr TextId kFirstFilter{"pop_forge", 19};
constexpr TextId kCraftTab{"pop_forge", 33};
constexpr TextId kCannotPayRecipe{"pop_forge", 35};
constexpr TextId kNoRoom{"pop_forge", 36};

constexpr Vec2 kPageOrigin{0, 24};

/// Whether an item has been enhanced, locked or unlocked since the last call.
bool takeItemChanges() {
    // Both marks are read before they are cleared, so a change is acted on once: a second call
    // returns false until something new happens.
    const bool changed = player().getIsEnhanced() || player().getIsItemLock();
    player().setIsEnhanced(false);
    player().setIsItemLock(false);
    return changed;
}

}  // namespace

void PopupForge::onInit() {
    // The table does not exist yet. The handler looks it up when the panel closes, by which time
    // setComposeLayer has set it.
    const auto clearTable = [this] { table_->setComposeRefresh(); };
    const LargeFrame frame{.title = kTitle, .help = NAMEINFO::kHelpForge, .base = std::nullopt, .onClose = clearTable};
    Node* board = addHubPanelFrame(this, frame).board;
    addCounters(board);
    addPageTabs(board);
    // Must come before setComposeLayer, whose last step calls setInventory and so refreshes this
    // page too.
    craftPage_ = place(make<CraftPage>(this, [this] { relistMaterials(); })).at(kPageOrigin).hidden().addTo(this);
    setComposeLayer();
}

void PopupForge::addCounters(Node* board) {
    const auto toGold = [] { openShop(kShopGold); };
    auto* gold = currencyBar(kGoldBar).iconAt(8).amountAt(centre(28)).plus(toGold, 8).at(top(-70, -45)).addTo(board);
    // Kept for every later sale on either page.
    sale_ = {.layer = this, .goldIcon = gold->icon()};
    const auto toDiamonds = [] { openShop(kShopDiamonds); };
    currencyBar(kDiamondBar).iconAt(6).amountAt(centre(14)).plus(toDiamonds, 6).at(top(16, -45)).addTo(board);
    currencyBar(kEnhanceRollBar).icon("upgrade_top.png", 0.9f).iconAt(6).at(top(84, -45)).addTo(board);
}

void PopupForge::addPageTabs(Node* board) {
    const auto toCompose = [this] { showPage(composePage_); };
    const auto toCraft = [this] {
        showPage(craftPage_);
        offerTutorial(NAMEINFO::kTutorialCrafting);
    };
    button("btn_smith.png").caption(kComposeTab).at(top(-75, -59.5f)).onTap(toCompose).addTo(board);
    button("btn_stone.png").caption(kCraftTab).at(top(75, -59.5f)).onTap(toCraft).addTo(board);
}

void PopupForge::setComposeLayer() {
    composePage_ = place(Node::create()).at(kPageOrigin).addTo(this);
    composePage_->setContentSize(windowSize());
    // Made before the bag, whose filter handler clears this table through setTab.
    table_ = place(make<ComposeTable>(this, [this] { compose(); })).at(centre(0, 69)).addTo(composePage_);

    // A tap on a filter lists its items and then empties the table, so picks do not carry over
    // from one filter to another.
    const auto showFilter = [this](int filter) {
        setInventory(filter);
        setTab(filter);
    };
    // Buying places only relists. It skips setTab, so items already on the table stay there.
    const BagOwner owner{
        .screen = this, .onFilter = showFilter, .onExpanded = [this] { setInventory(bag_->filter()); }};
    auto* bag = make<ItemBag>(owner, CellCard::Forge, kFirstFilter, [this] { setSellItemGroupOption(); });
    bag_ = place(bag).addTo(composePage_);
    // Needs both the bag and the craft page.
    setInventory(ITEM::kAllItems);
}

void PopupForge::showPage(Node* page) {
    // Tapping the tab of the open page does nothing, not even the sound.
    if (page->isVisible()) return;
    composePage_->setVisible(page == composePage_);
    craftPage_->setVisible(page == craftPage_);
    playSound("sounds/equipment.mp3");
}

void PopupForge::offerTutorial(NAMEINFO::E_POP_TYPE page) {
    // An open popup keeps draw from looking for changes, so they are looked for here once the
    // tutorial reports back.
    showTutorialOnce(page, nullptr, [this](int) { refreshIfItemsChanged(); });
}

void PopupForge::setInventory(int filter) {
    bag_->list(filter);
    // Items may be lying on the table, as when a place has been bought.
    for (const C_ITEM* chosen : inventory().getComposeItems()) {
        // An item on the table may have no cell under the current filter, and then there is
        // nothing to mark.
        if (auto* cell = inventory().getSlot(chosen)) cell->setSelectItem(true);
    }
    // A crafting button's look depends on the player's diamonds and stock, so the craft page is
    // brought up to date with each listing.
    craftPage_->refresh();
}

void PopupForge::setTab(int filter) {
    if (filter == ITEM::kAllItems) offerTutorial(NAMEINFO::kTutorialForge);
    table_->setComposeRefresh();
    bag_->select(filter);
}

void PopupForge::popCallback_Ok(int result) {
    switch (result) {
        // No refresh here, since that would empty the table the item was just put on.
        case CardResult::Compose: return table_->add(itemManager().getSelectItemFromNum());
        case CardResult::Enhance: return refresh();
        case CardResult::SellItem: sellSelectedItem(sale_); return refresh();
        case CardResult::SellItemGroup:
            // If nothing was sold, the list and the table stay as they are.
            if (sellItemGroup(sale_)) refresh();
            return;
        case CardResult::SellMaterial: return payForMaterials();
        case PopupCraftItem::kCraftStone:
        case PopupCraftItem::kCraftItem: return craft();
        default: return refreshIfItemsChanged();
    }
}

void PopupForge::refresh() {
    // Relisting comes first, then setTab empties the table. Callers that must keep the table call
    // setInventory alone.
    setInventory(bag_->filter());
    setTab(bag_->filter());
}

void PopupForge::refreshIfItemsChanged() {
    if (takeItemChanges()) refresh();
}

// The test for an open popup comes first on purpose: takeItemChanges clears the marks, so calling
// it under an open card would use them up early. Only the list is renewed, so the compose table
// keeps its items.
void PopupForge::draw() {
    // A card that the back key closed has reported nothing.
    if (!popups().getLastPopup() && takeItemChanges()) setInventory(bag_->filter());
}

void PopupForge::compose() {
    // An item on the table can be locked on its card, and a card that the back key closes reports nothing.
    if (!std::ranges::all_of(inventory().getComposeItems(), &C_ITEM::isSale)) {
        // Relists the items with their new locks and empties the table, so the player has to pick
        // again.
        refresh();
        return toast(this, CardText::RefusedWhileLocked);
    }
    // The price depends on how many items lie on the table, so it must be worked out before
    // setComposing and the refresh change that. Having exactly the price is enough.
    if (player().getDia() < composePrice(inventory().getComposeSlotCount())) return toast(this, kTooFewDiamonds);

    // Counted first, so that it is in the file together with the new item.
    player().setQuest_Story_Value(StoryQuest::DiaCompositions, 1);
    inventory().setComposing();
    // The new item exists by now, so the bag can show it while the effect still plays.
    refresh();
    openPopup(E_POPUPLIST::ItemComposeAni, this);
    // The compose effect does not open the result, unlike the crafting ones. This wait lasts as
    // long as the effect, so the two must use the same length.
    runAction(act::after(kComposeEffect.seconds, [this] { setComposePopup(); }));
}

void PopupForge::setComposePopup() {
    openPopup(E_POPUPLIST::ComposeResult, this);
}

void PopupForge::setSellItemGroupOption() {
    openPopup(E_POPUPLIST::ItemSellAll, this, [this](int result) { popCallback_Ok(result); });
}

void PopupForge::craft() {
    // Takes the recipe from the player state, where the row stored it on the tap. Both refusals
    // leave everything unchanged and only show a message.
    switch (Recipe::chosen().craft()) {
        case Recipe::Outcome::NoRoom: return toast(this, kNoRoom);
        case Recipe::Outcome::TooPoor: return toast(this, kCannotPayRecipe);
        // The product is already made and selected when the effect starts; the effect opens its
        // card at the end. Relisting straight away shows the reduced materials.
        case Recipe::Outcome::Made: openPopup(E_POPUPLIST::StoneCraftAni, this); return relistMaterials();
    }
}

void PopupForge::setCraftStonePopup() {
    presentCrafted(E_POPUPLIST::CraftStoneResult, this);
}

void PopupForge::payForMaterials() {
    // A picker accepted at 0 also reports a sale, and there is nothing to pay for it.
    if (player().getGrocerySellAllGold() <= 0) return;
    payForSoldMaterials(sale_);
    relistMaterials();
}

// Serves both a craft and a material sale, since each changes the stock and with it the recipes
// that can be made.
void PopupForge::relistMaterials() {
    craftPage_->refresh();
    craftPage_->shelf()->jumpToTop();
    offerTutorial(NAMEINFO::kTutorialForge);
}
