/*
 * Fills the shared card with a stone's texts and values, finding the stone by its unique number at
 * each request. rivalOf() decides what it is compared with, both when show() opens a second card
 * and when wornValue() looks for the figure to set against a slot.
 */
#include "game/ui/items/stone_card.h"

#include "game/core/json_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/dialog.h"

namespace {

// A value of 7 reads "7p" as a weight, "7.0%" as an instant kill or its resistance, "7F" as a
// stage skip and "7%" as any other option.
const char* optionFormat(int option) {
    switch (option) {
        case NAMEINFO::kOptionWeight: return "%.0fp";
        case NAMEINFO::kOptionInstantKillResistance:
        case NAMEINFO::kOptionInstantKill: return "%.1f%%";
        case NAMEINFO::kOptionStageSkip: return "%.0fF";
        default: return "%.0f%%";
    }
}

/// The stone that this one would replace, or null.
const C_STONE* rivalOf(const C_STONE* stone) {
    // A stone that is itself socketed has no rival, so it is never compared with itself.
    return stone && !stone->isEquipment ? stoneManager().getEquipmentStone(stone->eType) : nullptr;
}

}  // namespace

void relayStoneSale(Custom_Pop* child, Custom_Pop* popup) {
    ui::relayResult(child, popup, CardResult::SellStone);
}

StoneCard* StoneCard::show(Custom_Pop* popup, const C_STONE* stone, const CardLook& look) {
    const C_STONE* socketed = look.compares ? rivalOf(stone) : nullptr;
    // A null stone still gets a card, numbered -1 and without a rival.
    auto* card = make<StoneCard>(stone ? stone->nStoneUniqueNum : -1);
    card->open(popup, look, socketed ? make<StoneCard>(socketed->nStoneUniqueNum) : nullptr);
    return card;
}

C_STONE* StoneCard::stone() const {
    return stoneManager().getStoneFromUniqueNum(uniqueNumber());
}

void StoneCard::refreshStoneInfo() {
    if (cell()) cell()->setResetStone(false);
    refreshStats();
    player().setIsStoneReset(true);
}

Gear* StoneCard::gear() const {
    return stone();
}

std::string StoneCard::name() const {
    return stone()->name();
}

void StoneCard::fillCell(C_Inventory_Slot& cell, bool equipEffect) const {
    cell.setSlot(stone(), equipEffect);
}

GearCard::StatLine StoneCard::statLine(Column column, int stat) const {
    // Basics and options have separate text groups, so the column picks the group as well as the
    // format.
    if (column == &Gear::options) return {{"stone_option", stat}, optionFormat(stat)};
    return {{"stone_basic", stat}, stat < NAMEINFO::kStoneTreeAttack ? "%.0fp" : "%.0f%%"};
}

/// Options can stand in any slot, so they are matched by kind; of two alike, the later counts.
std::optional<double> StoneCard::wornValue(Column column, std::size_t slot) const {
    const C_STONE* socketed = rivalOf(stone());
    if (!socketed) return std::nullopt;
    // Basics are matched by slot alone, without a look at their kind.
    if (column == &Gear::basics) return socketed->basics[slot].value;

    // It stays empty if the socketed stone has no option of this kind; if it has one of 5 and a
    // later one of 8, the result is 8.
    std::optional<double> value;
    for (const StatSlot& option : socketed->options) {
        if (option.type == stone()->options[slot].type) value = option.value;
    }
    return value;
}

void StoneCard::saveLock() {
    stone()->saveStone(kFlush);
    player().setIsStoneLock(true);
}
