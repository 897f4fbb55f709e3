/*
 * Describes each battle as short driver scripts in a constant table, and plays them against a
 * running game. A caller builds its game from `optionsOf`, calls `prepareFor` once, and then, for
 * each battle, `approach`, `start`, `playToResult` and `leaveFor` in that order, since each script
 * begins on the screen where the one before it ended. An empty `results` marks the road, which is
 * played for a set time instead of to a result.
 */
#include "battle_modes.h"

#include <array>
#include <sstream>

#include "driver/script.h"
#include "late_player.h"

namespace bench {
namespace {

/// Tuesday morning, the day of the second weekly boss.
constexpr std::int64_t kTuesday = 1'798'502'400;
// The bar parts alternatives, a win and a loss here, so that either ends the wait. The speed
// benchmark splits the same string at each bar, so no single text may contain one.
constexpr std::string_view kBoxResults = "Victory|Defeated";
constexpr std::string_view kCampaignResults = "Stage Clear|Defeated";
constexpr std::string_view kDuelResults = "Victory!|Defeat";
constexpr double kRoadSeconds = 600;

constexpr std::string_view kToRoad = R"(tap "main_start_btn.png"
wait 1
)";
// The road brings no result box to tap, so the way out begins with the back key.
constexpr std::string_view kOffRoad = R"(key back
tap "To Camp"
)";
constexpr std::string_view kToArena = R"(tap "Arena"
until "Equipment" 3
)";
// Shared by two modes that then differ only in the point they tap: 212 358 for the endless duel,
// 212 266 for the mirror.
constexpr std::string_view kToLadders = R"(tap "Arena"
until "Equipment" 3
tap "Ladder"
wait 0.5
)";

// An entry that names no player gets the late one. A name may stand twice if the players differ,
// as "road" does, because the two together make the benchmark's name.
constexpr std::array kModes{
    BattleMode{.name = "road",
               .player = driver::Player::Fresh,
               .approach = kToRoad,
               .start = R"(tap "Start")",
               .seconds = kRoadSeconds,
               .leave = kOffRoad},
    BattleMode{
        .name = "road", .approach = kToRoad, .start = R"(tap "Start")", .seconds = kRoadSeconds, .leave = kOffRoad},
    BattleMode{.name = "boss",
               .approach = R"(tap "Bosses"
wait 1
tap 216 336
wait 0.5
)",
               .start = R"(tap "Start")",
               .results = kBoxResults,
               .leave = R"(tap "To Bosses")"},
    BattleMode{.name = "weeklyBoss",
               .clock = kTuesday,
               .approach = R"(tap "Bosses"
wait 1
tap "Weekly"
wait 0.5
tap "Start"
wait 0.5
)",
               .start = R"(tap "Start")",
               .results = kBoxResults,
               .leave = R"(tap "To Bosses")"},
    BattleMode{.name = "varesh",
               .player = driver::Player::Fresh,
               .approach = R"(tap "Varesh"
wait 2.5
tap "main_ab_emark.png"
wait 0.5
)",
               .start = R"(tap "Start")",
               .results = kCampaignResults,
               .leave = R"(tap "To Camp")"},
    // The late hero has cleared the campaign: the last map's dragon, which he cannot beat.
    BattleMode{.name = "varesh",
               .approach = R"(tap "Varesh"
wait 2.5
tap "map_5_boss_on.png"
wait 0.5
)",
               .start = R"(tap "Start")",
               .results = kCampaignResults,
               .leave = R"(tap "To Camp")"},
    BattleMode{.name = "duel",
               .approach = kToArena,
               .start = R"(tap "Fight")",
               .results = kDuelResults,
               .leave = R"(tap "OK")"},
    BattleMode{.name = "endlessDuel",
               .approach = kToLadders,
               .start = "tap 212 358",
               .results = kDuelResults,
               .leave = R"(tap "OK")"},
    BattleMode{.name = "raid",
               .approach = R"(tap "Bosses"
wait 1
tap "Raids"
wait 0.5
tap 212 244
wait 0.5
)",
               .start = R"(tap "Start")",
               .results = "Raid Over",
               .leave = R"(tap "To Raids")"},
    BattleMode{.name = "mirror",
               .approach = kToLadders,
               .start = "tap 212 266",
               .results = kDuelResults,
               .leave = R"(tap "OK")"},
    BattleMode{.name = "tower",
               .approach = R"(tap "Arena"
until "Equipment" 3
tap "Towers"
wait 0.5
)",
               .start = "tap 212 359",
               .results = kBoxResults,
               .leave = R"(tap "To Bosses")"},
    BattleMode{.name = "guildBoss",
               .join = R"(tap "Guild"
until "Found a guild" 5
wait 2
tap "Join"
until "Welcome to the guild!" 5
wait 3
key back
wait 1
)",
               .approach = R"(tap "Guild"
wait 3
tap "Bosses"
wait 1
tap 212 281
until "Enter the battle?" 2
wait 0.5
)",
               .start = R"(tap "Enter")",
               .results = kBoxResults,
               .leave = R"(tap "To Guild")"},
};

void run(driver::Game& game, std::string_view script) {
    std::ostringstream ignored;
    driver::runScript(game, std::string(script), ignored);
}

// `None` leaves the switch and becomes "returning".
std::string_view nameOf(driver::Player who) {
    switch (who) {
        case driver::Player::Fresh: return "fresh";
        case driver::Player::Mid: return "mid";
        case driver::Player::Late: return "late";
        case driver::Player::None: break;
    }
    return "returning";
}

}  // namespace

// The benchmarks call this while their own globals are being initialised. That works because the
// table is `constexpr` and so exists before any such code runs; the span stays valid for the whole
// program.
std::span<const BattleMode> battleModes() {
    return kModes;
}

std::string nameOf(const BattleMode& mode) {
    return std::string(mode.name) + "/" + std::string(nameOf(mode.player));
}

driver::Options optionsOf(const BattleMode& mode) {
    driver::Options options = playerOf(mode.player);
    // Only the weekly boss sets a clock; the other modes keep the one that came with the player's
    // options.
    if (mode.clock) options.clock = *mode.clock;
    return options;
}

void prepareFor(driver::Game& game, const BattleMode& mode) {
    constexpr int kStagesBackAfterDefeat = 10;
    player().setAutoType(AutoMode::PotionsAndSkills);
    // Only the road: it is played for its full 600 seconds whatever befalls the hero, hence the
    // automatic restart.
    if (mode.results.empty()) {
        player().setGameSpeed(rules::kTopSpeed);
        player().setIsAutoRestart(true, true);
        player().setAutoRestartStage(kStagesBackAfterDefeat);
    }
    // Must end in the hub, as the guild's script does with its back key: callers take the scene
    // running after this as the `hub` to return to.
    run(game, mode.join);
}

void approach(driver::Game& game, const BattleMode& mode) {
    run(game, mode.approach);
}

// Kept apart from `approach` so that a caller can begin timing between the two and count the tap
// itself.
void start(driver::Game& game, const BattleMode& mode) {
    run(game, mode.start);
}

void playToResult(driver::Game& game, const BattleMode& mode) {
    // The speed benchmark has its own version of this loop, which reads an empty `results` the
    // same way.
    if (mode.results.empty()) return game.wait(mode.seconds);
    game.until(std::string(mode.results), mode.seconds);
}

void leaveFor(driver::Game& game, const BattleMode& mode, const engine::Scene* hub) {
    run(game, mode.leave);
    // `hub` is only compared by address. The fade counts too: with the hub already running but
    // still fading in, the wait goes on.
    const auto inHub = [hub] { return director().getRunningScene() == hub && !director().isFading(); };
    game.until(inHub, kLongestBattle, "the hub");
}

}  // namespace bench
