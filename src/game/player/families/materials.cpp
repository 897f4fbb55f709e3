/*
 * Checks, pays and partly refunds recipes against the stock of materials. The three recipe methods
 * read the same list of needs from the craft table, and stock changes go through setGroceryValue,
 * which stops at 0.
 */
#include "game/player/families/materials.h"

#include <algorithm>
#include <vector>

#include "game/core/tables.h"
#include "game/player/families/messages.h"
#include "game/player/families/scene_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr int kLastRecipeMaterial = 22;
constexpr int kRefundDivisor = 5;

struct Need {
    int kind;
    int amount;
};

std::vector<Need> needsOf(int recipe) {
    std::vector<Need> needs;
    for (int kind = 1; kind <= kLastRecipeMaterial; ++kind) {
        // Kind 1 sits in the first material column and kind 22 in the one 21 further on.
        const int amount = cellInt(Table::Craft, recipe, Column(RecipeColumn::FirstMaterial) + (kind - 1));
        if (amount > 0) needs.push_back({kind, amount});
    }
    return needs;
}

}  // namespace

void Materials::setGroceryValue(int kind, double more) {
    stock_[kind].set(std::max(0.0, stock_.get(kind) + more));
}

bool Materials::getIsCraftStone(int recipe) const {
    // A recipe without needs counts as affordable.
    return std::ranges::all_of(needsOf(recipe), [this](Need need) { return stock_.get(need.kind) >= need.amount; });
}

void Materials::setCraftStoneMinValue(int recipe) {
    for (const Need& need : needsOf(recipe)) {
        // Call getIsCraftStone beforehand if the recipe must be paid in full.
        if (stock_.get(need.kind) >= need.amount) setGroceryValue(need.kind, -need.amount);
    }
}

void Materials::setSellStoneRefundValue(int recipe) {
    float delay = 1.5f;
    for (const Need& need : needsOf(recipe)) {
        // Whole division rounds down: 12 gives back 2, and 4 gives back 0.
        const int refund = need.amount / kRefundDivisor;
        setGroceryValue(need.kind, refund);
        Messages::announceMaterial(scenes_.getMainSceneLayer(), need.kind, refund, delay);
        // Spaces the messages out, at 1.5, 2 and 2.5 seconds.
        delay += 0.5f;
    }
}

}  // namespace family
