// Keeps track of the forge's material cells, and draws materials.
#pragma once

#include "game/core/singleton.h"
#include "game/items/gear_list.h"
#include "game/items/grocery.h"
#include "game/ui/items/cell_list.h"
#include "game/ui/items/stock_cells.h"

namespace engine {
class ScrollView;
}

class C_GROCERY_MGR : public Singleton<C_GROCERY_MGR> {
public:
    // The cells. The caller adds them to a parent in the frame in which they are made.
    /// Replaces the cells with one for every material in stock.
    void loadSlotAll(Node* owner);
    /// Null for a material that is out of stock.
    C_Grocery_Slot* createSlot(int kind, Node* owner);
    /// Counts only the cells that are still there.
    C_Grocery_Slot* getSlot(int index) const;
    /// Removed cells included.
    int getSlotCount() const { return cells_.count(); }
    std::vector<C_Grocery_Slot*> getGrocerySlotArrary() const { return cells_.entries(); }
    void removeSlot(C_Grocery_Slot* cell) { cells_.remove(cell); }
    void removeAll() { cells_.clear(); }

    void setGroceryScrollView(ScrollView* view);
    /// Lays the cells out in columns of six.
    void resetGroceryPosition();

    // Draws
    /// Adds the drawn amount to the stock, without a flush. Null when the draw's table offers nothing.
    C_GROCERY* createGachaGrocery(MaterialDraw draw);
    void removeAllGachaGrocery() { drawn_.clear(); }
    void setSelectGroceryNum(int uniqueNumber) { selectedNumber_ = uniqueNumber; }
    C_GROCERY* getSelectGroceryFromNum() const { return drawn_.numbered(selectedNumber_); }

private:
    CellList<C_Grocery_Slot> cells_;
    Weak<ScrollView> view_;
    GearList<C_GROCERY> drawn_;
    int selectedNumber_ = 0;
};

inline C_GROCERY_MGR& groceryManager() {
    return C_GROCERY_MGR::instance();
}
