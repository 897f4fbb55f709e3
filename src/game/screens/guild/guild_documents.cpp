/*
 * Turns the guild server's JSON replies into plain structs, and their numbers into picture names.
 * A missing or mistyped field does not stop a reader: a fallback takes its place, which for
 * numbers is 0 unless another is given. Texts meant for display pass through a bound, while
 * identifiers do not. The picture functions check their ranges themselves, so the readers pass
 * numbers on as they came.
 */
#include "game/screens/guild/guild_documents.h"

#include "game/core/format.h"
#include "game/online/server_text.h"
#include "game/screens/growth/costumes.h"

namespace guild {
namespace {

// These markers fill in for missing texts: no_desc for a recommended guild, no_name for the name
// of a ranked one, no_data elsewhere. GuildInfo uses empty texts instead.
constexpr std::string_view kNoData = "no_data";
constexpr std::string_view kNoDescription = "no_desc";
constexpr std::string_view kNoName = "no_name";

using server_text::kLine;
using server_text::kName;
using server_text::kNotice;
using server_text::kTime;

/// A text within its bound, or the fallback for anything that is no text or number.
std::string textOf(const JsonReader& entry, std::string_view key, server_text::Bound bound, std::string_view fallback) {
    return server_text::read(entry[key], bound, fallback);
}

/// An identifier, which is never shown: only sent back as it came.
std::string idOf(const JsonReader& entry, std::string_view key, std::string_view fallback) {
    // No bound is applied here, since a shortened identifier would no longer match when it is sent
    // back.
    return entry[key].asString(fallback);
}

int numberOf(const JsonReader& entry, std::string_view key, int fallback = 0) {
    return entry[key].asInt(fallback);
}

// Fills the part that members and applicants share; each reader then adds its own times.
void readPlayer(const JsonReader& entry, PlayerEntry& into) {
    into.listNo = numberOf(entry, "list_no");
    into.isMaster = numberOf(entry, "is_master");
    into.level = numberOf(entry, "user_level");
    into.powerNow = numberOf(entry, "user_attack_power_now");
    into.powerMax = numberOf(entry, "user_attack_power_max");
    into.costumeType = numberOf(entry, "costume_type");
    into.costume = numberOf(entry, "costume_num");
    into.contribution = numberOf(entry, "contribution_point");
    into.name = textOf(entry, "user_name", kName, kNoData);
    into.uuid = idOf(entry, "user_uuid", kNoData);
    into.comment = textOf(entry, "user_comment", kLine, kNoData);
}

}  // namespace

GuildInfo GuildInfo::read(const JsonReader& document) {
    GuildInfo info;
    // A list number of 0, or none at all, means that the player is in no guild. The other fields
    // are read all the same.
    info.inGuild = numberOf(document, "list_no") != 0;
    info.id = idOf(document, "guild_id", "");
    info.name = textOf(document, "guild_name", kName, "");
    info.master = textOf(document, "guild_master", kName, "");
    info.notice = textOf(document, "guild_notice", kNotice, "");
    info.level = numberOf(document, "guild_level");
    info.experience = numberOf(document, "guild_exp");
    // Differs from the mark below only when the field gives no number: markSent is then 0 and mark
    // 1. A 0 that was really sent gives 0 in both.
    info.markSent = numberOf(document, "guild_mark_no");
    // A mark of the wrong kind reads as the first mark, as a missing one does.
    info.mark = numberOf(document, "guild_mark_no", 1);
    info.contribution = numberOf(document, "guild_contribution_point");
    info.members = numberOf(document, "guild_mem_cnt_now");
    info.joinFree = numberOf(document, "join_free") != 0;
    info.joinOpen = numberOf(document, "join_open") != 0;
    return info;
}

MemberEntry readMember(const JsonReader& entry) {
    MemberEntry member;
    readPlayer(entry, member);
    member.lastConnection = textOf(entry, "latest_connect_time", kTime, kNoData);
    member.attendance = textOf(entry, "guild_attendance_time", kTime, kNoData);
    return member;
}

ApplicantEntry readApplicant(const JsonReader& entry) {
    ApplicantEntry applicant;
    readPlayer(entry, applicant);
    applicant.joinTime = textOf(entry, "join_time", kTime, kNoData);
    return applicant;
}

ApplicationEntry readApplication(const JsonReader& entry) {
    ApplicationEntry application;
    // The cast assigns just the applicant part of the application; the two guild fields are added
    // after it.
    static_cast<ApplicantEntry&>(application) = readApplicant(entry);
    application.guildName = textOf(entry, "guild_name", kName, kNoData);
    application.guildId = idOf(entry, "guild_id", kNoData);
    return application;
}

// The time comes under last_connect_time here, while a member's comes under latest_connect_time.
RecommendedGuild readRecommended(const JsonReader& entry) {
    return {.listNo = numberOf(entry, "list_no"),
            .mark = numberOf(entry, "guild_mark_no"),
            .members = numberOf(entry, "guild_mem_cnt_now"),
            .level = numberOf(entry, "guild_level"),
            .contribution = numberOf(entry, "guild_contribution_point"),
            .joinFree = numberOf(entry, "join_free"),
            .name = textOf(entry, "guild_name", kName, kNoDescription),
            .id = idOf(entry, "guild_id", kNoDescription),
            .lastConnection = textOf(entry, "last_connect_time", kTime, kNoDescription)};
}

RankedGuild readRanked(const JsonReader& entry) {
    return {.mark = numberOf(entry, "guild_mark_no"),
            .name = textOf(entry, "guild_name", kName, kNoName),
            .master = textOf(entry, "guild_master", kName, kNoData),
            .level = numberOf(entry, "guild_level"),
            .contribution = numberOf(entry, "guild_contribution_point")};
}

std::vector<JsonReader> entriesOf(const JsonReader& document, std::string_view key) {
    const JsonReader list = document[key];
    // Anything but an array gives an empty list, so a caller can loop over the result without a
    // check.
    return list.isArray() ? list.elements() : std::vector<JsonReader>{};
}

std::string markPicture(int mark) {
    // Marks run from 1 to kMarkCount: mark 3 gives guildmark_003.png, while 0 gives the plain
    // mark.
    return mark >= 1 && mark <= kMarkCount ? formatText("guildmark_%03d.png", mark) : std::string(kPlainMark);
}

std::string costumePicture(int costumeType, int costume) {
    // Type 0 is a free costume, any other a paid one. Paid pictures count from 1 and free ones
    // from 0, so costume 0 is pay_transform_01.png or transform_000.png. A number out of range
    // gives an empty name.
    if (costumeType != 0) {
        return costume >= 0 && costume < kPaidCostumes.count ? formatText("pay_transform_%02d.png", costume + 1) : "";
    }
    return costume >= 0 && costume < kFreeCostumes.count ? formatText("transform_%03d.png", costume) : "";
}

}  // namespace guild
