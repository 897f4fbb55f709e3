/*
 * Sets up the level runs of the ordinary and paid costumes, and reads what unlocks each.
 */
#include "game/player/families/wardrobe.h"

#include "game/core/tables.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

LevelledEntries costumes(const char* key) {
    return {Table::Costume, {key, NAMEINFO::kTrackEntryCount, kNoFlush, {.floor = 1}}};
}

}  // namespace

Wardrobe::Wardrobe() : ordinary_(costumes("costume_level_%02d")), paid_(costumes("purchase_costume_level_%02d")) {}

const SaveKeyRun<bool>& Wardrobe::ownedKeys() {
    // Built on the first call and then shared, so repeated questions about ownership don't build
    // the keys again. It covers costumes 0 to 30.
    static const SaveKeyRun<bool> keys("purchase_costume_%02d_payment", kLastWearable + 1);
    return keys;
}

int Wardrobe::getCostumeUnlockLv(int costume) {
    // Costumes count from 0 and their rows from 1, so costume 0 reads row 1.
    return cellInt(Table::CostumeInfo, costume + 1, CostumeInfoColumn::UnlockLevel);
}

int Wardrobe::getPurchaseCostumeUnlockLv(int costume) {
    return cellInt(Table::PayCostumeInfo, costume + 1, PayCostumeInfoColumn::Price);
}

}  // namespace family
