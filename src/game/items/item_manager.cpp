// The item manager's lists and record numbers. Making, enhancing and selling are in the item_manager_*.cpp files.
#include "game/items/item_manager.h"

#include "engine/host/log.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/core/json_manager.h"
#include "game/items/gear_record.h"
#include "game/player/data_manager.h"

namespace {

// Part filters are the part's type plus one: filter 1 keeps type 0. A value that is neither a part
// nor kMaterialsOnly keeps everything.
bool passesFilter(const C_ITEM& item, int filter) {
    if (filter == ITEM::kMaterialsOnly) return item.eType == ITEM::kMaterial || item.eType == ITEM::kOtherMaterial;
    if (filter >= 1 && filter <= ITEM::kPartCount) return item.eType == filter - 1;
    return true;
}

double wornStatSum(const GearList<C_ITEM>& items, int stat) {
    return items.sum([&](const C_ITEM& item) {
        return item.isEquipment ? statSum(item.basics, stat) + statSum(item.options, stat) : 0.0;
    });
}

}  // namespace

C_ITEM_MGR::C_ITEM_MGR() {
    chance().reseed();
}

void C_ITEM_MGR::loadItemData(int filter) {
    owned_.clear();
    // Numbers without a record and items filtered out are skipped, so an index in the list is not
    // a record number.
    for (int number = 1; number <= player().getInventoryMax(); ++number) {
        auto item = readItemRecord(number);
        if (item && passesFilter(*item, filter)) owned_.add(std::move(item));
    }
}

void C_ITEM_MGR::sortItemData(ITEM::E_SORT_TYPE kind) {
    switch (kind) {
        case ITEM::kSortStar: return owned_.sort(CompareStar);
        case ITEM::kSortLevel: return owned_.sort(CompareLevel);
        case ITEM::kSortGrade: return owned_.sort(CompareGrade);
        case ITEM::kSortEnhance: return owned_.sort(CompareEnhance);
        case ITEM::kSortPart: return owned_.sort(CompareEquip);
        default: return owned_.sort(CompareIsEquip);
    }
}

// Drops, previews and opponent items are ignored here, as the owned list does not hold them.
void C_ITEM_MGR::saveItemData(C_ITEM* item, bool flush) {
    if (owned_.held(item)) item->saveItem(flush);
}

void C_ITEM_MGR::saveAll() {
    owned_.forEach([](const C_ITEM& item) { item.saveItem(kFlush); });
    owned_.clear();
}

void C_ITEM_MGR::removeItem(C_ITEM* item) {
    if (!owned_.held(item)) return;
    // The record goes first, because its key is built from the item that the next line deletes.
    item->removeItem(kFlush);
    owned_.erase(item);
}

void C_ITEM_MGR::updateItemNumOnce() {
    constexpr int kOldRowsPerLook = 40;
    owned_.forEach([](C_ITEM& item) {
        // With 40 rows a look, row 85 is row 5 of look 2, so it moves to 2 * kMaxLevel + 5; rows 1
        // to 40 stay. Only items now in the list are moved, and a second run would shift the moved
        // ones again.
        const int look = (item.nNum - 1) / kOldRowsPerLook;
        item.nNum += look * (ITEM::kMaxLevel - kOldRowsPerLook);
        item.saveItem(kNoFlush);
    });
    saveStore().flush();
}

C_ITEM* C_ITEM_MGR::findItem(int uniqueNumber) const {
    // The first match wins, owned items before previews and opponent items. Drops are not
    // searched.
    for (const auto* list : {&owned_, &previews_, &opponent_}) {
        if (C_ITEM* item = list->numbered(uniqueNumber)) return item;
    }
    return nullptr;
}

double C_ITEM_MGR::getEquipmentStatPoint(NAMEINFO::E_ITEM_STAT stat) const {
    return wornStatSum(owned_, stat);
}

WornSums::Sums C_ITEM_MGR::getEquipmentStatPoints() const {
    constexpr std::size_t kNumbers = WornSums::kStatNumbers;
    WornSums::Sums total{};
    owned_.forEach([&](const C_ITEM& item) {
        // One not worn adds a zero, which changes no sum.
        if (!item.isEquipment) return;
        const auto basics = statSums<kNumbers>(item.basics);
        const auto options = statSums<kNumbers>(item.options);
        // Basics and options are added together before they join the total, the same grouping as
        // in wornStatSum.
        for (std::size_t stat = 0; stat < kNumbers; ++stat) total[stat] += basics[stat] + options[stat];
    });
    return total;
}

double C_ITEM_MGR::getPvpItemStatPoint(NAMEINFO::E_ITEM_STAT stat) const {
    return wornStatSum(opponent_, stat);
}

/// A drop that waits for the end of the battle holds its number before it has a record.
int C_ITEM_MGR::nthFreeNumber(int nth) const {
    // A number is free when neither a record nor a drop has it. With records 1 and 2 saved and a
    // drop holding 3, the first free number is 4 and the second 5. Drops without a number hold 0,
    // which the search never reaches.
    return nthFreeRecord(nth, player().getInventoryMax(), [this](int number) {
        return !recordExists(itemRecordKey(number)) &&
               !drops_.find([number](const C_ITEM& drop) { return drop.nItemNum == number; });
    });
}

int C_ITEM_MGR::getBlankItemNum() const {
    // Reserves nothing: until a record is saved or a drop takes the number, the next call returns
    // the same one.
    const int number = nthFreeNumber(1);
    engine::log(formatText("item count = %d", number));
    return number;
}

bool C_ITEM_MGR::hasRoomFor(int itemCount) const {
    // Room for three items means that a third free number exists. A count of 0 needs the shortcut,
    // since nthFreeRecord would count down past zero and find nothing.
    return itemCount <= 0 || nthFreeNumber(itemCount) != kNoRecord;
}
