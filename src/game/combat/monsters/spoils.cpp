/*
 * Holds the steps by which a killed monster's table row is turned into pickups, experience and
 * materials. A monster's reward method first asks wins or winsItem, then calls the step that pays;
 * the paying steps do not check the odds themselves. Counts are rolled from the row, then
 * multiplied and cut to whole numbers, while the equipped stones raise experience and gold.
 */
#include "game/combat/monsters/spoils.h"

#include "engine/scene/layer.h"
#include "game/combat/monsters/item_drop.h"
#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/items/grocery.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"

namespace {

// The stones' points are read as a percentage on top of 1, so without any points the amount stays
// as it was.
double stoneFactor(NAMEINFO::E_STONE_OPTION_STAT bonus) {
    return 1 + stoneManager().getEquipmentOptionStatPoint(bonus) * kPercent;
}

// The product is truncated, not rounded: 3 times 1.5 gives 4, and 1 times 0.5 gives 0.
int scaled(int count, float factor) {
    return truncateToInt(static_cast<float>(count) * factor);
}

}  // namespace

void announceMaterial(const rules::MaterialShare& share, int amount) {
    player().setSimplePopupGrocery(player().getUILayer(), ui::windowSize().centre(), 150, 30, materialIcon(share.kind),
                                   materialGained(share.kind, amount), share.stay, 8, share.delay);
}

bool Spoils::wins(const rules::Odds& odds) const {
    return rules::wins(row_, odds, chance());
}

bool Spoils::winsItem(const rules::Odds& odds) const {
    if (itemManager().getItemCountMax() < player().getInventoryMax()) return wins(odds);

    sayBagIsFull();
    return false;
}

// The range takes two neighbouring columns, the low end at `count` and the high end right after
// it, so the table must keep such pairs together.
void Spoils::scatter(pickups::Kind kind, Column count, float factor) const {
    const int rolled = rules::rollCount(row_.integer(count), row_.integer(count + 1), chance());
    pickups::launch(site_, kind, scaled(rolled, factor));
}

void Spoils::giveExperience(Column amount, double factor) const {
    player().AddExp(row_.real(amount) * stoneFactor(NAMEINFO::kOptionExpBonus) * factor);
}

// One roll serves the whole list: a roll of 3 with a factor of 1.5 pays 4 of each material. The
// daily and story counts below rise once for the call, however many materials it names.
void Spoils::giveMaterials(const std::vector<rules::MaterialShare>& shares, Column count, float factor) const {
    const int amount = scaled(rules::rollMaterialCount(row_.integer(count), row_.integer(count + 1), chance()), factor);
    for (const rules::MaterialShare& share : shares) {
        player().setGroceryValue(share.kind, amount);
        announceMaterial(share, amount);
    }
    player().countDaily(DailyQuest::MaterialsGained);
    player().setQuest_Story_Value(StoryQuest::MaterialsGained, 1);
}

double withGoldBonuses(double gold) {
    return gold * (player().getIsVip() ? 2 : 1) * stoneFactor(NAMEINFO::kOptionGoldBonus);
}
