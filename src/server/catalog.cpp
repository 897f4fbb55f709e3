#include "server/catalog.h"

#include <stdexcept>

#include "server/json_text.h"
#include "server_data.h"

namespace server {
namespace {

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
    catalog.attendanceBoardDays = rewards["attendance_board_days"].asInt();
    catalog.attendanceDaily = readGifts(rewards["attendance_daily"], types);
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

Catalog Catalog::builtIn() {
    Catalog catalog;
    const Json::Value rewards = parseFile(data::kRewards, "rewards.json");
    readSettings(parseFile(data::kSettings, "settings.json"), catalog);
    readRewards(rewards, catalog);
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
