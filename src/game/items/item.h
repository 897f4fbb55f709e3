// One piece of equipment. The item manager owns the objects and replaces them at every load, so keep the unique
// number, not the pointer.
#pragma once

#include <memory>
#include <string>

#include "game/items/gear.h"
#include "game/items/item_types.h"

class C_ITEM : public Gear {
public:
    C_ITEM() { eGrade = 1; }
    static std::unique_ptr<C_ITEM> create() { return std::make_unique<C_ITEM>(); }

    int nUniqueNum = 0;
    /// The number of its record in the save document, which is reused once the record is removed.
    int nItemNum = 0;
    ITEM::E_ITEM_TYPE eType = ITEM::kNoPart;
    bool isCount = false;
    int nCount = 0;

    int uniqueNumber() const { return nUniqueNum; }
    ITEM::E_ITEM_TYPE getUnitType() const { return eType; }
    C_ITEM* getItem() { return this; }

    // For display. Both are empty for an item without a part.
    std::string name() const;
    std::string iconFrame() const;

    // The record
    void saveItem(bool flush) const;
    void removeItem(bool flush) const;

    // Enhancement. Both tell whether the try succeeded.
    /// Pays for one try, saves its outcome and reloads the owned items, which deletes this object if it is one.
    bool enanceItem(bool flush);
    /// One try of a run, neither paid nor saved.
    bool enanceItemAtOnce(bool flush);

    bool operator==(const C_ITEM&) const = default;
};
