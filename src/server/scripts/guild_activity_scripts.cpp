// What members do in their guild: the master's mark, notice and join settings, the members' records, check-ins and
// guild-boss entries and clears, which earn the guild its experience.

#include "server/calendar.h"
#include "server/guild_rules.h"
#include "server/guilds.h"
#include "server/rivals.h"
#include "server/scripts.h"
#include "server/utf8.h"

namespace server {
namespace {

constexpr const char* kNotAMember = "no_guild_member";
constexpr const char* kBossEntered = "guild_boss_enter_complate";
constexpr const char* kBossCleared = "guild_boss_clear_complate";
/// The check-in's answer that counts it, which its kept name answers again.
constexpr const char* kCheckedIn = "guild_attendance_complate";

/// A member's requests about a guild that is not his: no such guild, or one of which he is no member.
const char* outsiderRefusal(Call& call) {
    return guildWithCode(call.database, call.form.text("guild_id")) ? kNotAMember : guild_reply::kNoGuild;
}

// The master's own requests. The client knows no token for "you are not the master" on them, so another member hears
// that he has no guild to change.

std::string changeMark(Call& call, const Account& account) {
    const int mark = call.form.integer("mark_no", 1, guild_rules::kMarks);
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, account));
    if (!guild) return guild_reply::kNoGuild;
    call.database.change("UPDATE guild SET mark = ? WHERE id = ?", mark, guild->guild);
    return "guild_mark_update_complate";
}

/// The line break that the notice box types, and every kind of space.
constexpr std::u32string_view kNoticeBlanks =
    U"\n \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F\u3000";

/// What a notice that does not show as itself is answered, as a name that does not is: a keyboard types such
/// characters, a heart's variation selector among them, so the master hears why rather than of a failed request.
constexpr const char* kNoticeUnseen = "space_spacial";

std::string changeNotice(Call& call, const Account& account) {
    const std::string& notice = call.form.storedText("guild_notice");
    // Text of the box's length that shows as a name does, but for spaces and line breaks.
    const auto letters = shownLength(notice, kNoticeBlanks);
    if (!letters) return kNoticeUnseen;
    if (*letters > guild_rules::kNoticeLetters) throw MalformedRequest("a notice longer than its box");
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, account));
    if (!guild) return guild_reply::kNoGuild;
    call.database.change("UPDATE guild SET notice = ? WHERE id = ?", notice, guild->guild);
    return "guild_notice_update_complate";
}

std::string changeSettings(Call& call, const Account& account) {
    const int free = call.form.integer("join_free", 0, 1);
    const int open = call.form.integer("join_open", 0, 1);
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, account));
    if (!guild) return guild_reply::kNoGuild;
    call.database.change("UPDATE guild SET join_free = ?, join_open = ? WHERE id = ?", free, open, guild->guild);
    return "guild_setting_update_complate";
}

/// The game sends the record whenever its player opens the guild hub, in a guild or not; without one, the record is
/// what his applications show.
std::string updateRecord(Call& call, const Account& account) {
    const std::int64_t rival = rivalOf(call, account);
    storeCard(call, rival);
    const bool isHis = call.form.text("guild_id").empty() ? !membershipOf(call.database, rival)
                                                          : membershipInNamedGuild(call, rival).has_value();
    return isHis ? "guild_member_data_update_complate" : guild_reply::kNoGuild;
}

/// A player's check-ins keep their names for two months of days: longer than the answers kept for them, and as long
/// as a game that never heard an answer may take to send it again.
constexpr std::int64_t kCheckInNamesKeptForDays = 60;

std::string attend(Call& call, const Account& account) {
    const auto member = membershipInNamedGuild(call, rivalOf(call, account));
    if (!member) return outsiderRefusal(call);
    // The check-in counts on the member's own day; its time, which the other members are shown, is the server's.
    const std::int64_t today = calendar::dayNumber(call.playerTime);
    auto last =
        call.database.query("SELECT guild FROM guild_attendance WHERE rival = ? AND day = ?", member->rival, today);
    if (last.executeStep()) {
        return last.getColumn(0).getInt64() == member->guild ? "aleady_guild_attendanced"
                                                             : "aleady_another_guild_attendanced";
    }
    call.database.change("INSERT OR REPLACE INTO guild_attendance (rival, guild, day, at) VALUES (?, ?, ?, ?)",
                         member->rival, member->guild, today, call.serverTime);
    // Each day's under its own name: the latest alone told a game that sent yesterday's again that it was done.
    if (!call.requestName.empty()) {
        call.database.change("INSERT OR REPLACE INTO guild_check_in_name (rival, day, claimed_as) VALUES (?, ?, ?)",
                             member->rival, today, call.requestName);
        call.database.change("DELETE FROM guild_check_in_name WHERE rival = ? AND day <= ?", member->rival,
                             today - kCheckInNamesKeptForDays);
    }
    earn(call.database, *member, guild_rules::kAttendancePoints);
    return kCheckedIn;
}

/// Each entry of the member's own day awaits one clear, in the guild that he entered in. One over the day's allowance
/// is told that the day's entries are spent: the game counts its entries by the server's day, and may not know that
/// his own day is still a later one.
std::string enterBoss(Call& call, const Account& account) {
    const auto member = membershipInNamedGuild(call, rivalOf(call, account));
    if (!member) return outsiderRefusal(call);
    const std::int64_t today = calendar::dayNumber(call.playerTime);
    call.database.change(
        "INSERT INTO guild_boss_entry (rival, guild, day) VALUES (?1, ?2, ?3) ON CONFLICT (rival) DO UPDATE SET "
        "entered = CASE WHEN day = ?3 THEN entered ELSE 0 END, "
        "unsettled = CASE WHEN guild = ?2 THEN unsettled ELSE 0 END, guild = ?2, day = ?3",
        member->rival, member->guild, today);
    // The entry keeps the name that made it: the same entry sent again, however late, is known by it.
    const bool entered = call.database.change(
                             "UPDATE guild_boss_entry SET entered = entered + 1, unsettled = min(unsettled + 1, ?2), "
                             "entered_as = ?3 WHERE rival = ?1 AND entered < ?2",
                             member->rival, guild_rules::kBossEntriesADay, call.requestName) > 0;
    return entered ? kBossEntered : replies::kNoEntriesLeft;
}

/// A clear without an entry in this guild to settle, a replay among them, is none.
std::string clearBoss(Call& call, const Account& account) {
    const int difficulty = call.form.integer("boss_difficulty", 1, guild_rules::kHardestBoss);
    const auto member = membershipInNamedGuild(call, rivalOf(call, account));
    if (!member) return outsiderRefusal(call);
    const bool settled =
        call.database.change(
            "UPDATE guild_boss_entry SET unsettled = unsettled - 1 WHERE rival = ? AND guild = ? AND unsettled > 0",
            member->rival, member->guild) > 0;
    if (!settled) return kNotAMember;
    earn(call.database, *member, guild_rules::kClearPointsPerDifficulty * difficulty);
    return kBossCleared;
}

}  // namespace

void addGuildActivityScripts(ScriptTable& scripts) {
    scripts.forPlayer("guild/guild_mark_update.php", guild_reply::kUnknownPlayer, changeMark);
    scripts.forPlayer("guild/guild_notice_update.php", guild_reply::kUnknownPlayer, changeNotice);
    scripts.forPlayer("guild/guild_setting_update.php", guild_reply::kUnknownPlayer, changeSettings);
    scripts.forPlayer("guild/guild_member_data_update.php", guild_reply::kUnknownPlayer, updateRecord);
    // The player's check-ins keep the names of the requests that made them.
    scripts.forPlayerOnce(
        "guild/guild_attendance.php", guild_reply::kUnknownPlayer, attend,
        {.kept = NameKept{"SELECT 1 FROM guild_check_in_name JOIN rival ON rival.id = guild_check_in_name.rival "
                          "WHERE rival.account = ?1 AND guild_check_in_name.claimed_as = ?2",
                          kCheckedIn}});
    // The player's last entry keeps the name of the request that made it. A refused entry is not kept: it changed
    // nothing.
    scripts.forPlayerOnce(
        "guild/guild_boss_enter.php", guild_reply::kUnknownPlayer, enterBoss,
        {.kept = NameKept{"SELECT 1 FROM guild_boss_entry WHERE rival = (SELECT id FROM rival WHERE account = ?1) "
                          "AND entered_as = ?2",
                          kBossEntered},
         .counted = onlyGoAhead(kBossEntered)});
    scripts.forPlayerOnce("guild/guild_boss_clear.php", guild_reply::kUnknownPlayer, clearBoss,
                          {.kept = takenResult(kBossCleared)});
}

}  // namespace server
