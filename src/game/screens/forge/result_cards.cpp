/*
 * Fills three result cards from the item or stone selected in its manager, so the selection must
 * be made before a card opens. onInit builds the card and its Ok button, and the popCallback
 * methods hand a child box's answer on to the shared helpers. The crafted item's card also sets up
 * an enhancement sequence, which gets a callback that switches the Ok button.
 */
#include "game/screens/forge/result_cards.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/screens/forge/recipe.h"
#include "game/ui/dialog.h"
#include "game/ui/items/enhance_sequence.h"
#include "game/ui/items/stone_card.h"
#include "game/ui/sound_manager.h"

void PopupComposeResult::onInit() {
    auto* card = ItemCard::show(this, itemManager().getSelectItemFromNum(), {.popsOpen = false, .equipEffect = true});
    card->addCloseButton(0, ui::kGreenButton, CardText::Ok);
    playSound("sounds/upgrade_success.mp3");
    playSound("sounds/compose_ok.mp3");
    card->floatBanner("compose_new_item.png");
}

void PopupComposeResult::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, CardResult::SellItem);
}

void PopupCraftItemResult::onInit() {
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    auto* card = ItemCard::show(this, item, {.lock = CardLock::Check});
    C_Button* ok = card->addCloseButton(0, ui::kGreyButton, CardText::Ok);
    // A worn item keeps Ok off whatever is asked: allowed true with worn true still gives false.
    // The worn state is read once, here, and a null item counts as not worn.
    const auto allowOk = [ok, worn = item && item->isEquipment](bool allowed) { ok->setActive(allowed && !worn); };
    allowOk(true);
    enhancement_ = EnhanceSequence::add({this, card, Recipe::kEnhanceCeiling, allowOk});
}

void PopupCraftItemResult::onBtnClickCallbackFnc(Node* sender, TouchPhase phase) {
    reportUnlessLocked(this, sender, phase);
}

void PopupCraftStoneResult::onInit() {
    const CardLook look{.lock = CardLock::Check, .price = {.at = {74, -32.5f}}};
    auto* card = StoneCard::show(this, stoneManager().getSelectStoneFromNum(), look);
    card->addCloseButton(0, ui::kRedButton, CardText::Ok)->setSoundName("sounds/button1.mp3");
}

void PopupCraftStoneResult::popCallback_Ok(Custom_Pop* child) {
    relayStoneSale(child, this);
}
