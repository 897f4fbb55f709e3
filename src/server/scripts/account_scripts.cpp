// Opening and renaming accounts, the progress upload with its sanctions, and the time away.

#include "online_settings.h"
#include "server/json_text.h"
#include "server/names.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr std::string_view kPossibleName = "possible_name";
constexpr std::size_t kNameDigits = 4;
constexpr int kNameAttempts = 1000;

std::string judgeName(Call& call, const std::string& name) {
    if (!isWellFormedName(name)) return "space_spacial";
    if (holdsForbiddenWord(name, call.catalog)) return "prohibit_name";
    if (isNameTaken(call.database, name, formerNamesHeldSince(call.serverTime))) return "useing_name";
    return std::string(kPossibleName);
}

std::string openWithGivenName(Call& call) {
    if (call.form.text("secret_key") != online_settings::kFirstRunKey) return replies::kNoData;
    const auto& stems = call.catalog.nameStems;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = stems[call.codes.below(stems.size())];
        name += call.codes.make(kNameDigits, CodeMaker::kDigits);
        if (judgeName(call, name) != kPossibleName) continue;

        Json::Value reply;
        reply["name"] = name;
        reply["uuid"] = createAccount(call, name).uuid;
        return toText(reply);
    }
    return replies::kNoData;
}

std::string openWithChosenName(Call& call) {
    const std::string& name = call.form.text("user_name");
    // The game takes any one-word reply for its identifier, so a refusal has to be an HTTP error.
    if (const std::string verdict = judgeName(call, name); verdict != kPossibleName) throw MalformedRequest(verdict);
    return createAccount(call, name).uuid;
}

/// Renames the account, and keeps the name under which the game asked, which it sends until it hears the answer, with
/// the name of the request.
std::string rename(Call& call, const Account& account) {
    const std::string& name = call.form.text("change_name");
    std::string verdict = judgeName(call, name);
    if (verdict == kPossibleName) {
        call.database.change(
            "UPDATE account SET name = ?1, former_name = ?2, renamed_as = ?3, renamed_heard = 0 WHERE id = ?4", name,
            call.form.text("user_name"), call.requestName, account.id);
    }
    return verdict;
}

/// A closed account never comes this far, nor one whose play is blocked for a while yet: every script refuses them.
std::string reviewSanction(Call& call, const Account& account) {
    const Sanction sanction = account.sanction;
    if (sanction == Sanction::None) return accountState("user_data_update_complete");
    if (sanction != Sanction::Chat && sanction != Sanction::Play) return accountState("block_error");
    if (account.blockLeft(call.serverTime) == 0)
        call.database.change("UPDATE account SET sanction = 0 WHERE id = ?", account.id);
    return blockState(account, call.serverTime);
}

std::string storeProgress(Call& call, const Account& account) {
    storeLevel(call, account, reportedLevel(call.form, call.catalog), call.form.amount("user_exp"));
    storeReport(call, account, "progress");
    return reviewSanction(call, account);
}

/// Hands out the time banked away, each absence within its cap and those that no check took before beside the latest,
/// and keeps what it handed out under the request's name.
std::string takeTimeAway(Call& call, const Account& account) {
    const std::string seconds =
        std::to_string(call.database.number("SELECT away_seconds FROM account WHERE id = ?", account.id));
    call.database.change("UPDATE account SET away_seconds = 0, away_taken_as = ?, away_taken = ? WHERE id = ?",
                         call.requestName, seconds, account.id);
    return seconds;
}

}  // namespace

void addAccountScripts(ScriptTable& scripts) {
    scripts.forAnyone("user_name_first.php", openWithGivenName);
    scripts.forAnyone("user_name_check.php", [](Call& call) { return judgeName(call, call.form.text("user_name")); });
    scripts.forAnyone("user_name_insert.php", openWithChosenName);
    // The game owes one rename at a time, and sends it again under its name until it hears that the name has changed.
    scripts.forPlayerOnce(
        "user_name_change.php", kInvalidNameOrUuid, rename,
        {.madeOf = std::vector<std::string>{"change_name"},
         .kept = NameKept{"SELECT 1 FROM account WHERE id = ?1 AND renamed_as = ?2", kPossibleName.data()},
         .counted = onlyGoAhead(std::string(kPossibleName))});
    scripts.forPlayer("user_data_update.php", R"({"Result":"not_useing_name_uuid"})", storeProgress);
    // The game owes one check at a time, and sends it again under its name until it hears the seconds handed out.
    scripts.forPlayerOnce(
        "offline_time_check.php", "0", takeTimeAway,
        {.madeOf = kScriptAlone,
         .kept = NameKept{.madeBy = "SELECT away_taken FROM account WHERE id = ?1 AND away_taken_as = ?2"}});
}

}  // namespace server
