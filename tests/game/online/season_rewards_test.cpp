// The season rewards that the game's boards show are the ones that the server pays.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/core/text.h"
#include "game/online/mail_gift.h"
#include "server/catalog.h"
#include "support/player_fixture.h"

namespace {

// Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
// "1234,567" at 4 and then "1,234,567" at 1. Up to three digits the loop never starts. Give it no
// negative number, as the minus sign would count as a digit.
std::string grouped(int number) {
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// The last two digits are asked first, since 11 to 13 break the rule of the last digit: 112 gives
// "112th", but 121 gives "121st".
std::string place(int rank) {
    const int lastTwo = rank % 100, last = rank % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return grouped(rank) + suffix;
}

std::string payment(const server::Gifts& gifts) {
    std::string words;
    for (const server::Gift& gift : gifts) {
        const char* what = GiftType(gift.type) == GiftType::Dia         ? "diamonds"
                           : GiftType(gift.type) == GiftType::PvpTicket ? "duel tickets"
                                                                        : "an unnamed gift";
        words += fmt::format("{}{} {}", words.empty() ? "" : ", ", grouped(gift.amount), what);
    }
    return words;
}

class SeasonRewardTexts : public testing::Test, public PlayerFixture {};

TEST_F(SeasonRewardTexts, NameThePlacesOfEachBandAndWhatTheServerPaysForThem) {
    const server::Catalog catalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);
    const std::vector<server::SeasonReward>& bands = catalog.ladders.seasonRewards;
    constexpr int kBoardRows = 10;
    // The loops below index the bands by row, so another size has to end the test here.
    ASSERT_EQ(bands.size(), std::size_t{kBoardRows});
    EXPECT_TRUE(catalog.ladders.rewardTitles[0].empty()) << "the 1:1 ladder has no board, and pays nothing";
    for (const std::string_view group : {"pop_pvp_infinity_reward", "pop_mirror_reward"}) {
        // A band holds only its last rank, and its first is one past the end of the band before.
        // Ends of 1 and 3 would read "1st" and then "2nd to 3rd".
        int first = 1;
        for (int row = 0; row < kBoardRows; ++row) {
            const int last = bands[static_cast<std::size_t>(row)].bestRank;
            EXPECT_EQ(text({group, 7 + row}), first == last ? place(last) : place(first) + " to " + place(last))
                << group << " row " << row + 1;
            // Each group keeps the ten places at ids 7 to 16 and the ten payments, in the same
            // order, at 17 to 26.
            EXPECT_EQ(text({group, 17 + row}), payment(bands[static_cast<std::size_t>(row)].gifts))
                << group << " row " << row + 1;
            first = last + 1;
        }
    }
    EXPECT_FALSE(catalog.ladders.rewardTitles[1].empty());
    EXPECT_FALSE(catalog.ladders.rewardTitles[2].empty());
}

}  // namespace
