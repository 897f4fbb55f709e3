/*
 * Asks for an enhancement of the selected item and adds the controls shown during an automatic
 * run. Both request buttons of PopupItemUpgrade go through request(), which checks the stock of
 * rolls and the item's level before it reports and closes. The player's automatic-upgrade flag
 * links the two popups: request() sets it, PopupItemUpgradeAni reads it on opening, and the stop
 * button clears it.
 */
#include "game/screens/equipment/upgrade_popups.h"

#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/card_buttons.h"
#include "game/ui/dialog.h"
#include "game/ui/items/enhance_sequence.h"
#include "game/ui/message.h"

using namespace ui;

namespace {

constexpr TextId kSetbackWarning{"pop_forge", 15};
constexpr TextId kStop{"pop_upgrade_ani", 6};
constexpr TextId kRunNotice{"pop_upgrade_ani", 7};
constexpr const char* kRollIcon = "upgrade.png";
constexpr Color kNotice{200, 200, 200};

/// From this level on, only a run to a goal enhances further.
constexpr int kLimitByHand = 25;

/// In enhance rolls.
int costOfTry() {
    // A try costs as many rolls as the item's level, so an item with nLv 12 costs 12. Without an
    // item the cost is 0, which lets the price bars be built all the same.
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    return item ? item->nLv : 0;
}

void labelOwnedRolls(Node* icon) {
    // The stock is a floating-point number, printed without decimals.
    const std::string owned = formatText("x %.0f", player().getEnhanceRoll());
    label(owned, FontSize::Medium).outlined().anchor(kLeft).at(right(2)).addTo(icon);
}

}  // namespace

void PopupItemUpgrade::onInit() {
    const PriceBar cost{
        .caption = EnhanceText::Cost, .icon = kRollIcon, .iconScale = 0.75f, .amount = std::to_string(costOfTry())};
    auto* card = ItemCard::show(this, itemManager().getSelectItemFromNum(), {.price = cost});
    card->addButton(-60, ui::kBlueButton, CardText::Automatic, [this] { request(CardResult::EnhanceAutomatically); });
    card->addButton(0, ui::kGreenButton, CardText::Enhance, [this] { request(CardResult::Enhance); });
    card->addCloseButton(60, ui::kGreyButton, CardText::Cancel);

    label(EnhanceText::OwnedRolls, FontSize::Large).color(kBeige).outlined().at(top(0, 40)).addTo(card);
    labelOwnedRolls(sprite(kRollIcon).scale(1.5f).at(top(-20, 20)).addTo(card));
    label(kSetbackWarning, FontSize::Large).color(kNotice).outlined().at(bottom(0, -7)).addTo(card);
}

void PopupItemUpgrade::request(int result) {
    // A single try writes the flag too, as false, so that one left from an earlier run does not
    // bring up the run controls.
    player().setIsAutoUpgrade(result == CardResult::EnhanceAutomatically);
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    if (!item) return;
    // An item of level 40 is refused with 39 rolls and accepted with 40.
    if (player().getEnhanceRoll() < costOfTry()) return toast(this, EnhanceText::TooFewRolls);
    // Enhancement 24 may still be raised from here; 25 may not.
    if (item->nEnhance >= kLimitByHand) return toast(this, EnhanceText::AtLimit);
    // Marked only once both checks have passed. The report goes out before close(), while this
    // popup is still open.
    player().setIsEnhanced(true);
    report(result);
    close();
}

void PopupItemUpgrade::popCallback_Sell(Custom_Pop* box) {
    relayAnswer(box, this, CardResult::SellItem);
}

void PopupItemUpgrade::popCallback_Enhance(Custom_Pop* box) {
    relayAnswer(box, this, CardResult::Enhance);
}

void PopupItemUpgradeAni::onInit() {
    TimedEffectPopup::onInit();
    // Read once, on opening: a single try shows the effect alone. Nothing here removes the
    // controls if the flag is cleared later.
    if (player().getIsAutoUpgrade()) addRunControls();
}

void PopupItemUpgradeAni::addRunControls() {
    label(EnhanceText::OwnedRolls, FontSize::Large).color(kBeige).outlined().at(bottom(0, 150)).addTo(this);
    labelOwnedRolls(sprite(kRollIcon).scale(1.25f).at(bottom(-20, 132)).addTo(this));

    // The bar's position counts from the centre, unlike the bottom-based labels around it, hence
    // the half height taken off. In a window 640 high, y is 110 - 320 = -210, which is 110 above
    // the lower edge.
    const PriceBar cost{.caption = EnhanceText::Cost,
                        .icon = kRollIcon,
                        .iconScale = 0.75f,
                        .amount = std::to_string(costOfTry()),
                        .at = {0, 110 - windowSize().height / 2}};
    addPriceBar(this, cost);

    label(kRunNotice, FontSize::Medium).color(kNotice).outlined().at(bottom(0, 70)).addTo(this);
    // Only clears the flag; the effect already playing is not cut short here.
    const auto stop = [] { player().setIsAutoUpgrade(false); };
    button(ui::kLongButton).caption(kStop).at(bottom(0, 50)).onTap(stop).addTo(this);
}
