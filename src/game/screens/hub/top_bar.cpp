/*
 * Puts the hub's shop buttons, name tag and gold ticket on the shared status bar and keeps them
 * current with two timers. The name and ticket are refreshed once a second, the amounts ten times
 * as often. A new nickname or a ticket that runs out therefore shows within about a second,
 * without a call to this class.
 */
#include "game/screens/hub/top_bar.h"

#include "game/core/build_settings.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/ui/label_room.h"

namespace {

constexpr TextId kTicketDaysLeft{"pop_ticket", 10};

ui::ButtonBuilder plusButton(float x) {
    return ui::button("main_top_plus.png").at(ui::centre(x, 8));
}

}  // namespace

HubTopBar::HubTopBar(Hub* hub) : hub_(hub), bar_(StatusBar::addTo(this, hub)) {
    addShopButtons();
    bar_->addCornerButton("main_top_option.png", [hub] { doors::open(E_POPUPLIST::Option, hub); });
    nameTag_ = ui::place(make<NameTag>(hub)).at(ui::bottom(0, -25)).addTo(bar_);
    addGoldTicket();

    // Fills the bar at once instead of at the first tick. The name tag and the ticket must exist
    // by now, since updateText() uses both.
    updateAmounts();
    updateText();
    schedule(&HubTopBar::updateText, 1);
    // As often as a battle's: a gain that lands as a box shows it reaches the bar with the box.
    schedule(&HubTopBar::updateAmounts, 0.1f);
}

void HubTopBar::addShopButtons() {
    plusButton(16).onTap([] { ui::openShop(kShopGold); }).addTo(bar_);
    plusButton(84).onTap([] { ui::openShop(kShopDiamonds); }).addTo(bar_);
    // In test mode one more button stands in for the Back key.
    if (buildSettings::isTestMode()) plusButton(30).onTap([this] { hub_->onKeyReleased(Key::Back); }).addTo(bar_);
}

void HubTopBar::addGoldTicket() {
    const auto openTicket = [this] { doors::open(E_POPUPLIST::Ticket, hub_); };
    ticket_ = ui::button("vip_02.png")
                  .caption("", FontSize::Small, -5)
                  .at(ui::bottom(-50, -26))
                  .onTap(openTicket)
                  .addTo(bar_);
}

void HubTopBar::updateAmounts() {
    bar_->updateText();
}

void HubTopBar::updateText() {
    nameTag_->showName();
    showGoldTicket();
}

void HubTopBar::showGoldTicket() {
    const int days = player().getGoldticketRemainingDays();
    ticket_->setVisible(days > 0);
    // The caption keeps its old text while the ticket is hidden.
    if (days <= 0) return;
    Label* label = ticket_->getTitleLabel();
    label->setString(text(kTicketDaysLeft, days));
    // Under a clock set back far, the days run to four figures.
    ui::keepWithin(label, ticket_->getContentSize().width, FontSize::Small);
}
