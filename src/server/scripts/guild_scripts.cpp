// What a player reads of guilds: his own guild, its members and applicants, his applications, the guilds that would
// take him, a member's sheet and the guild ranking.

#include "server/guilds.h"
#include "server/json_text.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

/// An empty list goes as its own token.
std::string listOrToken(const Json::Value& document, const char* key, const char* emptyToken) {
    return document[key].empty() ? emptyToken : toText(document);
}

std::string guildInfo(Call& call, const Account& account) {
    const auto membership = membershipOf(call.database, rivalOf(call, account));
    return membership ? toText(guildDocument(call, membership->guild)) : guild_reply::kNoGuild;
}

/// The game asks a player without a guild for his members too, after it learnt that he has none: he has none, which
/// an empty list says without a message.
std::string members(Call& call, const Account& account) {
    const std::int64_t rival = rivalOf(call, account);
    if (!membershipOf(call.database, rival) && call.form.text("guild_id").empty()) {
        return toText(parseJson(R"({"guild_member_list":[]})"));
    }
    const auto membership = membershipInNamedGuild(call, rival);
    if (!membership) return "no_guild_member_list_data";
    return toText(memberList(call, membership->guild));
}

/// A fellow member's hero as the duels show him, with his guild as it is now.
std::string memberSheet(Call& call, const Account& account) {
    constexpr const char* kNoSheet = "no_guild_member_info_data";
    const auto membership = membershipInNamedGuild(call, rivalOf(call, account));
    const auto member =
        rivalListedAs(call.database, call.form.text("guild_member_name"), call.form.text("guild_member_uuid"));
    if (!membership || !member) return kNoSheet;
    const auto theirs = membershipOf(call.database, *member);
    if (!theirs || theirs->guild != membership->guild ||
        !call.database.exists("SELECT 1 FROM rival WHERE id = ? AND snapshot IS NOT NULL", *member)) {
        return kNoSheet;
    }
    Json::Value sheet = opponentSheet(call, *member, Ladder::Duel);
    const Json::Value guild = guildDocument(call, membership->guild);
    for (const char* key : {"guild_name", "guild_mark_no", "guild_level"}) sheet[key] = guild[key];
    return toText(sheet);
}

std::string applications(Call& call, const Account& account) {
    const std::int64_t rival = rivalOf(call, account);
    if (membershipOf(call.database, rival)) return "aleady_guild_member";
    return listOrToken(applicationList(call, rival), "guild_join_list", "no_guild_join_list_data");
}

std::string applicants(Call& call, const Account& account) {
    const auto membership = membershipInNamedGuild(call, rivalOf(call, account));
    if (!membership || !membership->isMaster) return "no_guild_master";
    return listOrToken(applicantList(call, membership->guild), "guild_join_confirm_list",
                       "no_guild_join_confirm_list_data");
}

std::string recommended(Call& call, const Account& account) {
    return listOrToken(recommendedGuilds(call, rivalOf(call, account)), "guild_recommend_list",
                       "no_guild_recommend_list_data");
}

std::string ranking(Call& call, const Account&) {
    return listOrToken(guildRanking(call), "guild_rank", "guild_rank_error");
}

}  // namespace

void addGuildScripts(ScriptTable& scripts) {
    scripts.forPlayer("guild/guild_info.php", guild_reply::kUnknownPlayer, guildInfo);
    scripts.forPlayer("guild/guild_member_list.php", guild_reply::kUnknownPlayer, members);
    scripts.forPlayer("guild/guild_member_info.php", guild_reply::kUnknownPlayer, memberSheet);
    scripts.forPlayer("guild/guild_join_list.php", guild_reply::kUnknownPlayer, applications);
    scripts.forPlayer("guild/guild_join_confirm_list.php", guild_reply::kUnknownPlayer, applicants);
    scripts.forPlayer("guild/guild_recommend_list.php", guild_reply::kUnknownPlayer, recommended);
    scripts.forPlayer("guild/guild_rank_list.php", "guild_rank_error", ranking);
}

}  // namespace server
