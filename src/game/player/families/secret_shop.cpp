/*
 * Fills the shop's slots with random table rows and answers what each one holds. A slot stores
 * only a row number, so type, amount, price and discount are looked up in the table on every call.
 * A redraw first checks that some row can be offered, because the draw itself loops until it finds
 * one.
 */
#include "game/player/families/secret_shop.h"

#include "engine/host/log.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr int kRowsDrawn = 420;
// Table rows count from 1, which leaves 0 free to mark an empty slot.
constexpr int kNoOffer = 0;

bool isOffered(int row) {
    // The length is tested first, so a row past the table's end is never looked up.
    return row <= rowCount(Table::SecretShop) && cellInt(Table::SecretShop, row, SecretShopColumn::Amount) != 0;
}

bool anythingIsOffered() {
    for (int row = 1; row <= kRowsDrawn; ++row) {
        if (isOffered(row)) return true;
    }
    return false;
}

int drawOffer(Chance& chance) {
    // Ends only if some row from 1 to 420 is offered. Slots are drawn independently, so two may
    // hold the same row.
    while (true) {
        if (const int row = chance.between(1, kRowsDrawn); isOffered(row)) return row;
    }
}

}  // namespace

void SecretShop::resetSecretShopList(bool flush) {
    const bool stocked = anythingIsOffered();
    if (!stocked) engine::logError("the secret shop has nothing to offer");
    for (int slot = 0; slot < kSecretOfferCount; ++slot) offers_[slot].set(stocked ? drawOffer(chance()) : kNoOffer);
    bought_.fill(false);
    if (flush) saveStore().flush();
    redrawn_ = true;
}

int SecretShop::getSecretShopListGroceryType(int slot) const {
    return offerCell(slot, SecretShopColumn::Material);
}

int SecretShop::getSecretShopListGroceryValue(int slot) const {
    return offerCell(slot, SecretShopColumn::Amount);
}

int SecretShop::getSecretShopListPurchaseDiaValue(int slot) const {
    return offerCell(slot, SecretShopColumn::Price);
}

int SecretShop::getSecretShopListSaleValue(int slot) const {
    return offerCell(slot, SecretShopColumn::Discount);
}

int SecretShop::offerCell(int slot, SecretShopColumn column) const {
    const int row = offers_.get(slot);
    return row == kNoOffer ? 0 : cellInt(Table::SecretShop, row, column);
}

void SecretShop::setSecretShopAdsCount(int more) {
    adRedraws_.add(more);
    // Counts changes, not redraws: spending one (-1) and granting three (3) each add 1.
    setSecretShopAdsCountTotal(1);
}

}  // namespace family
