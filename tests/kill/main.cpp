// zarvolun-kill: kills the game at random moments of a monkey's play, and checks the save that each death leaves.
// Every round carries on from the files of the one before.
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <thread>

#include "driver/monkey.h"
#include "driver/options.h"
#include "engine/files/file_system.h"
#include "game/core/json_manager.h"

namespace {

constexpr int kMostInputs = 80;
constexpr int kInputsBetweenFlushes = 5;
constexpr const char* kFlushCountKey = "counted_flushes";
/// Members of the save that play never lowers.
constexpr std::array kRisingKeys{kFlushCountKey, "character_01_level", "dead_monster_count", "item_unique_num"};

/// What the game's process tells the one that will kill it.
struct Witness {
    std::atomic<int> inputs;
    /// The rising members, as of a flush that has returned.
    std::array<std::atomic<int>, kRisingKeys.size()> flushed;
};

Witness& sharedWitness() {
    const auto memory = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw driver::Failure("there is no shared memory");
    return *std::construct_at(static_cast<Witness*>(memory));
}

void flushAndTell(Witness& witness) {
    saveStore().setIntegerForKey(kFlushCountKey, saveStore().getIntegerForKey(kFlushCountKey) + 1, kFlush);
    for (size_t i = 0; i < kRisingKeys.size(); ++i) witness.flushed[i] = saveStore().getIntegerForKey(kRisingKeys[i]);
}

[[noreturn]] void playUntilKilled(const driver::Options& options, Witness& witness) {
    try {
        driver::Game game(options);
        if (options.player == driver::Player::None) {
            game.until("Start", 5);
            game.tap("Start");
            game.until("main_start_btn.png", 5);
        }
        for (driver::Monkey monkey(game);; monkey.act()) {
            if (witness.inputs % kInputsBetweenFlushes == 0) flushAndTell(witness);
            ++witness.inputs;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::_Exit(1);
}

void playAndKill(const driver::Options& options, Witness& witness, Chance& chance) {
    witness.inputs = 0;
    const pid_t game = fork();
    if (game < 0) throw driver::Failure("cannot start a process");
    if (game == 0) playUntilKilled(options, witness);

    for (const int inputs = chance.below(kMostInputs); witness.inputs <= inputs;) {
        if (waitpid(game, nullptr, WNOHANG) != 0) throw driver::Failure("the game ended by itself");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(chance.below(20'000)));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw driver::Failure("the game ended by itself");
}

void checkSave(const Witness& witness) {
    C_JSON_MGR store;
    store.onDigestMismatch([] { throw driver::Failure("the digest is wrong"); });
    store.readJson(false);
    for (size_t i = 0; i < kRisingKeys.size(); ++i) {
        const int found = store.getIntegerForKey(kRisingKeys[i]);
        const int flushed = witness.flushed[i];
        if (found < flushed)
            throw driver::Failure(fmt::format("{} fell from {} to {}", kRisingKeys[i], flushed, found));
    }
    for (const auto& file : std::filesystem::directory_iterator(engine::files::writablePath())) {
        if (file.path().extension() == ".broken") throw driver::Failure(file.path().string() + " was damaged");
    }
}

}  // namespace

int main(int argc, char** argv) {
    driver::Options options{.player = driver::Player::Mid};
    int rounds = 200;
    CLI::App commandLine{"Kills Zarvolun at random moments, and checks its save.", "zarvolun-kill"};
    driver::addOptions(commandLine, options);
    commandLine.add_option("--rounds", rounds, "How often");
    CLI11_PARSE(commandLine, argc, argv);

    // On a real disk, where a flush takes long enough to be hit.
    const TempDir saveDir(std::filesystem::temp_directory_path());
    if (options.host.saveDir.empty()) options.host.saveDir = saveDir.path().string();
    engine::files::setWritablePath(options.host.saveDir);
    SeededChance chance(options.seed);
    int round = 1;
    try {
        for (Witness& witness = sharedWitness(); round <= rounds; ++round) {
            playAndKill(options, witness, chance);
            checkSave(witness);
            constexpr int kWeek = 7 * 24 * 3600;
            options.clock += kWeek;
            options.player = driver::Player::None;
            ++options.seed;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarvolun-kill: round {}: {}\n", round, error.what());
        return 1;
    }
    fmt::print("The save survived {} kills.\n", rounds);
    return 0;
}
