// The panel's layout and views.
#include "game/screens/equipment/popup_equipment.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/character_sheet.h"
#include "game/ui/currency_bar.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/items/worn_board.h"
#include "game/ui/tutorial.h"

using namespace ui;

namespace {

constexpr TextId kTitle{"pop_equipment", 1};
constexpr TextId kBoardTitle{"pop_equipment", 5};
constexpr TextId kFirstItemTab{"pop_equipment", 6};
constexpr TextId kFirstStoneTab{"pop_equipment", 20};

/// From the board's centre, by stone type.
constexpr std::array<Vec2, STONE::kTypeCount> kSockets{
    {{-87, -4.5f}, {-48.5f, 7.5f}, {-9.5f, 7.5f}, {28.5f, 7.5f}, {82.5f, -20}}};

// Both sides use the same place and title for their board, so only the picture changes when the
// player switches.
Node* addBoard(Node* side, const char* picture) {
    Node* board = sprite(picture).at(centre(0, 26)).onTop().addTo(side);
    label(kBoardTitle, FontSize::Large).color(kBeige).outlined().at(top(0, -9)).addTo(board);
    return board;
}

}  // namespace

// The order matters. Listing the items also lists the stones, and putting on the worn items
// refreshes the sheet, so the sheet and both layers have to be built before the first
// setInventory() and setEquipment().
void PopupEquipment::onInit() {
    Node* board = addHubPanelFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpCharacterSheet, .base = {}}).board;
    // The icon is kept because saleShow() hands it to the sale effects.
    goldIcon_ = currencyBar(kGoldBar).at(top(-64, -45)).plus([] { openShop(kShopGold); }).addTo(board)->icon();
    currencyBar(kDiamondBar).at(top(32, -45)).plus([] { openShop(kShopDiamonds); }).addTo(board);
    setUiMiddle2(board);
    setItemLayer();
    setStoneLayer();

    setInventory(ITEM::kAllItems);
    setEquipment();
    showStoneSide(false);
}

void PopupEquipment::setUiMiddle2(Node* board) {
    sheet_ = place(make<CharacterSheet>(this, board->getContentSize(), [this](bool stones) {
                 showStoneSide(stones);
             })).addTo(board);
}

// An empty node as large as the window, so that children placed from its centre or edges line up
// as they would on the screen. Hiding it hides a whole side at once.
Node* PopupEquipment::addSide() {
    Node* side = place(Node::create()).at({0, 24}).addTo(this);
    side->setContentSize(windowSize());
    return side;
}

void PopupEquipment::setItemLayer() {
    itemSide_ = addSide();
    wornBoard_ = addBoard(itemSide_, "equip_mounting_bg.png");
    // The callbacks reach the bag through the member items_, which is still null here and is set
    // only once the bag is made. They must therefore not run while it is being constructed.
    const BagOwner owner{.screen = this,
                         .onFilter = [this](int tab) { showItems(tab); },
                         .onExpanded = [this] { setInventory(items_->filter()); }};
    const auto groupSale = [this] { setSellItemGroupOption(); };
    items_ = place(make<ItemBag>(owner, CellCard::Equipment, kFirstItemTab, groupSale)).addTo(itemSide_);
}

void PopupEquipment::setStoneLayer() {
    stoneSide_ = addSide();
    socketBoard_ = addBoard(stoneSide_, "stone_mounting_bg.png");
    // Reads the filter when the bag is expanded, so the player stays on the stone tab that is open
    // at that moment.
    const auto expanded = [this] {
        setInventoryStone(stones_->filter());
        setRefreshText();
    };
    const BagOwner owner{.screen = this, .onFilter = [this](int tab) { showStones(tab); }, .onExpanded = expanded};
    stones_ = place(make<StoneBag>(owner, kFirstStoneTab)).addTo(stoneSide_);
}

// Both sides stay built and only their visibility changes, so the hidden one can be listed anew
// without being shown.
void PopupEquipment::showStoneSide(bool shown) {
    itemSide_->setVisible(!shown);
    stoneSide_->setVisible(shown);
    if (shown) showTutorialOnce(NAMEINFO::kTutorialStones);
}

void PopupEquipment::setTutorial1() {
    showTutorialOnce(NAMEINFO::kTutorialCharacterSheet);
}

// Runs when the player picks a filter tab. The cells are made anew first, and setTab() then marks
// the tab, which for the list of all items also brings up the tutorial.
void PopupEquipment::showItems(int tab) {
    setInventory(tab);
    setEquipment();
    setTab(tab);
}

void PopupEquipment::showStones(int tab) {
    setInventoryStone(tab);
    setEquipmentStone();
    setTabStone(tab);
}

void PopupEquipment::setTab(int tab) {
    if (tab == ITEM::kAllItems) setTutorial1();
    items_->select(tab);
}

// The call to showStones() rebuilds the sockets as well as the stone list. The stone functions
// never call back into the item ones, so the chain ends there.
void PopupEquipment::setInventory(int tab) {
    items_->list(tab);
    showStones(STONE::kAllStones);
}

void PopupEquipment::setEquipment() {
    // The old cells go first, since the loop creates a new one for each filled part and would
    // otherwise add to those already there.
    inventory().removeEquipAll();
    for (int part = 0; part < ITEM::kPartCount; ++part) {
        const C_ITEM* item = itemManager().getEquipmentItem(ITEM::E_ITEM_TYPE{part});
        // The item is read only if a cell came back, so createEquipSlot() has to return null for a
        // part with nothing worn.
        if (auto* cell = inventory().createEquipSlot(item, this)) {
            putOnWornBoard(cell, item->eType, wornBoard_)->setPopupType(CellCard::Equipment);
        }
    }
    // The hub may lower the stats' flag before the panel is next drawn.
    setStat();
}

void PopupEquipment::setEquipmentStone() {
    inventory().removeStoneEquipAll();
    // The type advances with each socket whether or not a stone sits in it, so kSockets must keep
    // the order of the stone types. The first entry, 87 left of the centre and 4.5 below it,
    // belongs to kTreeStone.
    for (int type = STONE::kTreeStone; const Vec2 socket : kSockets) {
        const C_STONE* stone = stoneManager().getEquipmentStone(STONE::E_STONE_TYPE{type++});
        if (auto* cell = inventory().createStoneEquipSlot(stone, this)) {
            place(cell).scale(0.9f).at(centre() + socket).addTo(socketBoard_)->setPopupType(CellCard::Stone);
        }
    }
}

void PopupEquipment::setStat() {
    sheet_->refresh();
}

void PopupEquipment::setRefreshText() {
    items_->showCount(inventory().getSlotCount());
    stones_->showCount(stoneManager().getStoneCountMax());
}

void PopupEquipment::setEquipEffect(Node* node) {
    gainSparks().addUnlessSavingBattery(node);
}

// Changes made elsewhere arrive as flags that are looked at here, so the code that raises one
// needs no pointer to this panel. The flagged views wait until no popup is open, while the stats
// are updated even under a card.
void PopupEquipment::draw() {
    // A card that the back key closed has reported nothing.
    if (!popups().getLastPopup()) refreshFlaggedViews();

    if (!player().getStatChange()) return;
    setStat();
    // Lowered only after the sheet has been refreshed, so one change leads to one refresh and
    // later draws return early.
    player().setStatChange(false);
}
