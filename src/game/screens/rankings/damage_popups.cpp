/*
 * Opens the ranking and the reward popups of the raids and towers, with a DamageScreens table
 * supplying the server calls, the text group and the payment that tell the two kinds apart. A
 * ranking sends its request, builds a board with its lines, then polls for the list and fills the
 * lines when it arrives. A reward popup starts no request or poll as it opens: its lines take
 * their words from the payment callback. The chosen number runs from 0 throughout, and 1 is added
 * only where it goes to the server or the payment tables.
 */
#include "game/screens/rankings/damage_popups.h"

#include "game/core/format.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/rankings/boards.h"
#include "game/screens/rankings/ranking_board.h"

namespace rankings {
namespace {

constexpr TextId kDamageRankingTitle{"pop_ranking", 1};

// The reward group's rows, each followed by those of the second and third raid or tower
constexpr int kFirstPaymentFormat = 5;
// Used without adding the chosen number, so the raids or towers of a group share this one note.
constexpr int kDamageRewardNote = 14;
constexpr int kFirstDamageSubtitle = 17;

// Takes the number as chosen() gives it, from 0: 1 reads row 18. The server's number would pick
// the following subtitle.
TextId subtitleOf(const DamageScreens& screens, int number) {
    return {screens.rewardGroup, kFirstDamageSubtitle + number};
}

}  // namespace

// The popups keep a reference to this table, so it has to outlive them, as an object at namespace
// scope does.
const DamageScreens kRaidScreens{.chosen = [] { return player().getRaidNum(); },
                                 .request = &C_SERVER_DATA_MANAGER::onPostRankListRaid,
                                 .held = &C_SERVER_DATA_MANAGER::getJsonRankListRaidCopy,
                                 .member = "raid_rank",
                                 .rewardGroup = "pop_raid_reward",
                                 .payment =
                                     [](std::string_view format, int step, int number) {
                                         const auto paid = player().getRaidStepPayment(step, number + 1);
                                         // The order must match the placeholders of the group's
                                         // formats; raids pass four amounts.
                                         return formatText(format, paid.diamonds, paid.gems, paid.mythril,
                                                           paid.special);
                                     }};
const DamageScreens kTowerScreens{.chosen = [] { return player().getTowerNum(); },
                                  .request = &C_SERVER_DATA_MANAGER::onPostRankListTower,
                                  .held = &C_SERVER_DATA_MANAGER::getJsonRankListTowerCopy,
                                  .member = "tower_rank",
                                  .rewardGroup = "pop_tower_reward",
                                  .payment =
                                      [](std::string_view format, int step, int number) {
                                          const auto paid = player().getTowerStepPayment(step, number + 1);
                                          // Towers pass three amounts, without diamonds, so the
                                          // formats of the two groups are not interchangeable.
                                          return formatText(format, paid.gems, paid.mythril, paid.special);
                                      }};

void DamageRanking::onInit() {
    const int number = screens_.chosen();
    (gameServer().*screens_.request)(this, number + 1);
    const auto frame = addBoard(this, kDamageRankingTitle, subtitleOf(screens_, number));
    board_ = frame.board;
    // Has to exist before the poll below, which fills it at once if a list is already held. The
    // poll's callback keeps only a raw pointer; lines_ owns the object.
    lines_ = std::make_unique<RankLines>(RowList::addTo(frame.base, kListRoom), frame.board, damageList());
    // The request dropped any list held before it, so that what comes is this raid's or tower's.
    pollOnce(
        this, [held = screens_.held] { return (gameServer().*held)(); }, screens_.member,
        [lines = lines_.get()](const JsonReader& list) { lines->fill(list); });
}

void DamageReward::onInit() {
    number_ = screens_.chosen();
    const TextId first{screens_.rewardGroup, 1};
    const auto frame = addBoard(this, first, subtitleOf(screens_, number_));
    board_ = frame.board;
    addNote(frame.board, TextId{screens_.rewardGroup, kDamageRewardNote});
    // The format is a text of the pack: the checked formatter fills what placeholders it has.
    const std::string format = text(TextId{screens_.rewardGroup, kFirstPaymentFormat + number_});
    // The callback copies the format, the function and the number, so it needs nothing from the
    // popup. With number_ 1 it uses the text of row 6 and asks the table for raid or tower 2.
    lines_ = std::make_unique<RankLines>(
        RowList::addTo(frame.base, kListRoom), frame.board,
        paymentList(screens_.rewardGroup, [format, payment = screens_.payment, number = number_](int step) {
            return payment(format, step, number);
        }));
}

void DamageRanking::getList(Node*) {
    askChosenRaidList(this);
}

// Needs the board that onInit stores, and adds another strip on each call.
void DamageRanking::initMyInfo() {
    addLevelStanding(board_);
}

// Pages 0 to 4 offer the same guide; other numbers do nothing.
void DamageRanking::setTutorial(int page) {
    offerGuide(page);
}

void DamageReward::getList(Node*) {
    askHubLists(this);
}

void DamageReward::initMyInfo() {
    addLevelStanding(board_);
}

void DamageReward::setTutorial(int page) {
    offerGuide(page);
}

}  // namespace rankings
