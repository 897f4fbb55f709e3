/*
 * Gives an item its display texts, keeps its record in the save document and carries out
 * enhancement tries. Texts come from the part's own table, or from the materials when the type is
 * no part. A paid try saves and reloads by itself, while a try of a run leaves both to the caller.
 */
#include "game/items/item.h"

#include "engine/host/log.h"
#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/core/quest_names.h"
#include "game/core/text.h"
#include "game/items/enhancement.h"
#include "game/items/gear_record.h"
#include "game/items/grocery.h"
#include "game/items/item_parts.h"
#include "game/player/data_manager.h"

namespace {

bool isMaterial(ITEM::E_ITEM_TYPE type) {
    return type == ITEM::kMaterial || type == ITEM::kOtherMaterial;
}

void followHighestEnhancement(int level) {
    if (level > player().getQuest_Story_Value(StoryQuest::EnhancementLevel)) {
        player().setQuest_Story_Value(StoryQuest::EnhancementLevel, 1);
    }
}

}  // namespace

std::string C_ITEM::name() const {
    if (const ItemPart* part = findPart(eType)) return text(TextId{tableName(part->table), nNum});
    if (isMaterial(eType)) return materialName(nNum);
    engine::logError("equip item error!!!");
    return {};
}

std::string C_ITEM::iconFrame() const {
    if (const ItemPart* part = findPart(eType)) return cellText(part->table, nNum, PartColumn::Icon);
    if (isMaterial(eType)) return materialIcon(nNum);
    engine::logError("Item data is crash!!!");
    return {};
}

void C_ITEM::saveItem(bool flush) const {
    writeRecord(*this, flush);
}

void C_ITEM::removeItem(bool flush) const {
    saveStore().setRemoveForKey(itemRecordKey(nItemNum), flush);
}

bool C_ITEM::enanceItem(bool flush) {
    rules::EnhanceOutcome outcome{};
    // The try runs inside the purchase. If the callback is not called, `outcome` keeps its zero
    // value and nothing is saved; a Failure is not written either.
    player().buy(Currency::EnhanceRoll, nLv, [&] {
        outcome = rules::tryEnhancement(*this, chance());
        if (outcome != rules::EnhanceOutcome::Failure) saveItem(flush);
    });
    // Reads nEnhance while the object still exists; after the reload only the local `outcome` is
    // used.
    followHighestEnhancement(nEnhance);

    player().setStateAll();  // `this` is gone from here on.
    player().setStatChange(true);
    return outcome == rules::EnhanceOutcome::Success;
}

// Without a reload the object survives, so the caller can loop on the same pointer.
bool C_ITEM::enanceItemAtOnce(bool /*flush*/) {
    const rules::EnhanceOutcome outcome = rules::tryEnhancement(*this, chance());
    followHighestEnhancement(nEnhance);
    return outcome == rules::EnhanceOutcome::Success;
}
