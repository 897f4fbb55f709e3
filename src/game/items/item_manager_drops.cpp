// What monsters and bosses drop. Every drop draws its part first, then its grade, then its level.
#include <algorithm>

#include "game/core/json_manager.h"
#include "game/core/quest_names.h"
#include "game/items/gear_record.h"
#include "game/items/item_manager.h"
#include "game/items/item_quests.h"
#include "game/items/item_rolls.h"
#include "game/items/item_sale.h"
#include "game/player/data_manager.h"

namespace {

constexpr int kMonsterLevelColumn = 16;
constexpr int kBossLevelColumn = 28;
constexpr int kLevelCap = 45;
constexpr int kWeeklyLevelCap = 46;
constexpr int kWeeklyTopGradePercent = 9;

int capped(int level, int cap = kLevelCap) {
    return std::clamp(level, 1, cap);
}

bool awaitsAutomaticSale(const C_ITEM& drop) {
    return player().getIsItemAutoSell() &&
           SaleLimits{player().getItemAutoSellLevel(), player().getItemAutoSellGrade()}.take(drop);
}

}  // namespace

C_ITEM* C_ITEM_MGR::createItemInfinity(int, int, int monsterLevel, bool levelBonus) {
    itemQuests::countInfinityDrop();
    return createItemVaresh(0, 0, monsterLevel, levelBonus);
}

C_ITEM* C_ITEM_MGR::createItemVaresh(int, int, int monsterLevel, bool levelBonus) {
    const auto part = rules::rollDropPart(monsterLevel, chance());
    const int grade = rules::rollGrade(rules::kMonsterDropOdds, chance());
    const int level = rules::rollDropLevel({Table::MonsterStat, monsterLevel}, kMonsterLevelColumn, chance());
    const int bonus = levelBonus ? chance().below(3) : 0;
    return addDrop(part, capped(level + bonus), grade);
}

C_ITEM* C_ITEM_MGR::createBossStageItem(int, int bossRow, int monsterLevel, bool) {
    const int bonus = rules::bossDifficultyLevelBonus(player().getBossDifficultyDest());
    return addBossDrop(Table::BossStage, bossRow, monsterLevel, bonus);
}

C_ITEM* C_ITEM_MGR::createDragonStageItem(int, int bossRow, int monsterLevel, bool) {
    return addBossDrop(Table::Dragon, bossRow, monsterLevel, 0);
}

C_ITEM* C_ITEM_MGR::createInfinityStageBossItem(int, int bossRow, int monsterLevel, bool) {
    return addBossDrop(Table::InfinityBossStage, bossRow, monsterLevel, 0);
}

C_ITEM* C_ITEM_MGR::createBossWeekItem(int, int bossRow, int monsterLevel, bool) {
    const auto part = rules::rollDropPart(monsterLevel, chance());
    const int grade = rules::rollHighGrade(kWeeklyTopGradePercent, chance());
    const int level = rules::rollDropLevel({Table::BossWeek, bossRow}, kBossLevelColumn, chance());
    return addDrop(part, capped(level, kWeeklyLevelCap), grade);
}

C_ITEM* C_ITEM_MGR::addBossDrop(Table bosses, int bossRow, int monsterLevel, int levelBonus) {
    const auto part = rules::rollDropPart(monsterLevel, chance());
    const int grade = rules::rollGrade(rules::kBossDropOdds, chance());
    const int level = rules::rollDropLevel({bosses, bossRow}, kBossLevelColumn, chance());
    return addDrop(part, capped(level + levelBonus), grade);
}

C_ITEM* C_ITEM_MGR::addDrop(ITEM::E_ITEM_TYPE part, int level, int grade) {
    C_ITEM* drop = drops_.add(build({.part = part, .level = level, .grade = grade, .rollsTopGradeOptions = true}));
    // What will be sold anyway holds no record number, or a long idle run would fill the inventory and stop the drops.
    if (awaitsAutomaticSale(*drop)) drop->nItemNum = kNoRecord;
    if (!player().getIsItemAutoSell()) drop->saveItem(kNoFlush);

    player().setQuest_Story_Value(StoryQuest::ItemsDropped, 1);
    return drop;
}

bool C_ITEM_MGR::saveInGameItemData(C_ITEM* item, bool flush) {
    if (!drops_.held(item)) return true;
    if (item->nItemNum == kNoRecord) item->nItemNum = getBlankItemNum();
    // One that awaited the sale but is left unsold at the verdict, the sale having been turned off or narrowed since,
    // with no record left in the bag, has nowhere to be kept: as a drop that finds the bag full, it is not the
    // player's.
    if (item->nItemNum == kNoRecord) return false;
    item->saveItem(flush);
    return true;
}

int C_ITEM_MGR::saveInGameDataAll() {
    int leftBehind = 0;
    drops_.forEach([this, &leftBehind](C_ITEM& drop) {
        if (!saveInGameItemData(&drop, kNoFlush)) ++leftBehind;
    });
    return leftBehind;
}

void C_ITEM_MGR::saveRecordedInGameData() {
    drops_.forEach([](C_ITEM& drop) {
        if (drop.nItemNum != kNoRecord) drop.saveItem(kNoFlush);
    });
}
