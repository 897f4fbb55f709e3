// The player's battle snapshot, the rank lists and his own standings.

#include "server/json_text.h"
#include "server/rivals.h"
#include "server/scripts.h"
#include "server/standings.h"

namespace server {
namespace {

constexpr int kListedPlayers = 100;

std::string storeSnapshot(Call& call, const Account& account) {
    joinRivals(call, account);
    return "pvp_my_data_update_complete";
}

std::string levelStanding(Call& call, const Account& account) {
    Database& database = call.database;
    database.change("UPDATE account SET level = ? WHERE id = ?", call.form.integer("user_level"), account.id);

    auto own = database.query("SELECT level, exp FROM account WHERE id = ?", account.id);
    own.executeStep();
    const int level = own.getColumn(0).getInt();
    const double exp = own.getColumn(1).getDouble();
    Json::Value reply;
    reply["total_user"] = database.number("SELECT count(*) FROM account");
    // Two ranges of the level index, so that no request sorts the accounts.
    reply["my_level_rank"] = database.number(
        "SELECT (SELECT count(*) FROM account WHERE level > ?1) + "
        "(SELECT count(*) FROM account WHERE level = ?1 AND exp > ?2) + 1",
        level, exp);
    return toText(reply);
}

std::string levelList(Call& call, const Account&) {
    auto rows = call.database.query("SELECT name, level, exp FROM account ORDER BY level DESC, exp DESC, id LIMIT ?",
                                    kListedPlayers);
    Json::Value reply;
    Json::Value& list = reply["level_rank"] = Json::Value(Json::arrayValue);
    while (rows.executeStep()) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["user_name"] = rows.getColumn(0).getString();
        entry["user_level"] = rows.getColumn(1).getInt();
        entry["user_exp"] = rows.getColumn(2).getDouble();
    }
    return toText(reply);
}

ScriptTable::PlayerScript listing(Ladder ladder, const char* member) {
    return [ladder, member](Call& call, const Account&) {
        openSeason(call);
        Json::Value reply;
        reply[member] = ladderTop(call, ladder);
        return toText(reply);
    };
}

ScriptTable::PlayerScript standingOn(Ladder ladder) {
    return [ladder](Call& call, const Account& account) {
        openSeason(call);
        return toText(ownStanding(call, rivalOf(call, account), ladder));
    };
}

}  // namespace

void addRankingScripts(ScriptTable& scripts) {
    scripts.forPlayer("pvp_my_data_update.php", "not_useing_name_uuid", storeSnapshot);
    scripts.forPlayer("my_level_ranking_info.php", "post_no_data", levelStanding);
    scripts.forPlayer("my_pvp_ranking_info.php", "post_no_data", standingOn(Ladder::Duel));
    scripts.forPlayer("my_pvp_infinity_ranking_info.php", "post_no_data", standingOn(Ladder::Endless));
    scripts.forPlayer("my_pvp_mirror_ranking_info.php", "post_no_data", standingOn(Ladder::Mirror));

    scripts.forPlayer("rank_list_level.php", "post_no_data", levelList);
    scripts.forPlayer("rank_list_pvp.php", "post_no_data", listing(Ladder::Duel, "pvp_rank"));
    scripts.forPlayer("rank_list_pvp_infinity.php", "post_no_data", listing(Ladder::Endless, "pvp_infinity_rank"));
    scripts.forPlayer("rank_list_pvp_mirror.php", "post_no_data", listing(Ladder::Mirror, "pvp_mirror_rank"));
}

}  // namespace server
