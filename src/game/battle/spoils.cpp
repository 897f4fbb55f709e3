#include "game/battle/spoils.h"

#include "game/combat/monsters/pickups.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace spoils {
namespace {

constexpr TextId kSold{"main", 181};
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
    itemManager().saveInGameDataAll();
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
