#include "game/items/enhancement.h"

#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/items/item.h"
#include "game/items/item_parts.h"

namespace rules {
namespace {

constexpr int kFirstPremiumLevel = 25;

/// The columns of the upgrade table that apply to a part, and the slots that its bonus raises.
struct Schedule {
    int successColumn;
    int setbackColumn;
    int bonusColumn;
    int firstSlot;
    int lastSlot;
};

/// Weapons raise their three attacks; everything else its HP or MP.
Schedule scheduleOf(const C_ITEM& item) {
    return item.eType == ITEM::kWeapon ? Schedule{2, 3, 4, 0, 2} : Schedule{6, 7, 8, 1, 1};
}

int upgradeCell(const C_ITEM& item, int column) {
    return cellInt(Table::ItemUpgradeValue, item.nEnhance + 1, column);
}

float bonusFactor(const C_ITEM& item) {
    return 1.0f + static_cast<float>(upgradeCell(item, scheduleOf(item).bonusColumn)) * 0.01f;
}

/// Values always come from their backups, so bonuses never compound and a lost level is undone exactly.
void changeLevel(C_ITEM& item, int step) {
    const int level = item.nEnhance + step;
    if (level < 0 || level > ITEM::kMaxEnhance) return;
    item.nEnhance = level;

    const Schedule schedule = scheduleOf(item);
    const float factor = bonusFactor(item);
    for (int slot = schedule.firstSlot; slot <= schedule.lastSlot; ++slot) {
        item.basics[slot].value = item.basics[slot].backup * factor;
        item.options[slot].value = item.options[slot].backup * factor;
    }
}

/// In single precision: level 10 at +30 refunds 659, not 660.
float refundOf(const C_ITEM& item, float premiumPerLevel) {
    const float enhance = static_cast<float>(item.nEnhance);
    const float spent = enhance * static_cast<float>(item.nLv);
    if (item.nEnhance < kFirstPremiumLevel) return spent;
    const float premium = premiumPerLevel * enhance;
    return spent * (premium + 1.0f);
}

}  // namespace

EnhanceOutcome tryEnhancement(C_ITEM& item, Chance& chance) {
    if (!findPart(item.eType)) return EnhanceOutcome::Failure;

    const Schedule schedule = scheduleOf(item);
    if (chance.below(1000) < upgradeCell(item, schedule.successColumn)) {
        changeLevel(item, +1);
        return EnhanceOutcome::Success;
    }
    if (chance.below(1000) < upgradeCell(item, schedule.setbackColumn)) {
        changeLevel(item, -1);
        return EnhanceOutcome::Setback;
    }
    return EnhanceOutcome::Failure;
}

void restoreEnhancement(C_ITEM& item) {
    const Schedule schedule = scheduleOf(item);
    const float factor = bonusFactor(item);
    for (int slot = schedule.firstSlot; slot <= schedule.lastSlot; ++slot) {
        item.basics[slot].value = item.basics[slot].backup * factor;
        item.options[slot].backup /= factor;
    }
}

double groupSaleRefund(const C_ITEM& item) {
    return refundOf(item, 0.02f);
}

int addRefund(int refund, const C_ITEM& item) {
    return truncateToInt(static_cast<float>(refund) + refundOf(item, 0.04f));
}

}  // namespace rules
