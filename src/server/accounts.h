#pragma once

#include <optional>
#include <string>

#include "server/call.h"

namespace server {

/// What the server's keeper has set on an account: 1 blocks chat and 2 blocks play until a time; 3 closes it.
enum class Sanction { None = 0, Chat = 1, Play = 2, Closed = 3 };

/// A player as the server knows them. The identifier is the account's only credential.
struct Account {
    std::int64_t id = 0;
    std::string name;
    std::string uuid;
    Sanction sanction = Sanction::None;
    /// When a block of chat or play ends.
    std::int64_t sanctionUntil = 0;
    /// The name under which the game asked for the latest rename, while it may still send it; empty otherwise.
    std::string formerName{};

    /// The seconds that a block of chat or play holds yet; none once its time is over.
    std::int64_t blockLeft(std::int64_t now) const { return sanctionUntil > now ? sanctionUntil - now : 0; }
};

std::optional<Account> accountNamed(Database& database, const std::string& name);
/// How long a former name stays its player's after his game is first heard under the new one: a game killed just
/// after that, before its save was written, opens again under the former name and sends the rename again.
constexpr std::int64_t kFormerNameDays = 30;
/// Since when a former name stays held: those whose game was heard under the new name before this are free.
std::int64_t formerNamesHeldSince(std::int64_t now);

/// The account whose former name that is, held since `heldSince`, if it has that identifier.
std::optional<Account> accountRenamedFrom(Database& database, const std::string& name, const std::string& uuid,
                                          std::int64_t heldSince);
/// Whether an account may still be asked for under that name, which it bore before its latest rename, held since
/// `heldSince`.
bool isFormerName(Database& database, const std::string& name, std::int64_t heldSince);
/// Notes when the game is first heard under the account's name after a rename, from which its former name is held for
/// `kFormerNameDays`.
void noteHeardAfterRename(Database& database, const Account& account, const std::string& sentName, std::int64_t now);
std::optional<Account> accountWithUuid(Database& database, const std::string& uuid);

/// The reply that tells a player of his account's state, with the seconds that a block holds yet, if any.
std::string accountState(const std::string& result, std::int64_t secondsLeft = 0);

/// What the player of an account whose chat or play is blocked is told: the block, with the seconds that it holds
/// yet, or that it has been lifted once its time is over.
std::string blockState(const Account& account, std::int64_t now);

Account createAccount(Call& call, const std::string& name);

/// For a name that no account has: opens the account anew or, if a change of name never reached the save, takes the
/// change back. Nothing for a name or an identifier that this server could not have issued.
std::optional<Account> reinstateAccount(Call& call, const std::string& name, const std::string& uuid);

/// Gives the account a new identifier, which locks out every device that holds the old one.
std::string replaceUuid(Call& call, const Account& account);

/// Records a sign of life at the server's clock; a long silence before it counts as time away, up to twelve hours of
/// it, and the first of a server day as one more day seen. The latest time seen never moves back, and is returned, the
/// player's own time: a clock behind it counts nothing. Others are shown the connection at the server's clock, which
/// follows it as it is.
std::int64_t markSeen(Call& call, const Account& account);

/// Records a once-only reward, with the name of the request that claims it; false when the account has had it.
bool claimOnce(Call& call, const Account& account, const char* kind, const std::string& item);

/// The hero level that a request reports, one of the game's: from 1 to the level table's last. Throws
/// MalformedRequest for any other.
int reportedLevel(const Form& form, const Catalog& catalog);

/// Keeps the account's level, and its experience within what that level's row allows: from what a hero has gathered
/// on reaching the level to what completes it. Without a report of the experience, the one kept is brought within.
/// Returns the experience kept.
double storeLevel(Call& call, const Account& account, int level, std::optional<double> exp = std::nullopt);

/// Keeps the request's fields as the account's latest report of that kind, leaving out the identifier.
/// Every field but the few known texts, which are kept within kLongestStoredText, must be a number or a bracketed
/// list of numbers.
void storeReport(Call& call, const Account& account, const char* kind);

}  // namespace server
