#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

/// Everything the server hands out or announces, as written in server/data/.
struct Catalog {
    /// The data files as they were when the server was built. Throws when one of them is faulty.
    static Catalog builtIn();

    std::string version;
    Json::Value events;
    Json::Value switches;
    std::vector<std::string> nameStems;
    std::vector<std::string> forbiddenWords;

    int attendanceBoardDays = 0;
    Gifts attendanceDaily;
    Gifts levelAchievement;
    std::string membershipTitle;
    Gifts membershipDaily;
    int referralMaxFriends = 0;
    int referralPotionsPerFriend = 0;
    std::vector<Gifts> thanksTiers;

    std::vector<Notice> notices;
    std::vector<Coupon> coupons;
};

}  // namespace server
