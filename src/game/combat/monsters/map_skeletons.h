// The skeletons of the endless stages, read on another thread before a battle first shows them.
#pragma once

namespace map_skeletons {

/// The map's monsters and boss, and the next map's monsters: all that the stages up to the next map's first show.
void readAhead(int map);

}  // namespace map_skeletons
