// One socket stone. The stone manager owns the objects and replaces them at every load, so keep the unique number,
// not the pointer.
#pragma once

#include <memory>
#include <string>

#include "game/items/gear.h"
#include "game/items/item_types.h"

enum class StoneColumn { Level = 3, Stars, Price, Icon, RefineMinimum, RefineSpan };

class C_STONE : public Gear {
public:
    static std::unique_ptr<C_STONE> create() { return std::make_unique<C_STONE>(); }

    int nStoneUniqueNum = 0;
    /// The number of its record in the save document, which is reused once the record is removed.
    int nStoneNum = 0;
    STONE::E_STONE_TYPE eType = STONE::kNoStone;
    /// True once its one re-roll has been used.
    bool isReset = true;

    int uniqueNumber() const { return nStoneUniqueNum; }
    STONE::E_STONE_TYPE getUnitType() const { return eType; }
    C_STONE* getStone() { return this; }
    /// Its row in the stone table, and its recipe.
    int tableRow() const { return eGrade * STONE::kTypeCount + eType; }

    // For display
    std::string name() const;
    std::string iconFrame() const;
    /// What a re-roll costs, in diamonds.
    int resetPrice() const;

    // The record
    void saveStone(bool flush) const;
    void removeStone(bool flush) const;

    bool operator==(const C_STONE&) const = default;
};
