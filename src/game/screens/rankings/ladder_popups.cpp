/*
 * Opens the ranking and the season reward popups of the endless and mirror ladders, with a
 * LadderScreens table naming the ladder, its texts and its server calls. A ranking sends its
 * request first, then builds the board, the lines and the player's own strip, and finally polls
 * for the list to fill the lines. A reward popup builds its lines from the text group alone.
 */
#include "game/screens/rankings/ladder_popups.h"

#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/rankings/boards.h"
#include "game/screens/rankings/ranking_board.h"

namespace rankings {
namespace {

constexpr TextId kTitle{"pop_ranking", 1};

}  // namespace

// Held by reference in the popups, so it must live as long as they do.
const LadderScreens kEndlessScreens{.ladder = Ladder::Endless,
                                    .rewardGroup = "pop_pvp_infinity_reward",
                                    .standingTitle = {"main", 316},
                                    .request = &C_SERVER_DATA_MANAGER::onPostRankListPvpInfinity,
                                    .held = &C_SERVER_DATA_MANAGER::getJsonRankListPvpInfinityCopy,
                                    .member = "pvp_infinity_rank"};
const LadderScreens kMirrorScreens{.ladder = Ladder::Mirror,
                                   .rewardGroup = "pop_mirror_reward",
                                   .standingTitle = {"main", 317},
                                   .request = &C_SERVER_DATA_MANAGER::onPostRankListPvpMirror,
                                   .held = &C_SERVER_DATA_MANAGER::getJsonRankListPvpMirrorCopy,
                                   .member = "pvp_mirror_rank"};

void LadderRanking::onInit() {
    (gameServer().*screens_.request)(this);
    const auto frame = addBoard(this, kTitle, TextId{screens_.rewardGroup, kSubtitleRow});
    // Created before the poll, whose callback holds a raw pointer to it and may run within
    // pollOnce.
    lines_ = std::make_unique<RankLines>(RowList::addTo(frame.base, kListRoom), frame.board, ladderList());
    // Reads the record that the player data holds now; the list that arrives later fills the lines
    // but leaves this strip unchanged.
    addOwnStanding(frame.board, screens_.standingTitle, ladderStanding(player().ladder(screens_.ladder)));
    pollOnce(
        this, [held = screens_.held] { return (gameServer().*held)(); }, screens_.member,
        [lines = lines_.get()](const JsonReader& list) { lines->fill(list); });
}

void LadderReward::onInit() {
    const TextId first{screens_.rewardGroup, 1};
    // first is already row 1, so reaching row n takes n - 1 steps.
    const auto frame = addBoard(this, first, first + (kSubtitleRow - 1));
    board_ = frame.board;
    addNote(frame.board, first + (kNoteRow - 1));
    lines_ = std::make_unique<RankLines>(RowList::addTo(frame.base, kListRoom), frame.board,
                                         rewardList(screens_.rewardGroup));
}

void LadderRanking::getList(Node*) {
    askChosenRaidList(this);
}

void LadderRanking::setTutorial(int page) {
    offerGuide(page);
}

void LadderReward::getList(Node*) {
    askHubLists(this);
}

// Valid only after onInit has set board_.
void LadderReward::initMyInfo() {
    addLevelStanding(board_);
}

void LadderReward::setTutorial(int page) {
    offerGuide(page);
}

}  // namespace rankings
