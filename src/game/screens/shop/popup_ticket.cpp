#include "game/screens/shop/popup_ticket.h"

#include "engine/actions/actions.h"
#include "game/core/build_settings.h"
#include "game/player/data_manager.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

namespace {

using shop::ticketText;

constexpr TextId kTicketTitle = ticketText(1);
constexpr TextId kOk = ticketText(2);
constexpr TextId kHeading = ticketText(3);
constexpr TextId kFirstCaption = ticketText(4);
constexpr TextId kStatus = ticketText(7);
constexpr TextId kPerk = ticketText(8);
constexpr TextId kFootnote = ticketText(9);
constexpr TextId kFirstReceipt = ticketText(11);

struct Reward {
    const char* icon;
    float iconScale;
    const ui::BarLook* counter;
    /// A bare icon gets the tile that the other two pictures have of their own.
    bool onTile = false;
};

constexpr Reward kRewards[] = {
    {"shop_dia_03.png", 0.75f, &ui::kDiamondBar},
    {"vip_potion_01.png", 0.6f, &ui::kVipPotionBar},
    {"upgrade.png", 1.5f, &ui::kEnhanceRollBar, true},
};
constexpr float kTileScale = 0.7f;

}  // namespace

void PopupTicket::onInit() {
    // Its counters stand above the board and its advice below.
    auto* board = ui::addSmallFrame(this, {.title = kTicketTitle,
                                           .cross = std::nullopt,
                                           .foot = "popup_small_a_foot.png",
                                           .head = "popup_small_b_head.png"});
    buttons_ = {
        ui::button(ui::kCloseButton).at(ui::topRight(-24, -18)).onTap([this] { close(); }).addTo(board),
        ui::button(ui::kAmberButton).caption(kOk).at(ui::bottom(0, 26)).onTap([this] { confirm(); }).addTo(board),
    };
    ui::label(kHeading, FontSize::Large).color(ui::kSilver).outlined().at(ui::centre(0, 44)).addTo(board);
    for (int reward = 0; reward < kRewardCount; ++reward) addReward(board, reward);
    for (const float x : {-35.f, 35.f}) ui::bitmapLabel("+").scale(1.5f).at(ui::centre(x, 12)).addTo(board);
    addStatus(board);

    // The gift is the player's already; the box that opens after it has been paid shows it arriving.
    if (const auto paid = player().takeTicketGiftsUnshown()) showGift(*paid);
}

void PopupTicket::addReward(Node* board, int reward) {
    const Reward& look = kRewards[reward];
    const float side = reward - 1.f;
    counters_[reward] = ui::currencyBar(*look.counter).at(ui::top(75 * side, 10)).addTo(board);
    cells_[reward] = ui::sprite("main_button_bg.png").at(ui::centre(70 * side, 12)).addTo(board);
    if (look.onTile) ui::sprite("shop_icon_tile.png").scale(kTileScale).addTo(cells_[reward]);
    ui::sprite(look.icon).scale(look.iconScale).addTo(cells_[reward]);
    ui::label(kFirstCaption + reward, FontSize::Small)
        .centred()
        .outlined()
        .at(ui::centre(70 * side, -4))
        .onTop()
        .addTo(board);
}

void PopupTicket::addStatus(Node* board) {
    status_ = ui::label("", FontSize::Large).color(ui::kBeige).outlined().at(ui::centre(0, -22)).addTo(board);
    showStatus();
    // Each second, so that the days read what the hub and the shop's row read, and the rewards taken count a gift paid
    // while the box is open.
    schedule(&PopupTicket::showStatus, 1);
    ui::label(kPerk, FontSize::Medium).color({35, 209, 26}).outlined().at(ui::centre(0, -34)).addTo(board);
    ui::label(kFootnote, FontSize::Medium).color(ui::kSkyBlue).outlined().at(ui::bottom(0, 9)).addTo(board);
}

void PopupTicket::showStatus() {
    status_->setString(text(kStatus, player().getGoldticketRemainingDays(), player().getGoldticketGetCount()));
}

void PopupTicket::confirm() {
    // A test build can have the gift paid again, and shown the next time the box opens.
    buildSettings::isTestMode() ? player().payGoldTicketGift() : close();
}

void PopupTicket::popCallback_Ok(Custom_Pop* child) {
    constexpr int kPassedOn = 14;
    ui::relayResult(child, this, kPassedOn);
}

void PopupTicket::setLocked(bool locked) {
    lockBackKey(locked);
    for (C_Button* button : buttons_) {
        button->setTouchEnabled(!locked);
        button->setOpacity(locked ? 100 : 255);
    }
}

/// The counters start from the amounts before the gift and rise by each reward as it lands.
void PopupTicket::showGift(const family::Purchases::TicketGift& paid) {
    counters_[0]->holdBack(paid.diamonds);
    counters_[1]->holdBack(paid.vipPotions);
    counters_[2]->holdBack(paid.enhanceRolls);
    setLocked(true);
    for (int reward = 0; reward < kRewardCount; ++reward) setSlotAnimation(reward);
}

void PopupTicket::setSlotAnimation(int reward) {
    const Action closeIn =
        act::sequence({act::delay(0.5f * (reward + 1)), act::spawn({act::fadeIn(0.5f), act::scaleTo(0.5f, 1)}),
                       act::call([this, reward] { setSlotEffect(reward); })});
    ui::sprite("box_select.png").opacity(0).scale(4).onTop().run(closeIn).addTo(cells_[reward]);
}

void PopupTicket::setSlotEffect(int reward) {
    counters_[reward]->holdBack(0);
    playSound("sounds/equipment.mp3");
    ui::landingSparks().addUnlessSavingBattery(cells_[reward]);
    ui::toast(this, kFirstReceipt + reward, {.stay = 0.5f});
    if (reward == kRewardCount - 1) setLocked(false);
}
