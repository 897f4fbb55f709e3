// A battle cut short by a kill, in every mode that charges for one: the next opening settles it as its player would
// have left it at that moment, keeps the price paid unless leaving gives it back, and tells him so.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/battle_entries.h"
#include "driver/monkey.h"
#include "driver/script.h"
#include "game/core/json_manager.h"
#include "game/player/data_manager.h"
#include "support/temp_dir.h"

namespace {

constexpr int kMythril = 8;

class CutShort : public testing::Test {
protected:
    static const driver::BattleEntry& entry(std::string_view name) {
        for (const driver::BattleEntry& entry : driver::battleEntries()) {
            if (entry.name == name) return entry;
        }
        throw std::invalid_argument(std::string(name));
    }

    /// A player of the battle's kind, in the hub, with the battle open to him.
    void startAs(const driver::BattleEntry& battle) {
        driver::Options options{.player = battle.player};
        if (battle.clock) options.clock = *battle.clock;
        game.emplace(options);
        driver::Monkey(*game).findHub();
        run(battle.join);
        entriesBefore = saveStore().getIntegerForKey(battle.entryKey);
    }
    void run(std::string_view script) {
        std::ostringstream ignored;
        driver::runScript(*game, std::string(script), ignored);
    }
    /// The save as the process leaves it if it is killed now: what was last written.
    void kill() {
        // A folder of its own: the game may be running from the one that the last kill left.
        auto& killed = killedSaves.emplace_back(std::make_unique<TempDir>());
        std::filesystem::copy(game->options().host.saveDir, killed->path(), std::filesystem::copy_options::recursive);
        killedAt = game->now();
        game.reset();
    }
    /// Opens the killed game again at the moment of the kill, up to the hub; with its own server, unless another is
    /// named.
    void reopen(const std::string& server = {}) {
        game.emplace(driver::Options{.host = {.saveDir = killedSaves.back()->path().string(), .serverUrl = server},
                                     .clock = killedAt});
        game->until("Start", 5);
        game->tap("Start");
        game->until("main_start_btn.png", 10);
    }
    /// Up to the hub's first frames, and killed again there.
    void reopenAndKillAtOnce() {
        game.emplace(driver::Options{.host = {.saveDir = killedSaves.back()->path().string()}, .clock = killedAt});
        kill();
    }
    bool toldOfIt() const { return game->told(driver::kSettledWords); }
    /// The record in the running game's save, or in the one that the kill left.
    Json::Value inPlay() const {
        if (game) return game->saved(driver::kInPlayKey);
        return savedInKilled(driver::kInPlayKey);
    }
    Json::Value savedInKilled(const char* key) const {
        std::ifstream file(killedSaves.back()->path() / C_JSON_MGR::kUserFile);
        Json::Value save;
        Json::Reader().parse(file, save);
        return save[key];
    }
    void forge(const Json::Value& record) {
        Json::Value stored = record;
        saveStore().setArrayForKey(driver::kInPlayKey, stored, kFlush);
    }

    std::optional<driver::Game> game;
    std::vector<std::unique_ptr<TempDir>> killedSaves;
    std::int64_t killedAt = 0;
    int entriesBefore = 0;
};

struct Killed {
    std::string_view battle;
    /// Seconds after the tap that starts it.
    double after;
    /// What of its charge is left after the opening that settles it.
    int chargeLeft;
    std::string_view told;
};

/// Each is killed after its price has been written and before its result: the opening keeps the price paid and
/// tells him of it. Varesh's stage costs ten of his energy.
TEST_F(CutShort, EveryBattleKilledInPlayIsSettledOnceAtTheNextOpeningInItsOwnWords) {
    const Killed cases[] = {
        {"boss", 3, -1, "BOSS 01 ended"},
        {"weekly boss", 3, -1, "weekly boss battle ended"},
        {"guild boss", 3, -1, "guild boss battle ended"},
        {"varesh", 3, -10, "Varesh stage 1 ended"},
        {"duel", 3, -1, "duel ended"},
        {"endless duel", 3, -1, "ladder duel ended"},
        {"mirror", 3, -1, "mirror duel ended"},
        // The server's answer has spent the entry, and the raid still fades in.
        {"raid", 0.5, -1, "raid ended"},
        {"tower", 3, -1, "tower climb ended"},
    };
    for (const Killed& killed : cases) {
        SCOPED_TRACE(fmt::format("{} after {} s", killed.battle, killed.after));
        const driver::BattleEntry& battle = entry(killed.battle);
        startAs(battle);
        run(battle.entry);
        game->wait(killed.after);
        kill();
        EXPECT_EQ(inPlay()["mode"].asString(), killed.battle == "boss" ? "boss stage" : killed.battle);

        reopen();
        EXPECT_TRUE(inPlay().isNull());
        EXPECT_TRUE(game->told(std::string(killed.told))) << "the player is told what became of his battle";
        game->wait(0.7);
        if (std::getenv("ZARVOLUN_SHOTS")) game->shot(fmt::format("cut_short_{}.png", killed.battle));
        EXPECT_EQ(saveStore().getIntegerForKey(battle.entryKey), entriesBefore + killed.chargeLeft);
        game.reset();
    }
}

/// The ticket is paid as the player asks the server; a duel that it never lets begin gives it back, in the write that
/// ends its record, and one killed while the answer is awaited gives it back at the next opening.
TEST_F(CutShort, ADuelThatTheServerNeverLetBeginGivesItsTicketBack) {
    const driver::BattleEntry& duel = entry("duel");
    startAs(duel);
    run(duel.entry.substr(0, duel.entry.rfind("tap ")));
    game->stopServer();
    game->tap("Fight");
    game->wait(1);
    kill();
    EXPECT_TRUE(inPlay().isNull());
    reopen();
    EXPECT_EQ(saveStore().getIntegerForKey(duel.entryKey), entriesBefore);
    EXPECT_FALSE(toldOfIt());

    Json::Value asked;
    asked["mode"] = "duel";
    asked["admitted"] = false;
    forge(asked);
    saveStore().setIntegerForKey(duel.entryKey, entriesBefore - 1, kFlush);
    kill();
    reopen();
    game->wait(1);
    EXPECT_EQ(saveStore().getIntegerForKey(duel.entryKey), entriesBefore);
    EXPECT_TRUE(game->told("had not begun"));
}

/// A duel won with the server out of reach, as when the game is killed before its answer: the save owes the win from
/// the victory's own write, and the server counts it once, from whichever opening reaches it.
TEST_F(CutShort, AWonDuelThatTheServerHadNotHeardCountsOnceFromALaterOpening) {
    const driver::BattleEntry& duel = entry("duel");
    startAs(duel);
    const std::string name = player().getUserName();
    run(duel.entry);
    const auto admitted = [this] { return inPlay()["admitted"].asBool(); };
    game->until(admitted, 10, "the server's go-ahead");
    game->stopServer();
    const std::string saveDir = game->options().host.saveDir;
    const int winsBefore = driver::winsOnServer(saveDir, name, *duel.ladder);
    game->until("Victory!|Defeat", 120);
    ASSERT_TRUE(game->sees("Victory!")) << "the late player wins his duel";
    kill();
    const Json::Value owed = savedInKilled(driver::kOwedResultsKey);
    EXPECT_THAT(driver::keyedOwedModes(owed), testing::ElementsAre("duel")) << "in the victory's own write";
    EXPECT_TRUE(inPlay().isNull());

    // An opening that cannot reach the server keeps owing it.
    reopen("http://127.0.0.1:1/");
    game->until("sent again at the next opening", 10);
    const Json::Value stillOwed = game->saved(driver::kOwedResultsKey);
    // The time away, which it could not check, is owed beside the win.
    EXPECT_THAT(driver::keyedOwedModes(stillOwed), testing::ElementsAre("duel", "time away"));
    EXPECT_EQ(stillOwed[0].toStyledString(), owed[0].toStyledString());
    kill();
    // Each opening that hears the server's answer owes the win no more, and the server has counted it once.
    const auto reopenUntilAnswered = [&](const std::string& told) {
        reopen();
        game->until(told, 10);
        EXPECT_TRUE(game->saved(driver::kOwedResultsKey).isNull());
        kill();
        EXPECT_EQ(driver::winsOnServer(killedSaves.back()->path().string(), name, *duel.ladder), winsBefore + 1);
    };
    reopenUntilAnswered("The server has counted it now");

    // Sent again, as after a kill between the server's taking it and the game's hearing of it: the server answers it
    // as counted, and counts it no more.
    reopen();
    Json::Value again = owed;
    saveStore().setArrayForKey(driver::kOwedResultsKey, again, kFlush);
    kill();
    reopenUntilAnswered("The server has counted it now");
    // A win that an earlier game owed bears no key: the server, which has no duel of that ladder open, took it before.
    reopen();
    Json::Value keyless(Json::arrayValue);
    keyless.append("duel");
    saveStore().setArrayForKey(driver::kOwedResultsKey, keyless, kFlush);
    kill();
    reopenUntilAnswered("had been counted already");
}

/// A win still owed on a ladder would, sent after a later start on it, win that one before it is fought.
TEST_F(CutShort, ANewStartOnTheLadderOfAnOwedWinOwesItNoMore) {
    const driver::BattleEntry& duel = entry("duel");
    startAs(duel);
    Json::Value owed(Json::arrayValue);
    owed.append("duel");
    owed.append("mirror");
    saveStore().setArrayForKey(driver::kOwedResultsKey, owed, kNoFlush);
    run(duel.entry);
    game->until([this] { return inPlay()["admitted"].asBool(); }, 10, "the server's go-ahead");
    Json::Value left(Json::arrayValue);
    left.append("mirror");
    EXPECT_EQ(game->saved(driver::kOwedResultsKey).toStyledString(), left.toStyledString());

    // Killed in a duel that the server began after a win still owed on its ladder, as when the game closes between
    // the server's taking of the start and its answer: that win is not sent, for it would count for this duel.
    Json::Value stale(Json::arrayValue);
    stale.append("duel");
    saveStore().setArrayForKey(driver::kOwedResultsKey, stale, kFlush);
    kill();
    reopen();
    game->wait(3);
    EXPECT_TRUE(game->told("duel ended"));
    EXPECT_FALSE(game->told("The server has counted it now"));
    EXPECT_TRUE(game->saved(driver::kOwedResultsKey).isNull());
}

/// A raid or a climb whose result the server did not answer, as when it is out of reach as the battle ends: the save
/// owes the result from the payment's own write, a later opening brings it to the board, and the same result sent
/// again, as after a kill before its answer was heard, is answered as counted and counts no more.
TEST_F(CutShort, ARaidAndAClimbThatTheServerDidNotHearReachTheirBoardOnceFromALaterOpening) {
    for (const char* battle : {"raid", "tower"}) {
        SCOPED_TRACE(battle);
        startAs(entry(battle));
        const std::string name = player().getUserName();
        run(entry(battle).entry);
        game->until([this] { return !inPlay().isNull(); }, 10, "the battle's start");
        game->stopServer();
        game->until(std::string(entry(battle).resultTexts), 300);
        game->wait(2);
        kill();
        const Json::Value owed = savedInKilled(driver::kOwedResultsKey);
        ASSERT_THAT(driver::keyedOwedModes(owed), testing::ElementsAre(battle)) << "with the payment";
        EXPECT_EQ(driver::boardResultsOnServer(killedSaves.back()->path().string(), name), 0);

        for (int sent = 0; sent < 2; ++sent) {
            reopen();
            game->until([this] { return game->saved(driver::kOwedResultsKey).isNull(); }, 10, "the server's answer");
            Json::Value again = owed;
            saveStore().setArrayForKey(driver::kOwedResultsKey, again, kFlush);
            kill();
            EXPECT_EQ(driver::boardResultsOnServer(killedSaves.back()->path().string(), name), 1) << sent;
        }
    }
}

TEST_F(CutShort, ARaidKilledInItsFadeAndTwiceAtTheOpeningPaysItsDamageOnce) {
    startAs(entry("raid"));
    const double mythril = player().getGroceryValue(kMythril);
    run(entry("raid").entry);
    game->wait(0.5);
    kill();
    reopenAndKillAtOnce();
    EXPECT_FALSE(inPlay().isNull()) << "killed before it could settle";
    reopen();
    game->wait(1);
    const double paidOnce = player().getGroceryValue(kMythril);
    EXPECT_GT(paidOnce, mythril);
    EXPECT_TRUE(inPlay().isNull());

    kill();
    reopen();
    game->wait(1);
    EXPECT_EQ(player().getGroceryValue(kMythril), paidOnce);
    EXPECT_FALSE(toldOfIt());
}

TEST_F(CutShort, ATowerClimbKilledOnTheWayUpPaysForTheFloorsBehindIt) {
    startAs(entry("tower"));
    const double mythril = player().getGroceryValue(kMythril);
    run(entry("tower").entry);
    game->until([this] { return inPlay()["floors"].asInt() >= 2; }, 120, "the third floor");
    const Json::Value climbed = inPlay();
    kill();
    reopen();
    game->wait(1);
    EXPECT_TRUE(game->told(fmt::format("Floors climbed: {}.", climbed["floors"].asInt())));
    EXPECT_GT(climbed["damage"].asDouble(), 0);
    EXPECT_GT(player().getGroceryValue(kMythril), mythril);
    EXPECT_TRUE(inPlay().isNull());
}

/// What a player might write into his own save: the settling pays no more than the battle's best band, and drops what
/// names no battle, without a word to him and without stopping the game.
TEST_F(CutShort, AForgedRecordPaysNoMoreThanTheBestBandOrIsDropped) {
    startAs(entry("raid"));
    player().resetRaidDamage();
    player().setRaidDamage(1e300);
    const int bestDiamonds = player().getRaidDia(1);
    const double diamonds = player().getDia();

    Json::Value huge;
    huge["mode"] = "raid";
    huge["number"] = 0;
    huge["damage"] = 1e300;
    forge(huge);
    kill();
    reopen();
    game->wait(1);
    EXPECT_EQ(player().getDia(), diamonds + bestDiamonds);
    EXPECT_TRUE(inPlay().isNull());

    Json::Value nonsense[4];
    nonsense[0]["mode"] = "lottery";
    nonsense[1]["mode"] = "tower";
    nonsense[1]["number"] = 7;
    nonsense[2]["mode"] = "boss stage";
    nonsense[2]["number"] = "first";
    nonsense[2]["damage"] = "all";
    nonsense[3] = "raid";
    for (const Json::Value& forged : nonsense) {
        SCOPED_TRACE(forged.toStyledString());
        const double before = player().getDia();
        forge(forged);
        kill();
        reopen();
        game->wait(1);
        EXPECT_TRUE(inPlay().isNull()) << "dropped, or settled once";
        EXPECT_EQ(player().getDia(), before);
    }
}

TEST_F(CutShort, ARaidThatAnOlderGameKeptApartIsPaidOnce) {
    startAs(entry("raid"));
    const double mythril = player().getGroceryValue(kMythril);
    saveStore().setIntegerForKey("raid_in_play_mon_id", 1, kNoFlush);
    saveStore().setDoubleForKey("raid_in_play_damage", 0, kNoFlush);
    saveStore().setIntegerForKey("raid_in_play", 1, kFlush);
    kill();
    reopen();
    game->wait(1);
    EXPECT_GT(player().getGroceryValue(kMythril), mythril);
    EXPECT_TRUE(game->saved("raid_in_play").isNull());
    EXPECT_TRUE(toldOfIt());
}

/// A battle in play and a win owed, as the game kept them before their members had the names they have now.
TEST_F(CutShort, WhatAnEarlierGameKeptUnderTheFormerNamesIsSettledAndMoved) {
    constexpr const char* kFormerInPlay = "battle_in_play";
    constexpr const char* kFormerOwed = "battle_results_owed";
    startAs(entry("raid"));
    const double mythril = player().getGroceryValue(kMythril);
    Json::Value raid;
    raid["mode"] = "raid";
    raid["number"] = 0;
    raid["damage"] = 0;
    saveStore().setArrayForKey(kFormerInPlay, raid, kFlush);
    kill();
    reopen();
    game->wait(1);
    EXPECT_GT(player().getGroceryValue(kMythril), mythril);
    EXPECT_TRUE(toldOfIt());
    EXPECT_TRUE(game->saved(kFormerInPlay).isNull());
    EXPECT_TRUE(inPlay().isNull());

    // A start on the ladder of a win owed under the former name owes it no more, and moves what is left.
    driver::Monkey(*game).findHub();
    Json::Value owed(Json::arrayValue);
    owed.append("duel");
    owed.append("mirror");
    saveStore().setArrayForKey(kFormerOwed, owed, kNoFlush);
    run(entry("duel").entry);
    game->until([this] { return inPlay()["admitted"].asBool(); }, 10, "the server's go-ahead");
    Json::Value left(Json::arrayValue);
    left.append("mirror");
    EXPECT_EQ(game->saved(driver::kOwedResultsKey).toStyledString(), left.toStyledString());
    EXPECT_TRUE(game->saved(kFormerOwed).isNull());
}

}  // namespace
