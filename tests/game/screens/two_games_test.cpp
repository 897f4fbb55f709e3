// Two games on one server meet in the duels, on the rankings and on a raid's board, and keep what the server took
// when it goes down between their steps.
#include "game/screens/two_games.h"

namespace {

using TwoGamesDuelTest = TwoGamesTest;

/// The duels that the save counts, won and lost.
int duelsOf(const driver::Game& game) {
    return game.saved("pvp_win_count").asInt() + game.saved("pvp_lose_count").asInt();
}

TEST_P(TwoGamesDuelTest, EachMeetsTheOtherInTheArenaAndOnTheListsAndADuelTheServerTookOutlastsItsEnd) {
    openOn(first);
    openOn(second);
    press("Arena");
    game->until("Equipment", 3);
    game->until(first.name, 3);

    openOn(first);
    press("Arena");
    game->until("Equipment", 3);
    game->until(second.name, 3);
    press("Fight");
    game->until("result_vs.png", 8);
    // The start that the server took before it went down still takes the duel's result.
    interruptServer();
    game->until("Victory!|Defeat", 120);
    press("OK", 2);
    ASSERT_EQ(duelsOf(*game), 1);
    const Json::Value points = game->saved("pvp_rank_point");

    interruptServer([&] { pressWithoutServer("Arena"); });
    // The lists the game held from before the end are good for a while; a new opening asks again.
    game->restart();
    press("Start", 3);
    game->until("Quests", 10);
    press("Ranking", 1.5);
    game->until("among all heroes", 3);
    game->expect(second.name);
    press("Duels", 1);
    game->until("Your duel standing", 3);
    EXPECT_EQ(duelsOf(*game), 1) << "the duel counted once";
    EXPECT_EQ(game->saved("pvp_rank_point"), points);

    openOn(second);
    press("Ranking", 1.5);
    game->until("among all heroes", 3);
    game->expect(first.name);
    press("popup_button_x.png");
    press("Arena");
    // And they meet again after the server came back.
    game->until(first.name, 3);
}

INSTANTIATE_TEST_SUITE_P(ServerEnds, TwoGamesDuelTest, testing::Values(ServerEnd::Stopped, ServerEnd::Killed),
                         testing::PrintToStringParamName());

class TwoGamesRaidTest : public TwoGamesTest {
protected:
    static constexpr engine::Vec2 kSecondRaid{212, 244};
    static constexpr engine::Vec2 kSecondRaidsBoard{212, 190};

    void openRaids() {
        press("Bosses", 1);
        press("Raids");
    }

    /// The second raid, up to its boss's warning: the server has taken the start.
    void startRaid() {
        game->tap(kSecondRaid);
        game->wait(0.5);
        press("Start", 0);
        game->until("warning_01.png", 5);
    }

    /// Up to the hero's fall and back on the raids.
    void finishRaid() {
        game->until("defeat.png", 400);
        game->until("Raid Over", 5);
        press("To Raids", 1);
        game->until("2.Blood Ronin", 4);
    }

    /// The raid's board of the day, with each row's name.
    void openBoard() {
        game->tap(kSecondRaidsBoard);
        game->wait(1.5);
        game->until("rank_line.png", 3);
    }
};

TEST_P(TwoGamesRaidTest, EachSeesTheOthersRowOnTheDaysBoardWithARaidThatOutlastedTheServersEnd) {
    openOn(first);
    openRaids();
    startRaid();
    interruptServer();
    finishRaid();
    openBoard();
    game->expect(first.name);

    openOn(second);
    openRaids();
    const int entries = game->saved("raid_count_01").asInt();
    interruptServer([&] {
        game->tap(kSecondRaid);
        game->wait(0.5);
        pressWithoutServer("Start");
        EXPECT_EQ(game->saved("raid_count_01").asInt(), entries) << "no entry spent on a raid that never began";
    });
    openOn(second);
    openRaids();
    startRaid();
    finishRaid();
    openBoard();
    game->expect(second.name);
    game->expect(first.name);

    openOn(first);
    openRaids();
    openBoard();
    game->expect(second.name);
    game->expect(first.name);
}

INSTANTIATE_TEST_SUITE_P(ServerEnds, TwoGamesRaidTest, testing::Values(ServerEnd::Stopped, ServerEnd::Killed),
                         testing::PrintToStringParamName());
}  // namespace
