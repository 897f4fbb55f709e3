#include "kill/openings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <json/value.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <sstream>
#include <thread>

#include "driver/battle_entries.h"
#include "driver/screen.h"
#include "driver/script.h"
#include "engine/files/file_system.h"
#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/core/xml_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/player/families/experience.h"
#include "game/player/families/wallet.h"
#include "game/player/table_columns.h"
#include "game/ui/popup_manager.h"
#include "kill/processes.h"
#include "server/database.h"

namespace openings {

/// Moments of an opening, in the order in which they come.
enum class Moment : int { Opening, Answered, BoardArriving, Board, TicketBox, Welcome, Video, After };

/// What the killer asks of the game's process, and what that process tells it.
struct Witness {
    /// The moment in which the kill is to come, and how many frames into it; kNoKill plays the game to rest.
    std::atomic<int> moment;
    std::atomic<int> delay;
    /// Whether the player takes the time away doubled.
    std::atomic<bool> takesDouble;
    /// The check-in day that the save held at rest before the round.
    std::atomic<int> dayBefore;
    /// False while the player is made, when no answer is awaited.
    std::atomic<bool> awaitsAnswers;
    std::atomic<bool> halted;
    std::atomic<int> killedIn;
    /// The frames that the kill came into its moment, and whether it came as the moment ended.
    std::atomic<int> framesIn;
    std::atomic<bool> asItEnded;
    /// The game's clock at the kill, or as it closed.
    std::atomic<std::int64_t> clock;
};

namespace {

constexpr int kNoKill = -1;
constexpr int kFps = driver::Game::kFramesPerSecond;
constexpr std::array kMomentNames{"before the server's answer",
                                  "between the answer and the boxes",
                                  "while the check-in board's gift arrived",
                                  "with the check-in board up",
                                  "with the ticket's box up",
                                  "with the welcome box up",
                                  "while the video played",
                                  "after the boxes",
                                  "at rest, the moment chosen never having come"};
/// Not a moment of the opening's own: the kill came there for want of the moment chosen.
constexpr int kAtRest = static_cast<int>(kMomentNames.size()) - 1;
/// Each mode's rounds are killed in these moments in turn.
constexpr std::array kTicketMoments{Moment::Opening, Moment::Answered,  Moment::BoardArriving,
                                    Moment::Board,   Moment::TicketBox, Moment::After};
constexpr std::array kTimeMoments{Moment::Opening, Moment::Answered, Moment::Welcome, Moment::Video, Moment::After};
/// A kill comes up to this many frames into its moment, or as the moment ends: a box stays until the player taps it,
/// and the answers come within half a second, when the kill as they end finds the writes that they asked for on their
/// way.
constexpr int kMostFramesIn = 5 * kFps / 2;
constexpr int kMostFramesBeforeTheBoxes = kFps / 2;
/// The player reads a box for this long at least before he taps it, and at most this much longer; then he taps it
/// again each half second until it goes, as a box that still pays takes no touch.
constexpr int kLeastPause = kFps / 4;
constexpr int kMorePause = 3 * kFps / 2;
constexpr int kTapsApart = kFps / 2;
/// The game has come to rest once it has shown nothing and owed nothing for this long.
constexpr int kRestFrames = 2 * kFps;
constexpr double kLongestOpening = 90;
/// Between a kill and the next opening: a moment, or as long as a silence that the server counts as time away.
constexpr int kShortGap = 60;
constexpr int kLongGap = 600;

/// As the game pays time away: nothing for less than ten minutes. The server banks each absence up to twelve hours,
/// and the game pays all the seconds handed out.
constexpr int kShortestAbsence = 600;
constexpr std::int64_t kLongestAbsence = 43200;
/// What the gold ticket pays on each of its days.
constexpr int kTicketDiamonds = 1000;
constexpr int kTicketRolls = 1000;
constexpr int kTicketVipPotions = 5;
/// A round of the ticket's opens two hours before the time of day at which the ticket was bought, so that all the
/// openings of its last day come before its end.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kBeforeTheHour = 2 * 3600;
constexpr std::int64_t kHour = 3600;
/// Less than any coin: what adding the same coins in another order may change in a large balance.
constexpr double kRounding = 1;
/// In the list of payments, a doubling of the one before it.
constexpr int kDoubled = -1;

constexpr std::string_view kBuyTicket = R"(tap "main_button_gacha.png"
wait 1.2
tap "Goods"
tap "Take" beside "Gold Ticket"
tap "OK"
wait 3
tap "OK"
tap "popup_button_x.png"
)";

constexpr std::string_view kBoardCross = "popup_button_x.png";
constexpr TextId kGiftsSent{"attendance", 40};

/// A box of the opening, by a text that it shows and no other box does, and the button that closes it; none for the
/// video, which ends by itself, and for the welcome box, whose button the player chooses.
struct Box {
    Moment moment;
    std::string_view mark;
    std::string_view button;
};
constexpr std::array kBoxes{
    Box{Moment::TicketBox, "Rewards taken", "OK"},
    Box{Moment::Welcome, "Welcome back", ""},
    Box{Moment::Board, "Check-in gift", "OK"},
    Box{Moment::Board, "Daily Check-in", kBoardCross},
    Box{Moment::Video, "There are no adverts here.", ""},
};

bool owesTimeAway(const Json::Value& owed) {
    return driver::owesOfMode(owed, battle_in_play::nameOf(battle_in_play::Mode::TimeAway));
}

/// The player's side of one opening, in the game's process: he reads each box for a while and taps it, and the kill
/// comes where the witness asks for it.
class Opening {
public:
    Opening(driver::Game& game, std::string_view mode, Witness& witness)
        : game_(game), mode_(mode), witness_(witness), chance_(game.options().seed) {}

    /// Returns once the game has come to rest, unless the kill is to come first, which it waits for.
    void play() {
        const int target = witness_.moment;
        Moment last = Moment::Opening;
        int framesIn = 0;
        int resting = 0;
        for (int frame = 0; resting < kRestFrames; ++frame) {
            if (frame > kLongestOpening * kFps) {
                throw driver::Failure(fmt::format("the opening did not come to rest in {} seconds; it showed\n{}",
                                                  kLongestOpening, driver::describe(driver::inReach())));
            }
            game_.step();
            askedTimeAway_ = askedTimeAway_ || owesTimeAway(saveStore().peek(driver::kOwedResultsKey));
            const Moment moment = now();
            if (moment != last) {
                // As the moment chosen ends, the write that ends it may be on its way.
                if (static_cast<int>(last) == target) halt(target, framesIn, true);
                last = moment;
                framesIn = 0;
                pause_ = kLeastPause + chance_.below(kMorePause);
            } else {
                ++framesIn;
            }
            if (static_cast<int>(moment) == target && framesIn >= witness_.delay) halt(target, framesIn, false);
            act(moment, framesIn);
            // The kill chosen after the boxes comes before the rest that would end the opening.
            resting = rests(moment) && static_cast<int>(moment) != target ? resting + 1 : 0;
        }
        // The moment chosen never came: the kill comes at rest.
        if (target != kNoKill) halt(kAtRest, 0, false);
    }

private:
    /// The moment by the topmost box, and that box.
    Moment now() {
        box_ = nullptr;
        const auto sights = driver::look();
        for (auto sight = sights.rbegin(); sight != sights.rend() && !box_; ++sight) {
            const auto shown =
                std::ranges::find_if(kBoxes, [&](const Box& box) { return driver::shows(*sight, box.mark); });
            if (shown != kBoxes.end()) box_ = &*shown;
        }
        if (box_) {
            boxSeen_ = true;
            return box_->moment == Moment::Board && boardGiftArrives() ? Moment::BoardArriving : box_->moment;
        }
        if (!answered()) return Moment::Opening;
        return boxSeen_ ? Moment::After : Moment::Answered;
    }

    /// Whether the board on top shows fewer gifts sent than check-ins: while the day's gift arrives, and until the
    /// server's word that it has mailed it.
    bool boardGiftArrives() const {
        if (box_->button != kBoardCross) return false;
        const int days = std::min(player().getAttendanceValue(), family::Calendar::kBoardDays);
        return !std::ranges::any_of(driver::look(), [days](const driver::Sight& sight) {
            return driver::shows(sight, text(kGiftsSent, days));
        });
    }

    /// Whether the game has heard what the mode's opening asks: the day, or the time away.
    bool answered() const {
        if (!witness_.awaitsAnswers) return true;
        if (mode_ == kTicketDay) return player().getAttendanceDate() > witness_.dayBefore;
        return askedTimeAway_ && !owesTimeAway(saveStore().peek(driver::kOwedResultsKey));
    }

    bool rests(Moment moment) const {
        return (moment == Moment::Answered || moment == Moment::After) && answered() &&
               (askedTimeAway_ || !witness_.awaitsAnswers) &&
               !owesTimeAway(saveStore().peek(driver::kOwedResultsKey)) && popups().getLastPopup() == nullptr;
    }

    /// Taps the button of the box on top, once the player has read it.
    void act(Moment moment, int framesIn) {
        if (!box_ || framesIn < pause_ || (framesIn - pause_) % kTapsApart != 0) return;
        std::string_view button = box_->button;
        if (moment == Moment::Welcome) button = witness_.takesDouble ? "Take double" : "Take it";
        if (button.empty()) return;
        // Only what no other box covers takes the tap.
        const auto sights = driver::inReach();
        const auto found = std::ranges::find(sights | std::views::reverse, button, &driver::Sight::text);
        if (found.base() != sights.begin()) game_.tap(found->box.centre());
    }

    [[noreturn]] void halt(int moment, int framesIn, bool asItEnded) {
        witness_.killedIn = moment;
        witness_.framesIn = framesIn;
        witness_.asItEnded = asItEnded;
        witness_.clock = game_.now();
        witness_.halted = true;
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    driver::Game& game_;
    std::string_view mode_;
    Witness& witness_;
    SeededChance chance_;
    bool askedTimeAway_ = false;
    const Box* box_ = nullptr;
    bool boxSeen_ = false;
    int pause_ = kLeastPause;
};

[[noreturn]] void runOpening(const driver::Options& options, std::string_view mode, std::string_view join,
                             Witness& witness) {
    int status = 0;
    try {
        driver::Game game(options);
        if (options.player == driver::Player::None) {
            game.until("Start", 5);
            game.tap("Start");
        }
        std::ostringstream ignored;
        if (!join.empty()) driver::runScript(game, std::string(join), ignored);
        Opening(game, mode, witness).play();
        witness.clock = game.now();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", mode, error.what());
        status = 1;
    }
    // The game has closed as its window would.
    std::_Exit(status);
}

/// The save as it is on disk, which must have its digest, and no file that the game found damaged beside it.
std::unique_ptr<C_JSON_MGR> readSave() {
    auto store = killing::readSave();
    for (const auto& file : std::filesystem::directory_iterator(engine::files::writablePath())) {
        if (file.path().extension() == ".broken") throw driver::Failure(file.path().string() + " was damaged");
    }
    return store;
}

Holdings holdingsOnDisk() {
    const auto store = readSave();
    return {.gold = store->getDoubleForKey("gold"),
            .experience = store->getDoubleForKey("character_01_exp"),
            .level = store->getIntegerForKey("character_01_level"),
            .diamonds = store->getDoubleForKey("dia"),
            .rolls = store->getDoubleForKey("enhance_roll"),
            .vipPotions = store->getIntegerForKey("vip_potion_value"),
            .ticketGifts = store->getIntegerForKey("ticket_gold_get_count"),
            .ticketGiftsInAll = store->getIntegerForKey("ticket_gold_get_count_total"),
            .doubled = store->getIntegerForKey("offline_reward_admob_count"),
            .owesTimeAway = owesTimeAway(store->peek(driver::kOwedResultsKey)),
            .day = store->getIntegerForKey("attendance_date"),
            .checkIns = store->getIntegerForKey("attendance_value"),
            .boardGiftsSent = store->getIntegerForKey("attendance_reward_value"),
            .owesBoardGift = driver::owesOfMode(store->peek(driver::kOwedResultsKey),
                                                battle_in_play::nameOf(battle_in_play::Mode::BoardGift))};
}

/// What the time away has paid the hero, as the game pays it: the experience of his level, and then the gold of the
/// level that it brings him to. A doubling pays what the absence's box showed once more: the same experience and gold.
struct Earner {
    int level;
    double experience;
    double gold;
    double lastExperience = 0;
    double lastGold = 0;

    void pay(int seconds) {
        if (seconds < kShortestAbsence) return;
        const double paid = seconds;
        lastExperience = cellReal(Table::Level, level, LevelColumn::OfflineExp) * paid;
        add(lastExperience, [&] { return cellReal(Table::Level, level, LevelColumn::OfflineGold) * paid; });
    }
    void payAgain() {
        add(lastExperience, [&] { return lastGold; });
    }

    double experienceInLevel() const {
        return level < 2 ? experience : experience - cellReal(Table::Level, level - 1, LevelColumn::ExpTotal);
    }

private:
    /// The gold is asked for once the experience has raised the level.
    template <class Gold>
    void add(double more, Gold goldOfLevel) {
        experience = std::min(experience + more, kLargestAmount);
        while (level < kTopHeroLevel && cellReal(Table::Level, level, LevelColumn::ExpNeeded) <= experienceInLevel()) {
            ++level;
        }
        lastGold = goldOfLevel();
        gold = std::min(gold + lastGold, kLargestAmount);
    }
};

/// The pack's tables, read once in the killer's process, which works out what the seconds away pay.
void readTables(const driver::Options& options) {
    static bool read = false;
    if (std::exchange(read, true)) return;
    std::filesystem::path pack = options.host.assets;
    if (pack.empty())
        pack = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
    engine::files::setAssetRoot(pack.string());
    if (!xmlManager().loadXmlDataAll())
        throw driver::Failure("the pack's tables cannot be read: " + xmlManager().loadFault());
}

std::string gapText(std::int64_t seconds) {
    return seconds < 60 ? fmt::format("{} s", seconds) : fmt::format("{} min {} s", seconds / 60, seconds % 60);
}

}  // namespace

Rounds::Rounds(std::string_view mode, driver::Options options)
    : mode_(mode), options_(std::move(options)), witness_(killing::shared<Witness>()) {
    readTables(options_);
}

void Rounds::make() {
    options_.player = driver::Player::Mid;
    firstDay_ = options_.clock;
    closed_ = open(kNoKill, 0, false);
    options_.player = driver::Player::None;
    atRest_ = holdingsOnDisk();
    ticketEnd_ = readSave()->getIntegerForKey("ticket_gold_possible_time");
    if (mode_ == kTicketDay && ticketEnd_ <= firstDay_) throw driver::Failure("the gold ticket was not bought");
    // What the server handed out before is paid in what the save holds.
    handedOut();
    made_ = true;
}

std::int64_t Rounds::open(int moment, int delay, bool takesDouble) {
    witness_.moment = moment;
    witness_.delay = delay;
    witness_.takesDouble = takesDouble;
    witness_.dayBefore = atRest_.day;
    witness_.awaitsAnswers = made_;
    witness_.halted = false;
    witness_.killedIn = kNoKill;
    witness_.clock = options_.clock;
    const std::string_view join = !made_ && mode_ == kTicketDay ? kBuyTicket : "";
    const pid_t game = fork();
    if (game < 0) throw driver::Failure("cannot start a process");
    if (game == 0) runOpening(options_, mode_, join, witness_);
    ++options_.seed;
    int status = 0;
    if (moment == kNoKill) {
        waitpid(game, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw driver::Failure("the game did not come to rest");
        return witness_.clock;
    }
    while (!witness_.halted) {
        if (waitpid(game, nullptr, WNOHANG) != 0) throw driver::Failure("the game ended by itself");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Meanwhile the writes asked for before the kill's moment may reach the disk, or not.
    std::this_thread::sleep_for(std::chrono::microseconds(chance_->below(20'000)));
    killing::killAndAwait(game);
    return witness_.clock;
}

std::int64_t Rounds::boardDaysMailed() {
    server::Database database(std::filesystem::path(options_.host.saveDir) / "server.sqlite");
    return database.number(
        "SELECT count(*) FROM claim JOIN account ON account.id = claim.account WHERE account.name = ? AND kind = "
        "'board'",
        readSave()->getStringForKey("user_name"));
}

std::vector<int> Rounds::handedOut() {
    server::Database database(std::filesystem::path(options_.host.saveDir) / "server.sqlite");
    auto rows = database.query(
        "SELECT request, reply FROM answered_request JOIN account ON account.id = answered_request.account "
        "WHERE account.name = ? AND script = 'offline_time_check.php' ORDER BY at, answered_request.rowid",
        readSave()->getStringForKey("user_name"));
    std::vector<int> seconds;
    while (rows.executeStep()) {
        if (!answersSeen_.insert(rows.getColumn(0).getString()).second) continue;
        seconds.push_back(std::stoi(rows.getColumn(1).getString()));
    }
    return seconds;
}

Rounds::Outcome Rounds::play(Chance& chance) {
    chance_ = &chance;
    if (!made_) make();
    ++round_;
    const auto& moments = mode_ == kTicketDay ? std::span<const Moment>(kTicketMoments) : kTimeMoments;
    options_.clock = mode_ == kTicketDay ? firstDay_ + round_ * kDay - kBeforeTheHour : closed_ + kHour;
    const std::int64_t away = options_.clock - closed_;

    Outcome outcome;
    // The seconds paid in turn: each that the server handed out once, and a doubling's kDoubled, which pays the
    // payment before it again.
    std::vector<int> paid;
    std::int64_t handedOutInAll = 0;
    int doubled = atRest_.doubled;
    const auto heard = [&] {
        for (const int seconds : handedOut()) {
            paid.push_back(seconds);
            handedOutInAll += seconds;
        }
        for (const int now = holdingsOnDisk().doubled; doubled < now; ++doubled) paid.push_back(kDoubled);
    };
    const auto gap = [&] {
        return chance.below(2) == 0 ? chance.below(kShortGap) : kLongGap + chance.below(kLongGap / 2);
    };
    std::vector<Moment> kills{moments[(round_ - 1) % moments.size()]};
    if (round_ % 2 == 0) kills.push_back(moments[chance.below(static_cast<int>(moments.size()))]);
    outcome.done = mode_ == kTicketDay ? fmt::format("day {} of the ticket, ", round_) : "";
    for (const Moment moment : kills) {
        const bool boxes = moment != Moment::Opening && moment != Moment::Answered;
        const int delay = chance.below(boxes ? kMostFramesIn : kMostFramesBeforeTheBoxes);
        const bool takesDouble = moment == Moment::Video || chance.below(2) == 0;
        const std::int64_t killed = open(static_cast<int>(moment), delay, takesDouble);
        heard();
        const std::int64_t after = gap();
        const std::string when = witness_.killedIn == kAtRest ? ""
                                 : witness_.asItEnded
                                     ? fmt::format(" as it ended, {} frames in", witness_.framesIn.load())
                                     : fmt::format(" {} frames in", witness_.framesIn.load());
        outcome.done += fmt::format("killed {}{}{}, opened {} later; ", kMomentNames[witness_.killedIn], when,
                                    takesDouble ? " (taking it doubled)" : "", gapText(after));
        options_.clock = killed + after;
        ++outcome.kills;
    }
    closed_ = open(kNoKill, 0, chance.below(2) == 0);
    heard();
    const Holdings held = holdingsOnDisk();

    Earner owed{atRest_.level, atRest_.experience, atRest_.gold};
    for (const int seconds : paid) seconds == kDoubled ? owed.payAgain() : owed.pay(seconds);
    const int gifts = mode_ == kTicketDay && ticketEnd_ > options_.clock ? 1 : 0;
    outcome.done += fmt::format("{} seconds handed out, {} doubled; {}", handedOutInAll, held.doubled - atRest_.doubled,
                                gifts > 0 ? "the ticket's gift owed" : "no gift owed");
    // Without time away, the round would show nothing.
    if (handedOutInAll < std::min(away, kLongestAbsence))
        throw driver::Failure(fmt::format("the server handed out {} seconds of the {} away", handedOutInAll, away));

    const struct {
        const char* what;
        double held;
        double owed;
    } sums[] = {
        {"gold", held.gold, owed.gold},
        {"experience", held.experience, owed.experience},
        {"levels", static_cast<double>(held.level), static_cast<double>(owed.level)},
        {"diamonds", held.diamonds, atRest_.diamonds + kTicketDiamonds * gifts},
        {"scrolls", held.rolls, atRest_.rolls + kTicketRolls * gifts},
        {"VIP potions", static_cast<double>(held.vipPotions),
         static_cast<double>(atRest_.vipPotions + kTicketVipPotions * gifts)},
        {"ticket gifts taken", static_cast<double>(held.ticketGifts), static_cast<double>(atRest_.ticketGifts + gifts)},
        {"ticket gifts taken in all", static_cast<double>(held.ticketGiftsInAll),
         static_cast<double>(atRest_.ticketGiftsInAll + gifts)},
    };
    std::vector<std::string> lost;
    for (const auto& sum : sums) {
        if (std::abs(sum.held - sum.owed) <= kRounding) continue;
        lost.push_back(fmt::format("the save held {:.0f} {} where {:.0f} were owed", sum.held, sum.what, sum.owed));
    }
    if (held.owesTimeAway) lost.emplace_back("the time away was still owed at rest");
    // Each day of the board taken has had its gift mailed once, and counted sent in the save.
    const int boardDays = std::min(held.checkIns, family::Calendar::kBoardDays);
    if (held.boardGiftsSent != boardDays) {
        lost.push_back(fmt::format("the save counted {} of the board's gifts sent for {} of its days checked in",
                                   held.boardGiftsSent, boardDays));
    }
    if (held.owesBoardGift) lost.emplace_back("a gift of the board was still owed at rest");
    if (const auto mailed = boardDaysMailed(); mailed != boardDays) {
        lost.push_back(fmt::format("the server mailed {} of the board's gifts for {} of its days", mailed, boardDays));
    }
    outcome.lost = fmt::format("{}", fmt::join(lost, "; "));
    atRest_ = held;
    return outcome;
}

}  // namespace openings
