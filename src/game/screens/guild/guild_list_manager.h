// Keeps the rows of the guild hub's lists: the members, and on one shared page the recommended guilds, the player's own
// applications or the applicants to his guild. The server's replies rebuild them; the hub registers the pages, sorts
// the members, and empties every list as it closes, so that a late reply builds nothing.
#pragma once

#include "game/core/singleton.h"
#include "game/screens/guild/guild_rows.h"
#include "game/ui/slot_list.h"

/// The member that the player last pressed a button of. It is kept by name, for the row may be rebuilt under an open
/// question.
struct SelectedMember {
    std::string name;
    std::string uuid;
};

class C_GUILD_MGR final : public Singleton<C_GUILD_MGR> {
public:
    /// The orders of the members' sort button, which it cycles.
    enum MemberOrder { kBasicOrder, kByPower, kByLevel, kByContribution, kOrderCount };

    // The pages. The three lists of the second share one.
    void setGuildMemberScrollView(RowList* view) { members_.setScrollView(view); }
    void setGuildRecommendScrollView(RowList* view) { recommended_.setScrollView(view); }
    void setGuildJoinScrollView(RowList* view) { applications_.setScrollView(view); }
    void setGuildJoinConfirmScrollView(RowList* view) { applicants_.setScrollView(view); }
    void resetAllGuildScrollView();

    // Each rebuilds its rows from the held reply; one of the shared page first clears the page of all three.
    void setGuildMemberSlot();
    void setGuildRecommendSlot();
    void setGuildJoinSlot();
    void setGuildJoinConfirmSlot();

    void deleteGuildMemberAll() { members_.deleteAll(); }
    void deleteGuildRecommendAll() { recommended_.deleteAll(); }
    void deleteGuildJoinAll() { applications_.deleteAll(); }
    void deleteGuildJoinConfirmAll() { applicants_.deleteAll(); }
    /// All of them, as the hub closes. The ranking has no rows here: its page draws the server's list itself.
    void deleteAll();

    // The members
    /// A stable sort, so that members who are equal keep the order of the sort before. Any other number does nothing.
    void sortGuildMemberSlot(int order);
    void resetGuildMemberPosition() { members_.resetPosition(); }
    int getGuildMemberListSize() const { return members_.getListSize(); }
    int getGuildRecommendListSize() const { return recommended_.getListSize(); }
    C_Guild_Member_Slot* getGuildMemberSlot(size_t position) const { return members_.getSlot(position); }
    std::vector<C_Guild_Member_Slot*> getGuildMemberSlotArrary() const { return members_.getSlotArrary(); }

    void setSelectGuildMemberSlot(C_Guild_Member_Slot* row);
    /// Null once the row has been rebuilt; selectedMember() still names him.
    C_Guild_Member_Slot* getSelectGuildMemberSlot() const { return members_.getSelectSlot(); }
    const SelectedMember& selectedMember() const { return selected_; }

    /// The applicants' rows from the top; empty entries count.
    std::vector<C_Guild_Join_Confirm_Slot*> applicantRows() const { return applicants_.getSlotArrary(); }

private:
    /// Before any list of the shared page is built.
    void clearSharedPage();

    SlotList<C_Guild_Member_Slot> members_;
    SlotList<C_Guild_Recommend_Slot> recommended_;
    SlotList<C_Guild_Join_Slot> applications_;
    SlotList<C_Guild_Join_Confirm_Slot> applicants_;
    SelectedMember selected_;
};

inline C_GUILD_MGR& guildLists() {
    return C_GUILD_MGR::instance();
}
