// The arena's screens: the competition with its rows, and the opponent's sheet and search.
#pragma once

void registerArena();
