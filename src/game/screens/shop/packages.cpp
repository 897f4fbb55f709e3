/*
 * Holds what each level package adds to its equipment, finds the package for a hero's level, and
 * runs its purchase. openList() stores the choice as a product number in the player data, from
 * which chosen() later recovers the package. buy() checks the package first, then grants the
 * extras and hands over to payment(). Packages count from 0 here, but from 1 in the table.
 */
#include "game/screens/shop/packages.h"

#include "game/core/tables.h"
#include "game/items/grocery.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace packages {
namespace {

using shop::drawText;

enum class PackageColumn { FromLevel = 2 };
constexpr TextId kNoneLeft = drawText(114);

/// What comes with the equipment.
struct Extras {
    int rolls;
    int material;
    int amount;
    int points;
    TextId levelTooLow;
};

// clang-format off
constexpr Extras kExtras[kCount] = {
    { 100, MaterialKind::Mythril,       10,   5, drawText(81)},
    { 300, MaterialKind::Mythril,       50,  10, drawText(82)},
    { 500, MaterialKind::Mythril,      100,  20, drawText(83)},
    {1000, MaterialKind::Mythril,      200,  30, drawText(84)},
    {1500, MaterialKind::Mythril,      300,  40, drawText(85)},
    {2000, MaterialKind::Mythril,      500,  50, drawText(86)},
    {2500, MaterialKind::Mythril,      700,  60, drawText(87)},
    {3000, MaterialKind::Mythril,     1000, 100, drawText(88)},
    {4000, MaterialKind::RefineStone, 1000, 100, drawText(145)},
};
// clang-format on

int firstLevelOf(int package) {
    return cellInt(Table::Package, package + 1, PackageColumn::FromLevel);
}

}  // namespace

std::optional<int> forLevel(int level) {
    // Each package runs up to the first level of the next: with first levels 10 and 20, level 19
    // gets the former and level 20 the latter. The last package's end is read from row kCount + 1,
    // so the table needs that row too.
    for (int package = 0; package < kCount; ++package) {
        if (firstLevelOf(package) <= level && level < firstLevelOf(package + 1)) return package;
    }
    return std::nullopt;
}

int chosen() {
    // For a product that is no package this falls outside 0 to kCount - 1, which buy() turns away.
    return player().getPackageType() - Product::FirstPackage;
}

void openList(Node* parent, int package) {
    // Room for the whole set is asked for before the list opens, as its parts are handed out
    // together.
    if (!itemManager().hasRoomFor(ITEM::kPartCount)) return ui::toast(parent, shop::kBagTooFull, {.fontSize = 9});
    // Set before the popup opens, because the list reads chosen() while it is being built.
    player().setPacakgeType(Product::FirstPackage + package);
    ui::openPopup(E_POPUPLIST::PackageList, parent);
}

void buy(int package) {
    if (package < 0 || package >= kCount) return;
    const Extras& extras = kExtras[package];
    if (player().getPackagePurchaseCount(package) < 1) return ui::toast(ui::hub(), kNoneLeft, {.stay = 1.5f});
    if (player().getLevel() < firstLevelOf(package)) return ui::toast(ui::hub(), extras.levelTooLow, {.stay = 1.5f});

    // Every refusal has returned by now, so a purchase that is turned down leaves the player
    // unchanged.
    player().addEnhanceRoll(extras.rolls, false);
    player().setGroceryValue(extras.material, extras.amount);
    player().setPurchasePoint(extras.points, kNoFlush);
    player().setPackagePurchaseCount(package, 1);
    // Last, because it saves and uploads.
    player().payment(Product::FirstPackage + package);
}

}  // namespace packages
