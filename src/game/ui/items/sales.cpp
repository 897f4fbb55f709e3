/*
 * Turns a sold item, stone or group into gold, materials and enhancement rolls. Each sale reads
 * the price and the yields while the goods still exist, pays through showerGold() and grant(), and
 * only then removes them. Item sales reload the item data last, and a single item also counts
 * towards the story quest.
 */
#include "game/ui/items/sales.h"

#include "engine/scene/layer.h"
#include "game/core/chance.h"
#include "game/core/quest_names.h"
#include "game/items/enhancement.h"
#include "game/items/item_manager.h"
#include "game/items/sale_yields.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"
#include "game/ui/reward_shower.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kNothingToSell{"pop_forge", 16};

void grant(MaterialYield yield) {
    player().setGroceryValue(yield.kind, yield.amount);
    player().announceMaterial(player().getMainSceneLayer(), yield.kind, static_cast<int>(yield.amount), 0.5f);
}

}  // namespace

void showerGold(const SaleShow& show, double gold) {
    const bool pulses = show.goldIcon != nullptr;
    // The shower is told only whether to pulse, so the icon itself has to be handed to the player
    // before it starts.
    if (pulses) player().setGoldSprite(show.goldIcon);
    playSound("sounds/ef_sell_item.mp3");
    RewardShower::startPaid(show.layer, {.picture = "popup_gold.png", .target = ui::top(-110, -40)}, Currency::Gold,
                            gold, pulses);
    ui::toast(show.layer, show.message, {.stay = show.messageStay});
}

void payForSoldMaterials(const SaleShow& show) {
    showerGold(show, player().getGrocerySellAllGold());
    saveStore().flush();
}

void sellSelectedItem(const SaleShow& show) {
    C_ITEM* item = itemManager().getSelectItemFromNum();
    if (!item) return;
    showerGold(show, item->fPrice);
    if (item->eGrade == ITEM::kTopGrade) grant(rules::refinedFromItems(item->fRefineStoneValue));
    // The sum starts from 0, so it holds the refund of this item alone.
    if (item->nEnhance > 0) player().addEnhanceRoll(rules::addRefund(0, *item), false);
    // The price, grade, refine value and enhancement level are all read from the item above, so
    // its removal has to follow them.
    itemManager().removeItem(item);
    itemManager().loadItemData(ITEM::kAllItems);
    player().setQuest_Story_Value(StoryQuest::ItemsSold, 1);
}

void sellSelectedStone(const SaleShow& show) {
    C_STONE* stone = stoneManager().getSelectStoneFromNum();
    if (!stone) return;
    showerGold(show, stone->fPrice);
    // An empty result grants no shards; the gold has been paid either way.
    if (const auto shards = rules::shardsFromStone(*stone, chance())) grant(*shards);
    stoneManager().removeStone(stone);
}

bool sellItemGroup(const SaleShow& show) {
    const int level = player().getItemSellLevel();
    const int grade = player().getItemSellGrade();
    const double gold = itemManager().getSellItemGroupPrice(level, grade);
    // The gold alone decides whether there is a sale: a group worth 0 is refused before anything
    // is granted or removed.
    if (gold <= 0) {
        ui::toast(show.layer, kNothingToSell);
        return false;
    }
    // The totals and the removal below use the same level and grade, so that what is paid for is
    // what goes.
    const double rolls = itemManager().getSellItemGroupEnhanceRoll(level, grade);
    const double refineValue = itemManager().getSellItemGroupRefineStone(level, grade, ITEM::kTopGrade);
    if (rolls > 0) player().addEnhanceRoll(rolls, false);
    if (refineValue > 0) grant(rules::refinedFromItems(refineValue));
    showerGold(show, gold);
    itemManager().removeSellItemGroup(level, grade);
    itemManager().loadItemData(ITEM::kAllItems);
    return true;
}
