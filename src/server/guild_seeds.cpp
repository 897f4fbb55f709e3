// The guilds that the server makes of its own rivals, so that a player on a new server finds guilds to search and join
// at once and a guild ranking to climb.

#include <stdexcept>

#include "server/guild_rules.h"
#include "server/guilds.h"
#include "server/names.h"

namespace server {
namespace {

/// Made rivals in no guild, the nearest to the level first.
std::vector<std::int64_t> freeRivalsNear(Database& database, int level, int count) {
    std::vector<std::int64_t> rivals;
    auto rows = database.query(
        "SELECT id FROM rival WHERE account IS NULL AND snapshot IS NOT NULL AND id NOT IN "
        "(SELECT rival FROM guild_member) ORDER BY abs(level - ?), id LIMIT ?",
        level, count);
    while (rows.executeStep()) rivals.push_back(rows.getColumn(0).getInt64());
    return rivals;
}

void seedGuild(Database& database, CodeMaker& codes, const GuildSeed& seed, std::int64_t now) {
    if (!isWellFormedName(seed.name) || seed.name.size() < guild_rules::kFewestNameBytes || seed.members < 1 ||
        seed.members > guild_rules::kMemberLimit || seed.mark < 1 || seed.mark > guild_rules::kMarks) {
        throw std::runtime_error("guilds.json: the guild " + seed.name + " is not one that a player could found");
    }
    const std::vector<std::int64_t> members = freeRivalsNear(database, seed.memberLevel, seed.members);
    if (members.empty()) return;
    std::string code;
    do code = codes.make(guild_rules::kCodeLength, CodeMaker::kLegible);
    while (guildWithCode(database, code));
    database.change(
        "INSERT INTO guild (code, name, master, mark, notice, exp, join_free, join_open, founded, seeded) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
        code, seed.name, members.front(), seed.mark, seed.notice, seed.exp, static_cast<int>(seed.joinFree),
        static_cast<int>(seed.joinOpen), now);
    const std::int64_t guild = database.number("SELECT last_insert_rowid()");
    // The guild's experience shared out, the founder's share the largest; they joined one after another.
    const auto count = static_cast<std::int64_t>(members.size());
    const std::int64_t shares = count * (count + 1) / 2;
    for (std::int64_t i = 0; i < count; ++i) {
        database.change("INSERT INTO guild_member (rival, guild, joined, contribution) VALUES (?, ?, ?, ?)", members[i],
                        guild, now + i, seed.exp * (count - i) / shares);
    }
}

}  // namespace

void seedGuilds(Database& database, const Catalog& catalog, CodeMaker& codes, std::int64_t now) {
    SQLite::Transaction transaction = database.begin();
    for (const GuildSeed& seed : catalog.guilds) {
        if (!guildNamed(database, seed.name)) seedGuild(database, codes, seed, now);
    }
    transaction.commit();
}

}  // namespace server
