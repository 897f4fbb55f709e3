#include "server/catalog.h"

#include <stdexcept>

#include "server/game_table.h"
#include "server/json_text.h"
#include "server_data.h"

namespace server {
namespace {

// The game's tables, and the columns of them that the server reads.
constexpr const char* kBoardTable = "attendance";
constexpr std::size_t kBoardGiftType = 6;
constexpr std::size_t kBoardGiftAmount = 7;
constexpr const char* kThanksTable = "thanks_point";
constexpr std::size_t kThanksPoints = 2;

Json::Value parseFile(const char* text, const std::string& name) {
    Json::Value document = parseJson(text);
    if (document.isNull()) throw std::runtime_error(name + " is not valid JSON");
    return document;
}

std::vector<std::string> readWords(const Json::Value& list) {
    std::vector<std::string> words;
    for (const auto& word : list) words.push_back(word.asString());
    return words;
}

int giftType(const Json::Value& name, const Json::Value& types) {
    if (!types.isMember(name.asString())) throw std::runtime_error("unknown gift " + name.asString());
    return types[name.asString()].asInt();
}

Gifts readGifts(const Json::Value& list, const Json::Value& types) {
    Gifts gifts;
    for (const auto& gift : list) {
        gifts.push_back({giftType(gift["gift"], types), gift["amount"].asInt(), gift["text"].asString()});
    }
    return gifts;
}

void readSettings(const Json::Value& settings, Catalog& catalog) {
    catalog.version = settings["version"].asString();
    catalog.events = settings["events"];
    catalog.switches = settings["switches"];
    catalog.nameStems = readWords(settings["name_stems"]);
    catalog.forbiddenWords = readWords(settings["forbidden_words"]);
}

void readRewards(const Json::Value& rewards, Catalog& catalog) {
    const Json::Value& types = rewards["gift_types"];
    catalog.attendanceDaily = readGifts(rewards["attendance_daily"], types);
    for (const auto& level : rewards["level_milestones"]) catalog.levelMilestones.push_back(level.asInt());
    catalog.levelAchievement = readGifts(rewards["level_achievement"], types);
    catalog.membershipTitle = rewards["membership_title"].asString();
    catalog.membershipDaily = readGifts(rewards["membership_daily"], types);
    catalog.referralMaxFriends = rewards["referral_max_friends"].asInt();
    catalog.referralPotionsPerFriend = rewards["referral_potions_per_friend"].asInt();
    for (const auto& amounts : rewards["thanks_tiers"]) {
        Gifts& tier = catalog.thanksTiers.emplace_back();
        for (Json::ArrayIndex i = 0; i < amounts.size(); ++i) {
            tier.push_back({giftType(rewards["thanks_gifts"][i], types), amounts[i].asInt(), {}});
        }
    }
}

/// The rows that the game shows of the board and of the thanks tiers, as many as the server's data count.
void readGameTables(const std::filesystem::path& pack, int boardDays, Catalog& catalog) {
    const GameTable board = GameTable::read(pack, kBoardTable);
    for (int day = 1; day <= boardDays; ++day) {
        catalog.boardGifts.push_back({board.integer(day, kBoardGiftType), board.integer(day, kBoardGiftAmount), {}});
    }
    const GameTable thanks = GameTable::read(pack, kThanksTable);
    for (std::size_t tier = 1; tier <= catalog.thanksTiers.size(); ++tier) {
        catalog.thanksPoints.push_back(thanks.integer(tier, kThanksPoints));
    }
}

Coupon readCoupon(const Json::Value& entry, const Json::Value& types) {
    Coupon coupon;
    coupon.code = entry["code"].asString();
    coupon.title = entry["title"].asString();
    coupon.gifts = readGifts(entry["gifts"], types);
    if (entry.isMember("expires")) coupon.expires = entry["expires"].asInt64();
    if (entry.isMember("max_level")) coupon.maxLevel = entry["max_level"].asInt();
    coupon.singleUse = entry["single_use"].asBool();
    return coupon;
}

}  // namespace

Catalog Catalog::builtIn(const std::filesystem::path& pack) {
    Catalog catalog;
    const Json::Value rewards = parseFile(data::kRewards, "rewards.json");
    readSettings(parseFile(data::kSettings, "settings.json"), catalog);
    readRewards(rewards, catalog);
    readGameTables(pack, rewards["attendance_board_days"].asInt(), catalog);
    for (const auto& entry : parseFile(data::kNotices, "notices.json")) {
        catalog.notices.push_back({entry["title"].asString(), entry["summary"].asString(), entry["text"].asString(),
                                   entry["date"].asString()});
    }
    for (const auto& entry : parseFile(data::kCoupons, "coupons.json")) {
        catalog.coupons.push_back(readCoupon(entry, rewards["gift_types"]));
    }
    return catalog;
}

}  // namespace server
