// The columns of the "shop" table that the rows show. Row n holds both diamond pack n and gold pack n.
#pragma once

#include "game/core/tables.h"

enum class ShopColumn { PassValue = 3, GoldPrice = 7, Diamonds = 10 };
