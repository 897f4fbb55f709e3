#include "game/screens/shop/popup_secret_shop.h"

#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/screens/shop/secret_shop_row.h"
#include "game/screens/shop/shop_texts.h"
#include "game/screens/shop/video_button.h"
#include "game/ui/dialog.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kSecretShopTitle{"pop_secret_shop", 1};
constexpr TextId kSecretShopNote{"pop_secret_shop", 7};
constexpr TextId kRedraw{"pop_secret_shop", 8};
constexpr TextId kRedrawQuestion{"pop_secret_shop", 10};
constexpr TextId kRedrawNote{"pop_secret_shop", 11};
constexpr TextId kYes{"pop_secret_shop", 12};
constexpr TextId kNo{"pop_secret_shop", 13};
constexpr TextId kRedrawn{"pop_secret_shop", 14};
constexpr TextId kFirstSaying{"secret_shop_text", 1};

constexpr int kSayingCount = 10;
constexpr int kRedrawPrice = 300;
/// What Pim says stands over the board's top, between the hub's buttons at either side.
constexpr ui::MessageLook kPimsWords{.at = ui::centre(0, 110), .box = {150, 25}, .stay = 2.5f, .delay = 0.5f};

constexpr VideoButton::Offer kRedrawForVideo{
    .picture = ui::kRedButton,
    .caption = kRedraw,
    .captionLift = -1,
    .reward = AdReward::SecretShop,
    .leftToday = [] { return player().getSecretShopAdsCount(); },
    .countLine = {"pop_secret_shop", 9},
    .noneLeft = {"pop_secret_shop", 18},
    .noVideoTitle = {"pop_secret_shop", 15},
    .noVideo = {"pop_secret_shop", 16},
    .lastTime = [] { return static_cast<unsigned>(player().getAdmobAdsTimeSecretShop()); },
    .storeTime = [](int now) { player().setAdmobAdsTimeSecretShop(now); }};

}  // namespace

void PopupSecretShop::onInit() {
    // Pim stands behind her stall, beneath the whole popup: her head shows between the board and the counters of the
    // top bar, and her picture ends behind the board, above the restock buttons, so that nothing of her comes down to
    // the hub's menu.
    ui::skeleton("character/princess/skeleton")
        .attach("tutorial", "npc_03")
        .loop("tutorial")
        .timeScale(0.5f)
        .scale(0.6f)
        .at(ui::centre(-10, -250))
        .z(kBottomZ + 100)
        .addTo(this);
    // The note and the restock buttons stand beneath the board, on a foot that keeps them inside the frame.
    Sprite* board = ui::addSmallFrame(this, {.title = kSecretShopTitle,
                                             .picture = "popup_middle.png",
                                             .at = ui::centre(),
                                             .titleSize = FontSize::Title,
                                             .cross = ui::topRight(-24, -15),
                                             .foot = "popup_middle_foot.png"});
    ui::label(kSecretShopNote, FontSize::Medium).color(ui::kSkyBlue).outlined().at(ui::bottom(0, -3)).addTo(board);
    addList(board);
    setTextBox();
    schedule(&PopupSecretShop::setTextBox, 7);
    schedule(&PopupSecretShop::updateSlot, 1);
}

void PopupSecretShop::addList(Sprite* board) {
    list_ = RowList::addTo(ui::shade({236, 176}).opacity(200).at(ui::centre(2, -12)).addTo(board));
    redraw_ = ui::button(ui::kBlueButton)
                  .caption(kRedraw, FontSize::Medium)
                  .at(ui::centre(-32, -130))
                  .onTap([this] { askToRedraw(); })
                  .addTo(board);
    ui::place(make<VideoButton>(kRedrawForVideo)).at(ui::centre(32, -130)).addTo(board);
    showOffers();
}

void PopupSecretShop::showOffers() {
    list_->clear();
    list_->fill<C_SecretShop_Slot>(this, family::SecretShop::kSecretOfferCount);
    const bool usedToday = player().getIsResetSecretShopListByDia();
    redraw_->setPicture(usedToday ? ui::kGreyButton : ui::kBlueButton);
    redraw_->setTouchEnabled(!usedToday);
}

void PopupSecretShop::updateSlot() {
    if (!player().getIsResetSecretShopList()) return;
    player().setIsResetSecretShopList(false);
    showOffers();
    // Pim says so herself, where her sayings stand, once the one that she is saying has gone: beside it, the two boxes
    // stood one over the other.
    ui::iconToast(this, "", kRedrawn, kPimsWords);
}

void PopupSecretShop::setTextBox() {
    ui::iconToast(this, "", kFirstSaying + chance().below(kSayingCount), kPimsWords);
}

void PopupSecretShop::askToRedraw() {
    constexpr int kRedrawResult = 100;
    constexpr int kKeepResult = 101;
    const ui::Dialog question{.title = kRedraw,
                              .message = kRedrawQuestion,
                              .note = text(kRedrawNote, player().getUnityAdsDailyCount()),
                              .style = ui::kOfferDialog};
    ui::showDialog(this, question, {{ui::kBlueButton, kYes, kRedrawResult}, {ui::kNoButton, kNo, kKeepResult}},
                   [this](int result) {
                       if (result == kRedrawResult) redrawForDiamonds();
                   });
}

void PopupSecretShop::redrawForDiamonds() {
    if (player().getDia() < kRedrawPrice) return ui::toast(this, shop::kTooFewDiamonds);
    player().buy(Currency::Dia, kRedrawPrice, [] {
        player().setIsResetSecretShopListByDia(true, kNoFlush);
        player().resetSecretShopList(kFlush);
    });
    updateSlot();
}
