/*
 * Shows a package's equipment before the purchase, one item's card, and the opening that hands the
 * equipment out. All of them work on state kept elsewhere: the package type in the player data,
 * and the preview items and the selected one in the item manager. That state has to be set before
 * a popup opens. The list makes preview items only, and clears them as it closes; the opening
 * makes the real ones.
 */
#include "game/screens/shop/package_popups.h"

#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/shop/packages.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/frames.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/items/item_card.h"

using namespace shop;

namespace {

constexpr TextId kNote{"main", 302};
constexpr int kColumns = 6;

}  // namespace

void PopupPackageList::onInit() {
    const int package = packages::chosen();
    // The package number is captured by value and the list closes first, so the purchase needs
    // nothing from the popup. A refusal is still seen, because packages::buy() toasts over the
    // hub.
    const auto buy = [this, package] {
        close();
        packages::buy(package);
    };
    auto* board = ui::addSmallFrame(this, {.title = kFirstPackageName + package, .cross = ui::topRight(-22, -18)});
    addPreview(board, package);
    ui::button(ui::kAmberButton).caption(kShopYes).at(ui::centre(-30, -58)).onTap(buy).addTo(board);
    ui::button(ui::kGreyButton).caption(kShopNo).at(ui::centre(30, -58)).onTap([this] { close(); }).addTo(board);
    ui::label(kNote, FontSize::Medium).outlined().at(ui::centre(0, -75)).addTo(board);
}

void PopupPackageList::addPreview(Node* board, int package) {
    for (int part = 0; part < ITEM::kPartCount; ++part) {
        // Six to a row: part 8 has column 2 and row 1, so it stands 74 to the right of the first
        // frame and 40 below it.
        const Vec2 offset{37.f * (part % kColumns), -40.f * (part / kColumns)};
        auto* frame = ui::sprite("item_bg.png").scale(0.88f).at(ui::centre(-92.5f, 30) + offset).addTo(board);
        ui::sprite("item_line_ee.png").addTo(frame);
        const C_ITEM* item = itemManager().viewPackageItem(packages::itemLevel(package), part);
        auto* cell = ui::place(inventory().createPackageSlot(item, this)).at(ui::centre()).addTo(frame);
        cell->setPopupType(CellCard::PackagePreview);
    }
}

void PopupPackageList::closePopup() {
    // The cells were made from pointers to the preview items, so they go before the items do.
    inventory().removeResultsOf(this);
    itemManager().removePacakgeItemAll();
    Custom_Pop::closePopup();
}

void PopupPackageList::popCallback_Ok(Custom_Pop* child) {
    constexpr int kPurchase = 200;
    ui::relayResult(child, this, kPurchase);
}

void PopupPackageItem::onInit() {
    // The item is whichever one the item manager has selected, so the selection has to be made
    // before this popup opens.
    auto* card = ItemCard::show(this, itemManager().getSelectPackageItemFromNum(), {.lock = CardLock::CaptionOnly});
    card->addCloseButton(0, ui::kGreenButton, CardText::Ok);
}

BoxLook PopupPackageAni::setGacha() {
    const int product = player().getPackageType();
    // chosen() is only a package's number while the type lies in this range. For any other product
    // no item is made, though the box still gets its look.
    if (product >= Product::FirstPackage && product <= Product::LastPackage) {
        const int level = packages::itemLevel(packages::chosen());
        for (int part = 0; part < ITEM::kPartCount; ++part)
            addPackageItem(itemManager().purchasePackageItem(level, part));
    }
    return {.color = BoxColor::Gold,
            .grid = {.rows = 2,
                     .columns = kColumns,
                     .first = {-100, -70},
                     .pitch = {40, -40},
                     .frameScale = 1,
                     .closeButtonY = -170},
            .closeButtonDelay = 3.5f,
            .lastCardFreesBackKey = false};
}
