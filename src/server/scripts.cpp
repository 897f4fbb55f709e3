#include "server/scripts.h"

#include "server/answered_once.h"

namespace server {
namespace {

/// A closed account, or one whose play is blocked for a while yet, is told so, as the progress upload tells it, and
/// nothing of it changes: not even its sign of life. Once the block's time is over, the upload lifts it.
/// The script then has its two times: the server's clock, at which all that players share runs, and the player's own,
/// the latest time that the server has seen of him. Under a clock set back, every day, cap and stamp of his own reads
/// as it did at that time, so that setting the clock forward again finds nothing to pay him anew; and since his time
/// moves nothing that others share, a clock that ran ahead for him costs no one else anything.
/// `sentName` is the name that the request gave, where it names its sender: the account's own, after a rename that
/// gave the account a former name, says that the game has heard of it, and the former name is held a while longer.
std::string runFor(Call& call, const Account& account, const ScriptTable::PlayerScript& run,
                   const std::string* sentName = nullptr) {
    if (account.sanction == Sanction::Closed) return replies::kAccountClosed;
    if (account.sanction == Sanction::Play && account.blockLeft(call.serverTime) > 0) {
        return blockState(account, call.serverTime);
    }
    call.playerTime = markSeen(call, account);
    if (sentName) noteHeardAfterRename(call.database, account, *sentName, call.serverTime);
    return run(call, account);
}

}  // namespace

void ScriptTable::forAnyone(const std::string& path, std::function<std::string(Call&)> run) {
    scripts_[path] = {std::move(run)};
}

void ScriptTable::forPlayer(const std::string& path, Refusal refusal, PlayerScript run, std::size_t bodyLimit) {
    forPlayerAs(path, {}, refusal, std::move(run));
    scripts_[path].bodyLimit = bodyLimit;
}

void ScriptTable::forPlayerAs(const std::string& path, Sender sender, Refusal refusal, PlayerScript run) {
    const auto checked = [sender, refusal, run = std::move(run)](Call& call) -> std::string {
        const std::string& uuid = call.form.text(sender.uuidKey);
        const std::string& name = call.form.text(sender.nameKey);
        auto account = accountNamed(call.database, name);
        // A game that has not heard of its rename still sends the name that it asked under.
        if (!account || account->uuid != uuid) {
            auto renamed = accountRenamedFrom(call.database, name, uuid, formerNamesHeldSince(call.serverTime));
            if (renamed) account = std::move(renamed);
        }
        if (!account && call.isPrivate) account = reinstateAccount(call, name, uuid);
        if (!account) return refusal.unknownName;
        if (account->uuid != uuid) return refusal.wrongUuid;
        return runFor(call, *account, run, &name);
    };
    scripts_[path] = {checked};
}

void ScriptTable::forUuid(const std::string& path, const char* refusal, PlayerScript run) {
    forAnyone(path, [refusal, run = std::move(run)](Call& call) -> std::string {
        const auto account = accountWithUuid(call.database, call.form.text("user_uuid"));
        if (!account) return refusal;
        return runFor(call, *account, run);
    });
}

const Script* ScriptTable::find(const std::string& path) const {
    const auto entry = scripts_.find(path);
    return entry == scripts_.end() ? nullptr : &entry->second;
}

std::vector<std::string> ScriptTable::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, script] : scripts_) paths.push_back(path);
    return paths;
}

ScriptTable allScripts() {
    ScriptTable scripts;
    addAccountScripts(scripts);
    addBackupScripts(scripts);
    addDuelScripts(scripts);
    addGuildScripts(scripts);
    addGuildActivityScripts(scripts);
    addGuildMembershipScripts(scripts);
    addMailScripts(scripts);
    addRaidScripts(scripts);
    addRankingScripts(scripts);
    addReferralScripts(scripts);
    addRewardScripts(scripts);
    addWorldScripts(scripts);
    return scripts;
}

void ScriptTable::forPlayerOnce(const std::string& path, Refusal refusal, PlayerScript run, Once once) {
    forPlayer(path, refusal, answeredOnce(path, std::move(run), std::move(once)));
}

void ScriptTable::forUuidOnce(const std::string& path, const char* refusal, PlayerScript run, Once once) {
    forUuid(path, refusal, answeredOnce(path, std::move(run), std::move(once)));
}

}  // namespace server
