// The player's battle snapshot and own standings.

#include "server/json_text.h"
#include "server/scripts.h"

namespace server {
namespace {

std::string storeSnapshot(Call& call, const Account& account) {
    storeReport(call, account, "snapshot");
    return "pvp_my_data_update_complete";
}

std::string levelStanding(Call& call, const Account& account) {
    Database& database = call.database;
    database.change("UPDATE account SET level = ? WHERE id = ?", call.form.integer("user_level"), account.id);

    Json::Value reply;
    reply["total_user"] = database.number("SELECT count(*) FROM account");
    reply["my_level_rank"] = database.number(
        "SELECT count(*) + 1 FROM account WHERE (level, exp) > (SELECT level, exp FROM account WHERE id = ?)",
        account.id);
    return toText(reply);
}

/// The server keeps no ladders, so nobody has a standing on one.
std::string ladderStanding(Call&, const Account&) {
    return "post_no_data";
}

}  // namespace

void addRankingScripts(ScriptTable& scripts) {
    scripts.forPlayer("pvp_my_data_update.php", "not_useing_name_uuid", storeSnapshot);
    scripts.forPlayer("my_level_ranking_info.php", "post_no_data", levelStanding);
    scripts.forPlayer("my_pvp_ranking_info.php", "post_no_data", ladderStanding);
    scripts.forPlayer("my_pvp_infinity_ranking_info.php", "post_no_data", ladderStanding);
    scripts.forPlayer("my_pvp_mirror_ranking_info.php", "post_no_data", ladderStanding);
}

}  // namespace server
