/*
 * Shows the selected stone on four cards: one for the equipment panel, one after a draw, and two
 * questions before a sale or a re-roll. The panel's card opens the questions and gets their
 * answers in popCallback_Ok(). It reports a sale onwards but carries out the re-roll itself,
 * paying, saving, redrawing and then opening the animation. Each popup looks up the selected stone
 * anew when it opens.
 */
#include "game/screens/equipment/stone_popups.h"

#include "game/core/static_class.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/player/player_links.h"
#include "game/screens/equipment/card_buttons.h"
#include "game/ui/dialog.h"
#include "game/ui/hub.h"
#include "game/ui/items/stone_card.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"
#include "game/ui/trade.h"

namespace {

// Used by the panel's card and the draw's card, which differ in the grades they pass and the
// buttons they add. The card is returned even if no stone is selected, so callers must check
// stone() before using it.
StoneCard* showComparison(Custom_Pop* popup, std::vector<int> whiteGrades) {
    return StoneCard::show(popup, stoneManager().getSelectStoneFromNum(),
                           {.compares = true,
                            .lock = CardLock::Check,
                            .cross = CardCross::Reports,
                            .price = {.at = {74, -32.5f}},
                            .whiteGrades = std::move(whiteGrades)});
}

/// The caller adds the button that says yes.
StoneCard* showQuestion(Custom_Pop* popup, const PriceBar& price = {}) {
    auto* card = StoneCard::show(popup, stoneManager().getSelectStoneFromNum(),
                                 {.price = price, .whiteGrades = {STONE::kRadiant}});
    card->addCloseButton(30, ui::kGreyButton, CardText::Cancel);
    return card;
}

}  // namespace

void PopupStoneItem::onInit() {
    card_ = showComparison(this, {STONE::kRadiant, STONE::kEternal});
    // Without a stone the card gets no buttons, as the socketed state below could not be read.
    if (!card_->stone()) return;

    const bool socketed = card_->stone()->isEquipment;
    addResetButton(card_, -60, [this] { offerReset(); });
    addWearButton(card_, 0, socketed, CardResult::SocketStone, CardResult::UnsocketStone);
    addSellButton(card_, 60, socketed, [this] {
        ui::openPopup(E_POPUPLIST::StoneSell, this, [this](int result) { popCallback_Ok(result); });
    });
}

void PopupStoneItem::offerReset() {
    // A stone can be re-rolled once; isReset marks that as used. A missing stone gets the same
    // message.
    if (!card_->stone() || card_->stone()->isReset) return ui::toast(this, CardText::AlreadyReset);
    ui::openPopup(E_POPUPLIST::StoneReset, this, [this](int result) { popCallback_Ok(result); });
}

// Only these two results count. Any other answer leaves the stone and the card as they are.
void PopupStoneItem::popCallback_Ok(int result) {
    if (result == CardResult::SellStone) report(result);
    if (result == CardResult::ResetStone) reset();
}

void PopupStoneItem::reset() {
    // Set ahead of the checks, so it stands even if the re-roll is refused. The panel has no case
    // of its own for it and only redraws what is flagged.
    setResult(CardResult::ResetStone);
    C_STONE* stone = card_->stone();
    if (!stone) return;
    // Checked again here because the question merely shows the price. At a price of 300, 299
    // diamonds are refused and 300 are enough.
    if (player().getDia() < stone->resetPrice()) {
        return ui::toast(ui::hub(), TradeText::TooFewDiamonds, ui::kTradeMessage);
    }
    // The re-roll is handed to the purchase as a callback, which ties it to the payment. It holds
    // a plain pointer, so the stone must outlive the call.
    player().buy(Currency::Dia, stone->resetPrice(), [stone] { stoneManager().resetStoneOption(stone); });
    service<PlayerServerLink>().onHttpPostUserDataAutoSave();
    // Has to follow the re-roll, or the card would go on showing the old options.
    card_->refreshStoneInfo();
    ui::openPopup(E_POPUPLIST::StoneResetAni, this);
}

void PopupStoneGachaItem::onInit() {
    showComparison(this, {STONE::kRadiant})->addCloseButton(0, ui::kGreenButton, CardText::Ok);
}

void PopupStoneGachaItem::popCallback_Ok(Custom_Pop* child) {
    relayStoneSale(child, this);
}

void PopupStoneSell::onInit() {
    // Sits at -30, beside the cancel button that showQuestion() puts at 30.
    showQuestion(this)->addReportButton(-30, ui::kRedButton, CardText::Sell, CardResult::SellStone);
}

void PopupStoneSell::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, CardResult::SellStone);
}

void PopupStoneReset::onInit() {
    // With no stone selected the price is shown as 0 instead of reading through a null pointer.
    const C_STONE* stone = stoneManager().getSelectStoneFromNum();
    auto* card = showQuestion(this, {.caption = CardText::ResetPrice,
                                     .icon = "popup_top_diamond.png",
                                     .amount = withCommas(stone ? stone->resetPrice() : 0),
                                     .color = kWhite});
    // Nothing is spent here: the report goes to the stone's card, whose reset() checks the
    // diamonds and pays.
    addResetButton(card, -30, [this] { report(CardResult::ResetStone); });
    ui::label(CardText::ResetNotice, FontSize::Medium).color(ui::kYellow).outlined().at(ui::bottom(0, -5)).addTo(card);
}

void PopupStoneReset::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, CardResult::ResetStone);
}
