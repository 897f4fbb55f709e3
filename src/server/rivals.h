#pragma once

#include <optional>

#include "server/accounts.h"
#include "server/ladder_rules.h"

namespace server {

/// Above any combat power that the game reports. Powers are cut to whole numbers by the game and may pass 32 bits.
constexpr double kHighestPower = 1e18;

/// The snapshot's members that hold the gear, by part.
inline constexpr std::array<const char*, kGearParts> kItemFields{
    "item_weapon",       "item_helmet",   "item_armor", "item_glove", "item_boots",   "item_shield",
    "item_shoulder_pad", "item_shin_pad", "item_belt",  "item_ring",  "item_earring", "item_necklaces"};

/// The fields of a snapshot upload, checked against the game's tables, as the object that the game reads back:
/// everything but the player's name and identifier. Throws MalformedRequest for a field that is missing, of the wrong
/// kind, out of its range or, for an item, not one that the game's tables can make.
Json::Value checkedSnapshot(const Form& form, const Catalog& catalog);

/// The combat power of a hero with the given values, as the game measures it.
double combatPower(const LevelBase& hero);

/// The power of a hero of that level in middling gear, for a player whose own hero the server has not seen yet.
double typicalPower(const Catalog& catalog, int level);

/// Makes the server's own rivals, some of each band of levels from the plainest to the best dressed of their level; on
/// a database that has them, brings them up to today's tables.
void seedRivals(Database& database, const Catalog& catalog, CodeMaker& codes);

/// The player's entry among the rivals, made on his first duel or upload.
std::int64_t rivalOf(Call& call, const Account& account);

/// Puts the player's uploaded hero in the pool, in place of his last one.
void joinRivals(Call& call, const Account& account);

/// A rival with a hero to fight, by the name that the game shows.
std::optional<std::int64_t> rivalNamed(Database& database, const std::string& name);
bool isRivalName(Database& database, const std::string& name);
/// Whether a player or a made rival bears the name, or a renamed player's game may still send it, his former name held
/// since `heldSince`: no one else may take it, neither a player nor a rival that the server makes.
bool isNameTaken(Database& database, const std::string& name, std::int64_t heldSince);

/// One of the rivals nearest to the player in strength, never himself nor `avoided`; none only while the pool holds
/// nobody else.
std::optional<std::int64_t> opponentFor(Call& call, std::int64_t rival, std::int64_t avoided);

/// The rival's hero as the game reads an opponent: his snapshot, his name and his record on the ladder.
Json::Value opponentSheet(Call& call, std::int64_t rival, Ladder ladder);

}  // namespace server
