#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "server/call.h"

namespace server {

/// The refusals that most guild requests share.
namespace guild_reply {
constexpr const char* kUnknownPlayer = "no_user_data";
constexpr const char* kNoGuild = "no_guild_data";
}  // namespace guild_reply

/// A rival's place in his guild.
struct Membership {
    std::int64_t rival = 0;
    std::int64_t guild = 0;
    bool isMaster = false;
};

std::optional<Membership> membershipOf(Database& database, std::int64_t rival);

/// The rival's membership when it is of the guild that the request names by "guild_id".
std::optional<Membership> membershipInNamedGuild(Call& call, std::int64_t rival);

/// The same, when he is the guild's master.
std::optional<Membership> mastershipOfNamedGuild(Call& call, std::int64_t rival);

std::optional<std::int64_t> guildWithCode(Database& database, const std::string& code);
std::optional<std::int64_t> guildNamed(Database& database, const std::string& name);

/// What the guild lists send as a member's "user_uuid", in place of his account's identifier, which is his only
/// credential and so never leaves the server.
std::string memberCode(std::int64_t rival);
/// The rival that a request names by a listed name and member code.
std::optional<std::int64_t> rivalListedAs(Database& database, const std::string& name, const std::string& code);

/// Keeps the request's player record ("user_level", the two powers and the costume) as the rival's card.
void storeCard(Call& call, std::int64_t rival);

int memberCount(Database& database, std::int64_t guild);
/// Takes the rival into the guild, which withdraws his other applications.
void admit(Call& call, std::int64_t rival, std::int64_t guild);
/// Adds points to the member's contribution and to his guild's experience.
void earn(Database& database, const Membership& member, int points);
/// Removes the guild with its members and applications.
void disband(Database& database, std::int64_t guild);

/// The documents that the game reads.
Json::Value guildDocument(Call& call, std::int64_t guild);
Json::Value memberList(Call& call, std::int64_t guild);
Json::Value applicantList(Call& call, std::int64_t guild);
Json::Value applicationList(Call& call, std::int64_t rival);
Json::Value recommendedGuilds(Call& call, std::int64_t rival);
Json::Value guildRanking(Call& call);

/// Makes the server's own guilds of its rivals where they are missing. Throws std::runtime_error for a guild that no
/// player could found.
void seedGuilds(Database& database, const Catalog& catalog, CodeMaker& codes, std::int64_t now);

/// A server time as the guild lists show it.
std::string guildTime(std::int64_t time);

}  // namespace server
