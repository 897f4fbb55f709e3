// A new player whose items and stones count towards the hero's stats.
#pragma once

#include "game/items/item_manager.h"
#include "game/items/register_items.h"
#include "game/items/stone_manager.h"
#include "game/player/player_links.h"
#include "support/player_fixture.h"

class GearFixture : public PlayerFixture {
public:
    GearFixture() { registerItems(); }
    ~GearFixture() {
        engine::setService<PlayerGearLink>(nullptr);
        C_ITEM_MGR::release();
        C_STONE_MGR::release();
    }
};
