/*
 * Describes the goods tab's limited products to the OfferRow base: each class answers offer() with
 * its texts, its button and the action behind a tap, and decorate() adds what the common row
 * lacks. The player's state is read when the offer is built, so a row shows a change only after
 * setExplain. The ticket row sees to that with its own timer, while the boost and package rows
 * depend on the panel to call it. The package row sells nothing itself and hands over to
 * packages::openList.
 */
#include "game/screens/shop/pass_rows.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/shop/packages.h"
#include "game/ui/hub.h"

using namespace shop;

namespace {

constexpr RowTexts kTicketTexts{
    .title = shopText(50), .description = shopText(51), .value = shopText(56), .caption = shopText(53)};
constexpr TextId kTicketDaysLeft = ticketText(14);
constexpr RowTexts kBoostPackTexts{.badge = shopText(60),
                                   .title = shopText(60),
                                   .description = shopText(61),
                                   .value = shopText(62),
                                   .caption = shopText(63)};
constexpr TextId kBoostPackTaken = shopText(64);
constexpr TextId kBoostPackTakenCaption = shopText(65);
constexpr RowTexts kMembershipTexts{.badge = shopText(44),
                                    .title = shopText(41),
                                    .description = shopText(42),
                                    .value = shopText(43),
                                    .caption = shopText(45)};
constexpr TextId kAlreadyMember = shopText(48);
/// The first package's; the others follow.
constexpr RowTexts kPackageTexts{.description = goodsText(19), .value = goodsText(28), .caption = goodsText(38)};
// Stands between the runs of package texts. Nine packages take 19 to 27 for descriptions, 28 to 36
// for values and 38 to 46 for captions, so index 9 would read the first value as its description.
constexpr TextId kPurchasesLeft = goodsText(37);

// The ticket, the boost pack and the membership all fill their value line from this one table
// cell, so a change to it alters three rows.
std::string valueLine(TextId format) {
    return text(format, cellInt(Table::Shop, 1, ShopColumn::PassValue));
}

}  // namespace

// With 12 days left the button is dull, reads 12 and leads to the popup; with 0 it carries the
// buying caption and starts the payment. The tap's action keeps the `running` of that moment, so
// caption and action change together when the offer is made anew.
OfferRow::Offer C_Shop_Ticket_Slot::offer() {
    const int days = player().getGoldticketRemainingDays();
    const bool running = days > 0;
    return {.face = {.picture = "30days_gold.png",
                     .title = kTicketTexts.title,
                     .description = kTicketTexts.description,
                     .value = valueLine(kTicketTexts.value)},
            .button = running ? BuyButton{ui::kRowDullButton, text(kTicketDaysLeft, days)}
                              : BuyButton{.caption = kTicketTexts.caption},
            // A ticket is bought only with the server's clock to count its thirty days from.
            .needs = {.server = true},
            .give = [this, running] { running ? showRunningTicket() : player().payment(Product::GoldTicket); }};
}

// The count is stored before the timer starts, so that the first tick redraws the row only if the
// days have really changed.
void C_Shop_Ticket_Slot::decorate() {
    shownDays_ = player().getGoldticketRemainingDays();
    schedule(&C_Shop_Ticket_Slot::updateTime, 1);
}

/// Every second while the row lives, so that it reads the days that the hub and the ticket's box read, and offers the
/// ticket again only once it has ended.
void C_Shop_Ticket_Slot::updateTime() {
    const int days = player().getGoldticketRemainingDays();
    if (days == shownDays_) return;
    shownDays_ = days;
    setExplain();
}

void C_Shop_Ticket_Slot::showRunningTicket() {
    ui::openPopup(E_POPUPLIST::Ticket, ui::hub());
    refuse(kTicketTexts.value);
}

OfferRow::Offer C_Shop_Boost_Slot::offer() {
    const bool taken = player().getIsPurchaseBoostPack();
    return {.face = {.picture = "main_button_gacha.png",
                     .badge = kBoostPackTexts.badge,
                     .title = kBoostPackTexts.title,
                     .description = kBoostPackTexts.description,
                     .value = valueLine(kBoostPackTexts.value)},
            .button = taken ? BuyButton{ui::kRowDullButton, kBoostPackTakenCaption}
                            : BuyButton{.caption = kBoostPackTexts.caption},
            .give = [this, taken] {
                // A payment may end after this call has returned. The panel keeps this row among
                // its live ones, so the new state shows within about a second even if setUpdate
                // comes too early.
                taken ? refuse(kBoostPackTaken) : player().payment(Product::BoostPack);
                setUpdate();
            }};
}

void C_Shop_Boost_Slot::decorate() {
    // A negative z draws the tile behind the picture that is its parent.
    constexpr int kBehind = -1;
    auto* tile = ui::sprite("shop_icon_tile.png").z(kBehind).at(ui::centre()).addTo(picture_);
    // Where the other rows' tiles stand.
    picture_->setPositionX(tile->getContentSize().width / 2 + 1);
}

OfferRow::Offer C_Shop_Member_Slot::offer() {
    return {.face = {.picture = "gm_notice.png",
                     .badge = kMembershipTexts.badge,
                     .title = kMembershipTexts.title,
                     .description = kMembershipTexts.description,
                     .value = valueLine(kMembershipTexts.value)},
            .button = BuyButton{.caption = kMembershipTexts.caption},
            .give = [this] {
                // Membership is read at the tap, not when the offer is built: the panel leaves
                // this row out only when it is opened, so a row already standing must still turn a
                // new member away.
                player().getIsMembership() ? refuse(kAlreadyMember) : player().payment(Product::Membership);
            }};
}

OfferRow::Offer C_Shop_Package_Slot::offer() {
    const int package = index();
    return {.face = {.picture = "betting_package_01.png",
                     .badge = kFirstPackageName + package,
                     .title = kFirstPackageName + package,
                     .description = kPackageTexts.description + package,
                     .value = kPackageTexts.value + package},
            .look = {.sticker = "hot"},
            .button = BuyButton{.caption = kPackageTexts.caption + package},
            .give = [this, package] { packages::openList(layer(), package); }};
}

void C_Shop_Package_Slot::decorate() {
    // Package 0 shows 5 and package 8 shows 45. The character map starts at '0' with cells of 40
    // by 57, so the string may hold digits only.
    const std::string level = std::to_string(packages::itemLevel(index()));
    auto* digits = Label::createWithCharMap(level, "ui/battle/font_number_02.png", {40, 57}, '0');
    ui::place(digits).anchor(ui::kCentre).scale(0.6f).at(ui::centre(0, 4)).addTo(picture_);
    ui::label("Level", FontSize::Small).outlined().at(ui::centre(0, -6)).addTo(picture_);
    auto count = ui::label("", FontSize::Small).color(ui::kYellow).outlined();
    purchasesLeft_ = count.anchor(ui::kRight).at(ui::centre(45, 12)).addTo(background_);
    setExplain();
}

// Replaces the base's redraw with the count alone, the one part that a purchase changes. It writes
// to the label that decorate makes, so it must not be called before that.
void C_Shop_Package_Slot::setExplain() {
    purchasesLeft_->setString(text(kPurchasesLeft, player().getPackagePurchaseCount(index())));
}
