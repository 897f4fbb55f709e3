/*
 * Makes the results of a draw and says how its box looks. Each setGacha() takes the gacha type
 * from the player state, finds the draw of that type in its table, rolls the results one by one
 * into the opening and returns the colour and the grid. The type must therefore be set before the
 * box opens. A type that the table lacks gives a draw with a count of 0, so the loops add nothing.
 */
#include "game/screens/draws/draw_popups.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/items/stone_rolls.h"
#include "game/player/data_manager.h"
#include "game/screens/draws/draw_rules.h"
#include "game/ui/items/grocery_manager.h"
#include "game/ui/popup_manager.h"

namespace {

using enum BoxColor;

/// Asks the item generators to roll the level.
constexpr int kRolledLevel = 1;

// The tables fill these fields by position, so a new field belongs at the end and the order must
// stay.
struct ItemDraw {
    int type = 0;
    int count = 0;
    BoxColor color = None;
    ITEM::E_GACHA_TYPE parts = ITEM::kDrawAnyPart;
    /// Every so many items, one has the draw's best grade.
    int bestEvery = 5;
    // With kRolledLevel the generator rolls; another value asks for that very level, as the single
    // item of group draw 5 does.
    int level = kRolledLevel;
    bool noLevelBonus = false;

    // With bestEvery 5 the indices 4 and 9 are best, so ten items hold two; with 1 each item is.
    // It must not be 0, as it divides.
    bool isBest(int index) const { return (index + 1) % bestEvery == 0; }
};

struct StoneDraw {
    int type = 0;
    int count = 0;
    /// Otherwise it is rolled for each stone.
    std::optional<STONE::E_STONE_GRADE> grade;
};

struct MixedDraw {
    int type = 0;
    int count = 0;
    MaterialDraw materials = kStandardMaterials;
};

// clang-format off
constexpr ItemDraw kPartDraws[] = {
    {1, 5, Red,   ITEM::kDrawWeapon},    {2, 10, Red,   ITEM::kDrawWeapon},
    {3, 5, Blue,  ITEM::kDrawArmor},     {4, 10, Blue,  ITEM::kDrawArmor},
    {5, 5, Green, ITEM::kDrawAccessory}, {6, 10, Green, ITEM::kDrawAccessory},
};
// The two smallest draws give only best items, to make up for their size; from five items on, one
// in five is best.
constexpr ItemDraw kFreeDraws[] = {
    {.type = 1, .count = 1, .bestEvery = 1}, {.type = 2, .count = 3, .bestEvery = 1},
    {3, 5}, {4, 10}, {5, 15}, {6, 20},
};
constexpr ItemDraw kRandomDraws[] = {
    {1, 5, Green}, {2, 10, Blue}, {3, 15, Red}, {4, 20, Gold},
    {.type = 10, .count = 10, .color = Gold, .noLevelBonus = true},
};
// Draw 5 gives one item at the highest level but not of the best grade: its index is 0, and 1 % 5
// is not 0.
constexpr ItemDraw kGroupDraws[] = {
    {1, 5, Blue}, {2, 10, Green}, {3, 15, Gold}, {4, 20, Red},
    {.type = 5, .count = 1, .color = Red, .level = ITEM::kMaxLevel},
};
// The last two draws name no grade, so each of their stones rolls its own; the others give one
// fixed grade.
constexpr StoneDraw kStoneDraws[] = {
    { 1, 1, STONE::kRough},    { 2, 5, STONE::kRough},
    { 3, 1, STONE::kCut},      { 4, 5, STONE::kCut},
    { 5, 1, STONE::kPolished}, { 6, 5, STONE::kPolished},
    { 7, 1, STONE::kRadiant},  { 8, 5, STONE::kRadiant},
    {20, 1, STONE::kEternal},  {21, 5, STONE::kEternal},
    {10, 1},                   {11, 5},
};
constexpr MixedDraw kMaterialDraws[] = {{1, 5}, {2, 20}, {3, 5, kDiamondMaterials}};
// clang-format on

/// An unknown gacha type draws nothing.
template <class Draw, std::size_t Count>
Draw granted(const Draw (&draws)[Count]) {
    // Takes the first entry of the type, so a type may stand only once in a table.
    const Draw* found = std::ranges::find(draws, player().getGachaType(), &Draw::type);
    return found == std::end(draws) ? Draw{} : *found;
}

C_ITEM* drawPaidItem(const ItemDraw& draw, int index) {
    return itemManager().createGachaItem(draw.parts, draw.level, draw.isBest(index), true, draw.noLevelBonus);
}

// The grade comes from the caller, but the stone's type is rolled here, independently of it.
C_STONE* drawStone(STONE::E_STONE_GRADE grade) {
    return stoneManager().createGachaStone(rules::rollStoneType(chance()), grade);
}

}  // namespace

BoxLook PopupGachaAni::setGacha() {
    const ItemDraw draw = granted(kPartDraws);
    for (int index = 0; index < draw.count; ++index) addItem(drawPaidItem(draw, index));
    return {.color = draw.color, .grid = ResultGrid::twoOrFourRows(draw.count)};
}

BoxLook PopupFreeGachaAni::setGacha() {
    const ItemDraw draw = granted(kFreeDraws);
    for (int index = 0; index < draw.count; ++index) {
        addItem(itemManager().createGachaItem(ITEM::kDrawFree, draw.level, draw.isBest(index), false, false));
    }
    // Outside the loop: it is called once for an opening, however many items that gave.
    player().setFreeGachaCount(1);
    return {.color = Silver, .grid = ResultGrid::twoOrFourRows(draw.count), .emblem = "free_gacha.png", .emblemY = -50};
}

BoxLook PopupRandomGachaAni::setGacha() {
    const ItemDraw draw = granted(kRandomDraws);
    for (int index = 0; index < draw.count; ++index) addItem(drawPaidItem(draw, index));
    commit();
    return {.color = draw.color, .grid = ResultGrid::fitting(draw.count)};
}

BoxLook PopupGroupGachaAni::setGacha() {
    const ItemDraw draw = granted(kGroupDraws);
    for (int index = 0; index < draw.count; ++index) {
        addItem(itemManager().createGroupGachaItem(draw.parts, 1, draw.level, draw.isBest(index), true, false));
    }
    commit();
    return {.color = draw.color, .grid = ResultGrid::fitting(draw.count)};
}

BoxLook PopupStoneGachaAni::setGacha() {
    const StoneDraw draw = granted(kStoneDraws);
    // Read once, so that all stones of one opening are rolled under the same odds even if the
    // event ends meanwhile.
    const bool duringEvent = player().getEventInfo(ServerEvent::StoneDraw);
    for (int index = 0; index < draw.count; ++index) {
        addStone(drawStone(draw.grade ? *draw.grade : rules::rollDrawnStoneGrade(duringEvent, chance())));
    }
    commit();
    // The table has no colour column, so a draw that is not found is told by its count and gets
    // None, as in the item draws.
    return {.color = draw.count > 0 ? Stone : None, .grid = ResultGrid::fitting(draw.count)};
}

BoxLook PopupGroceryGachaAni::setGacha() {
    const MixedDraw draw = granted(kMaterialDraws);
    for (int index = 0; index < draw.count; ++index) {
        // The room is asked for anew at each stone, since the stones added before it may have
        // filled the last place. A stone without room turns into a material, so a draw of five
        // still gives five results.
        const auto grade = rules::rollStoneAmongMaterials(draw.materials, chance());
        // The rows ask for less room than a lucky draw needs.
        if (grade && stoneManager().hasRoomFor(1)) {
            addStone(drawStone(*grade));
        } else {
            addMaterial(groceryManager().createGachaGrocery(draw.materials));
        }
    }
    commit();
    return {.color = Stone, .grid = ResultGrid::fitting(draw.count)};
}

// The ids that the shop's draws open by; one for each class above.
void registerDraws() {
    using enum E_POPUPLIST;
    ui::registerPopup<PopupGachaAni>(GachaAni);
    ui::registerPopup<PopupFreeGachaAni>(FreeGachaAni);
    ui::registerPopup<PopupRandomGachaAni>(RandomGachaAni);
    ui::registerPopup<PopupGroupGachaAni>(GroupGachaAni);
    ui::registerPopup<PopupStoneGachaAni>(StoneGachaAni);
    ui::registerPopup<PopupGroceryGachaAni>(GroceryGachaAni);
}
