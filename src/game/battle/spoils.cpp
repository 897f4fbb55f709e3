#include "game/battle/spoils.h"

#include "game/combat/monsters/pickups.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace spoils {
namespace {

constexpr TextId kSold{"main", 181};
constexpr TextId kBagIsFull{"battle", 1};
/// Longer than the word over the field as a monster falls: the verdict's banner comes with it.
constexpr float kBagIsFullStays = 2;
/// What had paid when the save was last written.
long paidAtSave = -1;

void sellUnwanted(Node* screen) {
    const int level = player().getItemAutoSellLevel();
    const int grade = player().getItemAutoSellGrade();
    const double price = itemManager().getAutoSellItemGroupPrice(level, grade);
    if (price <= 0) return;
    itemManager().removeAutoSellItemGroup(level, grade);
    player().addGold(price, false);
    ui::toast(screen, text(kSold, price), {.stay = 1.5f});
}

}  // namespace

void autoSell(Node* screen) {
    if (player().getIsItemAutoSell()) sellUnwanted(screen);
    // Drops that awaited a sale which is off now, with the bag full: the player hears why they are not in it.
    if (itemManager().saveInGameDataAll() > 0) ui::toast(screen, text(kBagIsFull), {.stay = kBagIsFullStays});
    itemManager().removeInGameDataAll();
}

void save() {
    player().saveGold(kNoFlush);
    player().saveDia(kNoFlush);
    saveStore().flush();
    paidAtSave = pickups::paidSoFar();
}

void saveWhatLanded() {
    if (pickups::paidSoFar() != paidAtSave) save();
}

}  // namespace spoils
