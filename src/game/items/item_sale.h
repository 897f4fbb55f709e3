// Which items a sale by level and grade takes.
#pragma once

#include "game/items/item.h"

struct SaleLimits {
    int maxLevel;
    int maxGrade;

    bool take(const C_ITEM& item) const {
        return item.nLv <= maxLevel && item.eGrade <= maxGrade && !item.isEquipment && item.isSale;
    }
};
