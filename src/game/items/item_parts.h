// The twelve equipment parts: where their items are described and which stats they carry.
#pragma once

#include <array>

#include "game/core/name_info.h"
#include "game/core/tables.h"
#include "game/items/gear.h"
#include "game/items/item_types.h"

/// A part's table holds one block of ITEM::kMaxLevel rows for each look. Its text group has the same name and rows.
enum class PartColumn { Level = 3, Stars, FirstBasic, Price = 11, Icon, RefineBase = 14 };

struct ItemPart {
    using Stats = std::array<NAMEINFO::E_ITEM_STAT, kStatSlotCount>;

    Table table;
    int looks;
    Stats basics;
    Stats options;
};

/// Null for a code that is not one of the twelve.
const ItemPart* findPart(int code);
