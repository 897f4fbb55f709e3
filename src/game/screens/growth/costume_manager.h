// Knows the rows of both costume lists, so that only the costume that is worn shows its mark. It owns none of them:
// an entry turns null with its row.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/core/singleton.h"
#include "game/screens/growth/costume_rows.h"

class C_COSTUME_MGR : public Singleton<C_COSTUME_MGR> {
public:
    // The caller goes on with setLayer and setSlot.
    C_Costume_Slot* createSlot() { return free_.create(); }
    C_Costume_Purchase_Slot* createSlotPurchase() { return paid_.create(); }

    void selectCostume(int costume) { mark(costume, kNone); }
    void selectCostumePurchase(int costume) { mark(kNone, costume); }

    void deleteAll();
    // These leave a null entry.
    void deleteSlot(C_Costume_Slot* row) { free_.remove(row); }
    void deleteSlot(C_Costume_Purchase_Slot* row) { paid_.remove(row); }

    size_t getListSize() const { return free_.rows.size(); }
    size_t getListSizePurchase() const { return paid_.rows.size(); }
    std::vector<Weak<C_Costume_Slot>> getSlotArrary() const { return free_.rows; }
    std::vector<Weak<C_Costume_Purchase_Slot>> getSlotArraryPurchase() const { return paid_.rows; }

    void setScrollView(ScrollView* view) { free_.view = view; }
    void setScrollViewPurchase(ScrollView* view) { paid_.view = view; }
    void setSelectSlot(C_Costume_Slot* row) { free_.selected = row; }
    void setSelectSlot(C_Costume_Purchase_Slot* row) { paid_.selected = row; }
    C_Costume_Slot* getSelectSlot() const { return free_.selected; }
    C_Costume_Purchase_Slot* getSelectSlotPurchase() const { return paid_.selected; }

private:
    static constexpr int kNone = -1;

    template <class RowType>
    struct List {
        RowType* create() { return rows.emplace_back(make<RowType>()); }
        void remove(RowType* row) {
            for (Weak<RowType>& entry : rows) {
                if (!row || entry != row) continue;
                row->removeFromParent();
                entry = nullptr;
            }
        }
        void clear() {
            for (RowType* row : rows) remove(row);
            rows.clear();
        }
        void mark(int worn) {
            for (RowType* row : rows) {
                if (row && row->getSelectSprite()) row->getSelectSprite()->setVisible(row->getSlotNum() == worn);
            }
        }

        std::vector<Weak<RowType>> rows;
        Weak<ScrollView> view;
        Weak<RowType> selected;
    };

    void mark(int free, int paid);

    List<C_Costume_Slot> free_;
    List<C_Costume_Purchase_Slot> paid_;
};

inline C_COSTUME_MGR& costumeManager() {
    return C_COSTUME_MGR::instance();
}
