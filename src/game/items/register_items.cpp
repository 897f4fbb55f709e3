/*
 * Forwards the player state's requests for reloads and worn stats to the item and stone managers,
 * through an adapter set as the PlayerGearLink service. registerItems has to run before that
 * service is used.
 */
#include "game/items/register_items.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/player_links.h"

namespace {

class WornGear final : public PlayerGearLink {
public:
    void reloadItems() override { itemManager().loadItemData(ITEM::kAllItems); }
    void reloadStones() override { stoneManager().loadStoneData(STONE::kAllStones); }

    double stoneOptionStat(NAMEINFO::E_STONE_OPTION_STAT stat) override {
        return stoneManager().getEquipmentOptionStatPoint(stat);
    }
    // The sums are taken from the managers at each call and not cached here.
    WornSums wornSums() override {
        return {.items = itemManager().getEquipmentStatPoints(),
                .stoneBasics = stoneManager().getEquipmentBasicStatPoints(),
                .stoneOptions = stoneManager().getEquipmentOptionStatPoints()};
    }
};

}  // namespace

void registerItems() {
    engine::setService<PlayerGearLink>(std::make_shared<WornGear>());
}
