// What a player does in and to a guild. Every reply is a token.
#include <fmt/format.h>

#include "engine/host/service.h"
#include "game/core/json_manager.h"
#include "game/online/guild_request.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"
#include "online_settings.h"

using namespace online;
using namespace guild_text;

namespace {

constexpr int kOwnGuildTab = 0;
constexpr int kAttendanceCoins = 20;
constexpr int kBossEntryCoins = 5;

// Refusals that several requests share. They carry words and no effect; a request that must also
// refresh, or that words the same reply differently, spells out a token of its own.
const Token kUnknownPlayer{"no_user_data", kPlayerUnknown};
const Token kUnknownGuild{"no_guild_data", kNoGuild};
const Token kOutsider{"no_guild_member", kNotAMember};
/// The server's count of the day's entries, which may be of a later day than the game's.
const Token kNoBossEntriesLeft{"no_entries_left", TextId{"main", 115}};

// The form comes by value and goes back as a copy, so the costume fields follow whatever the
// caller has already put in.
Form withCostume(Form form) {
    return form.integer("costume_type", player().getIsSelectPurchaseCostume())
        .integer("costume_num", player().getCostumeSelectedNum());
}

/// What the member list shows of the player.
Form withPlayerRecord(Form form) {
    // With no decimals given, real() rounds: an attack power of 1234.6 goes as 1235. The founding
    // request cuts the same figure to 1234 with truncated().
    return withCostume(form.real("user_attack_power_now", player().getAttackPower())
                           .real("user_attack_power_max", player().getAttackPowerMax())
                           .integer("user_level", player().getLevel()));
}

/// The user fields name the applicant or member; the master fields say who answers him, so that the server can check.
Form answeredByMaster(Form form) {
    return form.text("master_name", player().getUserName()).text("master_uuid", player().getUUID());
}

/// The server has paid them once: they are written with its answer, not with the guild's document that follows.
std::function<void()> payCoins(int coins) {
    // The payment is returned, not made, so that it can serve as a token's effect. A caller that
    // wants it at once, as checkInSending does, calls the result.
    return [coins] {
        player().addGuildCoin(coins, false);
        player().saveGuildCoin(kFlush);
    };
}

/// The day of the server's calendar, on which a guild counts its check-ins and its boss entries.
int serverDay() {
    // The division drops the time of day: with 86400 seconds to a day, server time 172799 is day 1
    // and 172800 is day 2.
    return player().getServerTime() / family::ServerStatus::kSecondsPerDay;
}

}  // namespace

// Makes an effect for a token and asks for nothing yet: the guild's document is requested when the
// effect runs. The function holds the manager by its bare pointer, so the manager must still exist
// then.
std::function<void()> C_SERVER_GUILD_MANAGER::refresh() {
    return [this] { onPost_Guild_Info(); };
}

// Deferred in the same way as refresh(), for replies that change the player's applications and not
// his membership.
std::function<void()> C_SERVER_GUILD_MANAGER::reloadApplications() {
    return [this] { onPost_Guild_Join_List(); };
}

// The guild's name travels in the claim's `code`, from which foundingSending fills the guild_name
// field. The reply is dealt with by the `read` that foundingSending returns.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Make(const std::string& guildName) {
    // Asked again, as after a kill before the answer, it is the same founding to the server, which may have founded the
    // guild: the diamonds, held while it is owed, go when its answer is heard, however late.
    gameServer().askClaim({.mode = battle_in_play::Mode::GuildFounding, .code = guildName}, nullptr);
}

// Describes how a founding is sent and how its reply is read. Only the guild's name comes from the
// claim; level, attack power and costume are read from the player as this runs, so a repeat may
// carry newer figures than the first sending.
ClaimSending C_SERVER_GUILD_MANAGER::foundingSending(const battle_in_play::OwedResult& founding) {
    using battle_in_play::ResultHeard;
    const auto read = [this](const std::string& reply, const ClaimWords& words) {
        // Success is the reply "possible_name". It is passed as the reply to wait for and also
        // listed in the table, which gives it its words.
        constexpr std::string_view kFoundedReply = "possible_name";
        const ResultHeard heard = words.hear(reply, kFoundedReply,
                                             {{"space_spacial", kNameMalformed},
                                              {"joined_guild", kAlreadyInAGuild},
                                              {"useing_name", kNameTaken},
                                              {"prohibit_name", kNameForbidden},
                                              {kFoundedReply, kFounded}});
        // A refusal such as "useing_name" shows its words and goes back to the caller without
        // touching the player.
        if (heard == ResultHeard::Taken) onFounded();
        return heard;
    };
    return {.exchange = {.script = "guild_make.php?",
                         .body = withCostume(playerForm()
                                                 .text("guild_name", founding.code)
                                                 .integer("user_level", player().getLevel())
                                                 .truncated("user_attack_power_now", player().getAttackPower())
                                                 .truncated("user_attack_power_max", player().getAttackPowerMax())),
                         .tag = "onRequest_Guild_Make"},
            .read = read,
            .sendBy = [this](Exchange exchange) { send(std::move(exchange)); }};
}

void C_SERVER_GUILD_MANAGER::onFounded() {
    // The claim's taking pays the diamonds that it held.
    player().setIsGuildMake(true);
    // Comes after the flag is set, so that whatever the autosave reads of the player already has
    // it.
    gameServer().onHttpPostUserDataAutoSave();
    onPost_Guild_Info();
    showGuildTab(kOwnGuildTab);
    service<GuildRows>().deleteGuildRecommendAll();
}

// Two replies mean success: either the guild admits the player at once and its document is loaded,
// or he has only applied and his applications are reloaded. Being told that he had applied before
// reloads them too. Replies are compared as spelt, so "complate" may change only together with the
// server.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Search_Join(const std::string& guildName) {
    post({.script = "guild_search_join.php?",
          .name = "Search_Join",
          .body = withPlayerRecord(playerForm().text("guild_name", guildName)),
          .tokens = {kUnknownPlayer,
                     kUnknownGuild,
                     {"guild_member_max", kFull},
                     {"already_join_list", kAlreadyApplied, reloadApplications()},
                     {"already_member_list", kAlreadyAMember},
                     {"guild_auto_search_join_complate", kJoined, refresh()},
                     {"guild_search_join_complate", kApplied, reloadApplications()}}});
}

// Unlike the search, which knows only a name, this sends the guild's id as well. The outcomes are
// the same, but a full guild and an existing membership have other words here.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Join(const std::string& guildName, const std::string& guildId) {
    post({.script = "guild_join.php?",
          .name = "Join",
          .body = withPlayerRecord(playerForm().text("guild_name", guildName).text("guild_id", guildId)),
          .tokens = {kUnknownPlayer,
                     kUnknownGuild,
                     {"guild_member_max", kFullForApplicant},
                     {"already_join_list", kAlreadyApplied, reloadApplications()},
                     {"already_member_list", kAlreadyJoined},
                     {"guild_auto_join_complate", kJoined, refresh()},
                     {"guild_join_complate", kApplied, reloadApplications()}}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Cancel(const std::string& guildName, const std::string& guildId) {
    // The held applications go before the recommendations are asked for, so none of them is left
    // whatever that request brings.
    const auto recommendInstead = [this] {
        applications_.clear();
        onPost_Guild_Recommend_List();
    };
    // A player whom the server does not know is told the same as one whose application was
    // withdrawn, but the guild is loaded anew instead of the recommendations.
    post({.script = "guild_join_cancel.php?",
          .name = "Join_Cancel",
          .body = playerForm().text("guild_name", guildName).text("guild_id", guildId),
          .tokens = {{"guild_join_cancel_complate", kWithdrawn, recommendInstead},
                     {"no_user_data", kWithdrawn, refresh()},
                     {"no_guild_join_data", kNothingToWithdraw, refresh()}}});
}

// Refusals refresh as well as success: each of them says that the server sees the membership
// otherwise than the screen does.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Drop() {
    post({.script = "guild_member_drop.php?",
          .name = "Member_Drop",
          .body = ownGuildForm(),
          .tokens = {{"no_user_data", kNoGuild, refresh()},
                     {"no_drop_member", kCannotRemoveMember, refresh()},
                     {"no_guild_data", kNoGuild, refresh()},
                     {"guild_member_drop_complate", kLeft, refresh()}}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Data_Update() {
    // The success token has neither words nor effect. It is listed so that the reply counts as a
    // known one. `unasked` silences only what is not in the list, so the two refusals keep their
    // words.
    post({.script = "guild_member_data_update.php?",
          .name = "Member_Data_Update",
          .body = withPlayerRecord(ownGuildForm()),
          .tokens = {kUnknownPlayer, kUnknownGuild, {"guild_member_data_update_complate"}},
          .unasked = true});
}

// Here "no_guild_data" means that the guild is gone already, so it gets those words and not the
// ones of kUnknownGuild. Only a dissolution that succeeds loads the guild again.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Drop() {
    post({.script = "guild_drop.php?",
          .name = "Drop",
          .body = ownGuildForm(),
          .tokens = {{"no_user_data", kDissolverUnknown},
                     {"no_guild_data", kAlreadyDissolved},
                     {"aleady_drop_guild", kAlreadyDissolved},
                     {"no_drop_member", kCannotDissolve},
                     {"guild_drop_complate", kDissolved, refresh()}}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Delegation(const std::string& userName, const std::string& userUuid) {
    // One constant serves as both the success token and `earnedBy`. Were the two to differ, a
    // delegation could succeed without its price being paid. The view points at a literal, so it
    // stays valid after this call returns.
    constexpr std::string_view kDone = "guild_member_delegate_complate";
    post({.script = "guild_member_delegate.php?",
          .name = "Delegation",
          .body = ownGuildForm().text("delegate_user_name", userName).text("delegate_user_uuid", userUuid),
          .tokens =
              {{"no_guild_master", kOnlyMasterDelegates}, kOutsider, kUnknownPlayer, {kDone, kDelegated, refresh()}},
          .price = kDelegationPrice,
          .earnedBy = kDone});
}

// Nothing is changed locally: the new mark arrives with the document that refresh() asks for, and
// the price is due only on kDone.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Mark_Update(int markNo) {
    constexpr std::string_view kDone = "guild_mark_update_complate";
    post({.script = "guild_mark_update.php?",
          .name = "Mark_Update",
          .body = ownGuildForm().integer("mark_no", markNo),
          .tokens = {kUnknownPlayer, kUnknownGuild, {kDone, kMarkChanged, refresh()}},
          .price = kMarkPrice,
          .earnedBy = kDone});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Notice_Update(const std::string& notice) {
    post({.script = "guild_notice_update.php?",
          .name = "Notice_Update",
          .body = ownGuildForm().text("guild_notice", notice),
          .tokens = {kUnknownPlayer,
                     kUnknownGuild,
                     {"space_spacial", kNoticeMalformed},
                     {"guild_notice_update_complate", kNoticeChanged, refresh()}}});
}

// The flags go as numbers: free but not open appends "join_free=1&join_open=0". Success has no
// words, and the refreshed guild is all that the player sees of it.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Setting_Update(bool joinFree, bool joinOpen) {
    post({.script = "guild_setting_update.php?",
          .name = "Setting_Update",
          .body = ownGuildForm().integer("join_free", joinFree).integer("join_open", joinOpen),
          .tokens = {kUnknownPlayer, kUnknownGuild, {"guild_setting_update_complate", {}, refresh()}}});
}

// The refusals refresh too, because each shows that the lists on the screen are behind: the
// application is gone, the guild is full, or the applicant is a member by now.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Ok(const std::string& userName, const std::string& userUuid) {
    post({.script = "guild_join_ok.php?",
          .name = "Join_Ok",
          .body = answeredByMaster(inOwnGuild(userName, userUuid)),
          .tokens = {{"no_join_list", kApplicationGone, refresh()},
                     {"guild_member_max", kFull, refresh()},
                     {"already_member", kAlreadyAMember, refresh()},
                     {"guild_join_ok_complate", kApplicantAccepted, refresh()}}});
}

// A refused applicant changes nothing among the members, so success reloads only the list of
// applicants and not the whole guild.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Drop(const std::string& userName, const std::string& userUuid) {
    post({.script = "guild_join_drop.php?",
          .name = "Join_Drop",
          .body = answeredByMaster(inOwnGuild(userName, userUuid)),
          .tokens = {{"guild_join_drop_complate", kApplicantRefused, [this] { onPost_Guild_Join_Confirm_List(); }},
                     {"no_user_data", kApplicantUnknown},
                     {"already_member", kApplicantIsMember},
                     {"no_join_data", kNothingToRefuse}}});
}

// Takes the same form as the answers to an applicant: the member in the user fields, the player in
// the master fields. All four replies load the guild again.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Release(const std::string& userName, const std::string& userUuid) {
    post({.script = "guild_member_release.php?",
          .name = "Member_Release",
          .body = answeredByMaster(inOwnGuild(userName, userUuid)),
          .tokens = {{"no_user_data", kNoGuild, refresh()},
                     {"no_release_member", kCannotRemoveMember, refresh()},
                     {"no_guild_data", kNoGuild, refresh()},
                     {"guild_member_release_complate", kExpelled, refresh()}}});
}

// The guild's id and name and the day are fixed in the claim now, so that a later sending still
// speaks of the guild in which the check-in was made.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Attendance() {
    // Asked again, as after a kill before the answer, it is the same check-in to the server, which may have counted
    // it: on the same day, for the same guild.
    gameServer().askClaim({.mode = battle_in_play::Mode::GuildCheckIn,
                           .guildId = getJsonGuildInfoRoot()["guild_id"].asString(),
                           .guildName = ownGuildName(),
                           .number = serverDay()},
                          nullptr);
}

// The guild in the body comes from the claim, not from the document now held, which may be of
// another guild by the time of a repeat.
ClaimSending C_SERVER_GUILD_MANAGER::checkInSending(const battle_in_play::OwedResult& checkIn) {
    using battle_in_play::ResultHeard;
    const auto read = [this](const std::string& reply, const ClaimWords& words) {
        constexpr std::string_view kAttendedReply = "guild_attendance_complate";
        const ResultHeard heard = words.hear(reply, kAttendedReply,
                                             {kUnknownPlayer,
                                              kUnknownGuild,
                                              kOutsider,
                                              {"aleady_guild_attendanced", kAlreadyAttended},
                                              {"aleady_another_guild_attendanced", kAttendedElsewhere},
                                              {kAttendedReply, kAttended}});
        // Coins are paid for Taken alone, so "aleady_guild_attendanced" shows its words and pays
        // nothing. The payment comes before the request for the guild, and so does not wait on it.
        if (heard == ResultHeard::Taken) {
            payCoins(kAttendanceCoins)();
            onPost_Guild_Info();
        }
        return heard;
    };
    return {
        .exchange = {.script = "guild_attendance.php?",
                     .body = inGuild(player().getUserName(), player().getUUID(), checkIn.guildName, checkIn.guildId),
                     .tag = "onRequest_Guild_Attendance"},
        .read = read,
        // The guild's screens wait for the guild's requests.
        .sendBy = [this](Exchange exchange) { send(std::move(exchange)); }};
}

// Returns false while an earlier entry is still awaited; then `onEntered` is dropped, nothing is
// sent and no popup opens. True means only that the request was made: `onEntered` runs later, and
// only if the server admits the player.
bool C_SERVER_GUILD_MANAGER::onPost_Guild_BossEnter(std::function<void()> onEntered, Layer* layer) {
    if (bossEntryAwaited_) return false;
    // Set before the request goes, and released by `onEnded`, which runs however the request ends.
    // Without that release a single failure would block each later entry.
    bossEntryAwaited_ = true;
    // The coins that the entry pays and the battle that it begins, with its price, reach the save in one write.
    const auto entered = [pay = payCoins(kBossEntryCoins), onEntered = std::move(onEntered)] {
        // Needs its name: it lasts to the end of the block and so spans both calls, where an
        // unnamed temporary would end on this line.
        const C_JSON_MGR::OneWrite write;
        pay();
        // An empty function throws when called, so a caller that passes none is spared here.
        if (onEntered) onEntered();
    };
    // Asked again after a failure, or after a kill before the answer, it is the same entry to the server, which may
    // have counted it: the player spends none of the day's entries that he did not play. On another day, or for
    // another guild, it is an entry of its own.
    const std::string what =
        fmt::format("guild boss entry in {} on day {}", getJsonGuildInfoRoot()["guild_id"].asString(), serverDay());
    // In guild 42 on day 19000 `what` is "guild boss entry in 42 on day 19000"; on day 19001 the
    // text differs, and so does the entry. A listed reply, even "no_entries_left", settles it
    // through entries_.answered; anything else goes to entries_.unanswered.
    const std::string name = entries_.sending(what);
    post({.script = "guild_boss_enter.php?",
          .name = "BossEnter",
          .body = ownGuildForm().text(online_settings::kRequestIdField, name),
          .tokens = {kUnknownPlayer,
                     kUnknownGuild,
                     kOutsider,
                     kNoBossEntriesLeft,
                     {"guild_boss_enter_complate", kBossEntered, entered}},
          .onEnded = [this] { bossEntryAwaited_ = false; },
          .layer = Weak(layer),
          .onUnanswered = [this, what] { entries_.unanswered(what); },
          .onAnswered = [this, what, name] { entries_.answered(what, name); }});
    // The bare pointer is used only during this call. The request holds the layer weakly, since
    // the screen may close before the reply comes.
    ui::openPopup(E_POPUPLIST::GuildLoading, layer ? layer : hubLayer());
    return true;
}

// Only describes the clear and sends nothing. The guild is noted here so that
// onPost_Guild_BossClear credits this one, even when it is called again later.
battle_in_play::OwedResult C_SERVER_GUILD_MANAGER::bossClear(int bossDifficulty) const {
    return {.mode = battle_in_play::Mode::GuildBoss,
            .guildId = getJsonGuildInfoRoot()["guild_id"].asString(),
            .guildName = ownGuildName(),
            .difficulty = bossDifficulty};
}

// Serves both the first sending and the repeats, told apart by `heard`. Without a listener the
// player sees the words of each reply; with one the request is silent and the listener gets the
// outcome.
void C_SERVER_GUILD_MANAGER::onPost_Guild_BossClear(const battle_in_play::OwedResult& clear,
                                                    std::function<void(battle_in_play::ResultHeard)> heard) {
    using battle_in_play::ResultHeard;
    const bool sentAgain = static_cast<bool>(heard);
    // Makes a function for a given outcome. It copies `heard`, so it can run long after this call
    // has returned.
    const auto told = [heard](ResultHeard outcome) {
        return [heard, outcome] {
            if (heard) heard(outcome);
        };
    };
    // Captures by reference, which holds because it is called only while the token list is being
    // built. The token that it returns keeps copies.
    const auto refusal = [&](const Token& token) {
        return Token{token.reply, sentAgain ? std::nullopt : token.message, told(ResultHeard::Refused)};
    };
    // The difficulty is also the number of coins: a clear at difficulty 3 pays 3.
    const auto taken = [pay = payCoins(clear.difficulty), told = told(ResultHeard::Taken)] {
        pay();
        told();
    };
    Form body = inGuild(player().getUserName(), player().getUUID(), clear.guildName, clear.guildId)
                    .integer("boss_difficulty", clear.difficulty);
    // A clear without a key goes without the field, rather than with an empty one.
    if (!clear.key.empty()) body.text(online_settings::kRequestIdField, clear.key);
    post({.script = "guild_boss_clear.php?",
          .name = "BossClear",
          .body = std::move(body),
          .tokens = {refusal(kUnknownPlayer),
                     refusal(kUnknownGuild),
                     refusal(kOutsider),
                     {"guild_boss_clear_complate", sentAgain ? std::nullopt : std::optional(kBossCleared), taken}},
          .unasked = sentAgain,
          .onUnanswered = told(ResultHeard::Unanswered),
          // The clear owed no more and the coins that it paid go in one write.
          .onAnswered = [clear] { battle_in_play::forgetResult(clear); },
          // Refused for good (a 400), it is owed no more, which no sending again changes.
          .onFailed =
              [clear, sentAgain, told = told(ResultHeard::Refused)](const HttpResponse& response) {
                  // False leaves the failure to the usual course, which tells the listener
                  // Unanswered; the clear is then still owed.
                  if (!forgetRefusedForGood(clear, response)) return false;
                  // A repeat fails without a toast, as the player did not ask for it; its listener
                  // hears Refused on the next line.
                  if (!sentAgain) toast(hubLayer(), kClearRefusedText);
                  told();
                  return true;
              }});
}
