#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/accounts.h"

namespace server {

constexpr std::size_t kOrdinaryBody = 16 * 1024;
/// Room for a save document.
constexpr std::size_t kLargestBody = 4 * 1024 * 1024;

struct Script {
    std::function<std::string(Call&)> run;
    std::size_t bodyLimit = kOrdinaryBody;
};

/// What a script answers to an unknown "user_name" and to a "user_uuid" that is not that player's.
struct Refusal {
    Refusal(const char* either) : unknownName(either), wrongUuid(either) {}
    Refusal(const char* name, const char* uuid) : unknownName(name), wrongUuid(uuid) {}

    const char* unknownName;
    const char* wrongUuid;
};
inline const Refusal kInvalidNameOrUuid{"Your name is invalid.", "Your uuid is invalid."};

/// The answers that scripts of several families give alike.
namespace replies {
/// To a sender whose "user_name" and "user_uuid" are not one player's.
inline constexpr const char* kUnknownSender = "not_useing_name_uuid";
/// Nothing to send: no such record, or none yet.
inline constexpr const char* kNoData = "post_no_data";
/// A result or a reward without the key that the game sends with it.
inline constexpr const char* kWrongKey = "Error(Not found key)";
/// A result for which no battle was started, or one whose result was taken.
inline constexpr const char* kNothingToSettle = "no_battle_to_settle";
/// A battle or entry over the player's allowance for his day.
inline constexpr const char* kNoEntriesLeft = "no_entries_left";
/// To every request of a closed account: the answer by which the progress upload tells the game that it is closed.
inline constexpr const char* kAccountClosed = R"({"Result":"block_03"})";
}  // namespace replies

/// The fields that name the sender of a request and hold his identifier.
struct Sender {
    const char* nameKey = "user_name";
    const char* uuidKey = "user_uuid";
};

/// How a counted request is known again once the answer kept for its name has gone: the row that counting it made
/// keeps that name, for as long as the row is kept, and knows the request by its name alone. `madeBy` finds such a row
/// of the account (?1) under the name (?2). The script answered `taken`, its one answer that counts, and answers it
/// again; or, where no one word counts, as a raid start's boss, the row keeps the answer, which `madeBy` selects.
/// A battle's result has no such row of its own: see takenResult.
struct NameKept {
    std::string madeBy;
    const char* taken = nullptr;
    /// The names are the taken results' (see ResultNamesKept), kept by the server as it answers `taken`.
    bool ofResults = false;
};
/// For Once::kept: a battle's result, whose count no row keeps apart from the others' (a tower's damage is one of the
/// day's on the board, a raid's settles the raid's latest start, which a later start against the same boss opens
/// again, a guild boss's clear one of the entries still open). The server keeps the name of each that it took,
/// answered `taken`, with the player's other results of the script.
inline NameKept takenResult(const char* taken) {
    return {.madeBy = {}, .taken = taken, .ofResults = true};
}

/// What makes a counted request the one that its name was first given to, and how it is known again once the answer
/// kept for the name has gone.
struct Once {
    /// The fields that make the request. Unset: the whole body but the sender's fields and the name itself, as the game
    /// sends it again. A script whose body also carries what may honestly change between a lost request and its
    /// sending again, such as the player's language and the texts in it, his level or his powers, names the fields
    /// that make it instead; none, where the script alone does.
    std::optional<std::vector<std::string>> madeOf = std::nullopt;
    std::optional<NameKept> kept = std::nullopt;
    /// Which answers counted something, and are kept; unset, every one. A battle's start keeps only its go-ahead: a
    /// refusal counts nothing, and kept, it would answer the same start sent again once the player may start, maybe a
    /// day later, with a reason long gone.
    std::function<bool(const std::string& reply)> counted = nullptr;
};
/// For Once::madeOf: a script of which a player has one request to count at a time.
inline const std::vector<std::string> kScriptAlone{};
/// For Once::counted: a start of which only the go-ahead `goAhead` counts.
inline std::function<bool(const std::string&)> onlyGoAhead(std::string goAhead) {
    return [goAhead = std::move(goAhead)](const std::string& reply) { return reply == goAhead; };
}

/// The server's scripts by path. How a script is added says how its caller is identified.
class ScriptTable {
public:
    using PlayerScript = std::function<std::string(Call&, const Account&)>;

    void forAnyone(const std::string& path, std::function<std::string(Call&)> run);
    /// Runs only for a matching "user_name" and "user_uuid", and not for a closed account or one blocked from play.
    void forPlayer(const std::string& path, Refusal refusal, PlayerScript run, std::size_t bodyLimit = kOrdinaryBody);
    /// The same for a request whose sender is named by other fields, the user fields naming someone else.
    void forPlayerAs(const std::string& path, Sender sender, Refusal refusal, PlayerScript run);
    /// For the scripts to which the game sends only "user_uuid"; not for a closed or blocked account either.
    void forUuid(const std::string& path, const char* refusal, PlayerScript run);
    /// As forPlayer, for a script that counts something once for a request: the same request sent again under its
    /// name gets the first answer, kept under this path, and after that answer has gone the one that `once.kept`
    /// knows; another request under that name is refused.
    void forPlayerOnce(const std::string& path, Refusal refusal, PlayerScript run, Once once = {});
    /// As forUuid, for such a script.
    void forUuidOnce(const std::string& path, const char* refusal, PlayerScript run, Once once = {});

    const Script* find(const std::string& path) const;
    std::vector<std::string> paths() const;

private:
    std::map<std::string, Script> scripts_;
};

ScriptTable allScripts();

// One for each file in scripts/.
void addAccountScripts(ScriptTable& scripts);
void addBackupScripts(ScriptTable& scripts);
void addDuelScripts(ScriptTable& scripts);
void addGuildScripts(ScriptTable& scripts);
void addGuildActivityScripts(ScriptTable& scripts);
void addGuildMembershipScripts(ScriptTable& scripts);
void addMailScripts(ScriptTable& scripts);
void addRaidScripts(ScriptTable& scripts);
void addRankingScripts(ScriptTable& scripts);
void addReferralScripts(ScriptTable& scripts);
void addRewardScripts(ScriptTable& scripts);
void addWorldScripts(ScriptTable& scripts);

}  // namespace server
