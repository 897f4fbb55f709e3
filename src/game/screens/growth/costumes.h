// The two lists of costumes, as their rows and the preview know them.
#pragma once

#include "game/core/table_names.h"
#include "game/core/text.h"

struct CostumeList {
    bool paid;
    int count;
    Table table;
    TextId names;
    TextId descriptions;
};

inline constexpr CostumeList kFreeCostumes{false, 21, Table::CostumeInfo, {"pop_costume", 1}, {"pop_costume", 22}};
inline constexpr CostumeList kPaidCostumes{
    true, 16, Table::PayCostumeInfo, {"pop_pay_costume", 1}, {"pop_pay_costume", 22}};

inline constexpr TextId kPreview{"main", 142};
