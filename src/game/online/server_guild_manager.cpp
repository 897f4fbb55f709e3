// Sending a guild request, and the requests that read the guild and its lists.
#include "game/online/server_guild_manager.h"

#include "engine/host/service.h"
#include "game/core/json_manager.h"
#include "game/online/guild_request.h"
#include "game/online/sanction.h"
#include "game/online/server_text.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"

using namespace online;
using namespace guild_text;

namespace {

// Tab that onPost_Guild_Join_List brings up when the player has no applications.
constexpr int kJoiningTab = 1;

GuildRows& rows() {
    return service<GuildRows>();
}

// Runs on the server's answer in post, not when the request is sent. A price of 0 returns before
// the flush, so a free request causes no write of the save.
void payDia(int amount) {
    if (amount == 0) return;
    player().minDia(amount);
    player().saveDia(kFlush);
}

/// The answer of a list's request: held once it has been read, and the list's rows built again from it.
std::function<bool(const std::string&)> listRows(C_SERVER_GUILD_MANAGER& client,
                                                 bool (C_SERVER_GUILD_MANAGER::*read)(std::string_view),
                                                 void (GuildRows::*build)()) {
    // The client is held by reference; a reply that outlives it is dropped by ServerClient before
    // this could run. On false the rows stay as they were, and post treats the reply as
    // unreadable.
    return [&client, read, build](const std::string& reply) {
        if (!(client.*read)(reply)) return false;
        (rows().*build)();
        return true;
    };
}

/// An empty document stands for no guild. One write keeps the three.
void storePlayersGuild(const JsonReader& guild) {
    // Opened before the first setter, so that name, mark and level cannot reach the save apart
    // from each other.
    const C_JSON_MGR::OneWrite write;
    player().setGuildName(server_text::read(guild["guild_name"], server_text::kName));
    player().setGuildMarkNum(guild["guild_mark_no"].asInt());
    player().setGuildLevel(guild["guild_level"].asInt());
    player().setExchangeGuildInfo(true);
}

}  // namespace

// Acts on whichever popup is checked at that moment, and does nothing when there is none.
void showGuildTab(int tab) {
    if (Custom_Pop* popup = popups().getCheckPopup()) popup->setTab(tab);
}

void tellNoGuildAnswer() {
    if (!playIsStopped()) messageBox(text(kNetErrorTitle), text(kNetErrorText));
}

// Sends a guild request and sorts its outcome. A reply is tried first as a token, then as a
// document, and otherwise counts as unanswered; a failure skips straight to the last step unless
// onFailed takes it. The tokens are wrapped before onReply copies the request, since a later
// change would not reach that copy.
void C_SERVER_GUILD_MANAGER::post(Request request) {
    if (request.onAnswered) {
        for (Token& token : request.tokens) {
            // The old effect is moved into the wrapper before the wrapper replaces it. A token
            // without an effect gets a wrapper too, so onAnswered runs for each listed token, but
            // not for a document or a failure.
            token.effect = [answered = request.onAnswered, effect = std::move(token.effect)] {
                // Covers both calls, so what onAnswered and the effect change is kept in one
                // write.
                const C_JSON_MGR::OneWrite write;
                answered();
                if (effect) effect();
            };
        }
    }
    const auto onReply = [request](const std::string& reply) {
        if (request.onEnded) request.onEnded();
        // Diamonds are taken only when the whole reply equals earnedBy; a refusal, a document or a
        // failure costs nothing. The check for an empty earnedBy keeps a request that names no
        // such answer from being charged on an empty reply.
        if (!request.earnedBy.empty() && reply == request.earnedBy) payDia(request.price);
        // The reply comes on a later frame, when the layer that asked may be gone; the hub's layer
        // then takes the messages.
        Layer* layer = request.layer ? request.layer.get() : hubLayer();
        if (actOnToken(reply, layer, request.tokens)) return;
        // True means that the handler has dealt with the reply, whether or not it could be parsed:
        // onPost_Guild_Info_01 returns true regardless, and so no message follows.
        if (request.onDocument && request.onDocument(reply)) return;
        // Neither a token nor a document that could be read: the request ends as one that got no answer.
        if (request.onUnanswered) request.onUnanswered();
        if (request.unasked) return;
        // Nothing changes, but the player hears that the answer to what he asked for could not be read.
        tellUnreadable(layer);
    };
    const auto onFailure = [unasked = request.unasked, onEnded = request.onEnded, onUnanswered = request.onUnanswered,
                            onFailed = request.onFailed](const HttpResponse& response) {
        // onEnded runs first here as in onReply, so it is called once however the request ends. A
        // true from onFailed then stops both onUnanswered and the general message.
        if (onEnded) onEnded();
        if (onFailed && onFailed(response)) return;
        if (onUnanswered) onUnanswered();
        if (!unasked) tellNoGuildAnswer();
    };
    // For the name "Info_01" the log tag is "onRequest_Guild_Info_01".
    const std::string tag = std::string("onRequest_Guild_").append(request.name);
    send({.script = request.script, .body = request.body, .tag = tag, .onReply = onReply, .onFailure = onFailure});
}

bool C_SERVER_GUILD_MANAGER::readAndShow(HeldReply& holder, std::string_view text, std::string_view list) {
    // The span below points at this local, so it must live until read returns. Without a list name
    // nothing is demanded of the document.
    const Needed needed{list, Needed::Kind::List};
    if (!holder.read(text, list.empty() ? std::span<const Needed>() : std::span(&needed, 1))) return false;
    if (Custom_Pop* popup = popups().getCheckPopup()) popup->setUpdate();
    return true;
}

Form C_SERVER_GUILD_MANAGER::inGuild(const std::string& userName, const std::string& userUuid,
                                     const std::string& guildName, const std::string& guildId) {
    return Form()
        .text("user_name", userName)
        .text("user_uuid", userUuid)
        .text("guild_name", guildName)
        .text("guild_id", guildId);
}

// Taken from the held guild document, not from the name in the player state, so it changes as soon
// as a new document is read or the old one is cleared.
std::string C_SERVER_GUILD_MANAGER::ownGuildName() const {
    return server_text::read(getJsonGuildInfoRoot()["guild_name"], server_text::kName);
}

Form C_SERVER_GUILD_MANAGER::inOwnGuild(const std::string& userName, const std::string& userUuid) const {
    return inGuild(userName, userUuid, ownGuildName(), getJsonGuildInfoRoot()["guild_id"].asString());
}

Form C_SERVER_GUILD_MANAGER::ownGuildForm() const {
    return inOwnGuild(player().getUserName(), player().getUUID());
}

// Stores the player's guild whatever the parse gave and whether or not a popup is open, unlike
// readJsonGuildInfo.
bool C_SERVER_GUILD_MANAGER::readJsonGuildInfo_01(std::string_view text) {
    const bool parsed = info_.read(text);
    storePlayersGuild(info_.document());
    return parsed;
}

bool C_SERVER_GUILD_MANAGER::readJsonGuildInfo(std::string_view text) {
    const bool parsed = readAndShow(info_, text);
    // A document that parses reaches the player state only while a popup is open; one that does
    // not parse is acted on either way.
    if (!parsed || popups().getCheckPopup()) storePlayersGuild(info_.document());
    return parsed;
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Info_01() {
    post({.script = "guild_info.php?",
          .name = "Info_01",
          .body = playerForm().trailingSeparator(),
          // The lookup is the hub's own: a player who has not asked hears nothing of having no guild. An empty page
          // is no answer at all, and leaves the guild that he is shown as it was.
          .tokens = {{"no_user_data", kPlayerUnknown},
                     {"no_guild_data", {}, [this] { readJsonGuildInfo_01(""); }},
                     {"", {}}},
          // Nor of an answer that cannot be read, which leaves him without one.
          .onDocument = [this](const std::string& reply) {
              readJsonGuildInfo_01(reply);
              return true;
          }});
}

// The answer "no_user_data" resets the guild in the player state but leaves the held document
// alone, while "no_guild_data" goes through onNoGuild, which clears both and asks for the lists.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Info() {
    post({.script = "guild_info.php?",
          .name = "Info",
          .body = playerForm().trailingSeparator(),
          .tokens = {{"no_user_data", kNoGuild, [] { storePlayersGuild({}); }},
                     // The members' page says so in its own place.
                     {"no_guild_data", {}, [this] { onNoGuild(); }}},
          .onDocument = [this](const std::string& reply) { return onGuildDocument(reply); }});
    // Handlers run on a later frame, so this popup is opened before any answer is handled, even
    // though the request goes first.
    ui::openPopup(E_POPUPLIST::GuildLoading, hubLayer());
}

void C_SERVER_GUILD_MANAGER::onNoGuild() {
    // Must come before the member request, whose form takes the guild's name and id from this
    // document; otherwise it would still ask about the former guild.
    info_.clear();
    onPost_Guild_Member_List();
    onPost_Guild_Join_List();
    storePlayersGuild({});
}

// The document must be held before the follow-up requests, as their forms are filled from it. If
// it cannot be read, none of them is sent and post tells the player.
bool C_SERVER_GUILD_MANAGER::onGuildDocument(const std::string& reply) {
    if (!readJsonGuildInfo(reply)) return false;
    onPost_Guild_Member_List();
    // The master is recognised by user name. With "guild_master" equal to the player's name the
    // applicants to the guild are fetched, otherwise the player's own applications.
    if (getJsonGuildInfoRoot()["guild_master"].asString() == player().getUserName()) {
        onPost_Guild_Join_Confirm_List();
    } else {
        onPost_Guild_Join_List();
    }
    return true;
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_List() {
    const auto onDocument = [this](const std::string& reply) {
        if (!readJsonGuildMemberList(reply)) return false;
        // The list is held in any case, but its rows are built only while a popup is open.
        if (popups().getCheckPopup()) rows().setGuildMemberSlot();
        return true;
    };
    post({.script = "guild_member_list.php?",
          .name = "Member_List",
          .body = ownGuildForm(),
          .tokens = {{"no_user_data", kNoGuild},
                     {"no_guild_member_list_data", kNoMemberData, [this] { emptyMembers(); }}},
          .onDocument = onDocument});
}

// The slots are set last, so that they are built from the emptied list and not from the old one.
void C_SERVER_GUILD_MANAGER::emptyMembers() {
    rows().deleteGuildMemberAll();
    members_.clear();
    rows().setGuildMemberSlot();
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Info(const std::string& memberName, const std::string& memberUuid) {
    // The member popup opens only once the member's document is held; an unreadable reply opens
    // none.
    const auto onDocument = [this](const std::string& reply) {
        if (!readJsonGuildMemberInfo(reply)) return false;
        ui::openPopup(E_POPUPLIST::GuildMember, hubLayer());
        return true;
    };
    // The answer that there is no such member data empties the whole member list, not just the row
    // that was asked about.
    post({.script = "guild_member_info.php?",
          .name = "Member_Info",
          .body = ownGuildForm().text("guild_member_name", memberName).text("guild_member_uuid", memberUuid),
          .tokens = {{"no_user_data", kNoGuild},
                     {"no_guild_member_info_data", kNoMemberData, [this] { emptyMembers(); }}},
          .onDocument = onDocument});
    ui::openPopup(E_POPUPLIST::GuildLoading, hubLayer());
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_List() {
    // Having no applications leads on to a second request: the rows are emptied, the recommended
    // guilds are asked for, and the tab is switched without waiting for them.
    const auto recommendInstead = [this] {
        emptyApplications();
        onPost_Guild_Recommend_List();
        showGuildTab(kJoiningTab);
    };
    // Tokens are matched as text, so "aleady_guild_member" has to keep this spelling to be
    // recognised. It empties the applications without asking for recommendations, which a member
    // has no use for.
    post({.script = "guild_join_list.php?",
          .name = "Join_List",
          .body = playerForm(),
          .tokens = {{"no_user_data", kApplicationsUnavailable},
                     // The page of the recommended guilds says so above them.
                     {"no_guild_join_list_data", {}, recommendInstead},
                     {"aleady_guild_member", {}, [this] { emptyApplications(); }}},
          .onDocument = listRows(*this, &C_SERVER_GUILD_MANAGER::readJsonGuildJoinList, &GuildRows::setGuildJoinSlot)});
}

void C_SERVER_GUILD_MANAGER::emptyApplications() {
    applications_.clear();
    rows().setGuildJoinSlot();
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Confirm_List() {
    // Old rows go first, then the held list, and the slots are set again from the empty one.
    const auto emptyApplicants = [this] {
        rows().deleteGuildJoinConfirmAll();
        applicants_.clear();
        rows().setGuildJoinConfirmSlot();
    };
    post({.script = "guild_join_confirm_list.php?",
          .name = "Join_Confirm_List",
          .body = ownGuildForm(),
          .tokens = {{"no_user_data", kApplicantsUnavailable},
                     {"no_guild_master", kOnlyMasterSeesApplicants},
                     {"no_guild_join_confirm_list_data", {}, emptyApplicants}},
          .onDocument = listRows(*this, &C_SERVER_GUILD_MANAGER::readJsonGuildJoinConfirmList,
                                 &GuildRows::setGuildJoinConfirmSlot)});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Recommend_List() {
    // Ends the chain that starts in onPost_Guild_Join_List: the page is left empty, with a
    // message, and nothing further is requested.
    const auto emptyRecommended = [this] {
        recommended_.clear();
        rows().setGuildRecommendSlot();
    };
    post(
        {.script = "guild_recommend_list.php?",
         .name = "Recommend_List",
         .body = playerForm(),
         .tokens = {{"no_user_data", kNoGuild}, {"no_guild_recommend_list_data", kNoRecommendations, emptyRecommended}},
         .onDocument =
             listRows(*this, &C_SERVER_GUILD_MANAGER::readJsonGuildRecommendList, &GuildRows::setGuildRecommendSlot)});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Ranking_List() {
    // The token {"guild_rank":} is not valid JSON. Listed here, it is caught before the document
    // is tried and gives the no-ranking message; as a document it would fail to parse and be told
    // as unreadable.
    post({.script = "guild_rank_list.php?",
          .name = "Ranking_List",
          .body = ownGuildForm(),
          .tokens = {{"", kNoRanking}, {"guild_rank_error", kNoRanking}, {R"({"guild_rank":})", kNoRanking}},
          .onDocument = [this](const std::string& reply) { return readJsonGuildRankList(reply); }});
}
