// The two lists of the quest popup, which it fills when it opens and empties when it closes.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/quests/quest_rows.h"
#include "game/ui/slot_list.h"

class C_QUEST_MGR final : public Singleton<C_QUEST_MGR> {
public:
    SlotList<C_Quest_Story_Slot>& story() { return story_; }
    SlotList<C_Quest_Daily_Slot>& daily() { return daily_; }

    // Achieved rows come first, then the smaller number.
    void sortStorySlot() { story_.sort(goesBefore); }
    void sortDailySlot() { daily_.sort(goesBefore); }

    bool isStorySlotAchieves() const { return anyAchieved(story_); }
    bool isDailySlotAchieves() const { return anyAchieved(daily_); }

private:
    template <class RowType>
    static bool goesBefore(RowType* a, RowType* b) {
        return a->isAchieved() != b->isAchieved() ? a->isAchieved() : a->index() < b->index();
    }

    template <class RowType>
    static bool anyAchieved(const SlotList<RowType>& list) {
        return std::ranges::any_of(list.getSlotArrary(), [](RowType* row) { return row && row->isAchieved(); });
    }

    SlotList<C_Quest_Story_Slot> story_;
    SlotList<C_Quest_Daily_Slot> daily_;
};

inline C_QUEST_MGR& questManager() {
    return C_QUEST_MGR::instance();
}
