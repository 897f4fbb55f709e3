// The promises of the default tables that a few battles can check. Those that take hours are zarvolun-balance's.
#include <gtest/gtest.h>

#include <regex>
#include <utility>

#include "driver/idler.h"
#include "game/battle/rules/varesh_energy.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/json_reader.h"
#include "game/core/tables.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/hub.h"
#include "game/ui/scenes.h"
#include "server/database.h"
#include "server/json_text.h"
#include "support/temp_dir.h"

namespace {

using driver::Player;

TEST(Balance, TheFirstStageIsWonWithoutATouchAndWithHealthToSpare) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        driver::Game game({.player = Player::Fresh, .seed = seed});
        ASSERT_EQ(player().getAutoType(), AutoMode::Manual);
        driver::Idler idler(game);
        EXPECT_TRUE(idler.fightOnce()) << seed;
        EXPECT_GT(idler.diary().leastHp, 0.6) << seed;
    }
}

TEST(Balance, TheFirstFiveMinutesBringADropAndSomethingToBuy) {
    driver::Game game({.player = Player::Fresh});
    driver::Idler idler(game);
    idler.fightFor(240);
    EXPECT_LE(idler.diary().firstDrop.value_or(301), 300);
    EXPECT_EQ(idler.diary().defeats, 0);

    const double power = player().getAttackPower();
    idler.shop();
    EXPECT_GT(player().getAttackPower(), power);
    EXPECT_GT(player().getSkillLv(0), 1);
}

TEST(Balance, TheScriptedPlayerTakesTheNextDaysCheckInAndPlaysOn) {
    constexpr std::int64_t kTenToMidnight = 1'800'489'000;
    driver::Game game({.player = Player::Fresh, .clock = kTenToMidnight});
    driver::Idler idler(game);
    const int daysAttended = player().getAttendanceTotalValue();
    idler.fightFor(20 * 60);
    // Back in the hub of the new day, the check-in is announced; then the road is taken again.
    idler.fightOnce();
    idler.fightOnce();
    EXPECT_EQ(player().getAttendanceTotalValue(), daysAttended + 1);
}

/// The campaign's map opens again over the hub after its stage; when that stage ends in a new day, the day's box comes
/// in front of the map and takes the tap that would have closed it. The road is taken all the same.
TEST(Balance, TheScriptedPlayerTakesTheRoadAfterACampaignStageThatEndsInANewDay) {
    constexpr std::int64_t kHalfAMinuteToMidnight = 1'800'489'570;
    driver::Game game({.player = Player::Fresh, .clock = kHalfAMinuteToMidnight});
    // Energy for one stage.
    player().minPowerRoll(player().getPowerRoll() - VareshEnergy::kStageCost);
    driver::Idler idler(game);
    const int daysAttended = player().getAttendanceTotalValue();
    idler.playCampaign();
    EXPECT_EQ(player().getAttendanceTotalValue(), daysAttended + 1) << "the stage ended in the new day";
    EXPECT_NO_THROW(idler.fightOnce());
}

TEST(Balance, PlayersWinAtTheirOwnStageButNotFarBeyondIt) {
    const std::tuple<Player, int, bool> cases[] = {
        {Player::Fresh, 50, false}, {Player::Mid, 0, true}, {Player::Mid, 800, false}, {Player::Late, 0, true}};
    for (const auto& [who, stagesAhead, wins] : cases) {
        driver::Game game({.player = who});
        player().setAutoType(AutoMode::PotionsAndSkills);
        player().setStageInfinityNum(stagesAhead);
        const int stage = player().getStageInfinityNum();
        EXPECT_EQ(driver::Idler(game).fightOnce(), wins) << "at stage " << stage;
    }
}

TEST(Balance, ResetsKeepUpWithTheArtifactsAndReachTheSoulCoinExchange) {
    const driver::Game game;
    const auto resetAt = [](int stage) {
        return cellReal(Table::InfinityReset, stage, InfinityResetColumn::SoulStones);
    };
    // Hero levels, and the stages on which they are usually reached.
    const std::pair<int, int> pace[] = {{30, 150}, {70, 670}, {110, 1480}, {149, 2510}, {180, 3500}};
    for (const auto& [level, stage] : pace) {
        const double upgrades = resetAt(stage) / cellReal(Table::Artifact, level, TrackColumn::Cost);
        EXPECT_GT(upgrades, 15) << level;
        EXPECT_LT(upgrades, 300) << level;
    }
    constexpr double kSmallestExchange = 1e11;
    EXPECT_GT(12 * resetAt(2510), kSmallestExchange);
}

TEST(Balance, TheLastStageAtTheTopDifficultyShowsOnlySoundNumbers) {
    driver::Game game({.player = Player::Late});
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setStageInfinityNum(kTopInfinityStage);
    player().setInfinityDifficulty(C_DATA_MANAGER::kTopInfinityDifficulty);
    const double gold = player().getGold();
    ui::pushScene(SceneId::InfinityBattle, {.seconds = 1});

    const std::regex unsound(R"(\b(nan|inf)\b|-\d{4})", std::regex::icase);
    for (int glance = 0; glance < 60; ++glance) {
        game.wait(0.5);
        for (const driver::Sight& sight : driver::look()) {
            EXPECT_FALSE(std::regex_search(sight.text, unsound)) << sight.text;
        }
    }
    EXPECT_GT(player().getGold(), gold);
}

const driver::BattleEntry& entryNamed(std::string_view name) {
    const auto entries = driver::battleEntries();
    return *std::ranges::find(entries, name, &driver::BattleEntry::name);
}

TEST(Balance, TheScriptedPlayerFightsAModeOnlyOnceItIsOpenAndComesBackToTheHubFromItsResult) {
    // On the launch's Wednesday, where the weekly boss of the day is not the table's; the raid's result has a way back
    // of its own.
    const std::tuple<Player, std::string_view, bool> cases[] = {
        {Player::Fresh, "raid", false}, {Player::Mid, "weekly boss", true}, {Player::Mid, "raid", true}};
    for (const auto& [who, mode, begins] : cases) {
        driver::Game game({.player = who});
        player().setAutoType(AutoMode::PotionsAndSkills);
        const driver::Outcome outcome = driver::Idler(game).play(entryNamed(mode));
        EXPECT_EQ(outcome != driver::Outcome::NotStarted, begins) << mode;
        EXPECT_TRUE(ui::hub()->isRunning()) << mode;
    }
}

}  // namespace

namespace {

TEST(Balance, AHeroWhoOwnsEverythingBeatsHisOwnCopyInTheMirrorAboutHalfTheTime) {
    // At the top one blow fells either, and both strike in the same frames: who strikes first decides.
    int wins = 0;
    constexpr int kSeeds = 6;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        driver::Game game({.player = Player::Late, .seed = seed});
        player().setAutoType(AutoMode::PotionsAndSkills);
        const driver::Outcome outcome = driver::Idler(game).play(entryNamed("mirror"));
        ASSERT_NE(outcome, driver::Outcome::NotStarted) << seed;
        if (outcome == driver::Outcome::Won) ++wins;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kSeeds);
}

/// The player's hero as the local server keeps him for other players, named so that he can be told apart.
std::string snapshotOnServer(driver::Game& game, const std::string& saveDir) {
    game.stopServer();
    server::Database database(std::filesystem::path(saveDir) / "server.sqlite");
    auto row =
        database.query("SELECT snapshot FROM rival JOIN account ON account.id = rival.account WHERE account.name = ?",
                       player().getUserName());
    if (!row.executeStep()) throw std::runtime_error("the server has no snapshot of the player");
    Json::Value snapshot = server::parseJson(row.getColumn(0).getString());
    snapshot["user_name"] = "Equal";
    return server::toText(snapshot);
}

TEST(Balance, AHeroWhoOwnsEverythingBeatsHisEqualOnBothLaddersAboutHalfTheTime) {
    // As in the mirror: at the top one blow fells either, and both strike in the same frames. The equal is the hero
    // as another player meets him.
    struct {
        SceneId scene;
        bool (C_SERVER_DATA_MANAGER::*holdOpponent)(std::string_view);
        int wins = 0;
    } ladders[] = {{SceneId::PvpBattle, &C_SERVER_DATA_MANAGER::readJsonPvp},
                   {SceneId::EndlessPvpBattle, &C_SERVER_DATA_MANAGER::readJsonPvpInfinity}};
    constexpr int kSeeds = 6;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const TempDir folder;
        driver::Game game({.player = Player::Late, .host = {.saveDir = folder.path().string()}, .seed = seed});
        player().setAutoType(AutoMode::PotionsAndSkills);
        const std::string equal = snapshotOnServer(game, folder.path().string());
        const Snapshot::Stats rival = Snapshot::read(JsonReader::parse(equal)).stats;
        const Snapshot::Stats own = hero_sheets::ofPlayer().stats;
        // Up to the rounding of the upload, which sends the attacks whole and the percentages with two decimals.
        for (const auto& [theirs, his] : {std::pair{rival.hp, own.hp},
                                          {rival.attackMin, own.attackMin},
                                          {rival.attackMax, own.attackMax},
                                          {rival.critical, own.critical},
                                          {rival.criticalDamage, own.criticalDamage},
                                          {rival.defence, own.defence}}) {
            ASSERT_NEAR(theirs, his, 0.5);
        }
        for (auto& ladder : ladders) {
            ASSERT_TRUE((gameServer().*ladder.holdOpponent)(equal));
            ui::pushScene(ladder.scene, {.seconds = 1});
            game.until("Victory!|Defeat", 60);
            if (game.sees("Victory!")) ++ladder.wins;
            ui::pushScene(SceneId::Hub, {.seconds = 1});
            game.until([] { return ui::hub()->isRunning(); }, 5, "the hub");
        }
    }
    for (const auto& ladder : ladders) {
        EXPECT_GT(ladder.wins, 0) << "of " << kSeeds;
        EXPECT_LT(ladder.wins, kSeeds);
    }
}

}  // namespace
