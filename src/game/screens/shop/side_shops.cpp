/*
 * Ties four popup classes to their E_POPUPLIST keys in one call, so that code opening one by its
 * key needs no include of its class.
 */
#include "game/screens/shop/side_shops.h"

#include "game/screens/shop/popup_roulette.h"
#include "game/screens/shop/popup_secret_shop.h"
#include "game/screens/shop/popup_thanks.h"
#include "game/screens/shop/shop_pickers.h"
#include "game/ui/popup_manager.h"

void registerSideShops() {
    ui::registerPopup<PopupRoulette>(E_POPUPLIST::Roulette);
    ui::registerPopup<PopupSecretShop>(E_POPUPLIST::SecretShop);
    ui::registerPopup<PopupSoulCoinBuy>(E_POPUPLIST::SoulCoinBuy);
    ui::registerPopup<PopupThanks>(E_POPUPLIST::Thanks);
}
