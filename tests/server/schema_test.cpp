/*
 * Checks how the server's database reaches the current schema: from an old dump, with extra steps
 * added, after a failing step, from too high a version, and from a damaged file. Tests stop the
 * fixture's server, prepare the file at databaseFile, then open it through server::Database or a
 * whole server, which applies the migration steps still due. The schema version is the number of
 * steps applied, kept in SQLite's user_version. Results are read through server replies or over a
 * separate plain SQLite connection.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "server/database.h"
#include "server_fixture.h"

namespace {

using testing::HasSubstr;

class SchemaTest : public ServerTest {
protected:
    /// The database file as the game made it before its schema had a version.
    void makeUnversionedDatabase() {
        // The server goes first, so that it no longer holds the file that is removed and rebuilt
        // here. The connection that runs the dump is a temporary, closed before the caller opens
        // the file.
        server.reset();
        std::filesystem::remove(databaseFile);
        std::ifstream dump("tests/server/fixtures/unversioned_server.sql");
        ASSERT_TRUE(dump) << "run from the project's root";
        std::stringstream statements;
        statements << dump.rdbuf();
        SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(statements.str());
    }

    // The extra steps go after the built-in ones because a step's position is its version: with N
    // built-in steps and two more, the database ends at N + 2.
    static std::vector<const char*> builtInAnd(std::initializer_list<const char*> later) {
        std::vector<const char*> steps(server::builtInMigrations().begin(), server::builtInMigrations().end());
        steps.insert(steps.end(), later);
        return steps;
    }

    // Plain SQLite, opened read-only by default, runs no migrations. Reading through
    // server::Database would upgrade the file and hide the state that a test wants to see.
    std::int64_t count(const char* sql) { return SQLite::Database(databaseFile.string()).execAndGet(sql).getInt64(); }

    // The two players of the fixture.
    const Player kRaven{"Raven1069", "dcc60e34aab9097de4a255da482602d4"};
    const Player kBrunhild{"Brunhild", "99b290d37286a01cda3347ea45389c67"};
};

TEST_F(SchemaTest, TheUnversionedGamesPlayersKeepEverythingOnTheServerThatVersionsIt) {
    makeUnversionedDatabase();
    start();
    EXPECT_EQ(server::Database(databaseFile).version(), std::ssize(server::builtInMigrations()));

    EXPECT_EQ(giftsOf(kRaven).size(), 2u);
    EXPECT_EQ(post("get_data_bakup_code.php", kRaven.form()), "RVN5LSNEVB");
    EXPECT_THAT(post("recommend_count_update.php", kRaven.form()), HasSubstr(R"("recommend_code_total_count":1)"));
    EXPECT_EQ(post("recommend_code_input.php", kBrunhild.form() + "&recommend_code=UPDDUV"),
              "recommend_code_fail_used");
    EXPECT_EQ(post("get_coupon_result.php", kRaven.form() + "&coupon_code=WELCOME"), "already_use_coupon");
    // The account is stored as Brunhild, so the refusal also shows that names are compared without
    // regard to case.
    EXPECT_EQ(post("user_name_check.php", "user_name=brunhild"), "useing_name");
    // The ladders and the rivals come with the schema's later steps.
    EXPECT_EQ(postForJson("my_pvp_ranking_info.php", kRaven.form())["rank_point"], 1000);
    EXPECT_EQ(postForJson("get_pvp_user_info.php", kRaven.form() + "&pvp_user_name=")["user_level"].isInt(), true);
    const Player newcomer = newPlayer();
    EXPECT_EQ(post("user_data_update.php", newcomer.form() + "&user_level=2&user_exp=1&gold=1"),
              R"({"Result":"user_data_update_complete"})");
}

TEST_F(SchemaTest, ALaterMigrationReachesAnExistingDatabaseOnceAndInOrder) {
    makeUnversionedDatabase();
    // The order shows in the result: the UPDATE names a column that exists only once the ALTER has
    // run.
    const auto steps = builtInAnd({"ALTER TABLE account ADD COLUMN title TEXT NOT NULL DEFAULT 'novice'",
                                   "UPDATE account SET title = 'veteran' WHERE level >= 30"});
    EXPECT_EQ(server::Database(databaseFile, steps).version(), std::ssize(steps));
    // A second run of the ALTER would fail on the column that it already added.
    EXPECT_EQ(server::Database(databaseFile, steps).version(), std::ssize(steps));
    EXPECT_EQ(count("SELECT count(*) FROM account WHERE title = 'veteran'"), 1);
    // Of the two accounts in the dump, one is at level 30 or above and becomes a veteran; the
    // other keeps the default that the ALTER gave to existing rows.
    EXPECT_EQ(count("SELECT count(*) FROM account WHERE title = 'novice'"), 1);
}

TEST_F(SchemaTest, AMigrationThatFailsLeavesTheDatabaseAsItWas) {
    server.reset();
    std::filesystem::remove(databaseFile);
    // The first added step is valid and the second fails, so there is finished work to undo. The
    // failing step is the last, so its number in the message, counted from 1, equals steps.size().
    const auto steps = builtInAnd({"CREATE TABLE ledger (id INTEGER)", "INSERT INTO no_such_table VALUES (1)"});
    try {
        server::Database(databaseFile, steps);
        ADD_FAILURE() << "a failed migration must stop the server";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(databaseFile.string()));
        EXPECT_THAT(error.what(), HasSubstr("migration " + std::to_string(steps.size())));
    }
    // Zero is the user_version of a new SQLite file: neither the built-in steps nor the version
    // they reached outlast the failure.
    EXPECT_EQ(count("PRAGMA user_version"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sqlite_master"), 0) << "the earlier steps are undone as well";
}

TEST_F(SchemaTest, AServerRefusesADatabaseOfALaterVersionAndOneItCannotOpen) {
    server.reset();
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
    const struct {
        std::filesystem::path file;
        // SQLite can create a missing file but not its missing folder, so the second path cannot
        // be opened.
        std::string says;
    } cases[] = {{databaseFile, "schema version 99"}, {folder / "missing" / "server.db", ""}};
    for (const auto& [file, says] : cases) {
        try {
            server::LocalServer({.databaseFile = file});
            ADD_FAILURE() << file << " opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_THAT(error.what(), HasSubstr(says));
        }
    }
    // The refused file still carries its own version, neither lowered nor migrated.
    EXPECT_EQ(count("PRAGMA user_version"), 99);
}

TEST_F(SchemaTest, TheServerBesideASaveKeepsTheRemainsOfEveryDamagedDatabase) {
    const auto damage = [this](const std::string& remains) {
        server.reset();
        std::filesystem::remove(databaseFile);
        // The stream is a temporary, so the bytes are written out and the file closed before the
        // next line opens it.
        std::ofstream(databaseFile, std::ios::binary) << remains;
        server::Database::openOrStartAnew(databaseFile);
    };
    damage("the first damage");
    // This replaces the new database that the first call left, so the second remains need a name
    // of their own beside the first.
    damage("the second damage");
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(databaseFile.string() + ".broken"), "the first damage");
    EXPECT_EQ(read(databaseFile.string() + ".2.broken"), "the second damage");
    // After the damage a complete new database stands in the old place, with every built-in step
    // applied.
    EXPECT_EQ(count("PRAGMA user_version"), static_cast<std::int64_t>(server::builtInMigrations().size()));
}

}  // namespace
