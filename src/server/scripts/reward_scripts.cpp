// Rewards that arrive as mail, each only once: attendance, level achievements, thanks tiers and coupons.

#include <algorithm>

#include "online_settings.h"
#include "server/calendar.h"
#include "server/mailbox.h"
#include "server/names.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr const char* kAlreadyRewarded = "aleady reward";

ScriptTable::PlayerScript needingRewardKey(ScriptTable::PlayerScript run) {
    return [run = std::move(run)](Call& call, const Account& account) -> std::string {
        if (call.form.text("sceret_key") != online_settings::kRewardKey) return "Error(Not found key)";
        return run(call, account);
    };
}

/// Gives each gift the text that the game sent for it, in the fields `prefix` + "01", "02" and so on.
Gifts worded(Gifts gifts, const Form& form, const std::string& prefix) {
    for (std::size_t i = 0; i < gifts.size(); ++i) gifts[i].text = form.text(prefix + '0' + std::to_string(i + 1));
    return gifts;
}

/// The board's rewards are a table of the game's; only the title tells which of its days is meant.
std::string boardReward(Call& call, const Account& account) {
    const std::string& title = call.form.text("present_title");
    const Gift gift{call.form.integer("present_type"), call.form.integer("present_value"),
                    call.form.text("present_desc_01")};
    const auto paid =
        call.database.number("SELECT count(*) FROM claim WHERE account = ? AND kind = 'board'", account.id);
    if (paid >= call.catalog.attendanceBoardDays || !claimOnce(call, account, "board", title)) return kAlreadyRewarded;
    sendMail(call, account, Mailbox::Gifts, title, gift);
    return "attendance_reward_complete";
}

std::string dailyReward(Call& call, const Account& account) {
    if (!claimOnce(call, account, "daily", std::to_string(calendar::dayNumber(call.now)))) return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, call.form.text("present_title"),
              worded(call.catalog.attendanceDaily, call.form, "present_desc_"));
    return "attendance_daily_complete";
}

std::string storeAttendance(Call& call, const Account& account) {
    storeReport(call, account, "attendance");
    return "attendance_update_complete";
}

std::string levelReward(Call& call, const Account& account) {
    const std::string& title = call.form.text("present_title");
    if (!claimOnce(call, account, "level", title)) return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, title, worded(call.catalog.levelAchievement, call.form, "present_desc_"));
    return "attendance_daily_complete";
}

std::string thanksReward(Call& call, const Account& account) {
    const auto& tiers = call.catalog.thanksTiers;
    const int tier = call.form.integer("reward_type", 1, static_cast<int>(tiers.size()));
    if (!claimOnce(call, account, "thanks", std::to_string(tier))) return kAlreadyRewarded;
    sendGifts(call, account, Mailbox::Gifts, call.form.text("title"), worded(tiers[tier - 1], call.form, "desc_"));
    return "thanks_point_reward_complete";
}

std::string redeemCoupon(Call& call, const Account& account) {
    const auto& coupons = call.catalog.coupons;
    const auto coupon = std::ranges::find(coupons, upperCase(call.form.text("coupon_code")), &Coupon::code);
    if (coupon == coupons.end()) return "coupon_number_is_incorrect";
    if (coupon->expires && call.now >= *coupon->expires) return "expires_coupon";

    const auto level = call.database.number("SELECT level FROM account WHERE id = ?", account.id);
    if (coupon->maxLevel && level > *coupon->maxLevel) return "not_useing_25level_over";
    const bool spent = call.database.exists("SELECT 1 FROM claim WHERE kind = 'coupon' AND item = ?", coupon->code);
    if (coupon->singleUse && spent) return "using_coupon";
    if (!claimOnce(call, account, "coupon", coupon->code)) return "already_use_coupon";

    sendGifts(call, account, Mailbox::Gifts, coupon->title, coupon->gifts);
    return "success_get_coupon";
}

}  // namespace

void addRewardScripts(ScriptTable& scripts) {
    scripts.forPlayer("attendance_reward.php", kInvalidNameOrUuid, needingRewardKey(boardReward));
    scripts.forPlayer("attendance_daily.php", kInvalidNameOrUuid, needingRewardKey(dailyReward));
    scripts.forPlayer("attendance_update.php", kInvalidNameOrUuid, storeAttendance);
    scripts.forPlayer("level_achievement_reward.php", kInvalidNameOrUuid, needingRewardKey(levelReward));
    scripts.forPlayer("thanks_point_reward.php", kInvalidNameOrUuid, thanksReward);
    scripts.forPlayer("get_coupon_result.php", "no_user_data", redeemCoupon);
}

}  // namespace server
