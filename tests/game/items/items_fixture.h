// A new player without enhance rolls, on the small tables.
#pragma once

#include <gtest/gtest.h>

#include "game/items/small_tables.h"
#include "support/gear_fixture.h"

class ItemsFixture : public testing::Test, public GearFixture {
protected:
    ItemsFixture() {
        fillPartTables();
        fillOddsTables();
        fillUpgradeTable();
        fillStoneTables();
        // The last argument shifts each source's levels by one, so a result shows which table it
        // came from: row 5 starts at level 5 for MonsterStat but at 8 for Dragon.
        fillLevelRanges(Table::MonsterStat, 16, 0);
        fillLevelRanges(Table::BossStage, 28, 1);
        fillLevelRanges(Table::BossWeek, 28, 2);
        fillLevelRanges(Table::Dragon, 28, 3);
        fillLevelRanges(Table::InfinityBossStage, 28, 4);
        player().minEnhanceRoll(player().getEnhanceRoll());
    }
};
