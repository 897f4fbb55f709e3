/*
 * Builds the card of the selected material and the picker that sells some of it. Both read the
 * selection from the player state, so no material number is passed between them. The card opens
 * the picker and hands its result on unchanged to whoever opened the card. Accepting a sale takes
 * the material at once but only notes the gold; the forge pays that out when it receives
 * CardResult::SellMaterial.
 */
#include "game/screens/forge/material_popups.h"

#include "game/core/static_class.h"
#include "game/core/tables.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/items/item_card.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kLeftHeading{"craft", 16};
constexpr TextId kRightHeading{"craft", 17};
constexpr TextId kUnitPrice{"craft", 18};
constexpr TextId kTotal{"craft", 20};
constexpr TextId kCount{"craft", 21};
constexpr TextId kAtMost{"pop_potion", 26};
constexpr TextId kAtLeast{"pop_potion", 27};

constexpr int kSaleConfirmed = 300;

// Read anew on each call, so the selection must stay the same while the card or the picker is
// open.
int material() {
    return player().getGrocerySelectNum();
}

double unitPrice() {
    return cellReal(Table::Grocery, material(), GroceryColumn::Price);
}

CountPickerPopup::Goods materialGoods() {
    return {.title = materialName(material()),
            .icon = materialIcon(material()),
            .iconScale = 2,
            .owned = player().getGroceryValue(material()),
            .ownedAt = ui::centre(0.5f, -7),
            .ownedScale = 1.2f,
            .left = {kLeftHeading, TextId{"grocery_desc_01", material()}, FontSize::Medium},
            .right = {kRightHeading, TextId{"grocery_desc_02", material()}, FontSize::Medium}};
}

}  // namespace

void PopupGroceryItem::onInit() {
    const auto sell = [this] { ui::openPopup(E_POPUPLIST::GrocerySell, this, [this](int result) { report(result); }); };
    const auto leave = [this] { report(CardResult::Closed); };
    const auto goods = materialGoods();

    auto* board = ui::addSmallFrame(this, {.title = goods.title, .picture = "popup_small_a.png", .onCross = leave});
    CountPickerPopup::describeGoods(board, goods);
    // Only the display drops the fraction. A price of 2.5 shows as 2 here, while a sale of ten
    // multiplies the full price and notes 25.
    addPriceBar(board, {.caption = kUnitPrice, .amount = withCommas(std::trunc(unitPrice()))});
    ui::button(ui::kRedButton).caption(CardText::Sell).at(ui::bottom(-30, 26)).onTap(sell).addTo(board);
    ui::button(ui::kGreyButton).caption(CardText::Cancel).at(ui::bottom(30, 26)).onTap(leave).addTo(board);
}

void PopupGroceryItem::onBtnClickCallbackFnc(Node* sender, TouchPhase phase) {
    reportUnlessLocked(this, sender, phase);
}

void PopupGrocerySell::onInit() {
    const Goods goods = materialGoods();
    addGoods(goods);
    // The range runs from nothing to the whole stock. Accepting 0 still reports a sale, but notes
    // no gold, and the forge then skips the payment.
    addStepper({.least = 0, .most = goods.owned, .step = 1, .atLeast = kAtLeast, .atMost = kAtMost},
               {.caption = kCount, .captionColor = ui::kBeige, .countColor = ui::kGold});
    addPriceBar({.caption = kTotal,
                 .icon = "popup_top_gold.png",
                 .unitPrice = unitPrice(),
                 .captionColor = ui::kBeige,
                 .priceColor = ui::kGold});
    addButtons({.accept = CardText::Sell, .cancel = CardText::Cancel});
}

void PopupGrocerySell::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, kSaleConfirmed);
}

void PopupGrocerySell::accept() {
    // The count goes in negative, as a change to the stock and not as a new total.
    player().setGroceryValue(material(), -count());
    // Must be noted before the report, because the forge reads this sum as soon as the result
    // reaches it. Three pieces at 50 note 150.
    player().setGrocerySellAllGold(unitPrice() * count());
    report(CardResult::SellMaterial);
}
