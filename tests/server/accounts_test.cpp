#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "server/accounts.h"
#include "server/calendar.h"
#include "server/catalog.h"
#include "server/database.h"
#include "server_fixture.h"

namespace {

const server::Catalog kCatalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);

const std::string kProgress = "&user_level=30&user_exp=9999999999999990&gold=12";

TEST_F(ServerTest, DaysAndMonthsKeepGrowingOverTheNewYear) {
    EXPECT_EQ(post("test2.php"), "1704024000");
    EXPECT_EQ(post("zarvolun_version.php"), "1.101");
    EXPECT_EQ(post("week_info.php"), "7");
    EXPECT_EQ(post("pvp_reset_date.php"), "1703980800");
    const int day = std::stoi(post("attendance.php"));
    const int month = std::stoi(post("attendance_monthly.php"));

    now += kDay / 2;
    EXPECT_EQ(post("week_info.php"), "1");
    EXPECT_EQ(std::stoi(post("attendance.php")), day + 1);
    EXPECT_EQ(std::stoi(post("attendance_monthly.php")), month + 1);
}

/// The log of changes is written back into the file beside the requests, not by them, and so still as it grows: it
/// does not hold every change since the start.
TEST_F(ServerTest, TheLogOfChangesIsWrittenBackAsItGrows) {
    constexpr int kBursts = 8;
    constexpr int kReports = 100;
    const Player player = newPlayer();
    std::uintmax_t firstBurst = 0;
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int report = 0; report < kReports; ++report) {
            post("user_data_update.php", player.form() + fmt::format("&user_level=2&user_exp={}", report));
            now += 1;
        }
        if (burst == 0) firstBurst = std::filesystem::file_size(databaseFile.string() + "-wal");
        // Longer than the server leaves between two write-backs.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const auto log = std::filesystem::file_size(databaseFile.string() + "-wal");
    EXPECT_LT(log, 3 * firstBurst) << "the log held every burst";
}

/// The log's file keeps the largest size that the log reached, some tens of MB after a busy hour, to be written over;
/// once no request comes for a while, it is emptied, on a player's own server as on a busy one.
TEST_F(ServerTest, TheLogsFileIsEmptiedOnceTheServerIsQuiet) {
    newPlayer();
    const std::string log = databaseFile.string() + "-wal";
    {
        // Another connection logs 40 MB in one go, as a busy hour's saves do bit by bit.
        server::Database other(databaseFile);
        other.change("CREATE TABLE filler (bytes BLOB)");
        SQLite::Transaction transaction = other.begin();
        for (int megabyte = 0; megabyte < 40; ++megabyte) other.change("INSERT INTO filler VALUES (zeroblob(1 << 20))");
        transaction.commit();
        other.change("DROP TABLE filler");
    }
    const std::uintmax_t reached = std::filesystem::file_size(log);
    ASSERT_GT(reached, std::uintmax_t{40} << 20);
    std::uintmax_t size = reached;
    for (int waited = 0; waited < 100 && size >= reached / 2; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size = std::filesystem::file_size(log);
    }
    EXPECT_LT(size, reached / 2) << "the log's file kept the size it had reached";
}

/// The database counts no memory: its count took one lock of the whole process around every allocation of every
/// connection, and an allocation that waited held every request behind it.
TEST_F(ServerTest, TheDatabaseTakesItsMemoryUncounted) {
    post("user_data_update.php", newPlayer().form() + "&user_level=2&user_exp=1");
    sqlite3_int64 current = -1, highest = -1;
    ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, 0), SQLITE_OK);
    EXPECT_EQ(highest, 0);
}

// Another connection writes to the file for a moment, as a second server starting on it does: a request waits for it
// as the database's own time allows, where its read would have found the file locked when it came to write.
TEST_F(ServerTest, ARequestWaitsForAnotherConnectionsWriteInPlaceOfFailing) {
    const Player player = newPlayer();
    server::Database other(databaseFile);
    SQLite::Transaction writing(other.begin());
    other.change("UPDATE account SET days_seen = days_seen WHERE name = ?", player.name);
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writing.commit();
    });
    now += 1;
    EXPECT_THAT(post("user_data_update.php", player.form() + "&user_level=2&user_exp=5"),
                testing::HasSubstr("user_data_update_complete"));
    ending.join();
}

TEST_F(ServerTest, AnAccountNeedsTheKeyAndOutlivesARestart) {
    EXPECT_EQ(post("user_name_first.php", "secret_key=wrong"), "post_no_data");
    const Player player = newPlayer();
    EXPECT_EQ(player.uuid.size(), 32u);
    start();
    EXPECT_EQ(post("user_data_update.php", player.form() + kProgress), R"({"Result":"user_data_update_complete"})");
    EXPECT_EQ(post("guild/guild_info.php", player.form() + "&"), "no_guild_data");
}

TEST_F(ServerTest, OnlyASeedMakesIdentifiersRepeat) {
    const auto firstUuid = [&](const char* file, std::optional<std::uint64_t> seed) {
        databaseFile = folder / file;
        start(seed);
        return newPlayer().uuid;
    };
    const std::string seeded = firstUuid("a.db", 7);
    EXPECT_EQ(firstUuid("b.db", 7), seeded);
    EXPECT_NE(firstUuid("b.db", 7), seeded) << "the same file must not get the same account twice";
    EXPECT_NE(firstUuid("c.db", {}), firstUuid("d.db", {}));
}

TEST_F(ServerTest, AnotherPlayersIdentifierOpensNothing) {
    const Player victim = newPlayer();
    const Player impostor{victim.name, newPlayer().uuid};
    const std::pair<const char*, const char*> refusals[] = {
        {"user_data_update.php", R"({"Result":"not_useing_name_uuid"})"},
        {"user_name_change.php", "Your uuid is invalid."},
        {"user_data_save.php", "Your uuid is invalid."},
        {"get_data_bakup_code.php", "Your uuid is invalid."},
        {"user_uuid_reset.php", "Your uuid is invalid."},
        {"attendance_reward.php", "Your uuid is invalid."},
        {"attendance_daily.php", "Your uuid is invalid."},
        {"thanks_point_reward.php", "Your uuid is invalid."},
        {"get_coupon_result.php", "no_user_data"},
        {"pvp_my_data_update.php", "not_useing_name_uuid"},
        {"my_level_ranking_info.php", "post_no_data"},
        {"guild/guild_info.php", "no_user_data"},
    };
    for (const auto& [script, refusal] : refusals) EXPECT_EQ(post(script, impostor.form()), refusal) << script;
    EXPECT_EQ(post("user_uuid_reset.php", "user_name=x' OR 'a'='a&user_uuid=" + victim.uuid), "Your name is invalid.");
    EXPECT_EQ(post("post_get_list.php", "user_uuid=' OR ''='"), "uuid error");
}

TEST_F(ServerTest, NamesAreJudged) {
    const Player player = newPlayer();
    EXPECT_EQ(post("user_name_insert.php", "user_name=Arthur").size(), 32u);
    EXPECT_EQ(post("user_name_insert.php", "user_name=Arthur"), "HTTP 400");
    const std::pair<const char*, const char*> verdicts[] = {
        {"aRTHUR", "useing_name"},         {"two words", "space_spacial"},
        {"../etc", "space_spacial"},       {"a%26b=c", "space_spacial"},
        {"Elevenchars", "space_spacial"},  {"cut%ea%b0", "space_spacial"},
        {"TheAdmin", "prohibit_name"},     {"", "space_spacial"},
        {"자르볼룬용사", "possible_name"},
    };
    for (const auto& [name, verdict] : verdicts) {
        EXPECT_EQ(post("user_name_check.php", std::string("user_name=") + name), verdict) << name;
        EXPECT_EQ(post("user_name_change.php", player.form() + "&change_name=" + name), verdict) << name;
    }
    // The former name is the player's until a month after the game is heard under the new one, and nobody's then.
    EXPECT_EQ(post("guild/guild_info.php", player.form()), "no_guild_data");
    EXPECT_EQ(post("guild/guild_info.php", Player{"자르볼룬용사", player.uuid}.form()), "no_guild_data");
    EXPECT_EQ(post("guild/guild_info.php", player.form()), "no_guild_data");
    now += (server::kFormerNameDays + 1) * server::calendar::kSecondsPerDay;
    EXPECT_EQ(post("guild/guild_info.php", player.form()), "no_user_data");
}

TEST_F(ServerTest, ANameMustBeVisibleUnicode) {
    const std::pair<const char*, const char*> unseen[] = {
        {"A%C0%80B", "an overlong zero"},
        {"A%E0%81%81B", "an overlong letter"},
        {"A%ED%A0%80B", "a surrogate"},
        {"A%F4%90%80%80B", "beyond the last code point"},
        {"A%80B", "a stray continuation byte"},
        {"Ab%E2%80%AEcd", "a right-to-left override"},
        {"Ab%E2%81%A7cd", "a direction isolate"},
        {"Ab%E3%80%80cd", "an ideographic space"},
        {"Ab%C2%A0cd", "a no-break space"},
        {"Ab%E2%80%8Bcd", "a zero-width space"},
        {"Ab%C2%ADcd", "a soft hyphen"},
        {"Ab%EF%BB%BFcd", "a byte order mark"},
        {"Ab%C2%85cd", "a control"},
        {"%E3%85%A4%E3%85%A4", "fillers alone"},
        {"Ab%F3%A0%80%81cd", "a tag"},
        {"Ab%EE%80%80cd", "private use"},
        {"Ab%EF%BF%BEcd", "a noncharacter"},
        {"%CC%81%CC%81ab", "a mark before any letter"},
    };
    for (const auto& [name, what] : unseen) {
        EXPECT_EQ(post("user_name_insert.php", std::string("user_name=") + name), "HTTP 400") << what;
        EXPECT_EQ(post("user_name_check.php", std::string("user_name=") + name), "space_spacial") << what;
    }
    for (const char* name : {"%C3%84rger", "Jos%C3%A9%CC%81", "%E3%81%95%E3%81%8F%E3%82%89", "Hi%F0%9F%98%80"}) {
        EXPECT_EQ(post("user_name_insert.php", std::string("user_name=") + name).size(), 32u) << name;
    }
}

TEST_F(ServerTest, ATimedSanctionCountsDownAndLiftsOnce) {
    const Player player = newPlayer();
    server::Database(databaseFile).change("UPDATE account SET sanction = 2, sanction_until = ?", now + 90);
    const auto upload = [&] { return post("user_data_update.php", player.form() + kProgress); };
    EXPECT_EQ(upload(), R"({"Result":"block_02","Time_Scale":90})");
    now += 90;
    EXPECT_EQ(upload(), R"({"Result":"block_02_unlock"})");
    EXPECT_EQ(upload(), R"({"Result":"user_data_update_complete"})");
}

TEST_F(ServerTest, TimeAwayIsPaidOnceAndTimeInPlayNever) {
    const Player player = newPlayer();
    for (int upload = 0; upload < 4; ++upload) {
        now += 300;
        post("user_data_update.php", player.form() + kProgress);
    }
    EXPECT_EQ(post("offline_time_check.php", player.form()), "0");

    now += 3600;
    post("guild/guild_info.php", player.form());
    EXPECT_EQ(post("offline_time_check.php", player.form()), "3600");
    EXPECT_EQ(post("offline_time_check.php", player.form()), "0");
}

std::string named(const std::string& id) {
    return fmt::format("&{}={}", online_settings::kRequestIdField, id);
}

/// Each silence of ten minutes or more is banked up to the twelve hours that an absence pays for, and a check hands out
/// all that is banked: an absence whose check never arrived is handed out in full beside the next, whose cap does not
/// cut it. A check sent again under its name, by a game that never heard the answer, is answered as before, and what
/// was banked since goes with the next check.
TEST_F(ServerTest, EachAbsenceIsBankedWithinItsOwnCapUntilACheckHandsItOut) {
    struct Absence {
        std::int64_t seconds;
        /// The name of the check that follows it, if one arrives, and its answer.
        const char* check;
        const char* answer;
    };
    const struct {
        const char* what;
        std::vector<Absence> absences;
    } cases[] = {
        {"a day", {{kDay, "1", "43200"}}},
        {"less than ten minutes", {{599, "1", "0"}}},
        {"a failed check, then ten minutes twice", {{kDay, nullptr, ""}, {600, "1", "43800"}, {600, "2", "600"}}},
        {"two failed checks", {{2 * kDay, nullptr, ""}, {kDay, nullptr, ""}, {600, "1", "87000"}}},
        {"an answer unheard, sent again, then a day",
         {{kDay, "1", "43200"}, {600, "1", "43200"}, {kDay, "2", "43800"}, {0, "2", "43800"}}},
    };
    for (const auto& [what, absences] : cases) {
        SCOPED_TRACE(what);
        const Player player = newPlayer();
        for (const Absence& absence : absences) {
            now += absence.seconds;
            post("user_data_update.php", player.form() + kProgress);
            if (absence.check) {
                EXPECT_EQ(post("offline_time_check.php", player.form() + named(absence.check)), absence.answer);
            }
        }
    }
}

/// A check in another player's name, or one that the server cannot read, hands out nothing, and his time stays banked.
TEST_F(ServerTest, AForgedOrGarbledCheckHandsOutNothing) {
    const Player victim = newPlayer(), impostor = newPlayer();
    now += kDay;
    post("user_data_update.php", victim.form() + kProgress);
    const Player forged{victim.name, impostor.uuid};
    EXPECT_EQ(post("offline_time_check.php", forged.form() + named("1")), "0");
    EXPECT_EQ(post("offline_time_check.php", "user_name=' OR ''='&user_uuid=' OR ''='" + named("1")), "0");
    EXPECT_EQ(post("offline_time_check.php", victim.form() + "&%zz=1"), "HTTP 400");
    EXPECT_EQ(post("offline_time_check.php", victim.form() + named("1") + "&user_uuid=x"), "HTTP 400");
    EXPECT_EQ(post("offline_time_check.php", victim.form() + named("1")), "43200");
    EXPECT_EQ(post("offline_time_check.php", victim.form() + named("2")), "0");
}

/// A database of a server that banked the absences as one sum, and kept its answers so, pays no more for them than the
/// game that capped the sum paid: twelve hours.
TEST_F(ServerTest, TimeAwayBankedAsOneSumBeforeIsHeldToTwelveHours) {
    const Player player{"Sleeper", std::string(32, 'a')};
    server.reset();
    std::filesystem::remove(databaseFile);
    {
        server::Database database(databaseFile, server::builtInMigrations().first(28));
        database.change(
            "INSERT INTO account (name, uuid, last_seen, away_seconds, away_taken_as, away_taken) "
            "VALUES (?, ?, ?, 90000, '2', '86400')",
            player.name, player.uuid, now.load());
        database.change(
            "INSERT INTO answered_request (account, script, request, reply, at) "
            "SELECT id, 'offline_time_check.php', '1', '87000', ? FROM account",
            now.load());
    }
    start();
    EXPECT_EQ(post("offline_time_check.php", player.form() + named("1")), "43200") << "a kept answer";
    EXPECT_EQ(post("offline_time_check.php", player.form() + named("2")), "43200") << "the account's latest";
    EXPECT_EQ(post("offline_time_check.php", player.form() + named("3")), "43200") << "what was banked";
    EXPECT_EQ(post("offline_time_check.php", player.form() + named("4")), "0");
}

/// The player's machine gives the server beside the game its clock: set two days back and then forward to the same
/// time again, back and forth, it neither adds the day again, which bounds the check-in gifts, nor banks the two days
/// as time away. A day really passed counts.
TEST_F(ServerTest, AClockSetBackAndForwardAgainCountsItsDayOnceAndNoTimeAway) {
    const Player player = newPlayer();
    const auto daysSeen = [&] {
        return server::Database(databaseFile).number("SELECT days_seen FROM account WHERE name = ?", player.name);
    };
    const auto signOfLife = [&] { post("user_data_update.php", player.form() + kProgress); };
    signOfLife();
    for (int toggle = 0; toggle < 3; ++toggle) {
        now -= 2 * kDay;
        signOfLife();
        now += 2 * kDay;
        signOfLife();
    }
    EXPECT_EQ(daysSeen(), 1);
    EXPECT_EQ(post("offline_time_check.php", player.form()), "0");

    now += kDay;
    signOfLife();
    EXPECT_EQ(daysSeen(), 2);
    EXPECT_EQ(post("offline_time_check.php", player.form()), "43200") << "a day away, within its twelve hours";
}

TEST_F(ServerTest, LevelRankGoesByLevelThenExperience) {
    const Player high = newPlayer(), tied = newPlayer(), low = newPlayer();
    const double reached = kCatalog.levels[30 - 1].expOnReaching;
    post("user_data_update.php", high.form() + fmt::format("&user_level=30&user_exp={:.0f}", reached + 900));
    post("user_data_update.php", tied.form() + fmt::format("&user_level=30&user_exp={:.0f}", reached + 800));
    const auto standing = [&](const Player& player, int level) {
        return post("my_level_ranking_info.php", fmt::format("{}&user_level={}", player.form(), level));
    };
    const int highRank = server::parseJson(standing(high, 30))["my_level_rank"].asInt();
    const Json::Value behind = server::parseJson(standing(tied, 30));
    EXPECT_EQ(behind["my_level_rank"], highRank + 1);
    const Json::Value climbed = server::parseJson(standing(low, 31));
    EXPECT_LE(climbed["my_level_rank"].asInt(), highRank);
    EXPECT_EQ(server::parseJson(standing(high, 30))["my_level_rank"], highRank + 1) << "the one who climbed passed him";
    EXPECT_EQ(climbed["total_user"], behind["total_user"]);
}

TEST_F(ServerTest, AReportedLevelIsOneOfTheGamesAndItsExperienceWhatThatLevelHolds) {
    const auto& levels = kCatalog.levels;
    const int top = static_cast<int>(levels.size());
    const Player best = newPlayer(), player = newPlayer();
    post("user_data_update.php",
         best.form() + fmt::format("&user_level={}&user_exp={:.0f}", top, levels[top - 1].expOnCompleting));
    const auto held = [&] {
        server::Database database(databaseFile);
        auto row = database.query("SELECT level, exp FROM account WHERE name = ?", player.name);
        row.executeStep();
        return std::pair(row.getColumn(0).getInt(), row.getColumn(1).getDouble());
    };
    const auto progress = [&](const std::string& level, const std::string& exp) {
        return post("user_data_update.php", player.form() + "&user_level=" + level + "&user_exp=" + exp);
    };
    const auto standing = [&](const std::string& level) {
        return post("my_level_ranking_info.php", player.form() + "&user_level=" + level);
    };
    const std::string complete = R"({"Result":"user_data_update_complete"})";

    // What a level holds: from what reaching it gathered to what completes it, the top level's too.
    const struct {
        int level;
        double exp, kept;
    } kept[] = {
        {60, levels[59].expOnReaching + 5, levels[59].expOnReaching + 5},
        {60, 1, levels[59].expOnReaching},
        {60, 1e300, levels[59].expOnCompleting},
        {top, 1e300, levels[top - 1].expOnCompleting},
    };
    for (const auto& c : kept) {
        EXPECT_EQ(progress(std::to_string(c.level), fmt::format("{:.0f}", c.exp)), complete) << c.level << " " << c.exp;
        EXPECT_EQ(held(), std::pair(c.level, c.kept)) << c.level << " " << c.exp;
    }
    EXPECT_EQ(postForJson("rank_list_level.php", player.form())["level_rank"][0]["user_name"].asString(), best.name)
        << "the forger who told the most does not pass the best who was there before him";

    // A level that the game has not, or no number, is refused and changes nothing.
    for (const char* level : {"2147483647", "0", "-1", "181", "1e3", "abc", ""}) {
        EXPECT_EQ(progress(level, "1e300"), "HTTP 400") << level;
        EXPECT_EQ(standing(level), "HTTP 400") << level;
    }
    for (const char* exp : {"-1", "nan", "inf", "1e309", "x"}) EXPECT_EQ(progress("60", exp), "HTTP 400") << exp;
    EXPECT_EQ(held(), std::pair(top, levels[top - 1].expOnCompleting));

    // The standing's level alone brings the experience kept within it.
    EXPECT_THAT(standing("60"), testing::HasSubstr("my_level_rank"));
    EXPECT_EQ(held(), std::pair(60, levels[59].expOnCompleting));
    progress("60", fmt::format("{:.0f}", levels[59].expOnReaching));
    standing("61");
    EXPECT_EQ(held(), std::pair(61, levels[60].expOnReaching));
}

TEST_F(ServerTest, AProgressReportWithATextThatIsNoUtf8IsRefused) {
    const Player player = newPlayer();
    EXPECT_EQ(post("user_data_update.php", player.form() + kProgress + "&device_info=%ED%A0%80"), "HTTP 400");
}

TEST_F(ServerTest, ABackupCodeOpensOneArchiveOnce) {
    const Player player = newPlayer();
    const std::string save = R"({"gold":1e%2b16,"filler":")" + std::string(600'000, 'x') + "\"}";
    ASSERT_EQ(post("user_data_save.php", player.form() + "&user_data=" + save), "user_data_save_complete");
    const std::string code = post("get_data_bakup_code.php", player.form());
    EXPECT_EQ(code.size(), 10u);
    EXPECT_EQ(post("get_data_bakup_code.php", player.form()), code);
    EXPECT_EQ(post("user_data_backup_01.php", "backup_code="), "Your backdup_code is invalid.");

    const std::string folder =
        "file/" + postForJson("user_data_backup_01.php", "backup_code=" + code)["date"].asString();
    const std::string archive = fmt::format("{}/{}.{}.zip", folder, player.name, player.uuid);
    EXPECT_TRUE(get(archive).starts_with("PK"));
    for (const std::string& path : {folder + "/" + player.name + ".0.zip", folder + "/../../server.db",
                                    std::string("server.db"), std::string("file/%2e%2e/%2e%2e/etc/passwd")}) {
        EXPECT_EQ(get(path), "HTTP 404") << path;
    }

    EXPECT_NE(post("user_uuid_reset.php", player.form()), player.uuid);
    EXPECT_EQ(post("user_data_backup_01.php", "backup_code=" + code), "Your backdup_code is invalid.");
    EXPECT_EQ(get(archive), "HTTP 404");
}

TEST_F(ServerTest, MalformedAndOversizedRequestsChangeNothing) {
    const Player player = newPlayer();
    const std::string upload = player.form() + "&user_data=";
    post("user_data_save.php", upload + R"({"gold":5})");
    std::string deep = "1";
    for (int i = 0; i < 40; ++i) deep = R"({"a":)" + deep + "}";
    for (const std::string& body :
         {upload + R"({"gold":)", upload + "[]", upload + "{}%zz", upload + "{}&user_data={}",
          upload + std::string(5000, '['), upload + deep, player.form(), std::string("nonsense")}) {
        EXPECT_EQ(post("user_data_save.php", body), "HTTP 400") << body.substr(0, 80);
    }
    EXPECT_EQ(post("user_data_save.php", upload + "{}" + std::string(5'000'000, ' ')), "HTTP 413");
    EXPECT_EQ(post("user_name_check.php", "user_name=" + std::string(20'000, 'a')), "HTTP 413");
    EXPECT_EQ(post("no_such_script.php"), "HTTP 404");
    EXPECT_EQ(client->Put("/user_data_save.php", "", "text/plain")->status, 405);
    client->set_compress(true);
    EXPECT_EQ(post("user_data_save.php", upload + "{}" + std::string(5'000'000, ' ')), "HTTP 400") << "once unpacked";
    EXPECT_TRUE(server::Database(databaseFile).exists("SELECT 1 FROM backup WHERE document = ?", R"({"gold":5})"));
}

TEST_F(ServerTest, AServerThatPreparesWhileListeningAnswersOnlyOnceItIsReady) {
    preparesWhileListening = true;
    start();
    const Player player = newPlayer();
    EXPECT_EQ(player.uuid.size(), 32U);
    EXPECT_EQ(postForJson("rank_list_pvp.php", player.form())["pvp_rank"].size(), 100U) << "its rivals are seeded";

    // The database is still judged at once; a pack that it cannot read fails each request instead.
    EXPECT_THROW(
        server::LocalServer({.databaseFile = folder / "missing" / "server.db", .preparesWhileListening = true}),
        std::runtime_error);
    server.reset();
    const server::LocalServer packless(
        {.databaseFile = folder / "packless.db", .pack = folder / "no_pack", .preparesWhileListening = true});
    httplib::Client packlessClient(packless.url().substr(0, packless.url().size() - 1));
    const auto reply = packlessClient.Post("/user_name_first.php", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
}

TEST_F(ServerTest, StopsAtOnceDespiteAnOpenConnectionAndNeverSharesItsPort) {
    post("test2.php");
    const std::string url = server->url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    EXPECT_THROW(server::LocalServer({.databaseFile = folder / "other.db", .port = port}), std::runtime_error);
    EXPECT_THROW(server::LocalServer({.databaseFile = folder / "missing" / "server.db"}), std::runtime_error);

    const auto before = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

}  // namespace
