// An account that the keeper has closed, by every script the server has.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "server/scripts.h"
#include "server_fixture.h"

namespace {

// Compared as whole text, so even the order and spacing of the JSON must stay as they are.
constexpr const char* kClosed = R"({"Result":"block_03"})";

/// The scripts that act for no account: the clock, the calendar, the version and the opening of a new one.
const std::set<std::string> kForNoAccount{"test2.php",           "attendance.php",      "attendance_monthly.php",
                                          "week_info.php",       "pvp_reset_date.php",  "zarvolun_version.php",
                                          "user_name_first.php", "user_name_check.php", "user_name_insert.php"};

class SanctionTest : public ServerTest {
protected:
    /// Every row of every table.
    std::string everything() {
        // The tables are looked up in the schema, so one added later is compared too. Each row
        // becomes a line such as "mail|7|...", and two of these texts are equal when the requests
        // between them changed no stored value.
        server::Database database(databaseFile);
        std::string rows;
        auto tables = database.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            // SQL takes no bound parameter for a table's name, so it is joined into the statement.
            auto row = database.query(("SELECT * FROM " + table).c_str());
            while (row.executeStep()) {
                rows += table;
                for (int column = 0; column < row.getColumnCount(); ++column)
                    rows += "|" + row.getColumn(column).getString();
                rows += "\n";
            }
        }
        return rows;
    }

    // Written past the server, as the keeper would close an account while it runs. The tests use 3
    // for closed, 2 for blocked until a time, and 0 for open.
    void setSanction(const Player& player, int sanction) {
        server::Database(databaseFile).change("UPDATE account SET sanction = ? WHERE name = ?", sanction, player.name);
    }
};

TEST_F(SanctionTest, AClosedAccountIsRefusedByEveryScriptAndKeepsAllItHad) {
    // The player first gets something of each kind to lose: a guild with a member, a battle begun,
    // a save, a backup code and a mail. They are used again after the reopening.
    const Player player = newPlayer(), other = newPlayer();
    post("user_data_update.php", player.form() + "&user_level=60&user_exp=1");
    ASSERT_EQ(post("guild/guild_make.php", player.form() + "&guild_name=Lanterns&user_level=60&user_attack_power_now=1"
                                                           "&user_attack_power_max=1&costume_type=1&costume_num=3"),
              "possible_name");
    const std::string guild = "&guild_name=Lanterns&guild_id=" +
                              postForJson("guild/guild_info.php", player.form() + "&")["guild_id"].asString();
    ASSERT_EQ(post("guild/guild_search_join.php", other.form() + "&guild_name=Lanterns&user_level=60"
                                                                 "&user_attack_power_now=1&user_attack_power_max=1"
                                                                 "&costume_type=1&costume_num=3"),
              "guild_search_join_complate");
    post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
    ASSERT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
    ASSERT_EQ(post("user_data_save.php", player.form() + "&user_data={}"), "user_data_save_complete");
    const std::string backupCode = post("get_data_bakup_code.php", player.form());
    {
        server::Database database(databaseFile);
        database.change(
            "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
            "SELECT id, 0, 'Prize', 'Gems', 1, 500 FROM account WHERE name = ?",
            player.name);
    }
    // The number has to be read now, as the list is refused once the account is closed.
    const std::string mail = giftsOf(player)[0]["list_no"].asString();

    setSanction(player, 3);
    // An hour later, so that a sign of life would bank the time away.
    now += 3600;
    // Taken after the sanction and the step of the clock, so that a difference later can come from
    // the requests alone.
    const std::string before = everything();

    // Every field that some script reads, a few of them garbage, and as his master's answers the fields of the guild
    // master.
    const std::string fields = fmt::format(
        "{}&list_no={}&backup_code={}&coupon_code=WELCOME&raid_mon_type=1&raid_type=1&raid_mon_id=1&damage=5000"
        "&tower_type=1&boss_difficulty=10&pvp_result=1&pvp_user_name=&pvp_backup_user_name=&user_level=180"
        "&user_exp=1&attack_power=1&attack_power_max=1&mark_no=5&guild_notice=closed&join_free=1&join_open=1"
        "&delegate_user_name={}&delegate_user_uuid=0&master_name={}&master_uuid={}&change_name=Renamed"
        "&recommend_code=x&user_data={{}}",
        guild, mail, backupCode, other.name, player.name, player.uuid);
    // Unreadable values must get the same answer: the closure is to be found before a script looks
    // at its own fields.
    const std::string garbage =
        fmt::format("&user_level=%ff&damage=nan&list_no=-&mark_no=&backup_code={}&master_name={}&master_uuid={}{}",
                    backupCode, player.name, player.uuid, guild);
    // The list comes from the server itself, so a new script is tested without being named here.
    // One that acts for no account has to be added to kForNoAccount.
    for (const std::string& path : server::allScripts().paths()) {
        if (kForNoAccount.contains(path)) {
            // The answer is not checked, but the comparison of the tables below covers these
            // requests too.
            post(path, player.form() + fields);
            continue;
        }
        // The result scripts expect different keys. Trying each in turn makes sure that a refusal
        // is for the closure and not for a wrong key.
        for (const char* key : {online_settings::kRewardKey, online_settings::kPvpResultKey,
                                online_settings::kRaidResultKey, online_settings::kTowerResultKey}) {
            EXPECT_EQ(post(path, player.form() + "&result_key=" + key + fields), kClosed) << path;
        }
        EXPECT_EQ(post(path, player.form() + garbage), kClosed) << path;
    }
    // The closure is his own to hear of: another device naming him is refused as before.
    const Player forged{player.name, other.uuid};
    // The three scripts word the refusal of a wrong identifier differently, and none of them may
    // tell the stranger that the account is closed.
    EXPECT_EQ(post("user_data_update.php", forged.form() + fields), R"({"Result":"not_useing_name_uuid"})");
    EXPECT_EQ(post("get_coupon_result.php", forged.form() + fields), "no_user_data");
    EXPECT_EQ(post("pvp_battle_result.php", forged.form() + fields), "not_useing_name_uuid");
    EXPECT_EQ(everything(), before);

    // Once the keeper opens it again, all that it had is there.
    setSanction(player, 0);
    // The battle begun before the closure can still be ended.
    const std::string pvpResult = "&result_key=" + std::string(online_settings::kPvpResultKey);
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + pvpResult), "pvp_battle_result_complete");
    EXPECT_EQ(post("post_get_reward.php", player.form() + "&list_no=" + mail), "500");
    EXPECT_EQ(postForJson("guild/guild_info.php", player.form() + "&")["guild_master"].asString(), player.name);
    EXPECT_EQ(postForJson("user_data_backup_01.php", "backup_code=" + backupCode)["user_uuid"], player.uuid);
    // WELCOME was sent to each script during the closure, and is still unused.
    EXPECT_EQ(post("get_coupon_result.php", player.form() + "&coupon_code=WELCOME"), "success_get_coupon");
}

TEST_F(SanctionTest, AnAccountBlockedFromPlayIsRefusedByEveryScriptUntilTheBlockIsOver) {
    const Player player = newPlayer();
    post("user_data_update.php", player.form() + "&user_level=60&user_exp=1");
    post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
    // The block has 90 seconds to run. After the 30 below, 60 are left, which is the Time_Scale
    // that the answers must give.
    server::Database(databaseFile)
        .change("UPDATE account SET sanction = 2, sanction_until = ? WHERE name = ?", now + 90, player.name);
    now += 30;
    const std::string before = everything();

    const std::string fields = fmt::format(
        "&result_key={}&coupon_code=WELCOME&pvp_result=1&user_level=60&user_exp=1&master_name={}&master_uuid={}",
        online_settings::kPvpResultKey, player.name, player.uuid);
    for (const std::string& path : server::allScripts().paths()) {
        // A restore asks for a backup's code, not the account: the new device hears of the block as it plays.
        if (kForNoAccount.contains(path) || path == "user_data_backup_01.php") continue;
        EXPECT_EQ(post(path, player.form() + fields), R"({"Result":"block_02","Time_Scale":60})") << path;
    }
    EXPECT_EQ(everything(), before);

    // Exactly the end of the block, which already counts as over.
    now += 60;
    // The first request after the block is answered with the news of its end, in place of the
    // script's usual reply; the requests after it are served as before.
    EXPECT_EQ(post("user_data_update.php", player.form() + "&user_level=60&user_exp=1"),
              R"({"Result":"block_02_unlock"})");
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
    EXPECT_EQ(post("get_coupon_result.php", player.form() + fields), "success_get_coupon");
}

}  // namespace
