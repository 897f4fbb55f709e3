// Raids and towers: the day's raid bosses, their results and the towers', and the days' damage boards.

#include "online_settings.h"
#include "server/boards.h"
#include "server/json_text.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

using replies::kNothingToSettle;
using replies::kUnknownSender;
using replies::kWrongKey;
constexpr const char* kNoRaidBoss = replies::kNoData;
constexpr const char* kNoRaidStartsLeft = "battle_all_raid_monster";
constexpr const char* kNoTowerEntriesLeft = replies::kNoEntriesLeft;
constexpr const char* kRaidResultTaken = "raid_battle_result_complete";
constexpr const char* kTowerResultTaken = "tower_battle_result_complete";

int raidOf(Call& call, const char* key) {
    return call.form.integer(key, 1, kRaidCount);
}

int towerOf(Call& call) {
    return call.form.integer("tower_type", 1, kTowerCount);
}

/// A raid opens at a hero level; below it the game shows no way in, so there is no boss to send.
std::string raidStart(Call& call, const Account& account) {
    const int raid = raidOf(call, "raid_mon_type");
    const auto level = call.database.number("SELECT level FROM account WHERE id = ?", account.id);
    if (level < call.catalog.raids.raids[raid - 1].unlockLevel) return kNoRaidBoss;
    const auto boss = startRaid(call, rivalOf(call, account), raid);
    return boss ? *boss : kNoRaidStartsLeft;
}

std::string raidResult(Call& call, const Account& account) {
    if (call.form.text("result_key") != online_settings::kRaidResultKey) return kWrongKey;
    const int raid = raidOf(call, "raid_type");
    const int boss = call.form.integer("raid_mon_id");
    const double damage = call.form.amount("damage");
    return settleRaid(call, rivalOf(call, account), raid, boss, damage) ? kRaidResultTaken : kNothingToSettle;
}

std::string towerResult(Call& call, const Account& account) {
    if (call.form.text("result_key") != online_settings::kTowerResultKey) return kWrongKey;
    const int tower = towerOf(call);
    const double damage = call.form.amount("damage");
    return settleTower(call, rivalOf(call, account), tower, damage) ? kTowerResultTaken : kNoTowerEntriesLeft;
}

std::string raidList(Call& call, const Account&) {
    Json::Value reply;
    reply["raid_rank"] = boardTop(call, Board::Raid, raidOf(call, "raid_mon_type"));
    return toText(reply);
}

std::string towerList(Call& call, const Account&) {
    Json::Value reply;
    reply["tower_rank"] = boardTop(call, Board::Tower, towerOf(call));
    return toText(reply);
}

}  // namespace

void addRaidScripts(ScriptTable& scripts) {
    // Sent again under its name, a start is answered with the boss of its first answer, which the start keeps, and
    // counts one of the day's; a refusal is not kept.
    scripts.forPlayerOnce(
        "get_raid_monster_info.php", kUnknownSender, raidStart,
        {.madeOf = {{"raid_mon_type"}},
         .kept = NameKept{"SELECT go_ahead FROM raid_start WHERE rival = (SELECT id FROM rival WHERE account = ?1) "
                          "AND started_as = ?2"},
         .counted = [](const std::string& reply) { return reply != kNoRaidBoss && reply != kNoRaidStartsLeft; }});
    scripts.forPlayerOnce("raid_battle_result.php", kUnknownSender, raidResult,
                          {.kept = takenResult(kRaidResultTaken)});
    scripts.forPlayerOnce("tower_battle_result.php", kUnknownSender, towerResult,
                          {.kept = takenResult(kTowerResultTaken)});
    scripts.forPlayer("rank_list_raid.php", kNoRaidBoss, raidList);
    scripts.forPlayer("rank_list_tower.php", kNoRaidBoss, towerList);
}

}  // namespace server
