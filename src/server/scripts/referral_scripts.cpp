// Referral codes: a player enters one friend's code, and the code's owner collects potions for each friend.

#include "server/json_text.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr std::size_t kReferralCodeLength = 6;
/// The one answer to a friend's code that pays the player his gift, which the game owes until it hears it.
constexpr const char* kCodeTaken = "recommend_code_input_success";

std::string referralRecord(Call& call, const Account& account) {
    if (!call.database.exists("SELECT 1 FROM referral WHERE account = ?", account.id)) {
        const std::string code =
            call.unusedCode(kReferralCodeLength, CodeMaker::kLegible, "SELECT 1 FROM referral WHERE code = ?");
        call.database.change("INSERT INTO referral (account, code) VALUES (?, ?)", account.id, code);
    }
    auto row =
        call.database.query("SELECT code, friends - rewarded, friends FROM referral WHERE account = ?", account.id);
    row.executeStep();

    Json::Value record;
    record["my_recommend_code"] = row.getColumn(0).getString();
    record["recommend_code_reward_count"] = row.getColumn(1).getInt();
    record["recommend_code_total_count"] = row.getColumn(2).getInt();
    return toText(record);
}

std::string enterCode(Call& call, const Account& account) {
    Database& database = call.database;
    const auto owner = database.number("SELECT account FROM referral WHERE code = ?", call.form.text("recommend_code"));
    if (owner == 0) return "recommend_code_fail_count_zero";
    if (owner == account.id) return "recommend_code_fail_mycode";
    if (database.number("SELECT friends FROM referral WHERE account = ?", owner) >= call.catalog.referralMaxFriends) {
        return "recommend_code_fail_count_max";
    }
    // The claim keeps the name of the request that made it.
    if (!claimOnce(call, account, "referral", "")) return "recommend_code_fail_used";
    database.change("UPDATE referral SET friends = friends + 1 WHERE account = ?", owner);
    return kCodeTaken;
}

/// Pays the potions of the friends not yet paid for, and keeps what it paid under the request's name.
std::string collectReward(Call& call, const Account& account) {
    const auto friends = call.database.number("SELECT friends - rewarded FROM referral WHERE account = ?", account.id);
    if (friends == 0) return "recommend_get_reward_fail_zero";
    const std::string potions = std::to_string(friends * call.catalog.referralPotionsPerFriend);
    call.database.change("UPDATE referral SET rewarded = friends, rewarded_as = ?, last_reward = ? WHERE account = ?",
                         call.requestName, potions, account.id);
    return potions;
}

}  // namespace

void addReferralScripts(ScriptTable& scripts) {
    scripts.forPlayer("recommend_count_update.php", "no_user_data", referralRecord);
    // The game owes the code that the player entered until it hears the answer, and sends it again under its name: the
    // same code again is answered as the first time, whose word pays the player's gift, and counts its owner no second
    // friend; the name on another code is refused. Once that answer has gone, the account's claim knows the name.
    scripts.forPlayerOnce(
        "recommend_code_input.php", "no_user_data", enterCode,
        {.kept = NameKept{.madeBy = "SELECT 1 FROM claim WHERE account = ?1 AND kind = 'referral' AND claimed_as = ?2",
                          .taken = kCodeTaken}});
    // The game owes one collection at a time, and sends it again under its name until it hears what it paid.
    scripts.forPlayerOnce(
        "recommend_get_reward.php", "no_user_data", collectReward,
        {.madeOf = kScriptAlone,
         .kept = NameKept{.madeBy = "SELECT last_reward FROM referral WHERE account = ?1 AND rewarded_as = ?2"}});
}

}  // namespace server
