/*
 * Moves the worn mark by showing it on the matching row and hiding it on the others.
 */
#include "game/screens/growth/costume_manager.h"

namespace {

template <class RowType>
void markWorn(const SlotList<RowType>& list, int worn) {
    for (RowType* row : list.getSlotArrary()) {
        if (row && row->getSelectSprite()) row->getSelectSprite()->setVisible(row->getSlotNum() == worn);
    }
}

}  // namespace

void C_COSTUME_MGR::deleteAll() {
    free_.deleteAll();
    paid_.deleteAll();
}

// With free 3 and paid -1, free row 3 shows its mark and the paid list shows none.
void C_COSTUME_MGR::mark(int free, int paid) {
    markWorn(free_, free);
    markWorn(paid_, paid);
}
