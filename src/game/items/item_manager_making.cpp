// The items made outside battle: draws, composing, crafting, packages and an opponent's equipment.
#include <algorithm>
#include <cmath>

#include "game/core/json_manager.h"
#include "game/items/enhancement.h"
#include "game/items/item_manager.h"
#include "game/items/item_quests.h"
#include "game/items/item_rolls.h"
#include "game/player/data_manager.h"

namespace {

constexpr int kPlainLook = 0;
constexpr int kPackageWeaponLook = 3;
constexpr int kPackageTopGradePercent = 5;

// Rows come in blocks of 50 levels for each look, so a package weapon of level 10 is read from row
// 3 * 50 + 10 = 160. The other parts use their first block.
rules::ItemRecipe packageRecipe(int level, int part, int grade) {
    return {.part = static_cast<ITEM::E_ITEM_TYPE>(part),
            .level = level,
            .grade = grade,
            .look = part == ITEM::kWeapon ? kPackageWeaponLook : kPlainLook};
}

}  // namespace

// The item is neither saved nor held by a list yet. The caller hands it to owned_, previews_ or
// opponent_, and only addOwned writes a record for it.
std::unique_ptr<C_ITEM> C_ITEM_MGR::build(const rules::ItemRecipe& recipe) const {
    auto item = C_ITEM::create();
    item->nUniqueNum = player().getItemUniqueNum();
    item->nItemNum = getBlankItemNum();
    item->nCount = 1;
    item->markFresh();
    rules::rollPart(*item, recipe, chance());
    return item;
}

// The record is written as soon as the item is in the list. Without room the result is null and
// nothing is built, though rolls made by the caller are already spent.
C_ITEM* C_ITEM_MGR::addOwned(const rules::ItemRecipe& recipe, bool flush) {
    if (!hasRoomFor(1)) return nullptr;
    C_ITEM* item = owned_.add(build(recipe));
    item->saveItem(flush);
    return item;
}

// Part, grade and level are rolled in that order. forceAllOptions puts in grade 6 only after the
// grade roll, so the level roll is unaffected. noLevelBonus matters to paid draws only.
C_ITEM* C_ITEM_MGR::createGachaItem(ITEM::E_GACHA_TYPE draw, int, bool forceAllOptions, bool paid, bool noLevelBonus) {
    const auto part = rules::rollDrawPart(draw, chance());
    const int grade = rules::rollGrade(paid ? rules::kPaidDrawOdds : rules::kFreeDrawOdds, chance());
    const int level = paid ? rules::rollPaidDrawLevel(player().getLevel(), !noLevelBonus, chance())
                           : rules::rollFreeDrawLevel(player().getLevel(), chance());
    return addOwned({.part = part, .level = level, .grade = forceAllOptions ? ITEM::kAllOptionsGrade : grade},
                    kNoFlush);
}

C_ITEM* C_ITEM_MGR::createGroupGachaItem(ITEM::E_GACHA_TYPE, int, int startLevel, bool forceTopGrade, bool, bool) {
    const auto part = rules::rollDrawPart(ITEM::kDrawAnyPart, chance());
    const int grade = rules::rollGrade(rules::kGroupDrawOdds, chance());
    const int level = rules::rollGroupDrawLevel(startLevel, player().getLevel(), chance());
    return addOwned({.part = part, .level = level, .grade = forceTopGrade ? ITEM::kTopGrade : grade}, kNoFlush);
}

// The means steer the odds, while highestLevel is a floor: the result does not fall below it, up
// to level 50.
C_ITEM* C_ITEM_MGR::composeItem(ITEM::E_ITEM_TYPE part, int inputCount, float meanLevel, float meanGrade,
                                int highestLevel, int /*highestGrade*/) {
    itemQuests::countComposition();
    const int grade = rules::rollGrade(rules::composeOdds(inputCount, meanGrade), chance());
    const int level = rules::rollComposeLevel(inputCount, meanLevel, highestLevel, chance());
    return addOwned({.part = part, .level = level, .grade = grade}, kFlush);
}

C_ITEM* C_ITEM_MGR::createCraftItem(ITEM::E_ITEM_TYPE part, int level, int grade) {
    return addOwned({.part = part, .level = level, .grade = grade, .look = kPlainLook}, kFlush);
}

C_ITEM* C_ITEM_MGR::purchasePackageItem(int level, int part) {
    return addOwned(packageRecipe(level, part, rules::rollHighGrade(kPackageTopGradePercent, chance())), kNoFlush);
}

// A preview needs no room and gets no record. Grade 6 shows all six options with rolled values,
// whereas a bought item can also be grade 7.
C_ITEM* C_ITEM_MGR::viewPackageItem(int level, int part) {
    C_ITEM* preview = previews_.add(build(packageRecipe(level, part, ITEM::kAllOptionsGrade)));
    preview->isNew = false;
    return preview;
}

C_ITEM* C_ITEM_MGR::createPvpItem(ITEM::E_ITEM_TYPE part, int row, int grade, int enhance, double option1,
                                  double option2, double option3, double option4, double option5, double option6) {
    // With look 0 the table row equals the level, so rows 1 to 50 are the ones inside the part's
    // first block.
    if (row < 1 || row > ITEM::kMaxLevel) return nullptr;
    rules::OptionValues options{option1, option2, option3, option4, option5, option6};
    // An infinite option or one that is not a number would carry over into every sum it enters, so
    // it counts as 0.
    std::ranges::replace_if(
        options, [](double value) { return !std::isfinite(value); }, 0.0);

    C_ITEM* item = opponent_.add(build({.part = part,
                                        .level = row,
                                        .grade = std::clamp(grade, 0, ITEM::kTopGrade),
                                        .look = kPlainLook,
                                        .options = options}));
    item->isEquipment = true;
    item->isNew = false;
    item->nEnhance = std::clamp(enhance, 0, ITEM::kMaxEnhance);
    // nEnhance has to be set before this call, which is given nothing but the item.
    rules::restoreEnhancement(*item);
    return item;
}

C_ITEM* C_ITEM_MGR::getPvpItemDrop() {
    C_ITEM* item = getPvpItem(rules::rollDrawPart(ITEM::kDrawAnyPart, chance()));
    if (item) item->nItemNum = getBlankItemNum();
    return item;
}
