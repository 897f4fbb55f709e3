// The battles that the kill rounds take turns at, each reached as a player reaches it, and what each one charges.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "driver/game.h"

namespace killed {

struct Mode {
    std::string_view name;
    /// Who plays its first round; the later ones carry on from his files.
    driver::Player player;
    /// The launch time of its first round, where the battle is open only on some days.
    std::optional<std::int64_t> clock;
    /// Run in its first round only, before `entry`: what makes the battle open to him for good.
    std::string_view join;
    /// From the hub to the tap that starts the battle. Empty for the monkey's free play.
    std::string_view entry;
    /// The member of the save that the battle charges.
    std::string_view entryKey;
    /// Texts of which one shows once the battle has its result.
    std::string_view resultTexts;
    /// For a battle whose result is kept while it is fought and paid at the next opening: the member that holds it.
    std::string_view pendingKey;
};

std::span<const Mode> modes();

}  // namespace killed
