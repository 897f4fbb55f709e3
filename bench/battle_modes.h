// Every kind of battle, each reached from the hub as a player reaches it and left again for the hub: one table for the
// benchmarks that time battles, so that each measures all of them the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "driver/game.h"

namespace engine {
class Scene;
}

namespace bench {

inline constexpr double kLongestBattle = 900;

struct BattleMode {
    std::string_view name;
    driver::Player player = driver::Player::Late;
    /// The launch time, where the battle is open only on some days.
    std::optional<std::int64_t> clock = {};
    /// Run once, before the first `approach`: what opens the battle to him for good.
    std::string_view join = {};
    /// From the hub to the screen whose `start` begins the battle.
    std::string_view approach = {};
    /// The one step that begins it.
    std::string_view start = {};
    /// Texts of which one shows once the battle has its result. The road has none: it goes on by itself.
    std::string_view results = {};
    /// The longest that the battle may take to its result; on the road, how long it is played.
    double seconds = kLongestBattle;
    /// From the result, or from the road's battle, back to the hub.
    std::string_view leave = {};
};

std::span<const BattleMode> battleModes();

/// "road/late": a mode's name and its player's, as a benchmark is named.
std::string nameOf(const BattleMode& mode);

/// A game of the mode's player, in the hub, with the battle open to him and fought by its automatic play.
driver::Options optionsOf(const BattleMode& mode);
void prepareFor(driver::Game& game, const BattleMode& mode);

/// From the hub to the step that begins the battle, not taken; then that step.
void approach(driver::Game& game, const BattleMode& mode);
void start(driver::Game& game, const BattleMode& mode);
/// Until the battle shows its result, or for as long as the road is played.
void playToResult(driver::Game& game, const BattleMode& mode);
/// Back to `hub`, until it runs again with no fade.
void leaveFor(driver::Game& game, const BattleMode& mode, const engine::Scene* hub);

}  // namespace bench
