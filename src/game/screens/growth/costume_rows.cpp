/*
 * Gives free and paid costumes one shared row that wears, marks and previews a costume, while the
 * two final classes supply level, cost and effect from their own player data. Which costume is
 * worn lives in the player data as an index plus a paid flag, and the marks only mirror it.
 * Wearing one goes through costumeManager(), because the row that loses its mark may be in the
 * other list.
 */
#include "game/screens/growth/costume_rows.h"

#include "game/player/data_manager.h"
#include "game/screens/growth/costume_manager.h"
#include "game/screens/growth/goods.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kCostumeStatNames{"pop_costume", 47};

}  // namespace

std::string CostumeRow::valueLine() const {
    return statLine(text(kCostumeStatNames + index()), effect());
}

void CostumeRow::addControls() {
    onPictureTap([this] { wear(); });
    // addRibbon returns the caption, so its parent is taken to hide the whole ribbon and not just
    // the words.
    mark_ = addRibbon(kInUse)->getParent();
    mark_->setVisible(isWorn());
    ui::button(ui::kGreyButton)
        .caption(kPreview)
        .scale(0.65f, 0.75f)
        .at(ui::centre(34, 12))
        .onTap([this] { preview(); })
        .addTo(background_);
}

bool CostumeRow::isWorn() const {
    // Both lists count from 0, so the index alone is ambiguous: with paid costume 2 worn, free
    // costume 2 must fail on the flag.
    return player().getIsSelectPurchaseCostume() == list_.paid && player().getCostumeSelectedNum() == index();
}

void CostumeRow::wear() {
    // A tap on the worn costume skips the writes and so doesn't raise the changed flag, but it
    // still shows the toast.
    if (!isWorn()) {
        player().setCostumeSelectedNum(index());
        player().setIsSelectPurchaseCostume(list_.paid);
        player().setCostumeChanged(true);
        list_.paid ? costumeManager().selectCostumePurchase(index()) : costumeManager().selectCostume(index());
    }
    ui::toast(layer(), kTakenAlong);
}

void CostumeRow::preview() {
    // The preview popup reads these two values in its onInit, so they must be set before it opens.
    player().setCostumePreviewType(list_.paid);
    player().setPreviewSelectCostume(index());
    ui::openPopup(E_POPUPLIST::CostumePreview, player().getBgLayer());
}

C_Costume_Slot::C_Costume_Slot()
    : CostumeRow(kFreeCostumes,
                 {.catalogue = {"transform_%03d.png", 0, kFreeCostumes.names, kFreeCostumes.descriptions},
                  .valueColor = kWhite,
                  .quest = DailyQuest::CostumeUpgrade,
                  .locksPicture = true}) {}

int C_Costume_Slot::level() const {
    return player().getCostumeLv(index());
}

double C_Costume_Slot::cost() const {
    return player().getCostumeUpgradeCost(index());
}

double C_Costume_Slot::effect() const {
    return player().getCostumeEffectValue(index());
}

void C_Costume_Slot::raise() {
    player().upgradeCostumeLv(index(), 1);
}

std::optional<std::string> C_Costume_Slot::lockReason() const {
    return lockedBelowHeroLevel(player().getCostumeUnlockLv(index()));
}

C_Costume_Purchase_Slot::C_Costume_Purchase_Slot()
    : CostumeRow(kPaidCostumes,
                 {.catalogue = {"pay_transform_%02d.png", 1, kPaidCostumes.names, kPaidCostumes.descriptions},
                  .valueColor = kWhite,
                  .topLevel = kTopUpgradeLevel,
                  .quest = DailyQuest::CostumeUpgrade,
                  .goods = &kCostumesForSale}) {}

int C_Costume_Purchase_Slot::level() const {
    return player().getPurchaseCostumeLv(index());
}

double C_Costume_Purchase_Slot::cost() const {
    return player().getPurchaseCostumeUpgradeCost(index());
}

double C_Costume_Purchase_Slot::effect() const {
    return player().getPurchaseCostumeEffectValue(index());
}

void C_Costume_Purchase_Slot::raise() {
    player().upgradePurchaseCostumeLv(index(), 1);
}
