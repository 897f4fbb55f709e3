// Rewards that arrive as mail, each only once: attendance, level achievements, thanks tiers and coupons.
//
// A reward is what the server's own tables say it is, for what the server has on record of the player: the days on
// which he was heard from, the level and the purchase points that he last reported. The game names the reward and
// words the mail in the player's language; the amounts are never the game's.

#include <fmt/format.h>

#include <algorithm>

#include "online_settings.h"
#include "server/calendar.h"
#include "server/json_text.h"
#include "server/mailbox.h"
#include "server/names.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr const char* kAlreadyRewarded = "aleady reward";
// Each reward's answer that pays it, which its claim's kept name answers again.
constexpr const char* kBoardDayMailed = "attendance_reward_complete";
/// The daily gifts' answer, and a level's.
constexpr const char* kGiftsMailed = "attendance_daily_complete";
constexpr const char* kThanksMailed = "thanks_point_reward_complete";
constexpr const char* kCouponAccepted = "success_get_coupon";
/// The player has not yet reached what the reward asks, as far as the server knows; he may ask again later.
constexpr const char* kNotYetEarned = "not_yet_earned";

ScriptTable::PlayerScript needingRewardKey(ScriptTable::PlayerScript run) {
    return [run = std::move(run)](Call& call, const Account& account) -> std::string {
        if (call.form.text("sceret_key") != online_settings::kRewardKey) return replies::kWrongKey;
        return run(call, account);
    };
}

/// Gives each gift the text that the game sent for it, in the fields `prefix` + "01", "02" and so on.
Gifts worded(Gifts gifts, const Form& form, const std::string& prefix) {
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        gifts[i].text = form.storedText(prefix + '0' + std::to_string(i + 1));
    }
    return gifts;
}

std::int64_t claimsOf(Call& call, const Account& account, const char* kind) {
    return call.database.number("SELECT count(*) FROM claim WHERE account = ? AND kind = ?", account.id, kind);
}

std::int64_t daysSeen(Call& call, const Account& account) {
    return call.database.number("SELECT days_seen FROM account WHERE id = ?", account.id);
}

/// The game names the board's day by the gift that its table shows for it; of the days with that gift, the first
/// one unpaid is meant. A day is paid only once the player has been seen on as many days.
std::string boardReward(Call& call, const Account& account) {
    const Gift asked{call.form.integer("present_type", INT32_MIN), call.form.integer("present_value", INT32_MIN),
                     call.form.storedText("present_desc_01")};
    const std::string& title = call.form.storedText("present_title");
    const Gifts& board = call.catalog.boardGifts;
    const auto isAsked = [&](const Gift& gift) { return gift.type == asked.type && gift.amount == asked.amount; };
    if (std::ranges::none_of(board, isAsked)) throw MalformedRequest("no such gift on the check-in board");
    // Days paid before the server kept them by number count too.
    if (claimsOf(call, account, "board") >= static_cast<std::int64_t>(board.size())) return kAlreadyRewarded;

    const auto lastDayOnRecord = daysSeen(call, account);
    for (std::size_t day = 1; day <= board.size(); ++day) {
        if (!isAsked(board[day - 1])) continue;
        if (static_cast<std::int64_t>(day) > lastDayOnRecord) return kNotYetEarned;
        if (!claimOnce(call, account, "board", std::to_string(day))) continue;
        sendMail(call, account, Mailbox::Gifts, title, {board[day - 1].type, board[day - 1].amount, asked.text});
        return kBoardDayMailed;
    }
    return kAlreadyRewarded;
}

/// Once the board is done, each day that the player comes brings the daily gifts.
std::string dailyReward(Call& call, const Account& account) {
    const auto boardDays = static_cast<std::int64_t>(call.catalog.boardGifts.size());
    const Gifts gifts = worded(call.catalog.attendanceDaily, call.form, "present_desc_");
    const std::string& title = call.form.storedText("present_title");
    if (daysSeen(call, account) <= boardDays) return kNotYetEarned;
    if (!claimOnce(call, account, "daily", std::to_string(calendar::dayNumber(call.playerTime))))
        return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, title, gifts);
    return kGiftsMailed;
}

std::string storeAttendance(Call& call, const Account& account) {
    for (const char* counter : {"attendance_total", "attendance_value", "attendance_reward_value"}) {
        call.form.integer(counter);
    }
    storeReport(call, account, "attendance");
    return "attendance_update_complete";
}

/// The milestones are paid in their order, each once the level that the player last reported has reached it.
std::string levelReward(Call& call, const Account& account) {
    const std::string& title = call.form.storedText("present_title");
    const Gifts gifts = worded(call.catalog.levelAchievement, call.form, "present_desc_");
    const std::vector<int>& milestones = call.catalog.levelMilestones;
    const auto paid = claimsOf(call, account, "level");
    if (paid >= static_cast<std::int64_t>(milestones.size())) return kAlreadyRewarded;

    const int milestone = milestones[static_cast<std::size_t>(paid)];
    if (call.database.number("SELECT level FROM account WHERE id = ?", account.id) < milestone) return kNotYetEarned;
    if (!claimOnce(call, account, "level", std::to_string(milestone))) return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, title, gifts);
    return kGiftsMailed;
}

/// The purchase points in the player's last uploaded save. The server sees no purchase, so it has only his word.
std::int64_t purchasePointsOnRecord(Call& call, const Account& account) {
    auto row = call.database.query("SELECT document FROM backup WHERE account = ?", account.id);
    if (!row.executeStep()) return 0;
    const Json::Value points = parseJson(row.getColumn(0).getString())["purchase_count"];
    return points.isIntegral() ? points.asInt64() : 0;
}

std::string thanksReward(Call& call, const Account& account) {
    const auto& tiers = call.catalog.thanksTiers;
    const int tier = call.form.integer("reward_type", 1, static_cast<int>(tiers.size()));
    const Gifts gifts = worded(tiers[tier - 1], call.form, "desc_");
    const std::string& title = call.form.storedText("title");
    if (purchasePointsOnRecord(call, account) < call.catalog.thanksPoints[tier - 1]) return kNotYetEarned;
    if (!claimOnce(call, account, "thanks", std::to_string(tier))) return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, title, gifts);
    return kThanksMailed;
}

std::string redeemCoupon(Call& call, const Account& account) {
    const auto& coupons = call.catalog.coupons;
    const auto coupon = std::ranges::find(coupons, upperCase(call.form.text("coupon_code")), &Coupon::code);
    if (coupon == coupons.end()) return "coupon_number_is_incorrect";
    if (coupon->expires && call.playerTime >= *coupon->expires) return "expires_coupon";

    const auto level = call.database.number("SELECT level FROM account WHERE id = ?", account.id);
    if (coupon->maxLevel && level > *coupon->maxLevel) return "not_useing_25level_over";
    const bool spent = call.database.exists("SELECT 1 FROM claim WHERE kind = 'coupon' AND item = ?", coupon->code);
    if (coupon->singleUse && spent) return "using_coupon";
    if (!claimOnce(call, account, "coupon", coupon->code)) return "already_use_coupon";

    sendGifts(call, account, Mailbox::Gifts, coupon->title, coupon->gifts);
    return kCouponAccepted;
}

/// The claim of that kind keeps the name of the request that made it.
NameKept claimNamed(const char* kind, const char* taken) {
    return {fmt::format("SELECT 1 FROM claim WHERE account = ?1 AND kind = '{}' AND claimed_as = ?2", kind), taken};
}

}  // namespace

void addRewardScripts(ScriptTable& scripts) {
    // A claim that the game names is answered again as the first time, when its answer was lost on the way. The texts
    // of the mails that it words are in the player's language, which he may change before he sends it again: the
    // board's day is named by its gift, a thanks tier by its number, and the daily and the level gifts by the script.
    scripts.forPlayerOnce(
        "attendance_reward.php", kInvalidNameOrUuid, needingRewardKey(boardReward),
        {.madeOf = {{"present_type", "present_value"}}, .kept = claimNamed("board", kBoardDayMailed)});
    scripts.forPlayerOnce("attendance_daily.php", kInvalidNameOrUuid, needingRewardKey(dailyReward),
                          {.madeOf = kScriptAlone, .kept = claimNamed("daily", kGiftsMailed)});
    scripts.forPlayer("attendance_update.php", kInvalidNameOrUuid, storeAttendance);
    scripts.forPlayerOnce("level_achievement_reward.php", kInvalidNameOrUuid, needingRewardKey(levelReward),
                          {.madeOf = kScriptAlone, .kept = claimNamed("level", kGiftsMailed)});
    scripts.forPlayerOnce("thanks_point_reward.php", kInvalidNameOrUuid, thanksReward,
                          {.madeOf = {{"reward_type"}}, .kept = claimNamed("thanks", kThanksMailed)});
    scripts.forPlayerOnce("get_coupon_result.php", "no_user_data", redeemCoupon,
                          {.kept = claimNamed("coupon", kCouponAccepted)});
}

}  // namespace server
