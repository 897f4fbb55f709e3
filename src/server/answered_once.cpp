#include "server/answered_once.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "online_settings.h"
#include "server/calendar.h"

namespace server {
namespace {

/// Longer than any name that the game makes.
constexpr std::size_t kLongestRequestId = 40;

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

/// Each field with the lengths of its key and value, so that no two requests' fields read alike; a missing field is
/// told from an empty one.
void addField(std::string& fields, std::string_view key, const std::string* value) {
    if (!value) {
        fields += fmt::format("{}:{}!", key.size(), key);
        return;
    }
    fields += fmt::format("{}:{}={}:{}&", key.size(), key, value->size(), *value);
}

std::string hexDigest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("no digest of a request");
    }
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

/// What makes the request, as a digest: the fields that `once.madeOf` names, or the whole body but the sender's fields
/// and the name. The sender's name and identifier are left out even then: the account stands for them, and a name or
/// identifier changed since the first sending is still the same player's.
std::string askedBy(const Call& call, const Once& once) {
    const Form::Fields& sent = call.form.fields();
    const Sender sender;
    std::string fields;
    if (once.madeOf) {
        for (const std::string& key : *once.madeOf) {
            const auto field = sent.find(key);
            addField(fields, key, field == sent.end() ? nullptr : &field->second);
        }
    } else {
        for (const auto& [key, value] : sent) {
            if (key == sender.nameKey || key == sender.uuidKey || key == online_settings::kRequestIdField) continue;
            addField(fields, key, &value);
        }
    }
    return hexDigest(fields);
}

/// The answer that the row which counting the named request made knows it by, if any; a result's, the name that its
/// script kept as it took it.
std::optional<std::string> keptAnswer(Call& call, const Account& account, const std::string& script, const Once& once) {
    if (!once.kept) return std::nullopt;
    if (once.kept->ofResults) {
        const bool taken =
            call.database.exists("SELECT 1 FROM taken_result WHERE account = ? AND script = ? AND request = ?",
                                 account.id, script, call.requestName);
        return taken ? std::optional<std::string>(once.kept->taken) : std::nullopt;
    }
    auto row = call.database.query(once.kept->madeBy.c_str(), account.id, call.requestName);
    if (!row.executeStep()) return std::nullopt;
    return once.kept->taken ? std::string(once.kept->taken) : row.getColumn(0).getString();
}

}  // namespace

ScriptTable::PlayerScript answeredOnce(std::string script, ScriptTable::PlayerScript run, Once once) {
    return [script = std::move(script), run = std::move(run), once = std::move(once)](
               Call& call, const Account& account) -> std::string {
        call.requestName = requestName(call);
        const std::string& id = call.requestName;
        if (id.empty()) return run(call, account);
        const std::string asked = askedBy(call, once);
        {
            auto answered = call.database.query(
                "SELECT reply, asked FROM answered_request WHERE account = ? AND script = ? AND request = ?",
                account.id, script, id);
            if (answered.executeStep()) {
                // An answer kept before the server knew what made its request is its name's alone.
                const std::string keptFor = answered.getColumn(1).getString();
                if (!keptFor.empty() && keptFor != asked) {
                    throw MalformedRequest("a request name that another request has borne");
                }
                return answered.getColumn(0).getString();
            }
        }

        // Kept for a month or 500 later requests, the answer may have gone while the row that counting it made stays.
        const std::optional<std::string> answeredBefore = keptAnswer(call, account, script, once);
        std::string reply = answeredBefore ? *answeredBefore : run(call, account);
        if (once.counted && !once.counted(reply)) return reply;
        if (!answeredBefore && once.kept && once.kept->ofResults && reply == once.kept->taken) {
            keepResultName(call.database, account.id, script, id, call.playerTime);
        }
        // Stamped by the player's own time, in which his answers follow one another; anyone's go by their age on the
        // server's clock, so that a time of his ahead of it lets go of no one else's early.
        call.database.change(
            "INSERT INTO answered_request (account, script, request, reply, at, asked) VALUES (?, ?, ?, ?, ?, ?)",
            account.id, script, id, reply, call.playerTime, asked);
        letAnswersGo(call.database, account.id, call.serverTime);
        return reply;
    };
}

void letAnswersGo(Database& database, std::int64_t account, std::int64_t now, const AnswersKept& keeping) {
    // The player's newest beyond the most kept, through his answers by age, and those before it, oldest first.
    std::optional<std::pair<std::int64_t, std::int64_t>> beyond;
    {
        auto newest = database.query(
            "SELECT at, rowid FROM answered_request WHERE account = ? ORDER BY at DESC, rowid DESC LIMIT 1 OFFSET ?",
            account, keeping.most);
        if (newest.executeStep()) beyond.emplace(newest.getColumn(0).getInt64(), newest.getColumn(1).getInt64());
    }
    if (beyond) {
        database.change(
            "DELETE FROM answered_request WHERE rowid IN (SELECT rowid FROM answered_request WHERE account = ? AND "
            "(at, rowid) <= (?, ?) ORDER BY at, rowid LIMIT ?)",
            account, beyond->first, beyond->second, keeping.step);
    }
    // Anyone's older than the days kept, oldest first.
    database.change(
        "DELETE FROM answered_request WHERE rowid IN (SELECT rowid FROM answered_request WHERE at < ? ORDER BY at "
        "LIMIT ?)",
        now - keeping.days * calendar::kSecondsPerDay, keeping.othersStep);
}

void keepResultName(Database& database, std::int64_t account, const std::string& script, const std::string& name,
                    std::int64_t now, const ResultNamesKept& keeping) {
    database.change("INSERT INTO taken_result (account, script, request, at) VALUES (?, ?, ?, ?)", account, script,
                    name, now);
    // Those older than the days kept and than the player's latest of the script; fewer than the most kept, none.
    database.change(
        "DELETE FROM taken_result WHERE account = ?1 AND script = ?2 AND at < min(?3, (SELECT at FROM taken_result "
        "WHERE account = ?1 AND script = ?2 ORDER BY at DESC LIMIT 1 OFFSET ?4))",
        account, script, now - keeping.days * calendar::kSecondsPerDay, keeping.most - 1);
}

}  // namespace server
