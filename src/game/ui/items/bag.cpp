/*
 * Builds the item page and the stone page on one shared base: Bag lays out the grid, counter, plus
 * button and filters, while ItemBag and StoneBag supply their limits, prices and pictures in a
 * Kind and know how to list their records. A tap on a filter only reports to the owner, which is
 * expected to call list() and select(); a bought place goes back through onExpanded in the same
 * way. Listing narrows the shared item or stone manager to one filter, fills the grid from it and
 * then loads everything again.
 */
#include "game/ui/items/bag.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/label_room.h"
#include "game/ui/message.h"

using namespace ui;

namespace {

constexpr TextId kItemPlaceOffer{"main", 232};
constexpr TextId kBuy{"main", 235};
constexpr TextId kCancel{"main", 236};
constexpr TextId kLargestAlready{"main", 237};
constexpr TextId kStonePlaceOffer{"main", 311};

}  // namespace

Bag::Bag(BagOwner owner, const Kind& kind) : owner_(std::move(owner)), kind_(kind) {
    setContentSize(windowSize());
    grid_ = CellGrid::addTo(sprite("equip_item_bg.png").at(centre(0, -132)).addTo(this), kind.rows);
    counter_ = label("", FontSize::Medium).outlined().at(centre(0, -210)).addTo(this);
    button("potion_plus.png").scale(0.5f).at(centre(20, -210)).onTap([this] { offerPlace(); }).addTo(this);
}

ButtonBuilder Bag::barButton(const char* picture, TextId caption, Vec2 fromCentre) const {
    return button(picture)
        .caption(caption, FontSize::Large, -1)
        .scale(kind_.filterScale.x, kind_.filterScale.y)
        .noZoom()
        .at(centre() + fromCentre);
}

void Bag::addFilter(TextId caption, Vec2 fromCentre) {
    // The filter's number is the count of buttons added before it, so it is captured ahead of the
    // push: the third call captures 2. The first button starts lit, which matches filter_ starting
    // at 0 without a call to select().
    const auto choose = [this, filter = static_cast<int>(filters_.size())] {
        owner_.onFilter(filter);
        grid_->jumpToTop();
    };
    const char* picture = filters_.empty() ? kind_.litFilter : kind_.unlitFilter;
    filters_.push_back(barButton(picture, caption, fromCentre).onTap(choose).addTo(this));
}

void Bag::select(int filter) {
    filter_ = filter;
    for (int index = 0; C_Button * each : filters_) {
        each->setPicture(index++ == filter ? kind_.litFilter : kind_.unlitFilter);
    }
}

void Bag::showCount(int count) {
    counter_->setString(formatText("(%d/%d)", count, kind_.size()));
    constexpr float kRoomBesidePlus = 29;
    keepWithin(counter_, kRoomBesidePlus);
}

void Bag::fill(const std::function<Cell*(int)>& cellAt, CellCard card) {
    // The current size goes along as the number of open places, so the grid draws locks from there
    // on: with 48 of a stone bag's 50 places open, places 48 and 49 are locked.
    grid_->fill(cellAt, card, kind_.size());
}

void Bag::offerPlace() {
    // Rows times five is the most that can be sold, 150 places for items and 50 for stones. At or
    // above that the player gets a message instead of an offer.
    if (kind_.size() >= kind_.rows * CellGrid::kColumns)
        return toast(screen(), kLargestAlready, {.at = centre(0, -150)});
    // The three texts are consecutive ids counted from the title: 232, 233 and 234 for items, 311,
    // 312 and 313 for stones.
    const Dialog offer{.title = kind_.offer,
                       .message = kind_.offer + 1,
                       .note = text(kind_.offer + 2, player().getUnityAdsDailyCount()),
                       .style = kOfferDialog};
    confirm(screen(), offer, kBuy, kCancel, [this] { buyPlace(); });
}

void Bag::buyPlace() {
    // The balance is checked here because offerPlace() puts up the dialog whatever the player
    // owns. With too few diamonds nothing is bought and onExpanded is not called.
    if (player().getDia() < kind_.placePrice) return;
    player().buy(Currency::Dia, kind_.placePrice, kind_.addPlace);
    owner_.onExpanded();
}

// The size and addPlace members are plain function pointers, so these lambdas can capture nothing.
// They ask the player state on every call, which is why a bought place shows at the next list().
ItemBag::ItemBag(BagOwner owner, CellCard card, TextId firstCaption, std::function<void()> onGroupSale)
    : Bag(std::move(owner), {.rows = 30,
                             .size = [] { return player().getInventoryMax(); },
                             .addPlace = [] { player().setInventoryMax(1); },
                             .placePrice = 100,
                             .offer = kItemPlaceOffer,
                             .litFilter = ui::kGreenButton,
                             .unlitFilter = ui::kGreyButton,
                             .filterScale = {0.67f, 0.75f}}),
      card_(card) {
    constexpr int kFilterCount = 1 + ITEM::kPartCount;
    // Buttons stand in two rows of seven. Twelve parts make thirteen filters, 0 to 6 above and 7
    // to 12 below, and the group sale takes index 13: 13 % 7 = 6 gives x = 101, and y is -48.
    const auto placeOf = [](int index) {
        constexpr std::array kColumns{-102, -68, -34, 0, 34, 68, 101};
        return Vec2{kColumns[index % kColumns.size()], index < std::ssize(kColumns) ? -33 : -48};
    };
    for (int filter = 0; filter < kFilterCount; ++filter) addFilter(firstCaption + filter, placeOf(filter));
    // Added without addFilter(), so it takes no filter number and select() never changes its
    // picture.
    barButton(ui::kRedButton, firstCaption + kFilterCount, placeOf(kFilterCount))
        .onTap(std::move(onGroupSale))
        .addTo(this);
}

// The grid asks the item manager for each place while fill() runs, so the filter has to be loaded
// and sorted before it and the full set restored only after. The slots are counted after fill()
// because that is what creates them.
void ItemBag::list(int filter) {
    inventory().removeAll();
    itemManager().loadItemData(filter);
    itemManager().sortItemData(ITEM::kSortInventory);
    fill([this](int place) { return inventory().createSlot(itemManager().getItem(place), screen()); }, card_);
    showCount(inventory().getSlotCount());
    itemManager().loadItemData(ITEM::kAllItems);
}

StoneBag::StoneBag(BagOwner owner, TextId firstCaption)
    : Bag(std::move(owner), {.rows = 10,
                             .size = [] { return player().getStoneInventoryMax(); },
                             .addPlace = [] { player().setStoneInventoryMax(1); },
                             .placePrice = 200,
                             .offer = kStonePlaceOffer,
                             .litFilter = "equip_tab_on.png",
                             .unlitFilter = "equip_tab_off.png",
                             .filterScale = {0.85f, 0.9f}}) {
    for (int filter = 0; const int x : {-98, -59, -20, 20, 59, 98}) addFilter(firstCaption + filter++, {x, -45});
}

void StoneBag::list(int filter) {
    inventory().removeStoneAll();
    stoneManager().loadStoneData(filter);
    stoneManager().sortStoneData(STONE::kSortInventory);
    fill([this](int place) { return inventory().createSlot(stoneManager().getStone(place), screen()); },
         CellCard::Stone);
    // Here the count comes from the manager, not from the cells, and is read while the filtered
    // set is still loaded.
    showCount(stoneManager().getStoneCountMax());
    stoneManager().loadStoneData(STONE::kAllStones);
}
