// Selling many items at once: the owned ones by hand, and the drops automatically.
#include "game/core/json_manager.h"
#include "game/core/quest_names.h"
#include "game/items/enhancement.h"
#include "game/items/item_manager.h"
#include "game/items/item_sale.h"
#include "game/player/data_manager.h"

namespace {

/// The automatic sale ignores the parts that the player has excluded.
enum class Sale { Group, Automatic };

// Both limits are inclusive, and worn items or those not marked for sale stay out. The pointers
// lead into the list itself, so each lasts only until its item is erased.
std::vector<const C_ITEM*> itemsForSale(const GearList<C_ITEM>& items, SaleLimits limits, Sale sale) {
    std::vector<const C_ITEM*> taken;
    items.forEach([&](const C_ITEM& item) {
        // The player's part locks hold items back from the group sale only.
        const bool excluded = sale == Sale::Group && player().getIsSellItemPartsLock(item.eType);
        if (limits.take(item) && !excluded) taken.push_back(&item);
    });
    return taken;
}

double sum(const std::vector<const C_ITEM*>& items, auto valueOf) {
    double total = 0.0;
    for (const C_ITEM* item : items) total += valueOf(*item);
    return total;
}

double priceOf(const std::vector<const C_ITEM*>& items) {
    return sum(items, [](const C_ITEM& item) { return item.fPrice; });
}

// Items of other grades add 0, so a sale of mixed grades can be passed in whole.
double refineStonesOf(const std::vector<const C_ITEM*>& items, int grade) {
    return sum(items, [&](const C_ITEM& item) { return item.eGrade == grade ? item.fRefineStoneValue : 0.0; });
}

// Works on the save records and the quest count only; the objects stay in their list.
void removeRecords(const std::vector<const C_ITEM*>& items) {
    // The removals are left unflushed so that the whole batch goes out with the one flush below.
    for (const C_ITEM* item : items) item->removeItem(kNoFlush);
    player().setQuest_Story_Value(StoryQuest::ItemsSold, static_cast<int>(items.size()));
    saveStore().flush();
}

}  // namespace

double C_ITEM_MGR::getSellItemGroupPrice(int maxLevel, int maxGrade) const {
    return priceOf(itemsForSale(owned_, {maxLevel, maxGrade}, Sale::Group));
}

double C_ITEM_MGR::getSellItemGroupEnhanceRoll(int maxLevel, int maxGrade) const {
    return sum(itemsForSale(owned_, {maxLevel, maxGrade}, Sale::Group), rules::groupSaleRefund);
}

double C_ITEM_MGR::getSellItemGroupRefineStone(int maxLevel, int maxGrade, int refinedGrade) const {
    return refineStonesOf(itemsForSale(owned_, {maxLevel, maxGrade}, Sale::Group), refinedGrade);
}

void C_ITEM_MGR::removeSellItemGroup(int maxLevel, int maxGrade) {
    removeRecords(itemsForSale(owned_, {maxLevel, maxGrade}, Sale::Group));
}

// Besides adding up the prices, this takes the sold drops out of drops_. Ask
// getAutoSellItemGroupRefineStone first, because afterwards the same limits no longer find them.
double C_ITEM_MGR::getAutoSellItemGroupPrice(int maxLevel, int maxGrade) {
    const auto sold = itemsForSale(drops_, {maxLevel, maxGrade}, Sale::Automatic);
    // The sum comes before the loop, since the pointers in `sold` must not be read after the
    // erase.
    const double price = priceOf(sold);
    for (const C_ITEM* drop : sold) {
        drop->removeItem(kNoFlush);
        drops_.erase(drop);
    }
    return price;
}

double C_ITEM_MGR::getAutoSellItemGroupRefineStone(int maxLevel, int maxGrade, int refinedGrade) const {
    return refineStonesOf(itemsForSale(drops_, {maxLevel, maxGrade}, Sale::Automatic), refinedGrade);
}

void C_ITEM_MGR::removeAutoSellItemGroup(int maxLevel, int maxGrade) {
    removeRecords(itemsForSale(drops_, {maxLevel, maxGrade}, Sale::Automatic));
}
