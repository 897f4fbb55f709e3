#include "server/answered_once.h"

#include <algorithm>

#include "online_settings.h"
#include "server/calendar.h"

namespace server {
namespace {

/// Longer than any name that the game makes.
constexpr std::size_t kLongestRequestId = 40;
/// An answer is kept as long as a game may take to open again and send what it owes, and no more of them a player
/// than his sends of many days (besides those of the day); the oldest go first.
constexpr std::int64_t kDaysKept = 30;
constexpr int kMostKept = 500;

bool isRequestId(std::string_view id) {
    return !id.empty() && id.size() <= kLongestRequestId && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    });
}

std::string requestName(const Call& call) {
    if (!call.form.fields().contains(online_settings::kRequestIdField)) return {};
    std::string id = call.form.text(online_settings::kRequestIdField);
    if (!isRequestId(id)) throw MalformedRequest("a request id that the game never makes");
    return id;
}

}  // namespace

ScriptTable::PlayerScript answeredOnce(std::string script, ScriptTable::PlayerScript run,
                                       std::optional<NameKept> kept) {
    return [script = std::move(script), run = std::move(run), kept = std::move(kept)](
               Call& call, const Account& account) -> std::string {
        call.requestName = requestName(call);
        const std::string& id = call.requestName;
        if (id.empty()) return run(call, account);
        auto answered =
            call.database.query("SELECT reply FROM answered_request WHERE account = ? AND script = ? AND request = ?",
                                account.id, script, id);
        if (answered.executeStep()) return answered.getColumn(0).getString();

        // Kept for a month or 500 later requests, the answer may have gone while the row that counting it made stays.
        const bool madeBefore = kept && call.database.exists(kept->madeBy.c_str(), account.id, id);
        std::string reply = madeBefore ? kept->taken : run(call, account);
        // The old answers go once a day, at the player's first named request of it: looking through all that he
        // keeps at every one held up the requests behind it.
        const bool firstToday = !call.database.exists("SELECT 1 FROM answered_request WHERE account = ? AND at >= ?",
                                                      account.id, calendar::startOfDay(call.now));
        call.database.change(
            "INSERT INTO answered_request (account, script, request, reply, at) VALUES (?, ?, ?, ?, ?)", account.id,
            script, id, reply, call.now);
        if (!firstToday) return reply;
        call.database.change(
            "DELETE FROM answered_request WHERE account = ?1 AND (at < ?2 OR (script, request) IN (SELECT script, "
            "request FROM answered_request WHERE account = ?1 ORDER BY at DESC LIMIT -1 OFFSET ?3))",
            account.id, call.now - kDaysKept * calendar::kSecondsPerDay, kMostKept);
        return reply;
    };
}

}  // namespace server
