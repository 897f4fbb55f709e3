/*
 * Shows the selected item's card with buttons to compose, enhance and sell, and routes what the
 * popups above it answer. onInit() notes once whether the item is worn and can be composed, builds
 * the buttons and then hands the card to an EnhanceSequence, which switches the buttons through
 * allowButtons(). Popups opened by ask() answer to popCallback_Ok(), which starts a run or reports
 * the result onwards. Without a selected item there are neither buttons nor a sequence.
 */
#include "game/screens/equipment/popup_item.h"

#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/card_buttons.h"
#include "game/ui/items/enhance_sequence.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace {

bool fitsComposition(const C_ITEM& item) {
    constexpr int kMostComposed = 4;
    if (item.isEquipment || inventory().isComposeSlot(&item)) return false;
    const std::vector<C_ITEM*> chosen = inventory().getComposeItems();
    // The first item chosen sets the type for the rest. With three items of type 2 chosen, another
    // of type 2 fits (3 < 4) and one of type 5 does not; with four, nothing fits.
    return chosen.empty() || (std::ssize(chosen) < kMostComposed && chosen.front()->eType == item.eType);
}

}  // namespace

void PopupItem::onInit() {
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    card_ = ItemCard::show(this, item, {.lock = CardLock::Check, .cross = CardCross::Reports, .nameSqueeze = 0.2f});
    if (!item) return;

    composable_ = fitsComposition(*item);
    worn_ = item->isEquipment;
    addButtons();
    // Comes after addButtons(), because allowButtons() uses the button pointers without checking
    // them.
    enhancing_ = EnhanceSequence::add({.popup = this,
                                       .card = card_,
                                       .ceiling = player().getEnhanceSettingMaxValue(),
                                       .allowButtons = [this](bool allowed) { allowButtons(allowed); }});
}

void PopupItem::addButtons() {
    composeButton_ = card_->addButton(-60, ui::kRedButton, CardText::Compose, [this] {
        // The lock is checked at the tap, not when the button is built, since it can be changed on
        // the open card.
        if (!card_->refuseIfLocked()) report(CardResult::Compose);
    });
    composeButton_->setGray(!composable_);
    composeButton_->setActive(composable_);
    enhanceButton_ = card_->addButton(0, ui::kGreenButton, CardText::Enhance, [this] { chooseGoal(); });
    sellButton_ = addSellButton(card_, 60, worn_, [this] { ask(E_POPUPLIST::ItemSell); });
    sellButton_->setPicture(ui::kGreyButton);
}

// Allowing the buttons again must not wake one that was ruled out on opening: for a worn item,
// sell gets true && !true and stays off.
void PopupItem::allowButtons(bool allowed) {
    composeButton_->setTouchEnabled(allowed && composable_);
    enhanceButton_->setTouchEnabled(allowed);
    sellButton_->setTouchEnabled(allowed && !worn_);
    card_->lockCheck()->setTouchEnabled(allowed);
}

void PopupItem::chooseGoal() {
    const C_ITEM* item = card_->item();
    // The goal slider starts one above the present level. With a ceiling of 30, an item at 30
    // would need a goal of 31, so it is turned away here.
    if (!item || item->nEnhance >= player().getEnhanceSettingMaxValue()) return ui::toast(this, EnhanceText::AtLimit);
    ask(E_POPUPLIST::AutoUpgrade);
}

void PopupItem::ask(E_POPUPLIST popup) {
    ui::openPopup(popup, this, [this](int result) { popCallback_Ok(result); });
}

void PopupItem::popCallback_Ok(int result) {
    switch (result) {
        case CardResult::EnhanceAutomatically: return enhancing_->runAutomatically();
        case CardResult::Enhance: return enhancing_->runAtOnce();
        case CardResult::EnhanceToGoal: return enhancing_->runToGoal();
        default: return report(result);
    }
}
