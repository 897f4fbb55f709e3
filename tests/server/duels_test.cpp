/*
 * Exercises the server's duels, its three ladders and its rank lists by posting the same form
 * bodies that the game sends, then reading the answers. A test makes players, searches for a
 * rival, starts a duel and settles it with the result key; that order matters, since a start
 * without a rival is refused and a result without an open duel settles nothing. Where the answers
 * are not enough, a test opens the server's SQLite file itself, to count rows or, with the server
 * stopped, to put the data into an older state. The tests share the fixture's clock, which they
 * move forward to bring new days and seasons.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "server/accounts.h"
#include "server/calendar.h"
#include "server/catalog.h"
#include "server/database.h"
#include "server/rivals.h"
#include "server_fixture.h"

namespace {

using testing::HasSubstr;

// Points, tickets, rewards and levels are expected from these tables instead of being written out
// as numbers, so a change of balance in the assets needs no change here.
const server::Catalog kCatalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);
// Begins with an ampersand, like the other body parts here, because it is appended to the name and
// uuid that form() gives.
const std::string kResultKey = std::string("&result_key=") + online_settings::kPvpResultKey;
// The infinity and mirror starts are sent these fields as well; the plain duel start goes without
// them.
const std::string kLadderBody = "&user_level=30&attack_power=5000&attack_power_max=6000";

// The weapon stands first, which matches partRows[0], the row count that the forged weapons are
// measured against.
constexpr const char* kItemKeys[] = {"item_weapon", "item_helmet", "item_armor",        "item_glove",
                                     "item_boots",  "item_shield", "item_shoulder_pad", "item_shin_pad",
                                     "item_belt",   "item_ring",   "item_earring",      "item_necklaces"};

/// An upload as the game sends it, with one item in every part but the ring's.
std::string upload(int level, double power, const std::string& weapon = "[12,3,5,1.50,0.00,0.00,0.00,0.00,2.25]") {
    // The %26 is an encoded ampersand, so the guild reads back as Oak&Ash instead of ending the
    // field early. The power is printed with {:.0f}, which writes 9e12 as 9000000000000 without an
    // exponent.
    std::string body = fmt::format(
        "&guild_name=Oak%26Ash&guild_level=2&guild_mark_no=7&user_level={}&attack_power={:.0f}&attack_power_now={:.0f}"
        "&potion_level=[1,1,2,0,0,3]&potion_ea=[5,5,1,0,0,2]&select_skill=[2,7,0]&select_skill_level=[4,1,1]"
        "&select_pet_count=2&pet_type=[1,4,0,0,0]&pet_level=[3,2,1,1,1]&costume_payment=0&costume_type=3",
        level, power, power);
    // The tests search the finished body for texts such as hp=12.50 in order to replace them, so
    // the order and the two decimals matter: hp comes first and is therefore the one found, ahead
    // of names that merely end in hp.
    for (const char* stat :
         {"hp",         "mp",         "atk_min",     "atk_max",    "atk_magic",    "def",           "def_magic",
          "acc",        "dod",        "crt",         "crt_dmg",    "pen",          "weight",        "die",
          "die_def",    "crt_def",    "crt_dmg_def", "hp_res",     "mp_res",       "hp_potion",     "mp_potion",
          "acc_potion", "crt_potion", "spd_potion",  "dmg_potion", "pet_atk_dest", "skill_atk_dest"}) {
        body += fmt::format("&{}=12.50", stat);
    }
    for (const char* part : kItemKeys) {
        // An empty part is the one-element array [0], while a worn item has nine numbers. The ring
        // is left empty so that both shapes go through one upload.
        const std::string item = std::string(part) == "item_ring" ? "[0]" : "[3,1,0,0.00,0.00,0.00,0.00,0.00,0.00]";
        body += fmt::format("&{}={}", part, std::string(part) == "item_weapon" ? weapon : item);
    }
    return body;
}

// Adds two ways of looking at the outcome: standing() asks the server as the game would, and
// count() asks the database behind its back, so that one can be checked against the other.
class DuelTest : public ServerTest {
protected:
    // The default script is that of the plain duel ladder; the infinity and mirror ladders are
    // read by passing their own script. The whole answer is returned, so two calls can be compared
    // to show that nothing changed.
    Json::Value standing(const Player& player, const char* script = "my_pvp_ranking_info.php") {
        return postForJson(script, player.form());
    }

    // Opens a connection of its own for the one query and closes it again, so it works beside a
    // running server and leaves no handle on the file when a test stops the server.
    std::int64_t count(const char* sql) { return server::Database(databaseFile).number(sql); }
};

TEST_F(DuelTest, ANewPlayerOnAFreshServerMeetsRivalsOfHisStrengthAndNeverHimself) {
    for (const int level : {1, 60, 150}) {
        const Player player = playerAt(level);
        std::set<std::string> met;
        // The first search names the player himself as the one shown last, so the check for
        // someone else also covers him in the first round.
        std::string shown = player.name;
        for (int search = 0; search < 6; ++search) {
            const Json::Value rival = postForJson("get_pvp_user_info.php", player.form() + "&pvp_user_name=" + shown);
            ASSERT_TRUE(rival.isObject()) << level;
            EXPECT_NE(rival["user_name"].asString(), player.name);
            // This hero has uploaded nothing, so his strength is expected from his level alone. A
            // typical power of 1000 admits rivals from 750 to 1250, and level 60 admits levels 40
            // to 80.
            const double strength = server::typicalPower(kCatalog, level);
            EXPECT_NEAR(rival["attack_power"].asDouble(), strength, 0.25 * strength) << rival["user_name"].asString();
            EXPECT_NEAR(rival["user_level"].asInt(), level, 20) << rival["user_name"].asString();
            for (const char* member : {"rank_point", "win", "lose", "suc_win", "suc_win_max", "hp", "item_weapon"}) {
                EXPECT_TRUE(rival.isMember(member)) << member;
            }
            EXPECT_NE(rival["user_name"].asString(), shown) << "a search again brings someone else";
            // The rival just met is named in the next search, which must then bring a different
            // one.
            shown = rival["user_name"].asString();
            met.insert(shown);
        }
        EXPECT_GT(met.size(), 1u);
    }
}

TEST_F(DuelTest, AHeroOfAnyStrengthThatThePackAllowsMeetsRivalsNearIt) {
    // From a plain hero to one of the top level who has everything, as the game measures them.
    const std::pair<int, double> heroes[] = {{5, 150}, {60, 2'200}, {120, 40'000}, {180, 8'000}, {180, 381'000}};
    // No two of these powers lie within a quarter of each other, so a hero uploaded in an earlier
    // round cannot pass for a near rival in a later one. Level 180 comes twice, with 8000 and
    // 381000, which a search by level alone could not satisfy: the second needs rivals from 285750
    // to 476250.
    for (const auto& [level, power] : heroes) {
        const Player player = playerAt(level);
        ASSERT_EQ(post("pvp_my_data_update.php", player.form() + upload(level, power)), "pvp_my_data_update_complete");
        for (int search = 0; search < 4; ++search) {
            const Json::Value rival = postForJson("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
            ASSERT_TRUE(rival.isObject()) << power;
            EXPECT_NEAR(rival["attack_power"].asDouble(), power, 0.25 * power) << rival["user_name"].asString();
        }
    }
}

TEST_F(DuelTest, AnOlderServersMadeRivalsComeUpToTodaysGearKeepingTheirNamesAndStandings) {
    // A rival without an account is one that the server made. The inner query sorts by id, so
    // comparing the two joined texts compares the names and their order together.
    const char* kMadeNames =
        "SELECT group_concat(name) FROM (SELECT name FROM rival WHERE account IS NULL ORDER BY id)";
    const auto madeNames = [&] {
        server::Database database(databaseFile);
        auto row = database.query(kMadeNames);
        row.executeStep();
        return row.getColumn(0).getString();
    };
    // The counts and names are taken while the data is still whole; after the restart the server
    // has to arrive at the same ones.
    const std::int64_t made = count("SELECT count(*) FROM rival WHERE account IS NULL");
    const std::int64_t standings = count("SELECT count(*) FROM standing");
    const std::string names = madeNames();
    // The server is stopped before its tables are changed, and start() below then meets the
    // altered file as a server does that is newly installed over old data.
    server.reset();
    {
        server::Database older(databaseFile);
        older.change("UPDATE rival SET power = 1, snapshot = '{}' WHERE account IS NULL");
        // The 7 is a mark. Standings that survive the restart still carry it, while those made
        // anew begin with other points, so the two can be told apart at the end.
        older.change("UPDATE standing SET points = 7");
        // It had fewer rivals, and no guilds of them.
        older.change("DELETE FROM guild_member");
        older.change("DELETE FROM guild");
        // Keeps the lowest id and the nine after it: with a lowest id of 1, the rivals 1 to 10
        // stay. The standings go first, while the rivals they point to still exist, and the lowest
        // rival is not deleted, so both statements use the same limit.
        older.change("DELETE FROM standing WHERE rival > (SELECT min(id) + 9 FROM rival)");
        older.change("DELETE FROM rival WHERE id > (SELECT min(id) + 9 FROM rival)");
    }
    start();
    EXPECT_EQ(count("SELECT count(*) FROM rival WHERE account IS NULL"), made);
    EXPECT_EQ(count("SELECT count(*) FROM standing"), standings);
    EXPECT_EQ(madeNames(), names);
    EXPECT_EQ(count("SELECT count(*) FROM rival WHERE power <= 1 OR snapshot = '{}'"), 0);
    // Ten rivals were kept, with one standing on each ladder, so three ladders make 30 marked
    // rows. More would mean that the mark spread to new rivals, fewer that a kept standing was
    // reset.
    EXPECT_EQ(count("SELECT count(*) FROM standing WHERE points = 7"), 10 * server::kLadderCount)
        << "the rivals kept keep their standings";
}

TEST_F(DuelTest, AnUploadedHeroJoinsThePoolOnlyWithItemsThatTheTablesCanMake) {
    // Both get a power far beyond the others in the pool, so the peer's search has only the strong
    // hero to find and the test can name the expected rival.
    const Player strong = newPlayer(), peer = newPlayer();
    ASSERT_EQ(post("pvp_my_data_update.php", strong.form() + upload(170, 9e12)), "pvp_my_data_update_complete");
    ASSERT_EQ(post("pvp_my_data_update.php", peer.form() + upload(170, 9e12)), "pvp_my_data_update_complete");

    const Json::Value found = postForJson("get_pvp_user_info.php", peer.form() + "&pvp_user_name=");
    ASSERT_TRUE(found.isObject()) << post("get_pvp_user_info.php", peer.form() + "&pvp_user_name=");
    EXPECT_EQ(found["user_name"], strong.name);
    EXPECT_EQ(found["guild_name"], "Oak&Ash");
    // Nine million millions do not fit 32 bits, so the value has to be read as a 64-bit integer.
    EXPECT_EQ(found["attack_power"].asInt64(), 9'000'000'000'000);
    // Both sides are compared as parsed JSON, where 1.50 equals 1.5. The zeros must be written
    // 0.0, because jsoncpp holds 0 as an integer and does not count it equal to a real number.
    EXPECT_EQ(found["item_weapon"], server::parseJson("[12,3,5,1.5,0.0,0.0,0.0,0.0,2.25]"));
    EXPECT_EQ(found["item_ring"], server::parseJson("[0]"));
    // A name and its uuid together are what the server accepts as the player, so handing out a
    // rival's uuid would let others send requests as him.
    EXPECT_FALSE(found.isMember("user_uuid"));

    const int rows = kCatalog.gear.partRows[0];
    // Each weapon breaks one rule: a row past the end of the table, a negative row, a second or
    // third number too high, a stat too large or negative, eight numbers instead of nine, a row
    // that is not whole, a text among the numbers, an object instead of an array, and an empty
    // slot with a number too many.
    const std::string forged[] = {fmt::format("[{},0,0,0,0,0,0,0,0]", rows + 1),
                                  "[-1,0,0,0,0,0,0,0,0]",
                                  "[1,8,0,0,0,0,0,0,0]",
                                  "[1,0,100,0,0,0,0,0,0]",
                                  "[1,0,0,1e9,0,0,0,0,0]",
                                  "[1,0,0,-1,0,0,0,0,0]",
                                  "[1,0,0,0,0,0,0,0]",
                                  "[1.5,0,0,0,0,0,0,0,0]",
                                  "[1,0,0,0,0,0,0,0,\"x\"]",
                                  "{}",
                                  "[0,0]"};
    for (const std::string& weapon : forged) {
        // The refused uploads carry a power of 1, so one that slipped through would replace the
        // 9e12 and show up in the last check of this test.
        EXPECT_EQ(post("pvp_my_data_update.php", strong.form() + upload(170, 1, weapon)), "HTTP 400") << weapon;
    }
    // One field at a time is spoiled in an otherwise valid upload, so a refusal can only come from
    // that field. The lists fail for a value out of range or for three entries instead of five.
    const std::pair<std::string, std::string> badFields[] = {
        {"user_level=170", "user_level=999"},
        {"select_skill=[2,7,0]", "select_skill=[2,16,0]"},
        {"pet_type=[1,4,0,0,0]", "pet_type=[1,4,0]"},
        {"select_pet_count=2", "select_pet_count=9"},
        {"hp=12.50", "hp=nan"},
        {"guild_name=Oak%26Ash", "guild_name=" + std::string(400, 'g')}};
    for (const auto& [field, forgery] : badFields) {
        std::string body = upload(170, 1);
        // Should a field no longer be in the body, find() gives npos and replace() throws, so a
        // change to upload() cannot quietly turn this into a test of valid uploads.
        body.replace(body.find(field), field.size(), forgery);
        EXPECT_EQ(post("pvp_my_data_update.php", strong.form() + body), "HTTP 400") << forgery;
    }
    EXPECT_EQ(postForJson("get_pvp_user_info.php", peer.form() + "&pvp_user_name=")["attack_power"].asInt64(),
              9'000'000'000'000)
        << "a refused upload keeps the hero that was there";
}

TEST_F(DuelTest, AWinCountsOnceForItsStartAndALostDuelCountsAsLost) {
    const Player player = playerAt(40);
    // Nobody has been searched for yet, so there is neither an opponent to start against nor a
    // duel to settle.
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "Find an opponent first.");
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + kResultKey), "no_battle_to_settle");

    const std::string opponent =
        postForJson("get_pvp_user_info.php", player.form() + "&pvp_user_name=")["user_name"].asString();
    // The game can name the opponent it showed last and gets the same one back, which leaves him
    // as the opponent for the start below.
    EXPECT_EQ(
        postForJson("get_pvp_user_info_init.php", player.form() + "&pvp_backup_user_name=" + opponent)["user_name"],
        opponent);
    ASSERT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
    EXPECT_EQ(standing(player)["lose"], 1) << "a start is a loss until its win comes";
    // The loss is booked at the start, so a game that is closed in the middle of a duel cannot
    // escape it.
    EXPECT_EQ(standing(player)["rank_point"], 1000 - kCatalog.ladders.lossPoints);

    // A wrong key and a missing one are both refused without closing the duel; otherwise the true
    // key two lines below would find nothing to settle.
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + "&result_key=guessedkey"), "Error(Not found key)");
    EXPECT_EQ(post("pvp_battle_result.php", player.form()), "HTTP 400");
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + kResultKey), "pvp_battle_result_complete");
    const Json::Value won = standing(player);
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + kResultKey), "no_battle_to_settle");
    EXPECT_EQ(standing(player), won) << "a replayed result changes nothing";
    EXPECT_EQ(won["win"], 1);
    // The win takes back the loss that was booked at the start and does not merely add to it.
    // With, say, 20 points for a win and 10 for a loss, the player goes from 1000 to 990 and then
    // to 1020, not 1010.
    EXPECT_EQ(won["lose"], 0);
    EXPECT_EQ(won["suc_win"], 1);
    EXPECT_EQ(won["rank_point"], 1000 + kCatalog.ladders.winPoints);

    // Two more wins, then a duel that is lost: the streak ends and the best stays.
    for (int duel = 0; duel < 2; ++duel) {
        // No new search is needed between duels; the opponent found above still serves.
        post("pvp_battle_start.php", player.form());
        post("pvp_battle_result.php", player.form() + kResultKey);
    }
    // This duel is started and left unsettled, which is all that it takes to lose it.
    post("pvp_battle_start.php", player.form());
    const Json::Value lost = standing(player);
    EXPECT_EQ(lost["win"], 3);
    EXPECT_EQ(lost["lose"], 1);
    EXPECT_EQ(lost["suc_win"], 0);
    EXPECT_EQ(lost["suc_win_max"], 3);
    const auto& rules = kCatalog.ladders;
    // The first win brought no bonus, as checked above, so the second and third win bring three
    // bonuses between them, as 1 + 2 for a growing streak. The open duel then takes its loss once.
    EXPECT_EQ(lost["rank_point"], 1000 + 3 * rules.winPoints + 3 * rules.streakBonusPoints - rules.lossPoints);
    EXPECT_EQ(lost["rank_grade"], rules.gradeOf(lost["rank_point"].asInt()));

    // The game may seal a lost duel, after which no result can win it.
    EXPECT_EQ(post("pvp_rank_update.php", player.form() + "&pvp_result=1"), "Error(Not found key)");
    EXPECT_EQ(post("pvp_rank_update.php", "user_name=" + player.name + "&pvp_result=0"), "HTTP 400");
    // Sealing closes the duel without booking a second loss: the result that follows finds no
    // duel, and the standing equals the one read just after the start.
    EXPECT_EQ(post("pvp_rank_update.php", player.form() + "&pvp_result=0"), "pvp_rank_update_complete");
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + kResultKey), "no_battle_to_settle");
    EXPECT_EQ(standing(player), lost);
}

TEST_F(DuelTest, ForgedAndGarbageRequestsChangeNothing) {
    const Player victim = playerAt(40), impostor = newPlayer();
    // The victim is given an open duel, so a forged result or seal would have something to act on
    // and would show in his standing.
    post("get_pvp_user_info.php", victim.form() + "&pvp_user_name=");
    post("pvp_battle_start.php", victim.form());
    const Json::Value before = standing(victim);
    // Both halves belong to real players, but not to the same one, so a server that checked only
    // that the name or the uuid exists would let this through.
    const Player forged{victim.name, impostor.uuid};
    const std::string scripts[] = {"get_pvp_user_info_init.php",
                                   "get_pvp_user_info.php",
                                   "get_pvp_infinity_user_info.php",
                                   "pvp_battle_start.php",
                                   "pvp_infinity_battle_start.php",
                                   "pvp_mirror_battle_start.php",
                                   "pvp_battle_result.php",
                                   "pvp_infinity_battle_result.php",
                                   "pvp_mirror_battle_result.php",
                                   "pvp_rank_update.php",
                                   "pvp_infinity_rank_update.php",
                                   "my_pvp_ranking_info.php",
                                   "rank_list_pvp.php",
                                   "rank_list_level.php"};
    for (const std::string& script : scripts) {
        // The same body goes to every script and includes the key and the ladder fields, so the
        // refusal is for the identity and not for a field that a script misses.
        const std::string refusal = post(script, forged.form() + kResultKey + kLadderBody);
        EXPECT_THAT(refusal, testing::AnyOf("not_useing_name_uuid", "post_no_data")) << script;
        // The identity is right here, but %zz is no valid percent encoding, so the body as a whole
        // is turned down.
        EXPECT_EQ(post(script, victim.form() + "&%zz=1"), "HTTP 400") << script;
        // SQL text in place of a name is treated as a name that nobody has. The answer must equal
        // that for a wrong uuid, so it does not reveal whether a name exists.
        EXPECT_EQ(post(script, "user_name=' OR ''='&user_uuid=' OR ''='"), refusal) << script;
    }
    EXPECT_EQ(post("pvp_infinity_battle_start.php", victim.form() + "&user_level=x&attack_power=1&attack_power_max=1"),
              "HTTP 400");
    EXPECT_EQ(post("pvp_rank_update.php", victim.form() + "&pvp_result=7"), "HTTP 400");
    // The standing read before already holds the loss of the open duel; it must be neither settled
    // nor counted again.
    EXPECT_EQ(standing(victim), before);
}

TEST_F(DuelTest, AnOpponentShownBeforeComesAgainButNeverThePlayerHimself) {
    const Player player = playerAt(20);
    // Uploading his hero makes the player a candidate for the pool himself, without which the
    // checks below would have nothing to exclude.
    post("pvp_my_data_update.php", player.form() + upload(20, 300));
    // He names himself as the opponent shown before. The server must pick another, and the start
    // below shows that the one it picked counts as found.
    const Json::Value again =
        postForJson("get_pvp_user_info_init.php", player.form() + "&pvp_backup_user_name=" + player.name);
    EXPECT_NE(again["user_name"], player.name);
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
    for (int search = 0; search < 10; ++search) {
        EXPECT_NE(postForJson("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name=")["user_name"],
                  player.name);
    }
}

TEST_F(DuelTest, TheLaddersAdmitTheirDailyEntriesAndTheMirrorNeedsNoOpponent) {
    const Player player = playerAt(30);
    EXPECT_EQ(post("pvp_infinity_battle_start.php", player.form() + kLadderBody), "Find an opponent first.");
    post("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name=");
    // The number is how many starts the ladder lets a player make in one day.
    const struct {
        const char* start;
        const char* goAhead;
        int entries;
    } ladders[] = {{"pvp_infinity_battle_start.php", "pvp_infinity_battle_start", 50},
                   {"pvp_mirror_battle_start.php", "pvp_mirror_battle_start", 10}};
    for (const auto& ladder : ladders) {
        for (int entry = 0; entry < ladder.entries; ++entry) {
            // The starts are left unsettled: a start alone uses up an entry, whether or not a
            // result follows.
            ASSERT_EQ(post(ladder.start, player.form() + kLadderBody), ladder.goAhead) << entry;
        }
        EXPECT_EQ(post(ladder.start, player.form() + kLadderBody), "No entries are left today.");
    }
    // Fifty open starts are fifty losses; the refused one after them must not add another.
    EXPECT_EQ(standing(player, "my_pvp_infinity_ranking_info.php")["lose"].asInt(), 50);
    now += kDay;
    EXPECT_EQ(post("pvp_mirror_battle_start.php", player.form() + kLadderBody), "pvp_mirror_battle_start");
    EXPECT_EQ(post("pvp_mirror_battle_result.php", player.form() + kResultKey), "pvp_mirror_battle_result_complete");
    EXPECT_EQ(standing(player, "my_pvp_mirror_ranking_info.php")["win"], 1);
}

TEST_F(DuelTest, DuelStartsAreHeldToTheTicketsThatTheGameCanHold) {
    const Player player = playerAt(30);
    post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
    const int tickets = kCatalog.ladders.duelTickets;
    // Gives back the refusal when the start fails and the answer to the result otherwise, so one
    // comparison tells how far the duel came.
    const auto startAndWin = [&] {
        const std::string started = post("pvp_battle_start.php", player.form());
        if (started != "pvp_battle_start") return started;
        return post("pvp_battle_result.php", player.form() + kResultKey);
    };
    // A game that spends no ticket, or sends one start again and again, gets the tickets that it held and one refill.
    for (int start = 0; start < 2 * tickets; ++start) ASSERT_EQ(startAndWin(), "pvp_battle_result_complete") << start;
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "You have no duel tickets left.");
    EXPECT_EQ(post("pvp_battle_result.php", player.form() + kResultKey), "no_battle_to_settle")
        << "a refused start opens no duel";
    EXPECT_EQ(standing(player)["win"], 2 * tickets);

    // Tickets claimed from the mail count for a day from their claim.
    {
        server::Database database(databaseFile);
        // The mail is written straight into the table, with the account looked up by name. It
        // holds three tickets, and they count only once they are claimed through the server below.
        database.change(
            "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
            "SELECT id, 0, 'Prize', 'Tickets', ?, 3 FROM account WHERE name = ?",
            kCatalog.ladders.duelTicketGift, player.name);
    }
    const std::string claim = "&list_no=" + giftsOf(player)[0]["list_no"].asString();
    EXPECT_EQ(post("post_get_reward.php", player.form() + claim), "3");
    // The three claimed tickets allow three more starts and no fourth.
    for (int start = 0; start < 3; ++start) EXPECT_EQ(startAndWin(), "pvp_battle_result_complete") << start;
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "You have no duel tickets left.");

    // The test clock stood still until now, so the starts and the claim share one moment. One
    // second short of a day they still count against the player, and with the next second they
    // stop doing so.
    now += kDay - 1;
    EXPECT_EQ(post("pvp_battle_start.php", player.form()), "You have no duel tickets left.") << "not yet a day";
    now += 1;
    EXPECT_EQ(startAndWin(), "pvp_battle_result_complete") << "a day after the starts";
}

TEST_F(DuelTest, ADuelStartReadsTheStartersMailAloneHoweverMuchTheOthersHaveClaimed) {
    // Claimed mail stays on the server, some a day for every player who comes. A start counts the tickets that its
    // player claimed, under the lock that every request waits for, and reads none of the others' mail to find them.
    constexpr int kOthers = 50;
    constexpr int kMailsEach = 100;
    {
        server::Database database(databaseFile);
        // More than five thousand rows go in under one transaction; without it SQLite would commit
        // after each of them.
        SQLite::Transaction transaction = database.begin();
        for (int other = 0; other < kOthers; ++other) {
            database.change("INSERT INTO account (name, uuid, last_seen) VALUES (?, ?, ?)",
                            fmt::format("Other{}", other), fmt::format("{:032x}", 0xabc000 + other), now.load());
            // The account just inserted has the highest id, so this finds the owner for the mails
            // that follow.
            const std::int64_t account = database.number("SELECT max(id) FROM account");
            for (int mail = 0; mail < kMailsEach; ++mail) {
                // The claim times reach back 99 seconds at most, so these mails all fall within
                // the day in which claimed tickets count. A query that looked only at the time of
                // the claim would have to walk through all 5000.
                database.change(
                    "INSERT INTO mail (account, box, title, description, gift_type, gift_value, paid) "
                    "VALUES (?, 0, 'Prize', 'Tickets x3', ?, 3, ?)",
                    account, kCatalog.ladders.duelTicketGift, now.load() - mail);
            }
        }
        transaction.commit();
    }
    const Player player = playerAt(30);
    post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
    standing(player);  // The season's turn, once, before.
    // The counter runs on across requests, so only the difference around the one start is
    // measured.
    const std::int64_t before = server->timings().rowsWalked;
    ASSERT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
    // The limit equals the mail of a single other player, so reading even one of them in full
    // would fail the test.
    EXPECT_LT(server->timings().rowsWalked - before, kMailsEach);
}

TEST_F(DuelTest, RankListsShowTheBestHundredAndTheOwnRankAgrees) {
    const Player player = playerAt(100);
    post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
    // Wins are needed to lift the player into the first hundred, where his row can be looked up in
    // the list.
    for (int duel = 0; duel < 20; ++duel) {
        post("pvp_battle_start.php", player.form());
        post("pvp_battle_result.php", player.form() + kResultKey);
    }
    const Json::Value own = standing(player);
    const Json::Value list = postForJson("rank_list_pvp.php", player.form())["pvp_rank"];
    ASSERT_EQ(list.size(), 100u);
    for (Json::ArrayIndex i = 1; i < list.size(); ++i) {
        EXPECT_GE(list[i - 1]["rank_point"].asInt(), list[i]["rank_point"].asInt());
    }
    const int rank = own["my_pvp_rank"].asInt();
    // This has to stop the test when it fails, because the rank is used as an index next. Ranks
    // begin at 1 and the list at 0, so rank 1 is list[0].
    ASSERT_LE(rank, 100);
    EXPECT_EQ(list[rank - 1]["user_name"], player.name);
    // The size of the ladder counts standings, so the rivals that the server made are in it along
    // with the players.
    EXPECT_EQ(own["total_pvp_count"], count("SELECT count(*) FROM standing WHERE ladder = 0"));

    for (const auto& [script, member] : {std::pair{"rank_list_pvp_infinity.php", "pvp_infinity_rank"},
                                         std::pair{"rank_list_pvp_mirror.php", "pvp_mirror_rank"}}) {
        EXPECT_EQ(postForJson(script, player.form())[member].size(), 100u) << script;
    }
    const Json::Value levels = postForJson("rank_list_level.php", player.form())["level_rank"];
    EXPECT_EQ(levels.size(), 100u);
}

/// Every own rank and size, on each ladder and by level, is what a count of those before the player makes: for the
/// standings that an older database held before the ranks were kept, for those that duels, a new level and a new
/// season change, and for the ties of points, wins and levels between them.
TEST_F(DuelTest, EveryOwnRankIsTheCountOfThoseBeforeThePlayer) {
    constexpr int kOlderPlayers = 12;
    // The server has to let go of the file before it is removed; the older database is then built
    // from nothing in its place.
    server.reset();
    std::filesystem::remove(databaseFile);
    {
        // All migrations but the last are applied, so the rows below are inserted before that step
        // exists, and start() then has to carry it out on filled tables.
        const auto steps = server::builtInMigrations();
        server::Database older(databaseFile, steps.first(steps.size() - 1));
        for (int player = 1; player <= kOlderPlayers; ++player) {
            // The remainders make ties on purpose: players 1 and 7 are both of level 2 with 10
            // experience, while player 4 has the same level with none.
            older.change("INSERT INTO account (id, name, uuid, last_seen, level, exp) VALUES (?1, ?2, ?3, 0, ?4, ?5)",
                         player, fmt::format("Older{}", player), fmt::format("{:032x}", player), 1 + player % 3,
                         player % 2 * 10);
            // The rival gets the same id as its account, which lets the standings below use the
            // player's number directly.
            older.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 1, 1)", player);
            for (int ladder = 0; ladder < server::kLadderCount; ++ladder) {
                // On ladder 0, players 1 and 7 both have 1005 points and one win, and player 4 has
                // 1005 points without a win, so there are full ties and ties that the wins decide.
                older.change("INSERT INTO standing (rival, ladder, points, wins) VALUES (?, ?, ?, ?)", player, ladder,
                             1000 + player % 3 * 5 - ladder, player % 2);
            }
        }
    }
    start();
    std::vector<Player> players;
    // Rebuilds the names and uuids exactly as they were inserted, so that these players can send
    // requests.
    for (int player = 1; player <= kOlderPlayers; ++player) {
        players.push_back({fmt::format("Older{}", player), fmt::format("{:032x}", player)});
    }
    for (int made = 0; made < 3; ++made) players.push_back(playerAt(2 + made));

    // Asks the server for the ranks of every player here and compares them with a plain count over
    // the tables, which is slow but does not depend on how the server keeps its ranks. The label
    // tells in which phase a mismatch arose.
    const auto checkEveryRank = [&](const std::string& when) {
        for (const Player& player : players) {
            const std::string rival = fmt::format(
                "(SELECT rival.id FROM rival JOIN account ON account.id = rival.account WHERE account.name = '{}')",
                player.name);
            for (const auto& [ladder, script] :
                 {std::pair{0, "my_pvp_ranking_info.php"}, std::pair{1, "my_pvp_infinity_ranking_info.php"},
                  std::pair{2, "my_pvp_mirror_ranking_info.php"}}) {
                // The request must come before the count, because a request can turn the season,
                // and the count reads the season's number from the database.
                const Json::Value own = standing(player, script);
                // A standing of an older season stands where it begins this one.
                const std::string before = fmt::format(
                    "WITH reading AS (SELECT rival, ladder, iif(now, points, fresh) AS points, iif(now, wins, 0) AS "
                    "wins "
                    "FROM (SELECT *, season = (SELECT number FROM season) AS now FROM standing)) "
                    "SELECT count(*) FROM reading AS other JOIN reading AS own ON own.ladder = other.ladder "
                    "WHERE own.rival = {} AND own.ladder = {} AND (other.points > own.points OR "
                    "other.points = own.points AND other.wins > own.wins)",
                    rival, ladder);
                // The rank is one more than the number of those strictly ahead, by points and then
                // by wins. Equal standings therefore share a rank: points of 1010, 1005, 1005 and
                // 1000 with equal wins give ranks 1, 2, 2 and 4.
                EXPECT_EQ(own["my_pvp_rank"].asInt64(), 1 + count(before.c_str()))
                    << when << ' ' << player.name << ' ' << script;
                EXPECT_EQ(own["total_pvp_count"].asInt64(),
                          count(fmt::format("SELECT count(*) FROM standing WHERE ladder = {}", ladder).c_str()))
                    << when << ' ' << script;
            }
            // The level is read from the database so that the request names the one that the
            // server holds, also after the player has climbed.
            const int level = static_cast<int>(
                count(fmt::format("SELECT level FROM account WHERE name = '{}'", player.name).c_str()));
            const Json::Value own =
                postForJson("my_level_ranking_info.php", player.form() + fmt::format("&user_level={}", level));
            const std::string players = fmt::format(
                "SELECT count(*) FROM account AS other JOIN account AS own ON own.name = '{}' "
                "WHERE other.level > own.level OR other.level = own.level AND other.exp > own.exp",
                player.name);
            const double exp = static_cast<double>(
                count(fmt::format("SELECT exp FROM account WHERE name = '{}'", player.name).c_str()));
            // A made rival stands with exactly the experience that its level begins with, so the
            // rivals of his own level are either all ahead of the player or none of them. If level
            // 2 began at 100, a player of level 2 with 10 experience would stand behind them.
            // Level 1 is entry 0, hence the minus one.
            const bool rivalsOfHisLevelAhead = kCatalog.levels[level - 1].expOnReaching > exp;
            const std::string rivals =
                fmt::format("SELECT count(*) FROM rival WHERE account IS NULL AND (level > {0} OR level = {0} AND {1})",
                            level, rivalsOfHisLevelAhead ? 1 : 0);
            // Players and made rivals are counted apart because only the accounts have an
            // experience of their own to compare.
            EXPECT_EQ(own["my_level_rank"].asInt64(), 1 + count(players.c_str()) + count(rivals.c_str()))
                << when << ' ' << player.name;
            EXPECT_EQ(own["total_user"].asInt64(),
                      count("SELECT count(*) FROM account") + count("SELECT count(*) FROM rival WHERE account IS NULL"))
                << when;
        }
    };
    checkEveryRank("as the older database held them");

    // Duels won and lost, some ties broken and others made, and a player who climbs two levels.
    for (int duel = 0; duel < 6; ++duel) {
        // The six duels go to players 0, 1, 2, 3, 0 and 1 by index.
        const Player& player = players[duel % 4];
        post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
        post("pvp_battle_start.php", player.form());
        // Duels 0 and 3 stay open and count as lost. So player 0 loses one and wins one, player 1
        // wins two, player 2 wins one and player 3 loses one.
        if (duel % 3 != 0) post("pvp_battle_result.php", player.form() + kResultKey);
    }
    // Level 4 puts this player above the other older ones, who were made at levels 1 to 3, so
    // their ranks move along with his.
    post("user_data_update.php", players[5].form() + "&user_level=4&user_exp=1");
    checkEveryRank("after the duels");

    now += kCatalog.ladders.seasonDays * kDay;
    // One request after the season's days is enough to begin the new one. Standings that still
    // carry the old season's number are those that the count reads with their fresh points and no
    // wins.
    post("rank_list_pvp.php", players[0].form());
    checkEveryRank("in a new season");
}

TEST_F(DuelTest, TheLevelRankingCountsTheMadeRivalsAsThePlayersOwnRankDoes) {
    const auto& levels = kCatalog.levels;
    const int top = static_cast<int>(levels.size());
    // Just past the start of the level below the top, where he meets the rivals of the top level and his own.
    const Player player = newPlayer();
    // Entry top - 2 belongs to level top - 1. One point of experience past its start puts him
    // ahead of the rivals of his own level, so only those of the top level remain before him.
    post("user_data_update.php",
         player.form() + fmt::format("&user_level={}&user_exp={:.0f}", top - 1, levels[top - 2].expOnReaching + 1));
    const Player beginner = playerAt(1);

    const Json::Value list = postForJson("rank_list_level.php", player.form())["level_rank"];
    ASSERT_EQ(list.size(), 100u) << "the made rivals fill the list of a fresh server";
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const int level = list[i]["user_level"].asInt();
        ASSERT_TRUE(level >= 1 && level <= top) << i;
        if (i > 0) {
            // Pairs compare the level first and the experience only when the levels are equal,
            // which is the order that the list must keep.
            const auto before = std::pair(list[i - 1]["user_level"].asInt(), list[i - 1]["user_exp"].asDouble());
            EXPECT_GE(before, std::pair(level, list[i]["user_exp"].asDouble())) << i;
        }
        // His own row is passed over because he has one point more than his level begins with.
        if (list[i]["user_name"] == player.name) continue;
        EXPECT_EQ(list[i]["user_exp"].asDouble(), levels[level - 1].expOnReaching) << "a rival has what fits its level";
    }

    const Json::Value own =
        postForJson("my_level_ranking_info.php", player.form() + fmt::format("&user_level={}", top - 1));
    const int rank = own["my_level_rank"].asInt();
    // If four rivals were at the top level, his rank would be 5 and his row list[4].
    EXPECT_EQ(rank,
              1 + count(fmt::format("SELECT count(*) FROM rival WHERE account IS NULL AND level = {}", top).c_str()));
    EXPECT_EQ(list[rank - 1]["user_name"], player.name);
    EXPECT_EQ(own["total_user"],
              count("SELECT count(*) FROM account") + count("SELECT count(*) FROM rival WHERE account IS NULL"));
    // The test made two accounts, so a larger total shows that the made rivals are counted too.
    EXPECT_GT(own["total_user"].asInt(), 2);

    const Json::Value last = postForJson("my_level_ranking_info.php", beginner.form() + "&user_level=1");
    // Only the rivals of level 1 stand behind him. In a field of 300 with 5 of them, his rank is
    // 295: 294 ahead, himself, and the 5 after him.
    EXPECT_EQ(last["my_level_rank"],
              last["total_user"].asInt() - count("SELECT count(*) FROM rival WHERE account IS NULL AND level = 1"))
        << "with some experience he stands before the rivals that have just begun";
}

TEST_F(DuelTest, ASeasonEndsWithRewardsByRankAndEveryStandingAnew) {
    const Player champion = playerAt(180);
    post("get_pvp_infinity_user_info.php", champion.form() + "&pvp_user_name=");
    // Fifty is what this ladder admits in one day, so the champion climbs as far as a single day
    // allows.
    for (int duel = 0; duel < 50; ++duel) {
        post("pvp_infinity_battle_start.php", champion.form() + kLadderBody);
        post("pvp_infinity_battle_result.php", champion.form() + kResultKey);
    }
    // The rank is read before the season ends, since the reward goes by the final rank and the
    // standing begins anew afterwards.
    const int rank = standing(champion, "my_pvp_infinity_ranking_info.php")["my_pvp_rank"].asInt();
    ASSERT_LE(rank, 3);
    post("pvp_infinity_battle_start.php", champion.form() + kLadderBody);
    // The mailbox is empty before the season ends, so the gifts found later can only come from its
    // end.
    EXPECT_EQ(post("post_count_check", champion.form()), "post_no_data");

    now += kCatalog.ladders.seasonDays * kDay;
    const Json::Value anew = standing(champion, "my_pvp_infinity_ranking_info.php");
    EXPECT_EQ(anew["rank_point"], kCatalog.ladders.startPoints);
    EXPECT_EQ(anew["win"], 0);
    EXPECT_EQ(post("pvp_infinity_battle_result.php", champion.form() + kResultKey), "no_battle_to_settle")
        << "a start of the last season is not won in this one";

    const Json::Value gifts = giftsOf(champion);
    ASSERT_EQ(gifts.size(), kCatalog.ladders.seasonRewards[rank - 1].gifts.size());
    // Titles are indexed by ladder, and the infinity ladder is number 1.
    EXPECT_EQ(gifts[0]["post_title"], kCatalog.ladders.rewardTitles[1]);
    EXPECT_EQ(gifts[0]["gift_value"], kCatalog.ladders.seasonRewards[rank - 1].gifts[0].amount);
    // Asks once more within the new season, in case a further request would pay the reward again.
    standing(champion, "my_pvp_infinity_ranking_info.php");
    EXPECT_EQ(giftsOf(champion).size(), gifts.size()) << "a season pays once";
}

TEST_F(DuelTest, AMadeRivalsNameCannotBeTaken) {
    const std::string name = kCatalog.ladders.rivalNames.front();
    EXPECT_EQ(post("user_name_check.php", "user_name=" + name), "useing_name");
}

/// A server that makes the rivals that it lacks leaves out the name that a renamed player's game still sends, as it
/// leaves out the players' names. Before, it made a rival of that name, which stood in the lists while the player's
/// game still bore it, and kept the name from him once the game had heard of the rename.
TEST_F(DuelTest, AMadeRivalTakesNoNameThatARenamedPlayersGameStillSends) {
    const char* made = "SELECT count(*) FROM rival WHERE account IS NULL";
    const std::int64_t rivals = count(made);
    std::string former;
    {
        server::Database database(databaseFile);
        // The highest id comes first, so this picks the last rival that was made, the one that a
        // server lacking a single rival would make again.
        auto row = database.query("SELECT name FROM rival WHERE account IS NULL ORDER BY id DESC");
        ASSERT_TRUE(row.executeStep());
        former = row.getColumn(0).getString();
    }
    // A rename keeps the uuid, so the two entries are one account under two names.
    const Player player = playerAt(1), renamed{"Wardn42", player.uuid};
    ASSERT_EQ(post("user_name_change.php", player.form() + "&change_name=" + renamed.name), "possible_name");
    server.reset();
    {
        // The server lacked its last rival, and guilds of rivals, when the player bore its name and renamed himself.
        server::Database older(databaseFile);
        older.change("DELETE FROM guild_member");
        older.change("DELETE FROM guild");
        // The standing must go before its rival, because it is found through the rival's name; the
        // other way round, the inner query would find nothing and the standing would stay.
        older.change("DELETE FROM standing WHERE rival = (SELECT id FROM rival WHERE name = ?)", former);
        older.change("DELETE FROM rival WHERE name = ?", former);
        // Puts the account into the state of having borne the deleted rival's name, which is then
        // both free among the rivals and still in use by this player's game.
        older.change("UPDATE account SET former_name = ? WHERE uuid = ?", former, player.uuid);
    }
    start();
    // The gap is filled to the same number as before, but with a name other than the former one.
    EXPECT_EQ(count(made), rivals);
    EXPECT_FALSE(server::Database(databaseFile).exists("SELECT 1 FROM rival WHERE name = ?", former));
    const std::string upload = "&user_level=1&user_exp=1";
    // The old name with the right uuid still reaches the account, as from a game that has not yet
    // heard of the rename.
    EXPECT_EQ(post("user_data_update.php", Player{former, player.uuid}.form() + upload),
              R"({"Result":"user_data_update_complete"})");
    // The former name stays reserved, and the request under the new name just after this must not
    // release it either.
    EXPECT_EQ(post("user_name_check.php", "user_name=" + former), "useing_name");
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), R"({"Result":"user_data_update_complete"})");
    // One day more than former names are kept, so the check does not depend on how the last day is
    // counted.
    now += (server::kFormerNameDays + 1) * server::calendar::kSecondsPerDay;
    EXPECT_EQ(post("user_name_check.php", "user_name=" + former), "possible_name") << "the name is free again";
}

}  // namespace

TEST_F(DuelTest, TwoPlayersMeetEachOtherAndStandOnTheListsWithWinsThatOnlyTheirOwnRequestsCount) {
    now += kDay;  // a Monday, so that no season ends between the duels
    // Two heroes stronger than any made rival, so that each can meet only the other.
    const Player first = playerAt(170), second = playerAt(170);
    for (const Player& player : {first, second}) {
        ASSERT_EQ(post("pvp_my_data_update.php", player.form() + upload(170, 9e12)), "pvp_my_data_update_complete");
    }
    const auto rivalOf = [&](const Player& player) {
        return postForJson("get_pvp_user_info.php", player.form() + "&pvp_user_name=")["user_name"].asString();
    };
    EXPECT_EQ(rivalOf(first), second.name);
    EXPECT_EQ(rivalOf(second), first.name);

    // Each wins duels of his own; the other's forged or replayed results count for nobody.
    const auto duel = [&](const Player& player) {
        EXPECT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
        return post("pvp_battle_result.php", player.form() + kResultKey);
    };
    for (int round = 0; round < 20; ++round) {
        // With 10 tickets, rounds 0 to 9 fall on one day and rounds 10 to 19 on the next, when the
        // earlier starts no longer count.
        if (round == kCatalog.ladders.duelTickets) now += kDay;  // for new tickets
        ASSERT_EQ(duel(first), "pvp_battle_result_complete") << round;
        ASSERT_EQ(duel(second), "pvp_battle_result_complete") << round;
    }
    // The second player's 21st duel is left open across the forged requests and the restart, and
    // only his own result may settle it.
    ASSERT_EQ(post("pvp_battle_start.php", second.form()), "pvp_battle_start");
    const Json::Value secondBefore = standing(second), firstBefore = standing(first);
    const Player impostor{second.name, first.uuid};
    EXPECT_EQ(post("pvp_battle_result.php", impostor.form() + kResultKey), "not_useing_name_uuid");
    EXPECT_EQ(post("pvp_rank_update.php", impostor.form() + "&pvp_result=0"), "not_useing_name_uuid");
    // The first player has the key but no open duel of his own, so his request must not reach the
    // one that the second has open.
    EXPECT_EQ(post("pvp_battle_result.php", first.form() + kResultKey), "no_battle_to_settle")
        << "his own key settles only his own duel";
    EXPECT_EQ(standing(second), secondBefore);
    EXPECT_EQ(standing(first), firstBefore);

    // The server stops with the duel open; its win still arrives, once.
    start();
    EXPECT_EQ(post("pvp_battle_result.php", second.form() + kResultKey), "pvp_battle_result_complete");
    EXPECT_EQ(post("pvp_battle_result.php", second.form() + kResultKey), "no_battle_to_settle");
    // Twenty wins from the rounds and the one settled after the restart make 21, and the loss
    // booked at its start is taken back.
    EXPECT_EQ(standing(second)["win"], 21);
    EXPECT_EQ(standing(second)["lose"], 0);
    EXPECT_EQ(standing(first)["win"], 20);

    const Json::Value list = postForJson("rank_list_pvp.php", first.form())["pvp_rank"];
    for (const Player& player : {first, second}) {
        const int rank = standing(player)["my_pvp_rank"].asInt();
        // The bounds must hold before the rank serves as an index, so a failure stops the test
        // here.
        ASSERT_TRUE(rank >= 1 && rank <= static_cast<int>(list.size())) << player.name;
        EXPECT_EQ(list[rank - 1]["user_name"], player.name);
    }
    EXPECT_LT(standing(second)["my_pvp_rank"], standing(first)["my_pvp_rank"]) << "one more win, one place higher";
    const Json::Value levels = postForJson("rank_list_level.php", second.form())["level_rank"];
    std::set<std::string> onLevelList;
    for (const Json::Value& row : levels) onLevelList.insert(row["user_name"].asString());
    EXPECT_TRUE(onLevelList.count(first.name) && onLevelList.count(second.name));
    EXPECT_EQ(rivalOf(first), second.name) << "and they still meet after the restart";
}
