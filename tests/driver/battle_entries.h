// Every battle that costs something, each reached as a player reaches it from the hub, and what it charges.
#pragma once

#include <json/value.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/game.h"

namespace driver {

struct BattleEntry {
    std::string_view name;
    /// Who plays it first.
    Player player;
    /// The launch time of its first round, where the battle is open only on some days.
    std::optional<std::int64_t> clock;
    /// Run once, before the first `entry`: what makes the battle open to him for good.
    std::string_view join;
    /// From the hub to the tap that starts the battle. Empty for the monkey's free play.
    std::string_view entry;
    /// The member of the save that the battle charges.
    std::string_view entryKey;
    /// Texts of which one shows once the battle has its result.
    std::string_view resultTexts;
    /// The server's ladder, as it numbers them, whose standing a won battle raises once its result is reported.
    std::optional<int> ladder = std::nullopt;
};

/// The member of the save that holds the battle in play, from the write that pays for it to the one that keeps its
/// result.
inline constexpr const char* kInPlayKey = "unsettled_battle";
/// The member of the save that holds the results that the servers have not yet answered.
inline constexpr const char* kOwedResultsKey = "owed_battle_results";
/// The modes of the results owed, in order, of those that bear the key that the server knows each by.
inline std::vector<std::string> keyedOwedModes(const Json::Value& owed) {
    std::vector<std::string> modes;
    for (const Json::Value& result : owed) {
        if (!result["key"].asString().empty()) modes.push_back(result["mode"].asString());
    }
    return modes;
}
/// Whether the results owed hold one of that mode, as its record names it.
inline bool owesOfMode(const Json::Value& owed, std::string_view mode) {
    for (const Json::Value& result : owed) {
        if (result["mode"].asString() == mode) return true;
    }
    return false;
}
/// What every line says that tells the player, at the next opening, how his battle cut short was settled.
inline constexpr const char* kSettledWords = "when the game closed";

/// The monkey's free play on the road first, which has no entry, then the nine battles.
std::span<const BattleEntry> battleEntries();

/// The player's wins on a ladder, as the local server's file in that save folder holds them; 0 before his first duel.
/// The server must not be running on it.
int winsOnServer(const std::string& saveDir, const std::string& name, int ladder);
/// The results that the player's raids and tower climbs have brought to their boards, as that file holds them.
int boardResultsOnServer(const std::string& saveDir, const std::string& name);
/// The player's guild-boss entries that await their clear, as that file holds them.
int clearsAwaitedOnServer(const std::string& saveDir, const std::string& name);

}  // namespace driver
