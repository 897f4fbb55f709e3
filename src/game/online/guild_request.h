// How the guild client describes a request, and the texts that its replies show.
#pragma once

#include <vector>

#include "engine/scene/weak.h"

#include "game/online/replies.h"
#include "game/online/server_guild_manager.h"

struct C_SERVER_GUILD_MANAGER::Request {
    std::string_view script;
    /// Follows "onRequest_Guild_" in the log.
    std::string_view name;
    Form body;
    std::vector<online::Token> tokens;
    /// Gets a reply that is none of the tokens, an empty one too; false when it cannot be read, which is told as any
    /// other reply that is none of the tokens.
    std::function<bool(const std::string&)> onDocument{};
    /// Dia that the player pays when the server answers with `earnedBy`, and only then: a refusal costs nothing, and
    /// neither does a request that failed on the way, which the server may or may not have carried out.
    int price = 0;
    std::string_view earnedBy{};
    /// Sent without the player asking, so that a reply which is none of its tokens, or none at all, goes unmentioned.
    bool unasked = false;
    /// Runs first as the request ends, however it ends: answered, refused or failed.
    std::function<void()> onEnded{};
    /// Where its words show; the hub when there is none, or once it has gone.
    Weak<Layer> layer{};
    /// Runs on a reply which is none of its tokens nor a document that `onDocument` could read, or on none at all.
    std::function<void()> onUnanswered{};
    /// Runs on a reply which is one of its tokens, before that token's effect and in the same write of the save.
    std::function<void()> onAnswered{};
    /// Runs first on a failure, after `onEnded`: true when it has dealt with the failure, such as an owed result that
    /// the server refuses for good, and then neither `onUnanswered` nor the words of a failure follow.
    std::function<bool(const HttpResponse&)> onFailed{};
};

namespace guild_text {

constexpr TextId row(int id) {
    return {"pop_guild", id};
}

/// The box of a request that got no answer at all.
inline constexpr TextId kNetErrorTitle = row(144);
inline constexpr TextId kNetErrorText = row(145);
inline constexpr TextId kNameMalformed = row(71);
inline constexpr TextId kAlreadyInAGuild = row(72);
inline constexpr TextId kNameTaken = row(73);
inline constexpr TextId kNameForbidden = row(74);
inline constexpr TextId kFounded = row(75);
inline constexpr TextId kDissolverUnknown = row(76);
inline constexpr TextId kAlreadyDissolved = row(77);
inline constexpr TextId kCannotDissolve = row(78);
inline constexpr TextId kDissolved = row(79);
inline constexpr TextId kOnlyMasterDelegates = row(81);
inline constexpr TextId kDelegated = row(83);
inline constexpr TextId kPlayerUnknown = row(84);
inline constexpr TextId kNoGuild = row(85);
inline constexpr TextId kFullForApplicant = row(86);
inline constexpr TextId kAlreadyApplied = row(87);
inline constexpr TextId kAlreadyJoined = row(88);
inline constexpr TextId kJoined = row(89);
inline constexpr TextId kApplied = row(90);
inline constexpr TextId kApplicationGone = row(91);
inline constexpr TextId kAlreadyAMember = row(92);
inline constexpr TextId kApplicantAccepted = row(93);
inline constexpr TextId kApplicantRefused = row(94);
inline constexpr TextId kApplicantUnknown = row(95);
inline constexpr TextId kApplicantIsMember = row(96);
inline constexpr TextId kNothingToRefuse = row(97);
inline constexpr TextId kWithdrawn = row(98);
inline constexpr TextId kNothingToWithdraw = row(100);
inline constexpr TextId kApplicationsUnavailable = row(101);
inline constexpr TextId kNoApplications = row(102);
inline constexpr TextId kApplicantsUnavailable = row(104);
inline constexpr TextId kOnlyMasterSeesApplicants = row(105);
inline constexpr TextId kCannotRemoveMember = row(106);
inline constexpr TextId kLeft = row(107);
inline constexpr TextId kExpelled = row(108);
inline constexpr TextId kNotAMember = row(109);
inline constexpr TextId kAlreadyAttended = row(110);
inline constexpr TextId kAttended = row(111);
inline constexpr TextId kBossEntered = row(112);
inline constexpr TextId kBossCleared = row(113);
inline constexpr TextId kNoMemberData = row(114);
inline constexpr TextId kNoRecommendations = row(115);
inline constexpr TextId kFull = row(116);
inline constexpr TextId kMarkChanged = row(117);
inline constexpr TextId kNoticeChanged = row(118);
inline constexpr TextId kNoticeMalformed = row(147);
inline constexpr TextId kNoRanking = row(119);
inline constexpr TextId kAttendedElsewhere = row(120);

}  // namespace guild_text

/// What the player hears of a guild request that he asked for and that got no answer at all.
void tellNoGuildAnswer();

/// Turns the guild popup to a tab, if it is still open.
void showGuildTab(int tab);
