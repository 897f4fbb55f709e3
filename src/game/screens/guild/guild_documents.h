// What the guild server's documents say, read once into records with their defaults. A value of the wrong kind reads
// as its default, a number too large for the game as the nearest it can hold, a list that is no list as empty, and a
// text that is shown within the bound of its kind (a name, the notice, a time), as the game's fields let it be typed.
#pragma once

#include <string>
#include <vector>

#include "game/core/json_reader.h"

namespace guild {

/// What the member count is shown against.
inline constexpr int kMemberLimit = 10;
inline constexpr int kMarkCount = 100;

/// The player's own guild.
struct GuildInfo {
    /// Whether the player belongs to the guild described; a player without a guild gets an empty document.
    bool inGuild = false;
    std::string id;
    std::string name;
    std::string master;
    std::string notice;
    int level = 0;
    int experience = 0;
    /// 1 when the server says none, as the hub shows it.
    int mark = 1;
    /// As the server sends it, 0 when missing: only a guild with a mark of its own fights the guild bosses.
    int markSent = 0;
    int contribution = 0;
    int members = 0;
    bool joinFree = false;
    bool joinOpen = false;

    static GuildInfo read(const JsonReader& document);
    /// Whether the player, by his nickname, leads it.
    bool isLedBy(const std::string& userName) const { return !master.empty() && master == userName; }
};

/// A player as the member and application lists describe him.
struct PlayerEntry {
    int listNo = 0;
    int isMaster = 0;
    int level = 0;
    int powerNow = 0;
    int powerMax = 0;
    /// Whether he wears a bought costume, and which; here a flag, not the number that a sheet carries.
    int costumeType = 0;
    int costume = 0;
    int contribution = 0;
    std::string name;
    std::string uuid;
    std::string comment;
};

struct MemberEntry : PlayerEntry {
    std::string lastConnection;
    std::string attendance;
};

/// Someone who applied to the player's guild.
struct ApplicantEntry : PlayerEntry {
    std::string joinTime;
};

/// One of the player's own applications: himself, and the guild he applied to.
struct ApplicationEntry : ApplicantEntry {
    std::string guildName;
    std::string guildId;
};

struct RecommendedGuild {
    int listNo = 0;
    int mark = 0;
    int members = 0;
    int level = 0;
    int contribution = 0;
    int joinFree = 0;
    std::string name;
    std::string id;
    std::string lastConnection;
};

struct RankedGuild {
    int mark = 0;
    std::string name;
    std::string master;
    int level = 0;
    int contribution = 0;
};

// Each reads one entry of its list; an entry that is missing or no object gives every default.
MemberEntry readMember(const JsonReader& entry);
ApplicantEntry readApplicant(const JsonReader& entry);
ApplicationEntry readApplication(const JsonReader& entry);
RecommendedGuild readRecommended(const JsonReader& entry);
RankedGuild readRanked(const JsonReader& entry);

/// The array under the document's one key; empty when the document has none, or something else there.
std::vector<JsonReader> entriesOf(const JsonReader& document, std::string_view key);

/// The shield of a guild without a mark, and of a ranking's place before the ranking has come.
inline constexpr const char* kPlainMark = "sh_001.png";
/// The picture of a guild mark; the plain shield for a number that has none.
std::string markPicture(int mark);
/// A member's portrait, or empty for a costume that the game does not have.
std::string costumePicture(int costumeType, int costume);

}  // namespace guild
