/*
 * Builds a row that sells levels and carries out the sale. build() makes the face, the buttons and
 * the row's own controls, then relabel() fills in what follows the level. upgrade() checks, pays,
 * raises and shows the result, in that order. A row with goods also gets a buy button and looks
 * once a second whether the goods are owned, until they are.
 */
#include "game/screens/growth/upgrade_row.h"

#include "game/player/data_manager.h"
#include "game/screens/growth/goods.h"
#include "game/ui/effects.h"

namespace {

constexpr TextId kFromHeroLevel{"main", 124};

struct Money {
    const char* icon;
    TextId tooLittle;
};

// A currency without a case of its own gets the icon and the words of gold.
Money moneyOf(Currency currency) {
    switch (currency) {
        case Currency::SoulStone: return {"stone.png", {"main", 81}};
        case Currency::SoulCoin: return {"stone_coin.png", {"main", 348}};
        default: return {"popup_gold.png", TradeText::TooLittleGold};
    }
}

}  // namespace

void UpgradeRow::build() {
    const Catalogue& catalogue = terms_.catalogue;
    addFace({.style = kGrowthRow,
             .picture = formatText(catalogue.picture, catalogue.firstPicture + index()),
             .badge = "",
             .title = catalogue.names + index(),
             .description = "",
             .value = ""});
    value_->setColor(terms_.valueColor);
    button_ = addButton([this] { upgrade(); });
    if (terms_.goods) addBuyButton();
    // The order matters: controls may use button_, as TrackRow does for its icon, and relabel()
    // may write to labels that the controls have just added.
    addControls();
    relabel();
}

void UpgradeRow::upgrade() {
    // Without a top level of its own a row stops at the hero's: with a hero of level 30, a row at
    // 30 is refused and one at 29 may still rise.
    if (level() >= terms_.topLevel.value_or(player().getLevel())) {
        return ui::toast(layer(), TradeText::AtTopLevel, ui::kTradeMessage);
    }
    if (player().balance(terms_.price) < cost()) {
        return ui::toast(layer(), terms_.tooPoor.value_or(moneyOf(terms_.price).tooLittle), terms_.tooPoorLook);
    }
    // Paid before raise(), because cost() is asked afresh and may follow the level; after the
    // raise it could charge the price of the next one.
    player().pay(terms_.price, cost());
    raise();
    relabel();
    if (terms_.changesStats) refreshHeroStats();
    setLevelupEffect();
    if (terms_.quest) player().countDaily(*terms_.quest);
}

void UpgradeRow::relabel() {
    showLevel();
    description_->setString(descriptionLine());
    value_->setString(valueLine());
    updateBtn();
}

void UpgradeRow::showLevel() {
    badge_->setString(formatText("Lv.%03d", level()));
}

void UpgradeRow::updateBtn() {
    const auto reason = lockReason();
    reason ? button_->lock(*reason) : button_->showPrice(moneyOf(terms_.price).icon, cost());
    if (terms_.locksPicture) {
        picture_->setTouchEnabled(!reason);
        picture_->setOpacity(reason ? 150 : 255);
    }
    if (terms_.goods) {
        const bool owned = terms_.goods->isOwned(index());
        picture_->setActive(owned);
        button_->setVisible(owned);
        buyButton_->setVisible(!owned);
    }
}

void UpgradeRow::addBuyButton() {
    buyButton_ = addButton([this] { offer(*terms_.goods, index(), layer()); }, terms_.goods->button);
    buyButton_->showPrice("popup_diamond.png", terms_.goods->price(index()));
    if (!terms_.goods->isOwned(index())) schedule(&UpgradeRow::updateTime, 1);
}

void UpgradeRow::updateTime() {
    if (!terms_.goods->isOwned(index())) return;
    // Stops the timer before celebrating, so one purchase is celebrated once.
    unschedule(&UpgradeRow::updateTime);
    if (!player().getIsBatterySaving()) sparkle();
    setLevelupEffect();
    updateBtn();
    showPurchase();
}

std::string UpgradeRow::statLine(const std::string& stat, double value) {
    if (stat == "HP" || stat == "MP") return formatText("%s : %.0fp", stat, value);
    // A stat not listed here or above is shown as a percentage with two decimals, so a new stat
    // counted in points has to be added.
    const bool isPoints = stat == "ATK_MAX" || stat == "ATK_MIN" || stat == "M_ATK" || stat == "WEIGHT";
    return formatText(isPoints ? "%s : %.0f" : "%s : %.2f%%", stat, value);
}

std::optional<std::string> UpgradeRow::lockedBelowHeroLevel(int needed) {
    // The needed level itself opens the row: with 20 needed, 19 is locked and 20 is not.
    if (player().getLevel() >= needed) return {};
    return text(kFromHeroLevel, needed);
}

void UpgradeRow::refreshHeroStats() {
    player().setStateAll();
    player().setStatChange(true);
}

void UpgradeRow::addSteppers(std::function<bool()> more, std::function<bool()> fewer, float interval) {
    ui::button("potion_plus.png").scale(0.75f).at(ui::centre(20, 8)).onHold(more, interval).addTo(background_);
    ui::button("potion_minus.png").scale(0.75f).at(ui::centre(40, 8)).onHold(fewer, interval).addTo(background_);
}

bool UpgradeRow::refuseStep(TextId reason) {
    ui::toast(layer(), reason, {.stay = 0.5f, .fontSize = 9});
    return false;
}

void UpgradeRow::sparkle() {
    ui::gainSparks().addTo(picture_);
}
