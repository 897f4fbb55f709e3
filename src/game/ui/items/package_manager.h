// Keeps track of the cells of a package's contents.
#pragma once

#include "game/core/singleton.h"
#include "game/ui/items/cell_list.h"
#include "game/ui/items/gear_cells.h"

// Creates package cells for the owner it is given and keeps them in one shared list, where they
// are found by index until removePackageAll() clears it.
class C_PACKAGE_MGR : public Singleton<C_PACKAGE_MGR> {
public:
    C_Package_Slot* createPackageSlot(const C_ITEM* item, Node* owner) { return cells_.create(item, owner); }
    C_Package_Slot* getPackageSlot(int index) const { return cells_.at(index); }
    void removePackageAll() { cells_.clear(); }

private:
    CellList<C_Package_Slot> cells_;
};
