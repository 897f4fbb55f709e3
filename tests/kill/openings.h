// The rounds of zarvolun-kill that kill the game as it opens: on a new day with a gold ticket running, whose gift the
// day owes as it owes the check-in board's, and after an hour away, whose seconds the server hands out. Each round
// opens the game and kills it at a moment chosen in turn (before the server's answer, between the answer and the
// boxes, while the board's gift arrives, while a box is up or a video plays, after the boxes), opens it again a little
// later, kills it again in every other round, and then plays it to rest; the save it leaves must hold each gift and
// each second away paid once, and the server must have mailed each of the board's days once. The sums are exact.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/game.h"
#include "game/core/chance.h"

namespace openings {

inline constexpr std::string_view kTicketDay = "ticket day";
inline constexpr std::string_view kTimeAway = "time away";
inline constexpr std::array kModes{kTicketDay, kTimeAway};

struct Witness;

/// What the save holds of what an opening pays.
struct Holdings {
    double gold = 0;
    double experience = 0;
    int level = 0;
    double diamonds = 0;
    double rolls = 0;
    int vipPotions = 0;
    int ticketGifts = 0;
    int ticketGiftsInAll = 0;
    int doubled = 0;
    bool owesTimeAway = false;
    int day = 0;
    int checkIns = 0;
    int boardGiftsSent = 0;
    bool owesBoardGift = false;
};

/// The rounds of one mode, each on the save that the round before left at rest.
class Rounds {
public:
    /// The first round makes the player in that save folder, at that clock.
    Rounds(std::string_view mode, driver::Options options);

    struct Outcome {
        /// What the round did, for its line.
        std::string done;
        /// What the save lacked or held twice once the game had come to rest; empty when nothing.
        std::string lost;
        int kills = 0;
    };
    Outcome play(Chance& chance);

private:
    void make();
    /// Opens the game at the options' clock and kills it at the moment that the witness names, or plays it to rest.
    /// Tells the game's clock at its end.
    std::int64_t open(int moment, int delay, bool takesDouble);
    /// The seconds away that the server has handed out since the last look, in turn.
    std::vector<int> handedOut();
    /// The board's days whose gifts the server has mailed.
    std::int64_t boardDaysMailed();

    std::string_view mode_;
    driver::Options options_;
    Witness& witness_;
    Chance* chance_ = nullptr;
    bool made_ = false;
    /// The launch of the first round, from which the days of the ticket count.
    std::int64_t firstDay_ = 0;
    /// When the ticket ends, by the save.
    std::int64_t ticketEnd_ = 0;
    std::int64_t closed_ = 0;
    int round_ = 0;
    Holdings atRest_;
    /// The server's answers to the game's checks of its time away, by their requests' names.
    std::set<std::string> answersSeen_;
};

}  // namespace openings
