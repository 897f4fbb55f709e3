/*
 * Keeps the player's stones in m_vecStone, reads them from their save records and adds up the
 * stats of the socketed ones. A load or saveAll empties that list, so pointers handed out earlier
 * must not be used afterwards. Creating a stone picks a free record number, has rules::rollStone
 * fill the stone in and saves it. The opponent's stones are held apart in m_vecPvpStone but go
 * through the same summing helper.
 */
#include "game/items/stone_manager.h"

#include "engine/host/log.h"
#include "game/core/format.h"
#include "game/core/json_manager.h"
#include "game/items/gear_record.h"
#include "game/items/item_quests.h"
#include "game/items/stone_rolls.h"
#include "game/player/data_manager.h"

namespace {

// `column` selects the basics or the options of each stone, so one helper serves both.
double socketedSum(const GearList<C_STONE>& stones, StatSlots Gear::*column, int stat) {
    return stones.sum([&](const C_STONE& stone) { return stone.isEquipment ? statSum(stone.*column, stat) : 0.0; });
}

// Totals all stat numbers in a single pass over the stones, where socketedSum makes one pass for
// each stat.
WornSums::Sums socketedSums(const GearList<C_STONE>& stones, StatSlots Gear::*column) {
    constexpr std::size_t kNumbers = WornSums::kStatNumbers;
    WornSums::Sums total{};
    stones.forEach([&](const C_STONE& stone) {
        if (!stone.isEquipment) return;
        const auto sums = statSums<kNumbers>(stone.*column);
        for (std::size_t stat = 0; stat < kNumbers; ++stat) total[stat] += sums[stat];
    });
    return total;
}

int nthFreeNumber(int nth) {
    // A number is free when no record exists under it, whatever m_vecStone holds, so a filtered
    // load does not make taken numbers look free.
    return nthFreeRecord(nth, player().getStoneInventoryMax(),
                         [](int number) { return !recordExists(stoneRecordKey(number)); });
}

}  // namespace

C_STONE_MGR::C_STONE_MGR() {
    chance().reseed();
}

void C_STONE_MGR::loadStoneData(int filter) {
    const bool oneType = filter >= STONE::kTreeStone && filter <= STONE::kDarkStone;
    m_vecStone.clear();
    for (int number = 1; number <= player().getStoneInventoryMax(); ++number) {
        auto stone = readStoneRecord(number);
        if (stone && (!oneType || stone->eType == filter)) m_vecStone.add(std::move(stone));
    }
}

void C_STONE_MGR::sortStoneData(STONE::E_STONE_SORT_TYPE kind) {
    m_vecStone.sort(kind == STONE::kSortGrade ? CompareGrade : CompareIsEquip);
}

void C_STONE_MGR::saveStoneData(C_STONE* stone, bool flush) {
    if (m_vecStone.held(stone)) stone->saveStone(flush);
}

void C_STONE_MGR::saveAll() {
    // The stones are written before the list is emptied. After that, loadStoneData has to run
    // before they can be used again.
    m_vecStone.forEach([](const C_STONE& stone) { stone.saveStone(kFlush); });
    m_vecStone.clear();
}

void C_STONE_MGR::removeStone(C_STONE* stone) {
    if (!m_vecStone.held(stone)) return;
    player().setSellStoneRefundValue(stone->tableRow());
    stone->removeStone(kFlush);
    // The erase comes last, because the stone's table row and record number are still needed
    // above.
    m_vecStone.erase(stone);
}

double C_STONE_MGR::getEquipmentBasicStatPoint(NAMEINFO::E_STONE_BASIC_STAT stat) const {
    return socketedSum(m_vecStone, &Gear::basics, stat);
}

double C_STONE_MGR::getEquipmentOptionStatPoint(NAMEINFO::E_STONE_OPTION_STAT stat) const {
    return socketedSum(m_vecStone, &Gear::options, stat);
}

WornSums::Sums C_STONE_MGR::getEquipmentBasicStatPoints() const {
    return socketedSums(m_vecStone, &Gear::basics);
}

WornSums::Sums C_STONE_MGR::getEquipmentOptionStatPoints() const {
    return socketedSums(m_vecStone, &Gear::options);
}

int C_STONE_MGR::getBlankStoneNum() const {
    const int number = nthFreeNumber(1);
    engine::log(formatText("Stone count = %d", number));
    return number;
}

bool C_STONE_MGR::hasRoomFor(int stoneCount) const {
    // When the nth free number exists, so do the ones before it, so one lookup answers for the
    // whole batch.
    return stoneCount <= 0 || nthFreeNumber(stoneCount) != kNoRecord;
}

C_STONE* C_STONE_MGR::createCraftStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade) {
    return createStone(type, grade, kFlush);
}

C_STONE* C_STONE_MGR::createGachaStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade) {
    return createStone(type, grade, kNoFlush);
}

C_STONE* C_STONE_MGR::createStone(STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade, bool flush) {
    // Looked up first, so that a full inventory leaves the list untouched. The number stays free
    // until saveStone writes the record, so that save must come before the next lookup.
    const int recordNumber = getBlankStoneNum();
    if (recordNumber == kNoRecord) return nullptr;

    C_STONE* stone = m_vecStone.add(C_STONE::create());
    stone->nStoneUniqueNum = player().getStoneUniqueNum();
    stone->nStoneNum = recordNumber;
    // A new stone still has its one re-roll, whereas the field's default is true.
    stone->isReset = false;
    stone->markFresh();
    rules::rollStone(*stone, type, grade, chance());

    player().addStoneTotalCount(grade);
    stone->saveStone(flush);
    return stone;
}

void C_STONE_MGR::resetStoneOption(C_STONE* stone) {
    // Both flags are set before the save below, so that the used re-roll is on the stone when its
    // record is written.
    stone->isNew = stone->isReset = true;
    rules::rerollStone(*stone, chance());
    stone->saveStone(kFlush);
}

int C_STONE_MGR::getStoneOptionTypeRand() const {
    return rules::rollStoneOption(chance());
}

void C_STONE_MGR::enhanceStone(C_STONE* /*stone*/) {
    itemQuests::countEnhancement(false);
}

double C_STONE_MGR::getPvpStoneBasicStatPoint(NAMEINFO::E_STONE_BASIC_STAT stat) const {
    return socketedSum(m_vecPvpStone, &Gear::basics, stat);
}

double C_STONE_MGR::getPvpStoneOptionStatPoint(NAMEINFO::E_STONE_OPTION_STAT stat) const {
    return socketedSum(m_vecPvpStone, &Gear::options, stat);
}

C_STONE* C_STONE_MGR::getPvpStoneDrop() const {
    return m_vecPvpStone.worn(chance().below(ITEM::kPartCount));
}
