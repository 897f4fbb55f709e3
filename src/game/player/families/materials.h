// The stock of crafting materials, and what recipes take from it and give back.
#pragma once

#include "game/player/stored.h"

/// The kinds that the game itself hands out, and the first of each run of kinds that go together.
namespace MaterialKind {
enum Number : int { ManaDust = 1, FirstOre = 2, Mythril = 8, RefineStone = 9, FirstGem = 13, FirstBossMaterial = 18 };
/// A gem for each of the five elements, the first element's first.
inline constexpr int kGemKinds = 5;
/// The materials of the raids' and the guild bosses' own, one for each of the three.
inline constexpr int kBossMaterialKinds = 3;
}  // namespace MaterialKind

namespace family {

class SceneLinks;

class Materials {
public:
    static constexpr int kMaterialKindCount = 30;

    explicit Materials(const SceneLinks& scenes) : scenes_(scenes) {}

    void initGroceryValue(int kind) { stock_[kind].load(); }
    void saveGroceryValue(int kind, bool flush) { stock_[kind].save(flush); }
    /// Adds, or with a negative amount removes; the stock stops at 0.
    void setGroceryValue(int kind, double more);
    double getGroceryValue(int kind) const { return stock_.get(kind); }

    // `recipe` is a row of the "craft" table.
    bool getIsCraftStone(int recipe) const;
    /// Pays the recipe, but for materials of which there is too little.
    void setCraftStoneMinValue(int recipe);
    /// Gives back a fifth of the recipe, with a message for each material.
    void setSellStoneRefundValue(int recipe);

private:
    const SceneLinks& scenes_;
    StoredArray<double> stock_{"grocery_%03d_values", kMaterialKindCount, kNoFlush};
};

}  // namespace family
