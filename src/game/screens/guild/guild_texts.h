// The words of the guild screens, rows of the text group "pop_guild".
#pragma once

#include "game/core/text.h"

namespace guild {

constexpr TextId guildText(int id) {
    return {"pop_guild", id};
}

namespace words {

// The hub
inline constexpr TextId kTitle = guildText(1);
/// Five captions, one a tab; the first also heads a member sheet and counts the members.
inline constexpr TextId kFirstTab = guildText(2);
inline constexpr TextId kApplicantsTab = guildText(29);
inline constexpr TextId kMemberCount = guildText(31);
inline constexpr TextId kNoBossWithoutMark = guildText(124);
inline constexpr TextId kTooFewDia = guildText(130);
/// On the members' page of a player without a guild.
inline constexpr TextId kNotInAGuild = guildText(85);
/// Above the recommended guilds, which the hub lists for a player who has applied to none.
inline constexpr TextId kNoApplications = guildText(102);
/// On the applications page of a member, who has none to make, and of the master before anyone applies.
inline constexpr TextId kAlreadyInAGuild = guildText(148);
inline constexpr TextId kNoApplicants = guildText(149);

// The my-guild panel
inline constexpr TextId kFound = guildText(7);
inline constexpr TextId kFreeJoin = guildText(11);
inline constexpr TextId kOpenJoin = guildText(12);
inline constexpr TextId kNoticeCaption = guildText(16);
/// Four captions, one an order of the members.
inline constexpr TextId kFirstSort = guildText(22);
inline constexpr TextId kSearch = guildText(133);

// The rows
inline constexpr TextId kDisband = guildText(8);
inline constexpr TextId kLeave = guildText(10);
inline constexpr TextId kJoin = guildText(13);
inline constexpr TextId kAccept = guildText(14);
inline constexpr TextId kYes = guildText(20);
inline constexpr TextId kCancel = guildText(21);
inline constexpr TextId kExpel = guildText(26);
inline constexpr TextId kLookUp = guildText(27);
inline constexpr TextId kCheckIn = guildText(28);
inline constexpr TextId kPower = guildText(121);
inline constexpr TextId kContribution = guildText(122);
inline constexpr TextId kLastSeen = guildText(123);
inline constexpr TextId kApplied = guildText(138);
inline constexpr TextId kDecline = guildText(139);
inline constexpr TextId kHandOver = guildText(140);

// The questions before what cannot be undone: title, question and warning
inline constexpr TextId kDisbandQuestion = guildText(58);
inline constexpr TextId kLeaveQuestion = guildText(62);
inline constexpr TextId kExpelQuestion = guildText(66);
inline constexpr TextId kHandOverQuestion = guildText(140);
inline constexpr TextId kHandOverYes = guildText(143);

// What the hub says as it sends a request; the reply says how it went
inline constexpr TextId kDisbandSent = guildText(61);
inline constexpr TextId kLeaveSent = guildText(65);
inline constexpr TextId kExpelSent = guildText(69);

// The ranking
/// Five headings, one a column.
inline constexpr TextId kFirstRankHeading = guildText(33);
inline constexpr TextId kRankWaiting = guildText(136);

}  // namespace words
}  // namespace guild
