#pragma once

#include <optional>
#include <string>

#include "server/accounts.h"

namespace server {

/// The two kinds of damage board; a board of either kind is kept for each raid or tower and each day.
enum class Board { Raid = 0, Tower = 1 };

/// Admits a raid start, `raid` counted from 1, and answers the day's boss as the game reads it, which the start keeps
/// with the name that opened it; none once the day's starts of that raid are spent. The start awaits its result, which
/// only its boss may bring.
std::optional<std::string> startRaid(Call& call, std::int64_t rival, int raid);

/// Takes the result of the open start of `raid` against `boss`, once; false when no such start awaits it. The damage
/// counts on the board of the start's day, up to what the battle could have dealt.
bool settleRaid(Call& call, std::int64_t rival, int raid, int boss, double damage);

/// Takes a tower battle's damage, up to what its floors could have taken, while the day has entries for it left;
/// false once they are spent.
bool settleTower(Call& call, std::int64_t rival, int tower, double damage);

/// Today's first hundred on the board of `kind`, best first, each with name, level and damage.
Json::Value boardTop(Call& call, Board board, int kind);

}  // namespace server
