/*
 * Builds one row of the secret shop and carries out its purchase. A tap checks the diamonds and
 * opens a question; the purchase itself runs in a free function that knows only the place and the
 * offer number the row was built with, so it does not need the row to exist any more. That
 * function changes the player state and leaves the row alone. The row looks at the state twice a
 * second and, once its place is marked as bought, shows sparks, locks its button and stops
 * looking.
 */
#include "game/screens/shop/secret_shop_row.h"

#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

using namespace shop;

namespace {

constexpr TextId kSold{"pop_secret_shop", 2};
constexpr TextId kOfferGone{"pop_secret_shop", 3};
constexpr TextId kBuyTitle{"pop_secret_shop", 4};
constexpr TextId kBuyQuestion{"pop_secret_shop", 5};
constexpr TextId kBuyNote{"pop_secret_shop", 6};
constexpr TextId kDiscount{"pop_secret_shop", 17};
constexpr TextId kWareAmount{"pop_secret_shop", 19};

bool canAfford(int place) {
    return player().getDia() >= player().getSecretShopListPurchaseDiaValue(place);
}

/// The list may have been redrawn, and the diamonds spent, while the question was open.
void buy(int place, int shownOffer) {
    C_DATA_MANAGER& state = player();
    // Tells whether the place still holds what the player was asked about. If the row showed offer
    // 12 and a redraw has since put offer 30 there, nothing is bought or charged. A place already
    // marked as bought is turned away too.
    if (state.getSecretShopListNum(place) != shownOffer || state.getIsPurchaseSecretShopList(place)) {
        return ui::toast(ui::hub(), kOfferGone);
    }
    // Checked again, because the check in askToBuy was made before the question opened.
    if (!canAfford(place)) return ui::toast(ui::hub(), kTooFewDiamonds);

    const int material = state.getSecretShopListGroceryType(place);
    const int amount = state.getSecretShopListGroceryValue(place);
    state.buy(Currency::Dia, state.getSecretShopListPurchaseDiaValue(place), [&] {
        // This mark does two jobs: it stops a second purchase of the same place, and it is what
        // the row's updateTime waits for.
        state.setIsPurchaseSecretShopList(place, true);
        state.setGroceryValue(material, amount);
    });
    ui::iconToast(ui::hub(), materialIcon(material), materialGained(material, amount),
                  {.box = {150, 30}, .delay = 0.5f});
    playSound("sounds/getitem.mp3");
}

}  // namespace

void C_SecretShop_Slot::build() {
    offer_ = player().getSecretShopListNum(index());
    addOffer();
    button_ = addButton([this] { askToBuy(); }, ui::kRowBlueButton);
    // Needs both picture_ and button_, so it comes after addOffer and addButton.
    setBtn();
    // A row that is already bought when built is not watched; it shows as sold at once, without
    // the sparks.
    if (!player().getIsPurchaseSecretShopList(index())) schedule(&C_SecretShop_Slot::updateTime, 0.5f);
}

void C_SecretShop_Slot::addOffer() {
    constexpr size_t kLongestPlainName = 9;
    constexpr float kNameRoom = 51;
    const int material = player().getSecretShopListGroceryType(index());
    const int discount = player().getSecretShopListSaleValue(index());
    const std::string name = materialName(material);

    picture_ = ui::button(formatText("grocery_%03d.png", material))
                   .inert()
                   .scale(1.75f)
                   .at(ui::centre(-88))
                   .addTo(background_);
    if (discount > 0)
        ui::label(text(kDiscount, discount), FontSize::Medium)
            .color(ui::kYellow)
            .outlined()
            .at(ui::centre(-88, -15))
            .addTo(background_);
    auto title = ui::label(name, FontSize::Large).anchor(ui::kLeft).at(ui::centre(-58, 6));
    // A name of ten bytes or more is narrowed to four fifths of its width before it is fitted to
    // its room.
    if (name.size() > kLongestPlainName) title.scaleX(0.8f);
    title.fit(kNameRoom).addTo(background_);
    // Between the name and the price button.
    constexpr float kNoteRoom = 44;
    ui::label(TextId{"grocery_desc_01", material}, FontSize::Small)
        .color(ui::kYellow)
        .outlined()
        .anchor(ui::kLeft)
        .at(ui::centre(-5, 6))
        .fit(kNoteRoom)
        .addTo(background_);
    ui::sprite("popup_back_bg.png").at(ui::bottom(-5, 8)).addTo(background_);
    ui::label(text(kWareAmount, player().getSecretShopListGroceryValue(index())), FontSize::Medium)
        .outlined()
        .anchor(ui::kLeft)
        .at(ui::bottom(-54, 8))
        .addTo(background_);
}

void C_SecretShop_Slot::setBtn() {
    const bool bought = player().getIsPurchaseSecretShopList(index());
    picture_->setOpacity(bought ? 100 : 255);
    bought ? button_->lock(kSold)
           : button_->showPrice("popup_diamond.png", player().getSecretShopListPurchaseDiaValue(index()));
}

void C_SecretShop_Slot::updateTime() {
    if (!player().getIsPurchaseSecretShopList(index())) return;
    ui::gainSparks().addUnlessSavingBattery(picture_);
    setBtn();
    // Without this the sparks would come again every half second, as the place stays marked.
    unschedule(&C_SecretShop_Slot::updateTime);
}

void C_SecretShop_Slot::askToBuy() {
    if (!canAfford(index())) return ui::toast(layer(), kTooFewDiamonds);
    // By value: a redraw replaces this row.
    ui::confirm(ui::hub(), {.title = kBuyTitle, .message = kBuyQuestion, .note = kBuyNote}, kGoodsYes, kGoodsNo,
                [place = index(), offer = offer_] { buy(place, offer); });
}
