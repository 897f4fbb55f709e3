/*
 * Builds the shop panel once in onInit, then keeps it current from timers. Rows in liveRows_ are
 * redrawn every second, whereas the package row is redrawn only after the player state reports an
 * in-app purchase. That row is also the only one replaced while the panel is open, at a change of
 * tab, because its index depends on the hero's level. The lists hold the rows and the panel keeps
 * plain pointers to them, so a row taken out of a list must also leave these members.
 */
#include "game/screens/shop/popup_gacha.h"

#include "game/player/data_manager.h"
#include "game/screens/draws/draw_rows.h"
#include "game/screens/shop/currency_rows.h"
#include "game/screens/shop/package_popups.h"
#include "game/screens/shop/packages.h"
#include "game/screens/shop/pass_rows.h"
#include "game/screens/shop/popup_ticket.h"
#include "game/screens/shop/shop_pickers.h"
#include "game/screens/shop/stock_rows.h"
#include "game/ui/currency_bar.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/items/sales.h"

namespace {

using shop::drawText;

constexpr TextId kTitle = drawText(1);
// The tab constants serve as offsets from this text, as well as list indices, so the captions must
// stand in the same order as the constants.
constexpr TextId kFirstTab = drawText(2);
constexpr TextId kFirstNote = drawText(78);
constexpr TextId kThanks{"main", 327};

constexpr int kPackCount = 5;
constexpr int kFirstPackageLevel = 10;
constexpr int kLeastThanksPoints = 2;

constexpr NAMEINFO::E_POP_TYPE tutorialPage(int page) {
    return static_cast<NAMEINFO::E_POP_TYPE>(NAMEINFO::kTutorialShop + page);
}

}  // namespace

// The tabs must exist before addRows, which fetches their lists, and the thanks button before
// updateText, which uses it without a test for null.
void PopupGacha::onInit() {
    const auto frame = ui::addHubPanelFrame(this, {.title = kTitle, .help = NAMEINFO::kHelpShop});
    ui::currencyBar(ui::kGoldBar).at(ui::top(-64, -50)).plus([] { ui::openShop(kShopGold); }).addTo(frame.board);
    ui::currencyBar(ui::kDiamondBar).at(ui::top(32, -50)).plus().addTo(frame.board);
    addThanksButton(frame.board);
    initTab(frame);
    addRows();
    addNotes(frame.board);
    schedule(&PopupGacha::freeGachaTimeSetting, 2);
    schedule(&PopupGacha::updateText, 1);
}

// Badge and button share place and scale so that they lie exactly over each other. Only the button
// is hidden below two points; updateText repeats that test every second.
void PopupGacha::addThanksButton(Node* board) {
    constexpr ui::Spot kPlace = ui::topRight(-45, -51);
    auto* badge = ui::sprite("equip_character_bg.png").scale(0.65f).at(kPlace).addTo(board);
    ui::label("TP", FontSize::Title).outlined().addTo(badge);
    thanksButton_ = ui::button("equip_character_decor.png")
                        .caption(kThanks, FontSize::Small, -17)
                        .onTap([] { ui::openPopup(E_POPUPLIST::Thanks, ui::hub()); })
                        .scale(0.65f)
                        .at(kPlace)
                        .visible(player().getPurchasePoint() >= kLeastThanksPoints)
                        .onTop()
                        .addTo(board);
}

void PopupGacha::initTab(const ui::LargeFrameParts& frame) {
    // The tutorial tells of diamonds before gold.
    addTabs(frame, {{.caption = kFirstTab + kShopFreeDraws, .tutorial = tutorialPage(0)},
                    {.caption = kFirstTab + kShopDiamondDraws, .tutorial = tutorialPage(1)},
                    {.caption = kFirstTab + kShopGold, .tutorial = tutorialPage(3)},
                    {.caption = kFirstTab + kShopDiamonds, .tutorial = tutorialPage(2)},
                    {.caption = kFirstTab + kShopGoods, .tutorial = tutorialPage(4)}});
    ui::sticker("free", "basic_03").scale(0.17f).at(ui::centre(0, 8)).addTo(tabButton(kShopFreeDraws));
    // The goods tab can hold seven rows, the gold and diamond tabs six: 350 over seven and 300
    // over six both come to 50 a row. Another row needs a greater height here.
    for (int tab = kShopFreeDraws; tab <= kShopGoods; ++tab) list(tab)->setInnerHeight(tab == kShopGoods ? 350 : 300);
}

// Both ends count: 0 to 0 adds one row, 1 to 5 adds five. The pointers stay in liveRows_ as long
// as the panel does, so use this only for rows that are not removed from their list.
template <class RowType>
void PopupGacha::addLiveRows(int tab, int first, int last) {
    for (int index = first; index <= last; ++index) liveRows_.push_back(list(tab)->add<RowType>(this, index));
}

void PopupGacha::addRows() {
    list(kShopFreeDraws)->fill<C_Free_Gacha_Slot>(this, C_Free_Gacha_Slot::kCount);

    addLiveRows<C_Dia_Gacha_Slot>(kShopDiamondDraws, 0, 0);
    list(kShopDiamondDraws)->add<C_Dia_Grocery_Gacha_Slot>(this, 0);
    addLiveRows<C_Group_Gacha_Slot>(kShopDiamondDraws, 0, 1);
    addLiveRows<C_Stone_Gacha_Slot>(kShopDiamondDraws, 0, 1);

    for (int pack = 1; pack <= kPackCount; ++pack) list(kShopGold)->add<C_Shop_Gold_Slot>(this, pack);
    list(kShopGold)->add<C_Free_Gold_Slot>(this, 0);

    addLiveRows<C_Shop_Dia_Slot>(kShopDiamonds, 1, kPackCount);
    list(kShopDiamonds)->add<C_Free_Dia_Slot>(this, 0);

    RowList* goods = list(kShopGoods);
    // Not a live row, since it watches its remaining days with a timer of its own.
    goods->add<C_Shop_Ticket_Slot>(this, 0);
    addLiveRows<C_Shop_Boost_Slot>(kShopGoods, 0, 0);
    if (!player().getIsMembership()) goods->add<C_Shop_Member_Slot>(this, 0);
    goods->add<C_Enhance_Roll_Slot>(this, 0);
    goods->add<C_Vip_Potion_Slot>(this, 0);
    goods->add<C_Exp_Potion_Slot>(this, 0);
    setUpdatePackageType();
}

void PopupGacha::addNotes(Node* board) {
    // The three lines are texts 78 to 80, at heights -185, -193 and -201.
    for (int line = 0; line < 3; ++line) {
        auto note = ui::label(kFirstNote + line, FontSize::Small).color(ui::kBeige).outlined();
        note.anchor(ui::kLeft).at(ui::centre(-110, -185.f - 8 * line)).addTo(board);
    }
}

void PopupGacha::setTab(int tab) {
    TabbedPopup::setTab(tab);
    setUpdatePackageType();
    // Below level 10 packageRow_ stays null, which is why updateText tests it.
    if (player().getLevel() < kFirstPackageLevel) return;
    // The old row goes first, so that the tab holds one package row at most and packageRow_ is not
    // left pointing at a removed one.
    if (packageRow_) list(kShopGoods)->remove(packageRow_);
    packageRow_ = list(kShopGoods)->add<C_Shop_Package_Slot>(this, package_);
}

void PopupGacha::setUpdatePackageType() {
    // A level outside all bands keeps the package chosen before, which is package 0 at the start.
    package_ = packages::forLevel(player().getLevel()).value_or(package_);
}

void PopupGacha::updateText() {
    thanksButton_->setVisible(player().getPurchasePoint() >= kLeastThanksPoints);
    for (OfferRow* row : liveRows_) row->setExplain();
    if (!player().getIsInAppPurchase()) return;
    if (packageRow_) packageRow_->setExplain();
    // Cleared once handled, so that one purchase redraws the package row once. It is cleared even
    // when there is no such row, as the next one made reads the count afresh.
    player().setIsInAppPurchase(false);
}

void PopupGacha::freeGachaTimeSetting() {
    player().setIsBattle2(false);
}

void PopupGacha::setGoldAni(double gold) {
    // Runs on the hub's layer and needs no panel, so it can be called whether the shop is open or
    // not.
    showerGold({.layer = ui::hub(), .message = shop::kGoldBought}, gold);
}

void registerShopPanel() {
    using enum E_POPUPLIST;
    // Two popup types open the same class, so a change to the panel shows under both.
    ui::registerPopup<PopupGacha>(Gacha);
    ui::registerPopup<PopupGacha>(GachaSecond);
    ui::registerPopup<PopupPackageList>(PackageList);
    ui::registerPopup<PopupPackageItem>(PackageItem);
    ui::registerPopup<PopupPackageAni>(PackageAni);
    ui::registerPopup<PopupTicket>(Ticket);
    ui::registerPopup<PopupVipPotionBuy>(VipPotionBuy);
    ui::registerPopup<PopupSoulCoinExchange>(SoulCoinExchange);
}
