#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/ladder_rules.h"
#include "server/raid_rules.h"

namespace server {

/// What one mail carries. The text may be left to the client, which sends it in the player's language.
struct Gift {
    int type = 0;
    int amount = 0;
    std::string text;
};
using Gifts = std::vector<Gift>;

struct Coupon {
    std::string code;
    std::string title;
    Gifts gifts;
    std::optional<std::int64_t> expires;
    std::optional<int> maxLevel;
    /// Spent for everybody by the first player who enters it.
    bool singleUse = false;
};

struct Notice {
    std::string title;
    std::string summary;
    std::string text;
    std::string date;
};

/// One of the server's own guilds, which the server's own rivals fill, so that a new player finds guilds to join.
struct GuildSeed {
    std::string name;
    int mark = 1;
    std::string notice;
    /// The level around which its members are.
    int memberLevel = 1;
    int members = 1;
    std::int64_t exp = 0;
    bool joinFree = false;
    bool joinOpen = true;
};

/// Everything the server hands out or announces, as written in server/data/.
struct Catalog {
    /// The data files as they were when the server was built, and the tables of the game's pack that say what its
    /// rewards are worth. Throws std::runtime_error when one of them is missing or faulty.
    static Catalog builtIn(const std::filesystem::path& pack);

    std::string version;
    Json::Value events;
    Json::Value switches;
    std::vector<std::string> nameStems;
    std::vector<std::string> forbiddenWords;

    /// The check-in board's gift of each day, the first day first, as the game's table shows them.
    Gifts boardGifts;
    Gifts attendanceDaily;
    /// The hero level of each level milestone, all of which pay the same gifts.
    std::vector<int> levelMilestones;
    Gifts levelAchievement;
    std::string membershipTitle;
    Gifts membershipDaily;
    int referralMaxFriends = 0;
    int referralPotionsPerFriend = 0;
    std::vector<Gifts> thanksTiers;
    /// The purchase points that each thanks tier asks, from the game's table.
    std::vector<int> thanksPoints;

    LadderRules ladders;
    RaidRules raids;
    GearRules gear;
    std::vector<LevelBase> levels;

    std::vector<Notice> notices;
    std::vector<Coupon> coupons;
    std::vector<GuildSeed> guilds;
};

}  // namespace server
