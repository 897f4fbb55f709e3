// The two lists of the quest popup, which it fills when it opens and empties when it closes.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/quests/quest_rows.h"
#include "game/ui/slot_list.h"

// Holds the story rows and the daily rows in two separate slot lists and forwards the calls for
// each. When the quest popup opens it sets the views, creates the rows and sorts them; after a
// claim the row asks for its own list to be sorted again, and closing the popup deletes both
// lists. As a singleton it can be reached by a row that knows nothing of the popup.
class C_QUEST_MGR final : public Singleton<C_QUEST_MGR> {
public:
    // The story list
    void setStoryScrollView(RowList* view) { story_.setScrollView(view); }
    C_Quest_Story_Slot* createStorySlot() { return story_.createSlot(); }
    void deleteStorySlot(C_Quest_Story_Slot* row) { story_.deleteSlot(row); }
    void deleteAllStorySlot() { story_.deleteAll(); }
    void sortStorySlot() { story_.sort(CompareIsAchieve); }
    void resetStoryPosition() { story_.resetPosition(); }
    int getStorySlotListSize() const { return story_.getListSize(); }
    C_Quest_Story_Slot* getStorySlot(size_t position) const { return story_.getSlot(position); }
    std::vector<C_Quest_Story_Slot*> getStorySlotArrary() const { return story_.getSlotArrary(); }
    void setSelectStorySlot(C_Quest_Story_Slot* row) { story_.setSelectSlot(row); }
    C_Quest_Story_Slot* getSelectStorySlot() const { return story_.getSelectSlot(); }
    bool isStorySlotAchieves() const { return anyAchieved(story_); }

    // The daily list
    void setDailyScrollView(RowList* view) { daily_.setScrollView(view); }
    C_Quest_Daily_Slot* createDailySlot() { return daily_.createSlot(); }
    void deleteDailySlot(C_Quest_Daily_Slot* row) { daily_.deleteSlot(row); }
    void deleteAllDailySlot() { daily_.deleteAll(); }
    void sortDailySlot() { daily_.sort(CompareIsAchieve); }
    void resetDailyPosition() { daily_.resetPosition(); }
    int getDailySlotListSize() const { return daily_.getListSize(); }
    C_Quest_Daily_Slot* getDailySlot(size_t position) const { return daily_.getSlot(position); }
    std::vector<C_Quest_Daily_Slot*> getDailySlotArrary() const { return daily_.getSlotArrary(); }
    void setSelectDailySlot(C_Quest_Daily_Slot* row) { daily_.setSelectSlot(row); }
    C_Quest_Daily_Slot* getSelectDailySlot() const { return daily_.getSelectSlot(); }
    bool isDailySlotAchieves() const { return anyAchieved(daily_); }

private:
    /// Achieved rows come first, then the smaller number.
    template <class RowType>
    static bool CompareIsAchieve(RowType* a, RowType* b) {
        // An achieved row 7 stands before an unachieved row 2, and of two achieved rows 3 and 7,
        // row 3 is first. A claimed daily quest still counts as achieved and keeps its place among
        // them, while a finished story line has 0 percent and sorts with the unachieved.
        return a->isAchieved() != b->isAchieved() ? a->isAchieved() : a->index() < b->index();
    }

    template <class RowType>
    static bool anyAchieved(const SlotList<RowType>& list) {
        // An empty list gives false, and a null row counts as not achieved. A daily quest whose
        // reward is taken still makes this true.
        return std::ranges::any_of(list.getSlotArrary(), [](RowType* row) { return row && row->isAchieved(); });
    }

    SlotList<C_Quest_Story_Slot> story_;
    SlotList<C_Quest_Daily_Slot> daily_;
};

// The popup and its rows both come through here, and so work on the same two lists.
inline C_QUEST_MGR& questManager() {
    return C_QUEST_MGR::instance();
}
