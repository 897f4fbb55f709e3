// Who belongs to which guild: founding, applying and joining, withdrawing, leaving, and the master's answers to
// applicants, expulsion, hand-over and disbanding.

#include "server/guild_rules.h"
#include "server/guilds.h"
#include "server/names.h"
#include "server/rivals.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr const char* kFull = "guild_member_max";
constexpr const char* kFounded = "possible_name";
/// The master's fields of the requests whose user fields name the member he answers or expels.
constexpr Sender kMaster{"master_name", "master_uuid"};

/// Founds the guild under the request's name, which it keeps with its founder.
std::string found(Call& call, const Account& account) {
    const std::string& name = call.form.text("guild_name");
    if (name.size() < guild_rules::kFewestNameBytes || !isWellFormedName(name)) return "space_spacial";
    if (holdsForbiddenWord(name, call.catalog)) return "prohibit_name";
    const std::int64_t founder = rivalOf(call, account);
    storeCard(call, founder);
    if (membershipOf(call.database, founder)) return "joined_guild";
    if (guildNamed(call.database, name)) return "useing_name";

    const std::string code =
        call.unusedCode(guild_rules::kCodeLength, CodeMaker::kLegible, "SELECT 1 FROM guild WHERE code = ?");
    call.database.change(
        "INSERT INTO guild (code, name, master, founded, founded_as, founder) VALUES (?1, ?2, ?3, ?4, ?5, ?3)", code,
        name, founder, call.serverTime, call.requestName);
    admit(call, founder, call.database.number("SELECT last_insert_rowid()"));
    return kFounded;
}

/// The tokens by which a join and a search-join say that the player is in, or that his application waits.
struct JoinReplies {
    const char* joined;
    const char* applied;
};

std::string apply(Call& call, const Account& account, std::optional<std::int64_t> guild, const JoinReplies& replies) {
    const std::int64_t rival = rivalOf(call, account);
    storeCard(call, rival);
    if (!guild || !call.database.exists("SELECT 1 FROM guild WHERE id = ? AND join_open = 1", *guild)) {
        return guild_reply::kNoGuild;
    }
    if (membershipOf(call.database, rival)) return "already_member_list";
    if (call.database.exists("SELECT 1 FROM guild_application WHERE rival = ? AND guild = ?", rival, *guild)) {
        return "already_join_list";
    }
    if (memberCount(call.database, *guild) >= guild_rules::kMemberLimit) return kFull;
    if (call.database.exists("SELECT 1 FROM guild WHERE id = ? AND join_free = 1", *guild)) {
        admit(call, rival, *guild);
        return replies.joined;
    }
    call.database.change("INSERT INTO guild_application (rival, guild, applied) VALUES (?, ?, ?)", rival, *guild,
                         call.serverTime);
    return replies.applied;
}

std::string join(Call& call, const Account& account) {
    auto guild = guildWithCode(call.database, call.form.text("guild_id"));
    if (guild != guildNamed(call.database, call.form.text("guild_name"))) guild.reset();
    return apply(call, account, guild, {"guild_auto_join_complate", "guild_join_complate"});
}

std::string searchJoin(Call& call, const Account& account) {
    return apply(call, account, guildNamed(call.database, call.form.text("guild_name")),
                 {"guild_auto_search_join_complate", "guild_search_join_complate"});
}

std::string withdraw(Call& call, const Account& account) {
    const auto guild = guildWithCode(call.database, call.form.text("guild_id"));
    const bool withdrew = guild && call.database.change("DELETE FROM guild_application WHERE rival = ? AND guild = ?",
                                                        rivalOf(call, account), *guild) > 0;
    return withdrew ? "guild_join_cancel_complate" : "no_guild_join_data";
}

/// A master hands over or disbands before he goes.
std::string leave(Call& call, const Account& account) {
    const auto membership = membershipInNamedGuild(call, rivalOf(call, account));
    if (!membership) return guild_reply::kNoGuild;
    if (membership->isMaster) return "no_drop_member";
    call.database.change("DELETE FROM guild_member WHERE rival = ?", membership->rival);
    return "guild_member_drop_complate";
}

std::optional<std::int64_t> namedMember(Call& call) {
    return rivalListedAs(call.database, call.form.text("user_name"), call.form.text("user_uuid"));
}

/// The client knows no token for "you are not the master" here; the application is then none of his to answer.
std::string accept(Call& call, const Account& master) {
    constexpr const char* kNoApplication = "no_join_list";
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, master));
    const auto applicant = namedMember(call);
    if (!guild || !applicant) return kNoApplication;
    if (membershipOf(call.database, *applicant)) {
        call.database.change("DELETE FROM guild_application WHERE rival = ?", *applicant);
        return "already_member";
    }
    if (!call.database.exists("SELECT 1 FROM guild_application WHERE rival = ? AND guild = ?", *applicant,
                              guild->guild)) {
        return kNoApplication;
    }
    if (memberCount(call.database, guild->guild) >= guild_rules::kMemberLimit) return kFull;
    admit(call, *applicant, guild->guild);
    return "guild_join_ok_complate";
}

/// For a sender who is not the master, as for a guild without the application: there is none of his to refuse.
std::string refuse(Call& call, const Account& master) {
    constexpr const char* kNoApplication = "no_join_data";
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, master));
    if (!guild) return kNoApplication;
    const auto applicant = namedMember(call);
    if (!applicant) return guild_reply::kUnknownPlayer;
    const auto theirs = membershipOf(call.database, *applicant);
    if (theirs && theirs->guild == guild->guild) return "already_member";
    const bool refused = call.database.change("DELETE FROM guild_application WHERE rival = ? AND guild = ?", *applicant,
                                              guild->guild) > 0;
    return refused ? "guild_join_drop_complate" : kNoApplication;
}

/// For a sender who is not the master, as for a member whom he cannot remove.
std::string expel(Call& call, const Account& master) {
    constexpr const char* kCannotExpel = "no_release_member";
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, master));
    if (!guild) return kCannotExpel;
    const auto member = namedMember(call);
    if (!member) return guild_reply::kUnknownPlayer;
    const auto theirs = membershipOf(call.database, *member);
    if (!theirs || theirs->guild != guild->guild || theirs->isMaster) return kCannotExpel;
    call.database.change("DELETE FROM guild_member WHERE rival = ?", *member);
    return "guild_member_release_complate";
}

std::string handOver(Call& call, const Account& account) {
    const auto guild = mastershipOfNamedGuild(call, rivalOf(call, account));
    if (!guild) return "no_guild_master";
    const auto heir =
        rivalListedAs(call.database, call.form.text("delegate_user_name"), call.form.text("delegate_user_uuid"));
    if (!heir) return guild_reply::kUnknownPlayer;
    const auto theirs = membershipOf(call.database, *heir);
    if (!theirs || theirs->guild != guild->guild || theirs->isMaster) return "no_guild_member";
    call.database.change("UPDATE guild SET master = ? WHERE id = ?", *heir, guild->guild);
    return "guild_member_delegate_complate";
}

/// For a member who is not the master, as for a guild that cannot be disbanded.
std::string dissolve(Call& call, const Account& account) {
    const std::int64_t rival = rivalOf(call, account);
    if (!membershipOf(call.database, rival)) return "aleady_drop_guild";
    const auto membership = membershipInNamedGuild(call, rival);
    if (!membership) return guild_reply::kNoGuild;
    if (!membership->isMaster) return "no_drop_member";
    disband(call.database, membership->guild);
    return "guild_drop_complate";
}

}  // namespace

void addGuildMembershipScripts(ScriptTable& scripts) {
    // Founding knows no token for an unknown player; its empty reply says that the founding did not go through. The
    // game owes one founding at a time, and sends it again under its name until it hears that the guild stands; its
    // level and powers may have changed meanwhile.
    scripts.forPlayerOnce("guild/guild_make.php", "", found,
                          {.madeOf = std::vector<std::string>{"guild_name"},
                           .kept = NameKept{"SELECT 1 FROM guild JOIN rival ON rival.id = guild.founder "
                                            "WHERE rival.account = ?1 AND guild.founded_as = ?2",
                                            kFounded},
                           .counted = onlyGoAhead(kFounded)});
    scripts.forPlayer("guild/guild_join.php", guild_reply::kUnknownPlayer, join);
    scripts.forPlayer("guild/guild_search_join.php", guild_reply::kUnknownPlayer, searchJoin);
    scripts.forPlayer("guild/guild_join_cancel.php", guild_reply::kUnknownPlayer, withdraw);
    scripts.forPlayer("guild/guild_member_drop.php", guild_reply::kUnknownPlayer, leave);
    scripts.forPlayerAs("guild/guild_join_ok.php", kMaster, "no_join_list", accept);
    scripts.forPlayerAs("guild/guild_join_drop.php", kMaster, "no_join_data", refuse);
    scripts.forPlayerAs("guild/guild_member_release.php", kMaster, "no_release_member", expel);
    scripts.forPlayer("guild/guild_member_delegate.php", guild_reply::kUnknownPlayer, handOver);
    scripts.forPlayer("guild/guild_drop.php", guild_reply::kUnknownPlayer, dissolve);
}

}  // namespace server
