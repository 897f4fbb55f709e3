// One player's requests sent in another's name, by every script the server has.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/scripts.h"
#include "server_fixture.h"

namespace {

const std::string kResultKeys[] = {online_settings::kPvpResultKey, online_settings::kRaidResultKey,
                                   online_settings::kTowerResultKey};

class ImpostorTest : public ServerTest {
protected:
    /// What the victim can read of his own, and the results he still awaits.
    Json::Value whatHeOwns(const Player& player) {
        Json::Value owned;
        for (const char* script :
             {"my_pvp_ranking_info.php", "my_pvp_infinity_ranking_info.php", "my_pvp_mirror_ranking_info.php",
              "post_get_list.php", "guild/guild_info.php", "guild/guild_join_confirm_list.php"}) {
            owned[script] = post(script, player.form() + guild);
        }
        server::Database database(databaseFile);
        auto row = database.query("SELECT level, exp FROM account WHERE name = ?", player.name);
        while (row.executeStep()) owned["account"] = row.getColumn(0).getString() + "/" + row.getColumn(1).getString();
        return owned;
    }

    std::string guild;
};

TEST_F(ImpostorTest, NoScriptSentInAnotherPlayersNameChangesWhatHeOwns) {
    const Player victim = newPlayer(), impostor = newPlayer();
    post("user_data_update.php", victim.form() + "&user_level=60&user_exp=1");
    ASSERT_EQ(post("guild/guild_make.php", victim.form() + "&guild_name=Lanterns&user_level=60&user_attack_power_now=1"
                                                           "&user_attack_power_max=1&costume_type=1&costume_num=3"),
              "possible_name");
    guild = "&guild_name=Lanterns&guild_id=" +
            postForJson("guild/guild_info.php", victim.form() + "&")["guild_id"].asString();
    ASSERT_EQ(post("guild/guild_search_join.php", impostor.form() + "&guild_name=Lanterns&user_level=60"
                                                                    "&user_attack_power_now=1&user_attack_power_max=1"
                                                                    "&costume_type=1&costume_num=3"),
              "guild_search_join_complate");
    // He has a duel, a raid and a guild boss under way, and a gift in the mail.
    post("get_pvp_user_info.php", victim.form() + "&pvp_user_name=");
    ASSERT_EQ(post("pvp_battle_start.php", victim.form()), "pvp_battle_start");
    const Json::Value boss = postForJson("get_raid_monster_info.php", victim.form() + "&raid_mon_type=1");
    ASSERT_EQ(post("guild/guild_boss_enter.php", victim.form() + guild), "guild_boss_enter_complate");
    {
        server::Database database(databaseFile);
        database.change(
            "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
            "SELECT id, 0, 'Prize', 'Gems', 1, 500 FROM account WHERE name = ?",
            victim.name);
    }
    const std::string mail = giftsOf(victim)[0]["list_no"].asString();
    const Json::Value before = whatHeOwns(victim);

    // Every field that some script reads, pointed at the victim's duel, raid, guild, mail and applicant.
    const std::string fields = fmt::format(
        "{}&list_no={}&raid_mon_type=1&raid_type=1&raid_mon_id={}&damage=5000&tower_type=1&boss_difficulty=10"
        "&pvp_result=1&pvp_user_name=&pvp_backup_user_name=&user_level=180&user_exp=1&attack_power=1"
        "&attack_power_max=1&mark_no=5&guild_notice=forged&join_free=1&join_open=1&delegate_user_name={}"
        "&delegate_user_uuid=0&master_name={}&master_uuid={}&change_name=Forged&recommend_code=x",
        guild, mail, boss["mon_id"].asInt(), impostor.name, victim.name, impostor.uuid);
    const Player forged{victim.name, impostor.uuid};
    for (const std::string& path : server::allScripts().paths()) {
        if (path == "user_name_first.php") continue;  // makes a new player, in no one's name
        for (const std::string& key : kResultKeys) post(path, forged.form() + "&result_key=" + key + fields);
        post(path, forged.form() + fields);
    }
    EXPECT_EQ(whatHeOwns(victim), before);

    // What he awaits still arrives, and a replay of it counts for nothing.
    const std::string raidBody = "&result_key=" + std::string(online_settings::kRaidResultKey) +
                                 fmt::format("&raid_type=1&raid_mon_id={}&damage=5000", boss["mon_id"].asInt());
    const struct {
        const char* script;
        std::string body;
        const char* reply;
        const char* replay;
    } awaited[] = {
        {"pvp_battle_result.php", "&result_key=" + std::string(online_settings::kPvpResultKey),
         "pvp_battle_result_complete", "no_battle_to_settle"},
        {"raid_battle_result.php", raidBody, "raid_battle_result_complete", "no_battle_to_settle"},
        {"guild/guild_boss_clear.php", guild + "&boss_difficulty=7", "guild_boss_clear_complate", "no_guild_member"},
        {"post_get_reward.php", "&list_no=" + mail, "500", "already_paid"}};
    for (const auto& request : awaited) {
        EXPECT_EQ(post(request.script, victim.form() + request.body), request.reply) << request.script;
        EXPECT_EQ(post(request.script, victim.form() + request.body), request.replay) << request.script;
    }
}

}  // namespace
