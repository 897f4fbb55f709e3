// Rewards that the server grants: by mail for attendance, thanks points and coupons, and at once for referrals.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/host/log.h"
#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/online/replies.h"
#include "game/online/sanction.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/battle_in_play.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "online_settings.h"

using namespace online;

namespace {

/// The first of each run of mail texts is the title, and one text for each gift follows it.
constexpr TextId kDailyMail{"main", 259};
constexpr int kDailyGifts = 3;
constexpr TextId kFirstLevelMail{"main", 264};
constexpr int kLevelGifts = 2;
constexpr TextId kFirstThanksMail{"pop_thanks", 32};
constexpr int kThanksGifts = 6;

constexpr TextId thanksMailTitle(int index) {
    return kFirstThanksMail + index * (kThanksGifts + 1);
}

constexpr TextId kSentToGiftBox{"main", 263};
constexpr TextId kNotYetOnRecord{"main", 380};
constexpr TextId kThanksSent{"pop_thanks", 124};
constexpr TextId kThanksSentBefore{"pop_thanks", 125};
constexpr TextId kThanksSentTitle{"pop_thanks", 126};
constexpr TextId kThanksSentBeforeTitle{"pop_thanks", 127};
constexpr TextId kBoardMailTitle{"attendance", 41};
/// A claim that the server refuses for good, such as one that its tables no longer hold.
constexpr TextId kClaimRefused{"battle", 26};
/// A claim tapped while as many of its kind as may be owed wait for the server's answer.
constexpr TextId kTooManyClaimsOwed{"battle", 27};

constexpr TextId kCouponNoAccount{"main", 293};
constexpr TextId kCouponWrong{"main", 294};
constexpr TextId kCouponExpired{"main", 295};
constexpr TextId kCouponUsed{"main", 296};
constexpr TextId kCouponAccepted{"main", 297};

constexpr TextId kReferralOwnCode{"main", 71};
constexpr TextId kReferralUsed{"main", 72};
constexpr TextId kReferralUnknown{"main", 73};
constexpr TextId kReferralFull{"main", 74};
constexpr TextId kReferralAccepted{"main", 75};
constexpr TextId kReferralNoReward{"main", 76};
constexpr TextId kReferralGiftTitle{"main", 77};
constexpr TextId kReferralGift{"main", 78};
constexpr TextId kReferralRewardTitle{"main", 79};
constexpr TextId kReferralReward{"main", 80};
/// What both referral scripts answer a sender whom the server does not know, by his name or by his identifier.
constexpr std::string_view kReferralUnknownSender = "no_user_data";
constexpr int kReferralPotions = 3;
constexpr int kReferralFriendLimit = 20;

/// The server's answer to a reward that its records do not yet justify.
constexpr std::string_view kNotYetEarned = "not_yet_earned";
constexpr std::string_view kAlreadyMailed = "aleady reward";

constexpr const char* kAttendanceTag = "POST attendance data update";
constexpr const char* kCodeTag = "POST FRIEND CODE INSERT CHECK";

Form rewardForm() {
    return playerForm(Form().text("lan_type", languageWord()));
}

/// Adds the keys `prefix` + "title", `prefix` + "desc_01" and so on.
Form withMailTexts(Form form, const std::string& prefix, TextId title, int gifts) {
    form.text(prefix + "title", text(title));
    for (int gift = 1; gift <= gifts; ++gift) form.text(formatText("%sdesc_%02d", prefix, gift), text(title + gift));
    return form;
}

/// The referral requests carry the name that the caller gives, and the player's identifier to prove it.
Form referralForm(const std::string& userName) {
    return Form().text("user_name", userName).text("user_uuid", player().getUUID());
}

Form withRewardKey(Form form) {
    return form.text("sceret_key", online_settings::kRewardKey);
}

using battle_in_play::Mode;
using battle_in_play::OwedResult;
using ResultHeard = battle_in_play::ResultHeard;

/// What the mailed rewards' scripts answer a claim that they refuse for its account or, where it carries one, for its
/// key, and the words that tell the player why he has no gift.
struct Refusal {
    std::string_view reply;
    TextId told;
    bool forKey = false;
};

constexpr TextId kGiftNotSent{"main", 381};
constexpr Refusal kRefusals[] = {
    {kInvalidName, {"main", 382}},
    {kInvalidUuid, {"main", 383}},
    {kWrongKey, {"main", 384}, true},
};

/// Tells a refusal of a mailed reward's claim in a box.
bool reportRefused(const std::string& reply, bool carriesKey, const ClaimWords& words) {
    const Refusal* refusal = std::ranges::find(kRefusals, reply, &Refusal::reply);
    if (refusal == std::end(kRefusals) || (refusal->forKey && !carriesKey)) return false;
    words.box(text(kGiftNotSent), text(refusal->told));
    return true;
}

/// A reward that the server's records do not justify yet, such as a purchase whose save has not reached it.
bool reportNotYetEarned(const std::string& reply, const std::string& title, const ClaimWords& words) {
    if (reply != kNotYetEarned) return false;
    words.box(title, text(kNotYetOnRecord));
    return true;
}

/// Shows what the server said of a reward that it mails for a claim that carries the key: Taken once it has mailed it;
/// Unanswered, showing nothing here, for a reply that it does not know.
ResultHeard reportMailedReward(const std::string& reply, std::string_view completion, const ClaimWords& words) {
    if (reportRefused(reply, true, words)) return ResultHeard::Refused;
    if (reportNotYetEarned(reply, text(kDailyMail), words)) return ResultHeard::Refused;
    // Mailed on a claim of another name, whose answer was lost.
    if (reply == kAlreadyMailed) return ResultHeard::Taken;
    if (reply != completion) return ResultHeard::Unanswered;
    words.box(text(kDailyMail), text(kSentToGiftBox));
    return ResultHeard::Taken;
}

/// The daily and the level gifts' scripts name the same completion.
ResultHeard onRequestDailyOrLevelGift(const std::string& reply, const ClaimWords& words) {
    return reportMailedReward(reply, "attendance_daily_complete", words);
}

ResultHeard onRequestCouponResult(const std::string& reply, const ClaimWords& words) {
    bool accepted = false;
    const bool known =
        words.actOnToken(reply, {{"no_user_data", kCouponNoAccount},
                                 {"coupon_number_is_incorrect", kCouponWrong},
                                 {"expires_coupon", kCouponExpired},
                                 {"using_coupon", kCouponUsed},
                                 {"not_useing_25level_over", kCouponWrong},
                                 {"already_use_coupon", kCouponUsed},
                                 {"success_get_coupon", kCouponAccepted, [&accepted] { accepted = true; }}});
    if (!known) return ResultHeard::Unanswered;
    return accepted ? ResultHeard::Taken : ResultHeard::Refused;
}

/// The board's day, owed from the write that took it, counts as sent in the write that follows the server's word that
/// it has mailed its gift, and the server hears the new counts, whichever sending of the claim the answer came to.
ResultHeard onRequestBoardGift(int day, const std::string& reply, const ClaimWords& words) {
    const ResultHeard said = reportMailedReward(reply, "attendance_reward_complete", words);
    // A later day's answer, of days claimed together, may have come first.
    if (const int claimed = player().getAttendanceRewardValue(); said == ResultHeard::Taken && claimed < day) {
        player().setAttendanceRewardValue(day - claimed);
        gameServer().onPostAttendanceUpdate(player().getMainSceneLayer());
    }
    return said;
}

/// A claim that got no answer that counts, none at all or one that the game does not know, stays owed, and the next
/// opening sends it again: the player hears so, and is not asked to try again, which would be refused as one more of
/// its kind or be the same claim. An account that may not play hears only why.
void tellKept(const ClaimWords& words) {
    if (!playIsStopped()) words.toast(kClaimKeptText);
}

void grantVipPotions(int count) {
    player().addVipPotionValue(count);
    player().setIsVipPurchase(true);
    saveStore().flush();  // The server will not pay again.
}

ResultHeard onRequestReferralGift(const std::string& reply, const ClaimWords& words) {
    // The server answers with the potions that it has counted as paid. A text that only begins with a number, such as
    // a proxy's "502 Bad Gateway", is no such answer: it pays nothing, and the claim stays owed.
    const std::optional<int> potions = wholeNumber(reply);
    ResultHeard said = ResultHeard::Unanswered;
    if (reply == "recommend_get_reward_fail_zero") {
        words.toast(kReferralNoReward);
        said = ResultHeard::Refused;
    } else if (reply == kReferralUnknownSender) {
        // No sending of it collects anything for a sender whom the server does not know.
        words.toast(kNoAccountDataText);
        said = ResultHeard::Refused;
    } else if (potions) {
        if (*potions > 0) {
            grantVipPotions(*potions);
            words.box(text(kReferralRewardTitle), text(kReferralReward, *potions));
        }
        said = ResultHeard::Taken;
    }
    gameServer().onPostUserData(hubLayer(), player().getUserName());
    return said;
}

/// The server counts a friend's code once for the account, and answers it again as it did when it comes twice: the gift
/// is paid on its word that it took the code, in the write that owes the code no more.
ResultHeard onRequestRecommendCode_Insert(const std::string& reply, const ClaimWords& words) {
    constexpr std::string_view kAccepted = "recommend_code_input_success";
    return words.hear(reply, kAccepted,
                      {{"recommend_code_fail_mycode", kReferralOwnCode},
                       {"recommend_code_fail_used", kReferralUsed},
                       {"recommend_code_fail_count_zero", kReferralUnknown},
                       {"recommend_code_fail_count_max", kReferralFull},
                       // A sender whom the server does not know has his code taken by no sending of it.
                       {kReferralUnknownSender, kNoAccountDataText},
                       {kAccepted, kReferralAccepted, [&words] {
                            grantVipPotions(kReferralPotions);
                            words.box(text(kReferralGiftTitle), text(kReferralGift, kReferralFriendLimit));
                        }}});
}

}  // namespace

void C_SERVER_DATA_MANAGER::onPostAttendanceReward(Layer* layer, int day) {
    askClaim({.mode = Mode::BoardGift, .number = day - 1}, layer, {}, ClaimWords::overTheScreen());
}

void C_SERVER_DATA_MANAGER::onPostAttendanceUpdate(Layer* layer) {
    sendFor(layer, {.script = "attendance_update.php?",
                    .body = playerForm()
                                .integer("attendance_total", player().getAttendanceTotalValue())
                                .integer("attendance_value", player().getAttendanceValue())
                                .integer("attendance_reward_value", player().getAttendanceRewardValue()),
                    .tag = kAttendanceTag});
}

void C_SERVER_DATA_MANAGER::onPostAttendanceDaily(Layer* layer) {
    // For the day that the server's calendar has just named.
    askClaim({.mode = Mode::DailyGift, .number = player().getAttendanceDate()}, layer);
}

void C_SERVER_DATA_MANAGER::onPostLevelAchievementReward(Layer* layer, int index) {
    askClaim({.mode = Mode::LevelGift, .number = index}, layer);
}

void C_SERVER_DATA_MANAGER::onPostThanksPointReward(Layer* layer, int index) {
    askClaim({.mode = Mode::ThanksGift, .number = index}, layer);
}

void C_SERVER_DATA_MANAGER::onPostCouponResult(Layer* layer, const std::string& code) {
    askClaim({.mode = Mode::Coupon, .code = code}, layer);
}

ClaimSending C_SERVER_DATA_MANAGER::claimSending(const OwedResult& claim) {
    Exchange exchange;
    decltype(ClaimSending::read) read;
    bool waits = false;
    // The daily and the level gifts say nothing of a failure or of an answer that the game does not know.
    bool quiet = false;
    switch (claim.mode) {
        case Mode::BoardGift: {
            const int day = claim.number + 1;
            const TableRow row{Table::Attendance, day};
            const std::string gift = text({"attendance", day}) + ' ' + row.text(AttendanceColumn::ShownAmount);
            exchange = {.script = "attendance_reward.php?",
                        .body = withRewardKey(rewardForm()
                                                  .integer("present_type", row.integer(AttendanceColumn::GiftType))
                                                  .integer("present_value", row.integer(AttendanceColumn::GiftValue))
                                                  .text("present_title", text(kBoardMailTitle, day))
                                                  .text("present_desc_01", gift)),
                        .tag = kAttendanceTag};
            read = std::bind_front(onRequestBoardGift, day);
            break;
        }
        case Mode::DailyGift:
            exchange = {.script = "attendance_daily.php?",
                        .body = withRewardKey(withMailTexts(rewardForm(), "present_", kDailyMail, kDailyGifts)),
                        .tag = kAttendanceTag};
            read = onRequestDailyOrLevelGift;
            quiet = true;
            break;
        case Mode::LevelGift: {
            const TextId title = kFirstLevelMail + claim.number * (kLevelGifts + 1);
            exchange = {.script = "level_achievement_reward.php?",
                        .body = withRewardKey(withMailTexts(rewardForm(), "present_", title, kLevelGifts)),
                        .tag = "POST LevelAchievementReward data update"};
            read = onRequestDailyOrLevelGift;
            quiet = true;
            break;
        }
        case Mode::ThanksGift:
            exchange = {.script = "thanks_point_reward.php?",
                        .body = withMailTexts(rewardForm().integer("reward_type", claim.number + 1), "",
                                              thanksMailTitle(claim.number), kThanksGifts),
                        .tag = "POST ThanksPointReward data update"};
            read = handler(&Self::onRequestThanksPointReward, claim.number);
            break;
        case Mode::Coupon:
            m_bName = false;
            exchange = {.script = "get_coupon_result.php?",
                        .body = playerForm().text("coupon_code", claim.code),
                        .tag = kCodeTag,
                        .namesCharset = true};
            read = onRequestCouponResult;
            waits = true;
            break;
        case Mode::ReferralGift:
            m_bName = false;
            exchange = {.script = "recommend_get_reward.php?",
                        .body = referralForm(player().getUserName()),
                        .tag = kCodeTag,
                        .namesCharset = true};
            read = onRequestReferralGift;
            break;
        case Mode::ReferralCode:
            m_bName = false;
            exchange = {.script = "recommend_code_input.php?",
                        .body = referralForm(player().getUserName()).text("recommend_code", claim.code),
                        .tag = kCodeTag,
                        .namesCharset = true};
            read = onRequestRecommendCode_Insert;
            break;
        case Mode::MailGift: return mailClaimSending(claim);
        case Mode::TimeAway: return timeAwaySending();
        case Mode::GuildCheckIn: return guildServer().checkInSending(claim);
        case Mode::GuildFounding: return guildServer().foundingSending(claim);
        case Mode::Rename: return renameSending(claim);
        default: return {};
    }
    return {.exchange = std::move(exchange), .read = std::move(read), .waits = waits, .quiet = quiet};
}

void C_SERVER_DATA_MANAGER::askClaim(OwedResult asked, Layer* layer, std::function<void(ResultHeard)> heard,
                                     ClaimWords words) {
    std::optional<OwedResult> claim;
    {
        const C_JSON_MGR::OneWrite write;
        claim = battle_in_play::oweClaim(std::move(asked));
        saveStore().flush();
    }
    if (!claim) {
        // As many of its kind wait for the server's answer as may: it is not sent, and what it asks stays to claim.
        toast(layer ? layer : hubLayer(), kTooManyClaimsOwed);
        if (heard) heard(ResultHeard::Unanswered);
        return;
    }
    // It leaves once the write that owes it has reached the file, that of a caller's change that asked it included: a
    // kill after it left, before that write, lost what the server counted.
    saveStore().afterOneWrite([this, claim = *claim, layer, heard = std::move(heard), words]() mutable {
        sendClaim(claim, layer, std::move(heard), words);
    });
}

void C_SERVER_DATA_MANAGER::sendClaim(const OwedResult& claim, Layer* layer, std::function<void(ResultHeard)> heard,
                                      const ClaimWords& words) {
    ClaimSending sending = claimSending(claim);
    if (!sending.read) return;
    Exchange& exchange = sending.exchange;
    // Every claim is named: as it is owed, or as the owed list is read.
    exchange.body.text(online_settings::kRequestIdField, claim.key);
    const bool again = words.sentAgain();
    const bool told = !again && !sending.quiet;
    // Sent twice, as by a tap while the opening sent it again: the first answer heard is the claim's, and the other
    // only tells its asker that the claim is settled.
    const auto settledMeanwhile = [claim, kept = battle_in_play::isOwed(claim)] {
        return kept && !battle_in_play::isOwed(claim);
    };
    // The words are held by the exchange, which goes once it has its answer, or once it is given up.
    exchange.onReply = [claim, read = std::move(sending.read), words, heard, told,
                        settledMeanwhile](const std::string& reply) {
        if (settledMeanwhile()) {
            if (heard) heard(ResultHeard::Settled);
            return;
        }
        // The server answers every claim in words or with the amount that it pays: an empty answer is none of its,
        // whatever the kind, and no reader sees it.
        ResultHeard said = ResultHeard::Unanswered;
        if (!reply.empty()) {
            // What the answer gives, and the claim owed no more, in one write.
            const C_JSON_MGR::OneWrite write;
            said = read(reply, words);
            if (said != ResultHeard::Unanswered) battle_in_play::forgetResult(claim);
            // Owed no more, it holds its price no more: taken, it pays it; refused, the player may spend it again.
            const auto price = battle_in_play::priceOf(claim.mode);
            if (said == ResultHeard::Taken && price) player().pay(price->currency, price->amount);
        }
        if (said == ResultHeard::Unanswered) {
            // Such as nothing, or a web page in place of the server: it pays nothing, and the claim is sent again at
            // the next opening, which tells it there as still owed.
            engine::log(fmt::format("a {} had an answer that the game does not know: {}",
                                    battle_in_play::nameOf(claim.mode), engine::excerpt(reply)));
            if (told) tellKept(words);
        }
        if (heard) heard(said);
    };
    exchange.onFailure = [claim, heard, told, settledMeanwhile, words](const HttpResponse& response) {
        if (settledMeanwhile()) {
            if (heard) heard(ResultHeard::Settled);
            return;
        }
        if (forgetRefusedForGood(claim, response)) {
            // Such as a claim that the server's tables no longer hold.
            words.toast(kClaimRefused);
            if (heard) heard(ResultHeard::Refused);
            return;
        }
        if (told) tellKept(words);
        if (heard) heard(ResultHeard::Unanswered);
    };
    if (sending.sendBy) return sending.sendBy(std::move(exchange));
    if (sending.waits) return sendAndWait(layer, std::move(exchange));
    sendFor(layer, std::move(exchange));
}

ResultHeard C_SERVER_DATA_MANAGER::onRequestThanksPointReward(int index, const std::string& reply,
                                                              const ClaimWords& words) {
    // Their claims carry no key.
    if (reportRefused(reply, false, words)) return ResultHeard::Refused;
    if (reportNotYetEarned(reply, text(thanksMailTitle(index)), words)) return ResultHeard::Refused;
    // Only the server's word that it mails the gifts now marks the tier received; that it mailed them before is told.
    if (reply == kAlreadyMailed) {
        words.box(text(kThanksSentBeforeTitle), text(kThanksSentBefore));
        return ResultHeard::Refused;
    }
    if (reply != "thanks_point_reward_complete") return ResultHeard::Unanswered;
    player().setIsGetThanksPointGift(index + 1, true);
    words.box(text(kThanksSentTitle), text(kThanksSent));
    onHttpPostUserDataAutoSave();
    return ResultHeard::Taken;
}

void C_SERVER_DATA_MANAGER::onPostUserData(Layer* layer, const std::string& userName) {
    sendFor(layer, {.script = "recommend_count_update.php?",
                    .body = referralForm(userName),
                    .tag = "POST recommend_count_update",
                    .onReply = handler(&Self::readJson),
                    .onFailure = tellsFailure(layer)});
}

void C_SERVER_DATA_MANAGER::onPostRecommendCode_Insert(Layer* layer, const std::string& /*userName*/,
                                                       const std::string& code) {
    // The server may have taken the code however late its answer comes, and would refuse it as used when asked anew:
    // the game owes it until it hears the answer, and sends it again under its name until it does.
    askClaim({.mode = Mode::ReferralCode, .code = code}, layer);
}

void C_SERVER_DATA_MANAGER::onPostRecommendCode_GetReward(Layer* layer) {
    askClaim({.mode = Mode::ReferralGift}, layer);
}
