/*
 * Builds a Catalog in one pass from JSON texts compiled into the program and from tables in the
 * game's pack. Catalog::builtIn drives it: it parses each text, hands the parts to the readers
 * above it, and adds the rules for raids, gear and levels that come from functions declared
 * elsewhere. Gift names are turned into the numeric types of the rewards' gift_types, which the
 * ladders and coupons share. The readers run in an order that matters, as the table reader counts
 * on tiers that the rewards reader has filled. A failed check throws, so no half-filled catalog is
 * returned.
 */
#include "server/catalog.h"

#include <stdexcept>

#include "server/game_table.h"
#include "server/json_text.h"
#include "server_data.h"

namespace server {
namespace {

// The game's tables, and the columns of them that the server reads.
constexpr const char* kBoardTable = "attendance";
// Positions handed to GameTable::integer, so they must follow the column layout of the pack's
// tables.
constexpr std::size_t kBoardGiftType = 6;
constexpr std::size_t kBoardGiftAmount = 7;
constexpr const char* kThanksTable = "thanks_point";
constexpr std::size_t kThanksPoints = 2;

// The name serves only the error message. Null is taken as the sign of a failed parse, so a text
// holding just the JSON word null is refused too.
Json::Value parseFile(const char* text, const std::string& name) {
    Json::Value document = parseJson(text);
    if (document.isNull()) throw std::runtime_error(name + " is not valid JSON");
    return document;
}

// A missing list reads as null, over which the loop makes no step, so the result is empty rather
// than an error.
std::vector<std::string> readWords(const Json::Value& list) {
    std::vector<std::string> words;
    for (const auto& word : list) words.push_back(word.asString());
    return words;
}

// The membership test comes first because a lookup of an unknown name would give null, which asInt
// turns into type 0 without complaint.
int giftType(const Json::Value& name, const Json::Value& types) {
    if (!types.isMember(name.asString())) throw std::runtime_error("unknown gift " + name.asString());
    return types[name.asString()].asInt();
}

// Keeps the list's order. An entry without an amount counts 0 and one without a text gets an empty
// one, but an unknown gift name throws.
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
        // The reference stays valid through the inner loop, since thanksTiers grows again only at
        // the next tier.
        Gifts& tier = catalog.thanksTiers.emplace_back();
        for (Json::ArrayIndex i = 0; i < amounts.size(); ++i) {
            // Amounts pair with thanks_gifts by position: a tier written [5, 10] gives 5 of the
            // first named gift and 10 of the second.
            tier.push_back({giftType(rewards["thanks_gifts"][i], types), amounts[i].asInt(), {}});
        }
    }
}

/// The rows that the game shows of the board and of the thanks tiers, as many as the server's data count.
void readGameTables(const std::filesystem::path& pack, int boardDays, Catalog& catalog) {
    const GameTable board = GameTable::read(pack, kBoardTable);
    // Table rows are asked for from 1 while the vector starts at 0, so day 1 lands in
    // boardGifts[0].
    for (int day = 1; day <= boardDays; ++day) {
        catalog.boardGifts.push_back({board.integer(day, kBoardGiftType), board.integer(day, kBoardGiftAmount), {}});
    }
    const GameTable thanks = GameTable::read(pack, kThanksTable);
    // Needs thanksTiers filled already, else no row is read. With three tiers, rows 1 to 3 become
    // thanksPoints[0] to [2], each at the index of its tier.
    for (std::size_t tier = 1; tier <= catalog.thanksTiers.size(); ++tier) {
        catalog.thanksPoints.push_back(thanks.integer(tier, kThanksPoints));
    }
}

LadderRules readLadderRules(const Json::Value& ladders, const Json::Value& types) {
    LadderRules rules{.startPoints = ladders["start_points"].asInt(),
                      .winPoints = ladders["win_points"].asInt(),
                      .streakBonusPoints = ladders["streak_bonus_points"].asInt(),
                      .mostStreakBonus = ladders["most_streak_bonus"].asInt(),
                      .lossPoints = ladders["loss_points"].asInt(),
                      .seasonDays = ladders["season_days"].asInt(),
                      .duelTickets = ladders["duel_tickets"].asInt(),
                      .duelTicketGift = giftType("pvp_ticket", types),
                      .rivalNames = readWords(ladders["rival_names"]),
                      .rivalsPerLevelBand = ladders["rivals_per_level_band"].asInt(),
                      .rivalLevelBand = ladders["rival_level_band"].asInt()};
    for (const auto& points : ladders["grade_points"]) rules.gradePoints.push_back(points.asInt());
    // Both lists are read by ladder index: entries past kLadderCount are ignored, and a missing
    // one gives 0 starts or an empty title.
    for (int ladder = 0; ladder < kLadderCount; ++ladder) {
        rules.dailyStarts[ladder] = ladders["daily_starts"][ladder].asInt();
        rules.rewardTitles[ladder] = ladders["reward_titles"][ladder].asString();
    }
    for (const auto& band : ladders["season_rewards"]) {
        rules.seasonRewards.push_back({band["best_rank"].asInt(), readGifts(band["gifts"], types)});
    }
    // Absent numbers read as 0 and absent lists as empty, so this also catches missing keys. The
    // other numbers, such as win_points, are not checked.
    if (rules.seasonDays <= 0 || rules.rivalLevelBand <= 0 || rules.rivalNames.empty() || rules.gradePoints.empty()) {
        throw std::runtime_error("ladders.json lacks its seasons, grades or rivals");
    }
    return rules;
}

Coupon readCoupon(const Json::Value& entry, const Json::Value& types) {
    Coupon coupon;
    coupon.code = entry["code"].asString();
    coupon.title = entry["title"].asString();
    coupon.gifts = readGifts(entry["gifts"], types);
    // Without the test a coupon lacking this key would get an expiry of 0 instead of none; the
    // level cap below is kept apart from 0 in the same way.
    if (entry.isMember("expires")) coupon.expires = entry["expires"].asInt64();
    if (entry.isMember("max_level")) coupon.maxLevel = entry["max_level"].asInt();
    coupon.singleUse = entry["single_use"].asBool();
    return coupon;
}

// Every field is set from the entry, so GuildSeed's own defaults never apply: without join_open a
// guild reads as closed, although the struct defaults to open.
GuildSeed readGuildSeed(const Json::Value& entry) {
    return {.name = entry["name"].asString(),
            .mark = entry["mark"].asInt(),
            .notice = entry["notice"].asString(),
            .memberLevel = entry["member_level"].asInt(),
            .members = entry["members"].asInt(),
            .exp = entry["exp"].asInt64(),
            .joinFree = entry["join_free"].asBool(),
            .joinOpen = entry["join_open"].asBool()};
}

}  // namespace

Catalog Catalog::builtIn(const std::filesystem::path& pack) {
    Catalog catalog;
    // Kept in a variable because its gift_types are needed again for the ladders and the coupons.
    const Json::Value rewards = parseFile(data::kRewards, "rewards.json");
    readSettings(parseFile(data::kSettings, "settings.json"), catalog);
    readRewards(rewards, catalog);
    // Must follow readRewards, which fills the tiers whose points are read here.
    readGameTables(pack, rewards["attendance_board_days"].asInt(), catalog);
    catalog.ladders = readLadderRules(parseFile(data::kLadders, "ladders.json"), rewards["gift_types"]);
    catalog.raids = readRaidRules(parseFile(data::kRaids, "raids.json"), pack);
    catalog.gear = readGearRules(pack);
    catalog.levels = readLevelBases(pack);
    for (const auto& entry : parseFile(data::kNotices, "notices.json")) {
        catalog.notices.push_back({entry["title"].asString(), entry["summary"].asString(), entry["text"].asString(),
                                   entry["date"].asString()});
    }
    for (const auto& entry : parseFile(data::kCoupons, "coupons.json")) {
        catalog.coupons.push_back(readCoupon(entry, rewards["gift_types"]));
    }
    // Named so that it outlives the loop: the subscript returns a reference into the document,
    // which a temporary could leave dangling.
    const Json::Value guilds = parseFile(data::kGuilds, "guilds.json");
    for (const auto& entry : guilds["guilds"]) catalog.guilds.push_back(readGuildSeed(entry));
    return catalog;
}

}  // namespace server
