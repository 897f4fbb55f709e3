// The client of the server's guild scripts. Its replies report on the hub, rebuild the guild screens' rows, and send
// whichever request reloads what they changed.
#pragma once

#include <functional>
#include <string>

#include "game/core/request_id.h"
#include "game/core/singleton.h"
#include "game/online/claim_sending.h"
#include "game/online/held_reply.h"
#include "game/online/server_client.h"
#include "game/player/battle_in_play.h"

namespace engine {
class Layer;
}

/// The guild screens' row lists, as the replies see them. The screens install theirs with setService<GuildRows>().
class GuildRows {
public:
    virtual ~GuildRows() = default;

    // Each rebuilds its rows from the held list.
    virtual void setGuildMemberSlot() {}
    virtual void setGuildJoinSlot() {}
    virtual void setGuildJoinConfirmSlot() {}
    virtual void setGuildRecommendSlot() {}

    virtual void deleteGuildMemberAll() {}
    virtual void deleteGuildJoinConfirmAll() {}
    virtual void deleteGuildRecommendAll() {}
};

class C_SERVER_GUILD_MANAGER final : public ServerClient, public Singleton<C_SERVER_GUILD_MANAGER> {
public:
    /// In dia, paid when the server agrees. The caller asks only a player who has them. A founding holds its price
    /// while it is owed.
    static constexpr int kFoundingPrice = static_cast<int>(battle_in_play::kGuildFoundingPrice);
    static constexpr int kDelegationPrice = 5000;
    static constexpr int kMarkPrice = 1000;

    C_SERVER_GUILD_MANAGER() : ServerClient("guild/") {}

    // Reading
    /// The quiet lookup at the hub's start.
    void onPost_Guild_Info_01();
    /// Reloads the guild, then the lists that fit the player's role.
    void onPost_Guild_Info();
    void onPost_Guild_Member_List();
    void onPost_Guild_Member_Info(const std::string& memberName, const std::string& memberUuid);
    void onPost_Guild_Join_List();
    void onPost_Guild_Join_Confirm_List();
    void onPost_Guild_Recommend_List();
    void onPost_Guild_Ranking_List();

    // Joining and leaving
    void onPost_Guild_Make(const std::string& guildName);
    void onPost_Guild_Search_Join(const std::string& guildName);
    void onPost_Guild_Join(const std::string& guildName, const std::string& guildId);
    void onPost_Guild_Join_Cancel(const std::string& guildName, const std::string& guildId);
    void onPost_Guild_Member_Drop();
    void onPost_Guild_Member_Data_Update();

    // The master's actions
    void onPost_Guild_Drop();
    void onPost_Guild_Delegation(const std::string& userName, const std::string& userUuid);
    void onPost_Guild_Mark_Update(int markNo);
    void onPost_Guild_Notice_Update(const std::string& notice);
    void onPost_Guild_Setting_Update(bool joinFree, bool joinOpen);
    void onPost_Guild_Join_Ok(const std::string& userName, const std::string& userUuid);
    void onPost_Guild_Join_Drop(const std::string& userName, const std::string& userUuid);
    void onPost_Guild_Member_Release(const std::string& userName, const std::string& userUuid);

    // What pays guild coins
    /// Checks in with the player's guild, as the save then owes until the server answers.
    void onPost_Guild_Attendance();
    /// How a check-in that the save owes goes to the server, as the game server's client sends every claim.
    ClaimSending checkInSending(const battle_in_play::OwedResult& checkIn);
    ClaimSending foundingSending(const battle_in_play::OwedResult& founding);
    /// Records an entry into a guild boss battle. `onEntered` runs once the server has recorded it, and only then: a
    /// refusal or an answer that cannot be read is told on `layer`, or the hub's when there is none, and the battle
    /// neither begins nor costs an entry. Sends nothing, and returns false, while an entry is still awaited.
    bool onPost_Guild_BossEnter(std::function<void()> onEntered = {}, Layer* layer = nullptr);
    /// The clear of a guild boss of this difficulty, for the guild that the hub holds, as the save owes it.
    battle_in_play::OwedResult bossClear(int bossDifficulty) const;
    /// Reports a clear that the save owes, and forgets it once the server has answered. Given `heard`, as for a clear
    /// sent again, it tells what came of it there instead of in the replies' own words.
    void onPost_Guild_BossClear(const battle_in_play::OwedResult& clear,
                                std::function<void(battle_in_play::ResultHeard)> heard = {});

    // Held replies: reading. A JsonReader never changes, so a root and its copy are the same thing.
    JsonReader getJsonGuildInfoRoot() const { return info_.document(); }
    JsonReader getJsonGuildInfoRootCopy() const { return getJsonGuildInfoRoot(); }
    JsonReader getJsonGuildMemberListRoot() const { return members_.document(); }
    JsonReader getJsonGuildMemberListRootCopy() const { return getJsonGuildMemberListRoot(); }
    JsonReader getJsonGuildMemberInfoRoot() const { return memberSheet_.document(); }
    JsonReader getJsonGuildMemberInfoRootCopy() const { return getJsonGuildMemberInfoRoot(); }
    JsonReader getJsonGuildRecommendList() const { return recommended_.document(); }
    JsonReader getJsonGuildRecommendListCopy() const { return getJsonGuildRecommendList(); }
    JsonReader getJsonGuildJoinListRoot() const { return applications_.document(); }
    JsonReader getJsonGuildJoinListRootCopy() const { return getJsonGuildJoinListRoot(); }
    JsonReader getJsonGuildJoinConfirmListRoot() const { return applicants_.document(); }
    JsonReader getJsonGuildJoinConfirmListRootCopy() const { return getJsonGuildJoinConfirmListRoot(); }
    JsonReader getJsonGuildRankListRoot() const { return ranks_.document(); }
    JsonReader getJsonGuildRankListRootCopy() const { return getJsonGuildRankListRoot(); }
    void removeJsonGuildRankListLevel() { ranks_.clear(); }

    // Held replies: filling. Each tells whether the text was a JSON object, and a list's whether it held its list.
    /// Both also write the player's guild name, emblem and level.
    bool readJsonGuildInfo_01(std::string_view text);
    bool readJsonGuildInfo(std::string_view text);
    bool readJsonGuildMemberInfo(std::string_view text) { return memberSheet_.read(text); }
    bool readJsonGuildMemberList(std::string_view text) { return readAndShow(members_, text, "guild_member_list"); }
    bool readJsonGuildRecommendList(std::string_view text) {
        return readAndShow(recommended_, text, "guild_recommend_list");
    }
    bool readJsonGuildJoinList(std::string_view text) { return readAndShow(applications_, text, "guild_join_list"); }
    bool readJsonGuildJoinConfirmList(std::string_view text) {
        return readAndShow(applicants_, text, "guild_join_confirm_list");
    }
    bool readJsonGuildRankList(std::string_view text) { return readAndShow(ranks_, text, "guild_rank"); }

    /// A request as guild_request.h describes it: every guild request goes through here, and ends in the same words
    /// and the same state whether or not it asks for a document.
    struct Request;
    void post(Request request);

private:
    /// Also updates the popup that is registered for refresh. A list's reply must hold the list under `list`.
    static bool readAndShow(HeldReply& holder, std::string_view text, std::string_view list = {});

    // Bodies
    /// Someone's name and identifier, then those of a guild.
    static Form inGuild(const std::string& userName, const std::string& userUuid, const std::string& guildName,
                        const std::string& guildId);
    /// In the held guild.
    Form inOwnGuild(const std::string& userName, const std::string& userUuid) const;
    /// The name of the guild that the hub holds, as it is shown and kept.
    std::string ownGuildName() const;
    Form ownGuildForm() const;

    // What the replies do
    std::function<void()> refresh();
    std::function<void()> reloadApplications();
    bool onGuildDocument(const std::string& reply);
    void onNoGuild();
    void onFounded();
    void emptyMembers();
    void emptyApplications();

    HeldReply info_, members_, memberSheet_, recommended_, applications_, applicants_, ranks_;
    bool bossEntryAwaited_ = false;
    /// Of the guild boss entries: each for its guild and the server's day.
    RequestNames entries_{"guild boss entry"};
};

inline C_SERVER_GUILD_MANAGER& guildServer() {
    return C_SERVER_GUILD_MANAGER::instance();
}
