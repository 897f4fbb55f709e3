/*
 * Finds the band whose level range in the package table holds the hero's level, offers that band's
 * package once, and opens its popup from the hub. follow() stores the band that openList() later
 * turns into a product.
 */
#include "game/screens/hub/packages.h"

#include "game/core/tables.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/doors.h"
#include "game/screens/hub/offers.h"
#include "game/ui/message.h"

namespace {

enum class PackageColumn { FromLevel = 2 };
constexpr int kBandCount = 9;
constexpr TextId kBagTooFull{"pop_gacha", 45};

int firstLevelOf(int band) {
    return cellInt(Table::Package, band + 1, PackageColumn::FromLevel);
}

std::optional<int> bandOf(int level) {
    // The first package waits until the player has been asked for a review.
    for (int band = player().getIsReview() ? 0 : 1; band < kBandCount; ++band) {
        // The upper end is excluded: with first levels 10 and 20, level 19 is in this band and 20
        // in the next. Band 8 therefore needs row 10 of the table as its upper end.
        if (firstLevelOf(band) <= level && level < firstLevelOf(band + 1)) return band;
    }
    return std::nullopt;
}

}  // namespace

void PackageBands::follow() {
    const std::optional<int> band = bandOf(player().getLevel());
    if (!band) return;
    band_ = *band;
    if (player().getIsPackagePurchase(band_) || !ui::hasPopup(E_POPUPLIST::PackageList)) return;
    offers::packageOpen(hub_, band_);
    // Not tied to the answer, so a refused offer is not repeated.
    player().setIsPackagePurchase(band_, true);
}

void PackageBands::openList() const {
    if (!doors::leadsTo(E_POPUPLIST::PackageList, hub_)) return;
    hub_->viewPopup(HubPanel::Shop, kShopGoods, true);
    if (!itemManager().hasRoomFor(ITEM::kPartCount)) return ui::toast(hub_, kBagTooFull, {.fontSize = 9});
    // Stored first, since openPopup() is given no band.
    player().setPacakgeType(Product::FirstPackage + band_);
    ui::openPopup(E_POPUPLIST::PackageList, hub_);
}
