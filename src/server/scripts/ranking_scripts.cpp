// The player's battle snapshot, the rank lists and his own standings.

#include <algorithm>
#include <iterator>

#include "server/catalog.h"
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

/// A place in the level ranking: a player's, or one of the rivals that the server made.
struct LevelPlace {
    std::string name;
    int level = 0;
    double exp = 0;
};

bool isAhead(const LevelPlace& one, const LevelPlace& other) {
    return one.level != other.level ? one.level > other.level : one.exp > other.exp;
}

/// A made rival has no experience of its own: it counts as a hero who has just reached its level.
double madeRivalExp(const Catalog& catalog, int level) {
    if (catalog.levels.empty()) return 0;
    return catalog.levels[std::clamp<std::size_t>(level, 1, catalog.levels.size()) - 1].expOnReaching;
}

std::string levelStanding(Call& call, const Account& account) {
    Database& database = call.database;
    const int level = reportedLevel(call.form, call.catalog);
    const double exp = storeLevel(call, account, level);
    // The tallies of the levels above, then a range of the level index: no request sorts or counts every player.
    const auto playersAhead = database.number(
        "SELECT (SELECT coalesce(sum(accounts), 0) FROM accounts_at_level WHERE level > ?1) + "
        "(SELECT count(*) FROM account WHERE level = ?1 AND exp > ?2)",
        level, exp);
    auto rivalsAhead = database.number("SELECT count(*) FROM rival WHERE account IS NULL AND level > ?", level);
    if (madeRivalExp(call.catalog, level) > exp) {
        rivalsAhead += database.number("SELECT count(*) FROM rival WHERE account IS NULL AND level = ?", level);
    }
    Json::Value reply;
    reply["total_user"] = database.number(
        "SELECT (SELECT coalesce(sum(accounts), 0) FROM accounts_at_level) + "
        "(SELECT count(*) FROM rival WHERE account IS NULL)");
    reply["my_level_rank"] = playersAhead + rivalsAhead + 1;
    return toText(reply);
}

std::string levelList(Call& call, const Account&) {
    std::vector<LevelPlace> players, rivals;
    auto rows = call.database.query("SELECT name, level, exp FROM account ORDER BY level DESC, exp DESC, id LIMIT ?",
                                    kListedPlayers);
    while (rows.executeStep()) {
        players.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt(), rows.getColumn(2).getDouble()});
    }
    auto made = call.database.query(
        // Named, since the planner would rather find them by the account and sort them.
        "SELECT name, level FROM rival INDEXED BY rival_by_level WHERE account IS NULL ORDER BY level DESC, id LIMIT ?",
        kListedPlayers);
    while (made.executeStep()) {
        const int level = made.getColumn(1).getInt();
        rivals.push_back({made.getColumn(0).getString(), level, madeRivalExp(call.catalog, level)});
    }
    // Both come best first; on a tie the player stands before the rival, as his rank counts them.
    std::vector<LevelPlace> places;
    std::ranges::merge(players, rivals, std::back_inserter(places), isAhead);
    places.resize(std::min<std::size_t>(places.size(), kListedPlayers));

    Json::Value reply;
    Json::Value& list = reply["level_rank"] = Json::Value(Json::arrayValue);
    for (const LevelPlace& place : places) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["user_name"] = place.name;
        entry["user_level"] = place.level;
        entry["user_exp"] = place.exp;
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
    scripts.forPlayer("pvp_my_data_update.php", replies::kUnknownSender, storeSnapshot);
    scripts.forPlayer("my_level_ranking_info.php", replies::kNoData, levelStanding);
    scripts.forPlayer("my_pvp_ranking_info.php", replies::kNoData, standingOn(Ladder::Duel));
    scripts.forPlayer("my_pvp_infinity_ranking_info.php", replies::kNoData, standingOn(Ladder::Endless));
    scripts.forPlayer("my_pvp_mirror_ranking_info.php", replies::kNoData, standingOn(Ladder::Mirror));

    scripts.forPlayer("rank_list_level.php", replies::kNoData, levelList);
    scripts.forPlayer("rank_list_pvp.php", replies::kNoData, listing(Ladder::Duel, "pvp_rank"));
    scripts.forPlayer("rank_list_pvp_infinity.php", replies::kNoData, listing(Ladder::Endless, "pvp_infinity_rank"));
    scripts.forPlayer("rank_list_pvp_mirror.php", replies::kNoData, listing(Ladder::Mirror, "pvp_mirror_rank"));
}

}  // namespace server
