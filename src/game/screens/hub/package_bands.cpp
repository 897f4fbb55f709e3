/*
 * Keeps the noted package band in step with the hero's level, offers a band's package once, and
 * opens the shop on it.
 */
#include "game/screens/hub/package_bands.h"

#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/screens/hub/offers.h"
#include "game/screens/shop/packages.h"
#include "game/ui/popup_manager.h"

void PackageBands::follow() {
    const std::optional<int> band = packages::forLevel(player().getLevel());
    // The first package waits until the player has been asked for a review.
    if (!band || (*band == 0 && !player().getIsReview())) return;
    // Noted before the checks below, so openList() uses this band even if its package was offered
    // earlier.
    band_ = *band;
    if (player().getIsPackagePurchase(band_) || !ui::hasPopup(E_POPUPLIST::PackageList)) return;
    offers::packageOpen(hub_, band_);
    // Set as soon as the question is asked, whatever the answer.
    player().setIsPackagePurchase(band_, true);
}

void PackageBands::openList() const {
    if (!doors::leadsTo(E_POPUPLIST::PackageList, hub_)) return;
    hub_->viewPopup(HubPanel::Shop, kShopGoods, true);
    packages::openList(hub_, band_);
}
