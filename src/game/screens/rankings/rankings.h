// The rankings: the hub's level and duel rankings, the endless ladder's and the mirror's, and the season rewards of
// those two ladders.
#pragma once

void registerRankings();
