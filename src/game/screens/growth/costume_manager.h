// Knows the rows of both costume lists, so that only the costume that is worn shows its mark. It owns none of them:
// an entry turns null with its row.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/growth/costume_rows.h"
#include "game/ui/slot_list.h"

class C_COSTUME_MGR : public Singleton<C_COSTUME_MGR> {
public:
    // The caller goes on with setLayer and setSlot.
    C_Costume_Slot* createSlot() { return free_.createSlot(); }
    C_Costume_Purchase_Slot* createSlotPurchase() { return paid_.createSlot(); }

    void selectCostume(int costume) { mark(costume, kNone); }
    void selectCostumePurchase(int costume) { mark(kNone, costume); }

    /// Takes the rows out of their lists too.
    void deleteAll();
    // These leave a null entry.
    void deleteSlot(C_Costume_Slot* row) { free_.deleteSlot(row); }
    void deleteSlot(C_Costume_Purchase_Slot* row) { paid_.deleteSlot(row); }

    size_t getListSize() const { return free_.getListSize(); }
    size_t getListSizePurchase() const { return paid_.getListSize(); }
    std::vector<C_Costume_Slot*> getSlotArrary() const { return free_.getSlotArrary(); }
    std::vector<C_Costume_Purchase_Slot*> getSlotArraryPurchase() const { return paid_.getSlotArrary(); }

    void setScrollView(RowList* view) { free_.setScrollView(view); }
    void setScrollViewPurchase(RowList* view) { paid_.setScrollView(view); }
    void setSelectSlot(C_Costume_Slot* row) { free_.setSelectSlot(row); }
    void setSelectSlot(C_Costume_Purchase_Slot* row) { paid_.setSelectSlot(row); }
    C_Costume_Slot* getSelectSlot() const { return free_.getSelectSlot(); }
    C_Costume_Purchase_Slot* getSelectSlotPurchase() const { return paid_.getSelectSlot(); }

private:
    static constexpr int kNone = -1;

    void mark(int free, int paid);

    SlotList<C_Costume_Slot> free_;
    SlotList<C_Costume_Purchase_Slot> paid_;
};

inline C_COSTUME_MGR& costumeManager() {
    return C_COSTUME_MGR::instance();
}
