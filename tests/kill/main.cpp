// zarvolun-kill: kills the game at random moments, in each battle in turn and in a monkey's free play, and checks the
// save that each death leaves. Each battle's rounds carry on from the files of its round before. Every other round of
// a ladder's duel is killed just after its result, with the server gone since the battle began, so that a won duel's
// report can only reach the server from the next opening; others are killed after the rival's fall and before the
// verdict, when the duel is won though nothing shows it yet, or lost, the hero having fallen too before any test saw
// the rival down. Every other round of the other battles is killed after a boss's fall and before the verdict, when
// his drop shows and his coins fly; in every other one of the guild boss's, the server has gone as the boss came, so
// that his clear can reach the guild only from the next opening. The sums are exact: the save holds what a fall showed,
// no less and no more, and an opening adds only what its settling pays.
#include <fmt/format.h>
#include <json/value.h>
#include <sys/wait.h>

#include <array>
#include <climits>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "driver/battle_entries.h"
#include "driver/monkey.h"
#include "driver/options.h"
#include "driver/script.h"
#include "engine/files/file_system.h"
#include "game/combat/monsters/pickups.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_manager.h"
#include "game/items/gear_record.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "kill/openings.h"
#include "kill/processes.h"

namespace {

constexpr int kMostInputs = 80;
constexpr int kInputsBetweenFlushes = 5;
/// A battle is watched in steps of this many frames, half a second; the kill comes within the first `kMostInputs` of
/// them.
constexpr int kBattleStepFrames = driver::Game::kFramesPerSecond / 2;
/// Long enough for the hub to settle what a battle cut short left to it.
constexpr double kSettlingSeconds = 5;
/// How long the reopened game may take to hear the server's answer to a won duel sent again.
constexpr double kLongestReport = 30;
/// A round killed after the battle's result waits at most this many inputs for it.
constexpr int kMostInputsToResult = 600;
constexpr const char* kWon = "Victory!";
constexpr const char* kVictory = "victory.png";
constexpr const char* kDefeat = "defeat.png";
constexpr std::string_view kGuildBoss = "guild boss";
constexpr const char* kFlushCountKey = "counted_flushes";
constexpr const char* kItemNumberKey = "item_unique_num";
constexpr int kMostItemRecords = family::Inventory::kMostItemSlots;
/// The banners of the verdict, which come with the write that keeps the battle's result.
constexpr std::string_view kVerdicts = "victory.png|stage_clear.png|defeat.png";
/// A kill after a boss's fall comes within this many frames of it, or at the verdict, whichever is first: up to
/// two and a half seconds.
constexpr int kMostFramesAfterFall = driver::Game::kFramesPerSecond * 5 / 2;
/// A ladder's rounds are killed in turn after the result, after the rival's fall, after the rival's fall with the
/// hero felled at once, and at random; the other battles' after a boss's fall and at random.
constexpr int kLadderKills = 4;
constexpr int kOtherKills = 2;
/// Where both duellists are felled in one frame, the rival first, the kill comes within the second after, while the
/// hero still falls, before the test for defeat can have seen him down.
constexpr int kMostFramesAfterBothFall = driver::Game::kFramesPerSecond;
/// Members of the save that play never lowers.
constexpr std::array kRisingKeys{kFlushCountKey, "character_01_level", "dead_monster_count", kItemNumberKey};

enum class Phase : int { Entering, Fighting, Fallen, Ended };
constexpr std::array kPhaseNames{"outside a battle", "in the battle", "between a boss's fall and the verdict",
                                 "after the battle's result"};

/// What the game showed as won once a boss had fallen: the balances with what still flew to them, and the items
/// dropped in the battle, by their unique numbers.
struct Shown {
    static constexpr int kMostDrops = 64;
    std::atomic<double> gold;
    std::atomic<double> diamonds;
    /// Of the battles that pay by it, as their board shows it.
    std::atomic<double> damage;
    /// Whether the game still held the battle's record in play, which its opening settles.
    std::atomic<bool> inPlay;
    /// Whether the raid had paid what its end pays, which settling its record would pay again.
    std::atomic<bool> paidItsEnd;
    std::atomic<int> drops;
    std::array<std::atomic<int>, kMostDrops> drop;
};

/// What the game's process tells the one that will kill it.
struct Witness {
    std::atomic<int> inputs;
    /// The rising members, as of a flush that has returned.
    std::array<std::atomic<int>, kRisingKeys.size()> flushed;
    std::atomic<Phase> phase;
    /// The battle's charge just before it started, flushed.
    std::atomic<int> entriesBefore;
    /// Whether the save in memory has held the battle's record at the end of a frame since the battle started.
    std::atomic<bool> sawRecord;
    /// The game's clock as of its last step.
    std::atomic<std::int64_t> clock;
    /// The kill waits for the battle's result, and the server goes as the battle begins.
    std::atomic<bool> killAfterResult;
    std::atomic<bool> won;
    /// The player's wins on the battle's ladder, as the server held them once it had admitted the battle.
    std::atomic<int> winsBefore;
    /// Of the guild boss: the player's entries that awaited their clear on the server once the boss had come, and
    /// whether the server goes then, so that the clear can reach it only from the next opening.
    std::atomic<int> clearsAwaitedBefore;
    std::atomic<bool> serverGoesAtBoss;
    /// The kill waits for a boss's fall, and comes this many frames after it unless the verdict is first. In a duel the
    /// boss is the rival, and the duel is won if the hero stands at the kill, or its victory shows.
    std::atomic<bool> killAfterFall;
    std::atomic<int> framesAfterFall;
    /// The rival of a duel falls, and then his hero, in one frame of the fight: the duel is lost.
    std::atomic<bool> fellsBoth;
    Shown shown;
    /// What the opening after the kill is to pay for the battle in play that the save held, as its settling pays it.
    std::atomic<double> settlingPaysDiamonds;
};

void flushAndTell(Witness& witness) {
    saveStore().setIntegerForKey(kFlushCountKey, saveStore().getIntegerForKey(kFlushCountKey) + 1, kFlush);
    for (size_t i = 0; i < kRisingKeys.size(); ++i) witness.flushed[i] = saveStore().getIntegerForKey(kRisingKeys[i]);
}

void runSilently(driver::Game& game, std::string_view script) {
    std::ostringstream ignored;
    driver::runScript(game, std::string(script), ignored);
}

void reachHub(driver::Game& game) {
    if (game.options().player != driver::Player::None) return;
    game.until("Start", 5);
    game.tap("Start");
    game.until("main_start_btn.png", 10);
}

/// The duel is admitted once its record no longer waits for the server.
bool admitted(const Json::Value& record) {
    return record.isObject() && (!record["admitted"].isBool() || record["admitted"].asBool());
}

bool showsAny(const driver::Game& game, std::string_view texts) {
    for (size_t start = 0; start < texts.size();) {
        const size_t end = std::min(texts.find('|', start), texts.size());
        if (game.sees(std::string(texts.substr(start, end - start)))) return true;
        start = end + 1;
    }
    return false;
}

/// The unique numbers of the items that a save holds, each as often as its records hold it.
std::multiset<int> itemsIn(const C_JSON_MGR& store) {
    std::multiset<int> held;
    for (int number = 1; number <= kMostItemRecords; ++number) {
        const Json::Value& record = store.peek(itemRecordKey(number));
        if (record.isObject() && record["nUniqueNum"].isInt()) held.insert(record["nUniqueNum"].asInt());
    }
    return held;
}

/// Steps on from a boss's fall to the moment chosen for the kill, tells what the game then shows as won, and waits.
/// The players drop items without the automatic sale, which the save in memory holds as they drop.
[[noreturn]] void awaitKillAfterFall(driver::Game& game, const driver::BattleEntry& mode, Witness& witness,
                                     const std::multiset<int>& heldBefore) {
    for (int frame = 0; frame < witness.framesAfterFall && !showsAny(game, kVerdicts); ++frame) game.step();
    // A duel is won once its rival is down; another battle once nothing of the enemy's side stands.
    const bool heroStands = units().getHero() != nullptr && !game.sees(kDefeat);
    witness.won = game.sees(kVictory) || (heroStands && (mode.ladder || units().getMon() == nullptr));
    witness.shown.gold = player().getGold() + pickups::owed(pickups::Kind::Coin);
    // The save keeps, beside what the game shows, the diamonds that an owed founding holds.
    witness.shown.diamonds =
        player().getDia() + battle_in_play::heldOf(Currency::Dia) + pickups::owed(pickups::Kind::Diamond);
    const std::string inPlay = saveStore().peek(driver::kInPlayKey)["mode"].asString();
    witness.shown.inPlay = !inPlay.empty();
    witness.shown.paidItsEnd = player().getRewardRaidNum() != 0;
    witness.shown.damage = inPlay == "raid"    ? player().getRaidDamage()
                           : inPlay == "tower" ? player().getTowerDamage()
                                               : 0;
    int drops = 0;
    for (const int item : itemsIn(saveStore())) {
        if (!heldBefore.contains(item) && drops < Shown::kMostDrops) witness.shown.drop[drops++] = item;
    }
    witness.shown.drops = drops;
    witness.phase = showsAny(game, kVerdicts) ? Phase::Ended : Phase::Fallen;
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

/// The duel's rival falls, and then the player's hero, as crossing blows would fell them, if both still stand. Tells
/// whether they did.
bool fellBothDuellists() {
    C_UNIT* hero = units().getHero();
    C_UNIT* rival = nullptr;
    for (C_UNIT* standing : {units().getPvp(), units().getPvpInfinity(), units().getMirror()}) {
        if (standing) rival = standing;
    }
    if (!hero || !rival) return false;
    rival->setDie();
    hero->setDie();
    return true;
}

/// Into the battle, then on through it a step at a time, telling the witness how far it has come.
void fight(driver::Game& game, const driver::BattleEntry& mode, bool firstRound, Witness& witness) {
    if (firstRound) runSilently(game, mode.join);
    // So that the charge on disk is the one in memory.
    flushAndTell(witness);
    witness.entriesBefore = saveStore().getIntegerForKey(mode.entryKey);
    const std::multiset<int> heldBefore = witness.killAfterFall ? itemsIn(saveStore()) : std::multiset<int>{};
    // So that a raid's payment at its end shows; nothing but the video's bonus from the hub reads it.
    player().resetRewardRaidInfo();
    runSilently(game, mode.entry);
    witness.phase = Phase::Fighting;
    bool serverGone = false;
    bool bothStand = witness.fellsBoth;
    for (;;) {
        if (witness.inputs % kInputsBetweenFlushes == 0) flushAndTell(witness);
        ++witness.inputs;
        // Once the server has let the duel begin, and told its standing.
        if (bothStand && witness.winsBefore != INT_MIN) bothStand = !fellBothDuellists();
        for (int frame = 0; frame < kBattleStepFrames; ++frame) {
            game.step();
            if (!saveStore().peek(driver::kInPlayKey).isNull()) witness.sawRecord = true;
            if (witness.killAfterFall && units().bossesFallen() > 0 && !showsAny(game, kVerdicts)) {
                awaitKillAfterFall(game, mode, witness, heldBefore);
            }
            if (mode.name == kGuildBoss && witness.clearsAwaitedBefore == INT_MIN && units().getMon()) {
                witness.clearsAwaitedBefore =
                    driver::clearsAwaitedOnServer(game.options().host.saveDir, player().getUserName());
                if (witness.serverGoesAtBoss) {
                    game.stopServer();
                    serverGone = true;
                }
            }
            if (mode.ladder && witness.winsBefore == INT_MIN && admitted(saveStore().peek(driver::kInPlayKey))) {
                witness.winsBefore =
                    driver::winsOnServer(game.options().host.saveDir, player().getUserName(), *mode.ladder);
            }
            if (witness.killAfterResult && !serverGone && witness.winsBefore != INT_MIN) {
                // From here no answer can come: what the result owes the server waits in the save.
                game.stopServer();
                serverGone = true;
            }
        }
        witness.clock = game.now();
        if (witness.phase == Phase::Fighting && showsAny(game, mode.resultTexts)) {
            witness.won = game.sees(kWon);
            witness.phase = Phase::Ended;
        }
    }
}

[[noreturn]] void playUntilKilled(const driver::Options& options, const driver::BattleEntry& mode, Witness& witness) {
    try {
        driver::Game game(options);
        reachHub(game);
        if (!mode.entry.empty()) {
            // Past whatever the opening shows: the day's gifts, what was earned away.
            driver::Monkey(game).findHub();
        }
        if (mode.entry.empty()) {
            for (driver::Monkey monkey(game);; monkey.act()) {
                if (witness.inputs % kInputsBetweenFlushes == 0) flushAndTell(witness);
                ++witness.inputs;
            }
        }
        fight(game, mode, options.player != driver::Player::None, witness);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", mode.name, error.what());
    }
    std::_Exit(1);
}

void playAndKill(const driver::Options& options, const driver::BattleEntry& mode, Witness& witness, Chance& chance) {
    witness.inputs = 0;
    witness.phase = Phase::Entering;
    witness.sawRecord = false;
    witness.won = false;
    witness.winsBefore = INT_MIN;
    witness.clearsAwaitedBefore = INT_MIN;
    witness.framesAfterFall = chance.below(witness.fellsBoth ? kMostFramesAfterBothFall : kMostFramesAfterFall);
    // Unknown until the battle's start has read it.
    witness.entriesBefore = INT_MIN;
    const pid_t game = fork();
    if (game < 0) throw driver::Failure("cannot start a process");
    if (game == 0) playUntilKilled(options, mode, witness);

    const bool awaitsAnEnd = witness.killAfterResult || witness.killAfterFall;
    const int inputs = awaitsAnEnd ? kMostInputsToResult : chance.below(kMostInputs);
    const auto ended = [&witness] {
        return witness.phase == Phase::Ended || (witness.killAfterFall && witness.phase == Phase::Fallen);
    };
    while (witness.inputs <= inputs && !(awaitsAnEnd && ended())) {
        if (waitpid(game, nullptr, WNOHANG) != 0) throw driver::Failure("the game ended by itself");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(chance.below(20'000)));
    killing::killAndAwait(game);
}

/// Less than any coin: what adding the same coins in another order may change in a large balance.
constexpr double kRounding = 1;

bool differ(double held, double expected) {
    return std::abs(held - expected) > kRounding;
}

void checkSave(const Witness& witness) {
    const auto store = killing::readSave();
    for (size_t i = 0; i < kRisingKeys.size(); ++i) {
        const int found = store->getIntegerForKey(kRisingKeys[i]);
        const int flushed = witness.flushed[i];
        if (found < flushed)
            throw driver::Failure(fmt::format("{} fell from {} to {}", kRisingKeys[i], flushed, found));
    }
    for (const auto& file : std::filesystem::directory_iterator(engine::files::writablePath())) {
        if (file.path().extension() == ".broken") throw driver::Failure(file.path().string() + " was damaged");
    }
}

/// The diamonds that settling the battle in play of the save that the game has read will pay: a raid's by the damage
/// that it kept; the others pay none.
double settlingPaysDiamonds() {
    const Json::Value& inPlay = saveStore().peek(driver::kInPlayKey);
    if (!inPlay.isObject() || inPlay["mode"].asString() != "raid") return 0;
    player().resetRaidDamage();
    player().setRaidDamage(inPlay["damage"].asDouble());
    const int diamonds = player().getRaidDia(inPlay["number"].asInt() + 1);
    player().resetRaidDamage();
    return diamonds;
}

/// The exit of the reopened game that has not told the player of his battle cut short.
constexpr int kUntold = 3;

/// Opens the game again at the moment of the kill, lets the hub settle, and closes it as its window would. Tells
/// whether the player heard how his battle cut short was settled.
bool reopen(driver::Options options, std::int64_t clock, Witness& witness) {
    options.player = driver::Player::None;
    options.clock = clock;
    const pid_t game = fork();
    if (game < 0) throw driver::Failure("cannot start a process");
    if (game == 0) {
        bool told = false;
        try {
            driver::Game reopened(options);
            reopened.until("Start", 5);
            witness.settlingPaysDiamonds = settlingPaysDiamonds();
            reopened.tap("Start");
            for (int frame = 0; frame < kSettlingSeconds * driver::Game::kFramesPerSecond; ++frame) {
                reopened.step();
                told = told || reopened.told(driver::kSettledWords);
            }
            const auto answered = [] { return saveStore().peek(driver::kOwedResultsKey).isNull(); };
            reopened.until(answered, kLongestReport, "the answer to a won duel sent again");
            told = told || reopened.told(driver::kSettledWords);
            reopened.expect("main_start_btn.png");
        } catch (const std::exception& error) {
            fmt::print(stderr, "reopened: {}\n", error.what());
            std::_Exit(1);
        }
        std::_Exit(told ? 0 : kUntold);
    }
    int status = 0;
    waitpid(game, &status, 0);
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kUntold))
        throw driver::Failure("the game did not open again");
    return WEXITSTATUS(status) == 0;
}

struct Tally {
    int rounds = 0;
    /// Kills between the battle's start and its result, or that left it in play.
    int hits = 0;
    /// Kills after which its charge was gone without a result, its record was not settled, or the save lacked what a
    /// boss's fall had shown as won.
    int losses = 0;
};

/// Opens the game again as `reopen` does, and demands that the opening adds to the gold and diamonds that the kill left
/// exactly what its settling pays; `lost` names what did not add up. Tells whether the player heard how his battle was
/// settled.
bool reopenAndCount(const driver::Options& options, Witness& witness, std::string& lost) {
    const auto killed = killing::readSave();
    const double gold = killed->getDoubleForKey("gold");
    const double diamonds = killed->getDoubleForKey("dia");
    witness.settlingPaysDiamonds = 0;
    const bool told = reopen(options, witness.clock, witness);
    const auto reopened = killing::readSave();
    const double paid = witness.settlingPaysDiamonds;
    if (const double now = reopened->getDoubleForKey("gold"); differ(now, gold) && lost.empty()) {
        lost = fmt::format("the opening took the gold from {:.0f} to {:.0f}, where its settling pays none", gold, now);
    }
    if (const double now = reopened->getDoubleForKey("dia"); differ(now, diamonds + paid) && lost.empty()) {
        lost = fmt::format("the opening took the diamonds from {:.0f} to {:.0f}, where its settling pays {:.0f}",
                           diamonds, now, paid);
    }
    return told;
}

/// What a kill left of a battle, and what it lost.
struct Cut {
    bool hit = false;
    std::string lost;
};

/// What the game showed as won after a boss's fall that the save does not hold, or holds twice; empty when none.
std::string lostAfterFall(const Shown& shown) {
    const auto store = killing::readSave();
    if (const double gold = store->getDoubleForKey("gold"); differ(gold, shown.gold))
        return fmt::format("the save held {:.0f} gold where {:.0f} were shown", gold, shown.gold.load());
    if (const double diamonds = store->getDoubleForKey("dia"); differ(diamonds, shown.diamonds))
        return fmt::format("the save held {:.0f} diamonds where {:.0f} were shown", diamonds, shown.diamonds.load());
    // A record still in play pays by its damage at the next opening.
    const Json::Value& inPlay = store->peek(driver::kInPlayKey);
    if (inPlay.isObject() != shown.inPlay) {
        return shown.inPlay ? "the save had ended the battle that the game still held in play"
                            : "the save held in play the battle that the game had ended, which the opening pays again";
    }
    if (inPlay.isObject() && shown.paidItsEnd) return "the save held in play the raid that had paid its end";
    const double kept = inPlay.isObject() ? inPlay["damage"].asDouble() : shown.damage.load();
    if (kept + kRounding < shown.damage)
        return fmt::format("the battle in play kept {:.0f} damage where {:.0f} were shown", kept, shown.damage.load());
    const std::multiset<int> held = itemsIn(*store);
    for (int index = 0; index < shown.drops; ++index) {
        const int drop = shown.drop[index];
        if (const auto records = held.count(drop); records != 1)
            return fmt::format("the item {} dropped in the battle was in {} records of the save", drop, records);
    }
    return {};
}

/// A battle cut short has left its charge where it was on disk, or its record beside the charge spent, which the
/// next opening settles and tells of; or it had its result, which the same write that ended its record kept. What a
/// boss's fall showed as won is in the save from that moment.
Cut judge(const driver::Options& options, const driver::BattleEntry& mode, Witness& witness) {
    const auto store = killing::readSave();
    const bool inPlay = !store->peek(driver::kInPlayKey).isNull();
    const bool spent = store->getIntegerForKey(mode.entryKey) < witness.entriesBefore;
    Cut cut;
    if (witness.phase == Phase::Fallen) {
        cut.lost = lostAfterFall(witness.shown);
        if (!cut.lost.empty()) return {.hit = true, .lost = cut.lost};
    }
    if (mode.ladder && (witness.killAfterFall || (witness.killAfterResult && witness.won))) {
        // A win is on the server once, whether its report left before the kill or at the reopening; a duel lost is
        // not, though its rival fell first.
        std::string unsound;
        reopenAndCount(options, witness, unsound);
        const int wins =
            driver::winsOnServer(options.host.saveDir, killing::readSave()->getStringForKey("user_name"), *mode.ladder);
        const int won = witness.winsBefore + (witness.won ? 1 : 0);
        cut.hit = true;
        if (!killing::readSave()->peek(driver::kOwedResultsKey).isNull())
            cut.lost = "the duel's result was still owed after the reopening";
        else if (wins != won)
            cut.lost = fmt::format("the server counted {} wins where {} were won", wins, won);
        else
            cut.lost = unsound;
        return cut;
    }
    if (inPlay) {
        std::string unsound;
        // Its result was written before the verdict showed.
        if (witness.phase == Phase::Ended) unsound = "the save held in play the battle that had its result";
        const bool told = reopenAndCount(options, witness, unsound);
        if (!killing::readSave()->peek(driver::kInPlayKey).isNull())
            cut.lost = "the battle in play was not settled";
        else if (!told)
            cut.lost = "the player was not told how his battle was settled";
        else
            cut.lost = unsound;
    }
    if (mode.name == kGuildBoss && witness.killAfterFall && witness.won && cut.lost.empty()) {
        // The guild has the clear once, whether its report left before the kill or at the reopening.
        std::string unsound;
        if (!inPlay) reopenAndCount(options, witness, unsound);
        const int awaited =
            driver::clearsAwaitedOnServer(options.host.saveDir, killing::readSave()->getStringForKey("user_name"));
        if (awaited != witness.clearsAwaitedBefore - 1) {
            cut.lost = fmt::format("the guild awaited {} clears after the reopening, where {} did before the clear",
                                   awaited, witness.clearsAwaitedBefore.load());
        } else {
            cut.lost = unsound;
        }
        return {.hit = true, .lost = cut.lost};
    }
    if (!inPlay && spent && !witness.sawRecord && witness.phase != Phase::Ended) {
        // Once its result has shown, the battle has had what its price paid for.
        cut.lost = fmt::format("{} was spent without a record of the battle", mode.entryKey);
    }
    // A kill between a boss's fall and the verdict is one inside the battle, though a raid has ended its record at the
    // fall.
    cut.hit = inPlay || witness.phase == Phase::Fighting || witness.phase == Phase::Fallen || !cut.lost.empty();
    return cut;
}

driver::Options firstRoundOf(const driver::BattleEntry& mode, const driver::Options& given,
                             const std::string& saveDir) {
    driver::Options options = given;
    options.host.saveDir = saveDir;
    if (mode.entry.empty()) return options;
    options.player = mode.player;
    if (mode.clock) options.clock = *mode.clock;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    driver::Options given{.player = driver::Player::Mid};
    int rounds = 200;
    std::vector<std::string> chosen;
    CLI::App commandLine{"Kills Zarvolun at random moments, and checks its save.", "zarvolun-kill"};
    driver::addOptions(commandLine, given);
    commandLine.add_option("--rounds", rounds, "How often");
    commandLine.add_option("--modes", chosen,
                           "Only these battles (road is the monkey's free play) or openings (\"ticket day\", "
                           "\"time away\")");
    CLI11_PARSE(commandLine, argc, argv);

    const auto isChosen = [&chosen](std::string_view name) {
        return chosen.empty() || std::ranges::find(chosen, name) != chosen.end();
    };
    std::vector<std::string_view> modes;
    for (const driver::BattleEntry& mode : driver::battleEntries()) {
        if (isChosen(mode.name)) modes.push_back(mode.name);
    }
    for (const std::string_view opening : openings::kModes) {
        if (isChosen(opening)) modes.push_back(opening);
    }
    if (modes.empty()) {
        fmt::print(stderr, "zarvolun-kill: no such battle or opening\n");
        return 2;
    }

    // On a real disk, where a flush takes long enough to be hit. Each battle and each opening keeps its own player.
    const TempDir saveRoot(std::filesystem::temp_directory_path());
    std::map<std::string_view, driver::Options> players;
    std::map<std::string_view, openings::Rounds> openingRounds;
    std::map<std::string_view, Tally> tallies;
    SeededChance chance(given.seed);
    int round = 1;
    int kills = 0;
    try {
        for (Witness& witness = killing::shared<Witness>(); round <= rounds; ++round) {
            const std::string_view name = modes[(round - 1) % modes.size()];
            const auto battle = std::ranges::find(driver::battleEntries(), name, &driver::BattleEntry::name);
            if (!players.contains(name)) {
                const auto folder = saveRoot.path() / fmt::format("save{}", players.size());
                std::filesystem::create_directories(folder);
                if (battle != driver::battleEntries().end()) {
                    players[name] = firstRoundOf(*battle, given, folder.string());
                } else {
                    players[name] = given;
                    players[name].host.saveDir = folder.string();
                    openingRounds.try_emplace(name, name, players[name]);
                }
            }
            engine::files::setWritablePath(players[name].host.saveDir);
            if (battle == driver::battleEntries().end()) {
                const openings::Rounds::Outcome outcome = openingRounds.at(name).play(chance);
                fmt::print("round {}: {}, {}\n", round, name, outcome.done);
                Tally& tally = tallies[name];
                ++tally.rounds;
                tally.hits += outcome.kills;
                kills += outcome.kills;
                if (!outcome.lost.empty()) {
                    ++tally.losses;
                    fmt::print("  lost: {}\n", outcome.lost);
                }
                std::fflush(stdout);
                continue;
            }
            const driver::BattleEntry& mode = *battle;
            driver::Options& options = players[mode.name];
            const int rounds = tallies[mode.name].rounds;
            const int ladderKill = rounds % kLadderKills;
            witness.killAfterResult = mode.ladder && ladderKill == 0;
            witness.killAfterFall =
                !mode.entry.empty() && (mode.ladder ? ladderKill == 1 || ladderKill == 2 : rounds % kOtherKills == 0);
            witness.fellsBoth = mode.ladder && ladderKill == 2;
            witness.serverGoesAtBoss = mode.name == kGuildBoss && rounds % (2 * kOtherKills) == 0;
            playAndKill(options, mode, witness, chance);
            ++kills;
            checkSave(witness);
            fmt::print(
                "round {}: {}, killed {}{}{}{}{}{}\n", round, mode.name,
                kPhaseNames[static_cast<int>(witness.phase.load())], witness.won ? ", won" : "",
                witness.killAfterResult ? ", the server gone since the battle began" : "",
                witness.killAfterFall ? fmt::format(", {} frames after a fall", witness.framesAfterFall.load()) : "",
                witness.fellsBoth ? ", both duellists felled in one frame" : "",
                witness.serverGoesAtBoss ? ", the server gone since the boss came" : "");
            std::fflush(stdout);
            Tally& tally = tallies[mode.name];
            ++tally.rounds;
            if (!mode.entry.empty()) {
                const Cut cut = judge(options, mode, witness);
                tally.hits += cut.hit ? 1 : 0;
                if (!cut.lost.empty()) {
                    ++tally.losses;
                    fmt::print("  lost: {}\n", cut.lost);
                }
            }
            constexpr int kWeek = 7 * 24 * 3600;
            options.clock += kWeek;
            options.player = driver::Player::None;
            ++options.seed;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarvolun-kill: round {}: {}\n", round, error.what());
        return 1;
    }
    int losses = 0;
    for (const std::string_view mode : modes) {
        const Tally& tally = tallies[mode];
        const bool opening = std::ranges::find(openings::kModes, mode) != openings::kModes.end();
        fmt::print("{:>13}: {} rounds, {} kills {}, {} losses\n", mode, tally.rounds, tally.hits,
                   opening ? "as it opened" : "in the battle", tally.losses);
        losses += tally.losses;
    }
    if (losses > 0) {
        fmt::print(stderr,
                   "zarvolun-kill: {} rounds lost what a battle was paid with or had shown as won, or what an "
                   "opening owed, or paid it twice\n",
                   losses);
        return 1;
    }
    fmt::print("The save survived {} kills.\n", kills);
    return 0;
}
