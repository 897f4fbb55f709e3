// A row of the "craft" table: what it makes, what it costs, and making it.
#pragma once

#include <string>

#include "game/core/text.h"

class Recipe {
public:
    /// The stones come first, by grade and type; then one item for each part.
    static constexpr int kStoneCount = 25;
    static constexpr int kLastNeededMaterial = 22;
    static constexpr int kItemLevel = 46;
    static constexpr int kItemGrade = 6;
    /// Where the crafting popups stop an automatic enhancement.
    static constexpr int kEnhanceCeiling = 25;

    enum class Outcome { Made, NoRoom, TooPoor };

    /// From 1.
    explicit Recipe(int number) : number_(number) {}
    /// The one whose row was tapped last.
    static Recipe chosen();
    void choose() const;

    bool makesStone() const { return number_ <= kStoneCount; }
    TextId name() const { return {"stone", number_}; }
    TextId description() const { return {"craft", 24 + number_}; }
    std::string picture() const;

    int diamonds() const;
    int need(int material) const;
    bool hasMaterials() const;
    bool isAffordable() const;

    /// Pays, makes the product, selects it, and saves and uploads; or changes nothing.
    Outcome craft() const;

private:
    void makeProduct() const;

    int number_;
};
