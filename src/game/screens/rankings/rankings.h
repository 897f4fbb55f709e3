// The rankings: the hub's level and duel rankings, the endless ladder's and the mirror's, and the season rewards of
// those two ladders; the raids' and the towers' rankings by damage, and what their damage steps pay.
#pragma once

void registerRankings();
