/*
 * Turns the guild server's held replies into rows and keeps the order and the selection of the
 * members. Each of the four set functions hands rebuild() its list, a way to clear the page, a
 * copy of the reply, the key of the array in it, the reader of one entry and the row's field that
 * takes the result. The pages must be registered first, for without one the old rows go and no new
 * ones are built.
 */
#include "game/screens/guild/guild_list_manager.h"

#include "engine/host/log.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"

namespace {

/// No guild list is longer; a reply that is longer is garbage, of which only the head is shown.
constexpr int kMostRows = 200;

/// Greater first, key by key.
template <class... Keys>
bool before(const guild::PlayerEntry& a, const guild::PlayerEntry& b, Keys... keys) {
    // The first key that differs decides and later ones are not looked at: in the basic order a
    // master with a powerMax of 500 stands before a member with 900.
    for (int guild::PlayerEntry::*key : {keys...}) {
        if (a.*key != b.*key) return a.*key > b.*key;
    }
    // Equal on every key is false both ways round, as a sort's comparison must be.
    return false;
}

using Member = C_Guild_Member_Slot;
using guild::PlayerEntry;

bool CompareIsBasicGuildMember(Member* a, Member* b) {
    return before(a->member, b->member, &PlayerEntry::isMaster, &PlayerEntry::powerMax, &PlayerEntry::level);
}
bool CompareIsAttackPowerGuildMember(Member* a, Member* b) {
    return before(a->member, b->member, &PlayerEntry::powerMax, &PlayerEntry::level, &PlayerEntry::contribution);
}
bool CompareIsLevelGuildMember(Member* a, Member* b) {
    return before(a->member, b->member, &PlayerEntry::level, &PlayerEntry::powerMax, &PlayerEntry::contribution);
}
bool CompareIsContributionGuildMember(Member* a, Member* b) {
    return before(a->member, b->member, &PlayerEntry::contribution, &PlayerEntry::powerMax, &PlayerEntry::level);
}

/// Builds a row for every entry of the list in the held document, in the server's order, into the list's page.
/// `clear` first takes the page's rows away. A refresh, such as the one after a check-in, leaves the player where he
/// was in the list.
template <class RowType, class Entry>
void rebuild(SlotList<RowType>& rows, const std::function<void()>& clear, const JsonReader& document,
             std::string_view key, Entry (*read)(const JsonReader&), Entry RowType::*field) {
    // The offset is read before clear() changes the page it belongs to.
    RowList* page = rows.scrollView();
    const float offset = page ? page->getOffset() : 0;
    clear();
    // Tested only after clear(), so that the old rows go even when no page is registered.
    if (!page) return;
    int index = 0;
    for (const JsonReader& entry : guild::entriesOf(document, key)) {
        if (index == kMostRows) break;
        RowType* row = rows.createSlot();
        row->*field = read(entry);
        log(formatText("guild member list_no = %d", (row->*field).listNo));
        page->adopt(row, player().getMainSceneLayer(), index++);
    }
    // The new list may be shorter: an offset of 300 with a greatest of 120 becomes 120. A negative
    // greatest is raised to 0, because std::clamp needs its lower bound not to exceed its upper.
    page->jumpToOffset(std::clamp(offset, 0.f, std::max(page->getMaxOffset(), 0.f)));
}

}  // namespace

void C_GUILD_MGR::resetAllGuildScrollView() {
    members_.setScrollView(nullptr);
    recommended_.setScrollView(nullptr);
    applications_.setScrollView(nullptr);
    applicants_.setScrollView(nullptr);
}

void C_GUILD_MGR::deleteAll() {
    deleteGuildMemberAll();
    deleteGuildRecommendAll();
    deleteGuildJoinAll();
    deleteGuildJoinConfirmAll();
}

// Whichever of the three lists is built next, rows of the other two would otherwise stay among its
// own.
void C_GUILD_MGR::clearSharedPage() {
    deleteGuildRecommendAll();
    deleteGuildJoinAll();
    deleteGuildJoinConfirmAll();
}

// The rows come back in the server's order, whatever sortGuildMemberSlot() last made of them.
void C_GUILD_MGR::setGuildMemberSlot() {
    rebuild(
        members_, [this] { deleteGuildMemberAll(); }, guildServer().getJsonGuildMemberListRootCopy(),
        "guild_member_list", &guild::readMember, &C_Guild_Member_Slot::member);
}

void C_GUILD_MGR::setGuildRecommendSlot() {
    rebuild(
        recommended_, [this] { clearSharedPage(); }, guildServer().getJsonGuildRecommendListCopy(),
        "guild_recommend_list", &guild::readRecommended, &C_Guild_Recommend_Slot::guild);
}

void C_GUILD_MGR::setGuildJoinSlot() {
    rebuild(
        applications_, [this] { clearSharedPage(); }, guildServer().getJsonGuildJoinListRootCopy(), "guild_join_list",
        &guild::readApplication, &C_Guild_Join_Slot::application);
}

void C_GUILD_MGR::setGuildJoinConfirmSlot() {
    rebuild(
        applicants_, [this] { clearSharedPage(); }, guildServer().getJsonGuildJoinConfirmListRootCopy(),
        "guild_join_confirm_list", &guild::readApplicant, &C_Guild_Join_Confirm_Slot::applicant);
}

void C_GUILD_MGR::sortGuildMemberSlot(int order) {
    // Indexed by MemberOrder, so both must change together: 2 is kByLevel and picks the third.
    constexpr bool (*kOrders[])(Member*, Member*) = {CompareIsBasicGuildMember, CompareIsAttackPowerGuildMember,
                                                     CompareIsLevelGuildMember, CompareIsContributionGuildMember};
    if (order < 0 || order >= kOrderCount) return;
    members_.sort(kOrders[order]);
}

void C_GUILD_MGR::setSelectGuildMemberSlot(C_Guild_Member_Slot* row) {
    members_.setSelectSlot(row);
    // Null drops the selected row but keeps the last name and uuid, which are copies and outlive
    // the row.
    if (row) selected_ = {row->member.name, row->member.uuid};
}
