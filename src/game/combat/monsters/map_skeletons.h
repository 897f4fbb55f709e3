// The skeletons of the endless stages and of the campaign, read on another thread before a battle first shows them.
#pragma once

namespace map_skeletons {

/// The map's monsters and boss, and the next map's monsters: all that the stages up to the next map's first show.
void readAhead(int map);

/// The chosen campaign stage's monsters and, on a map's last stage, its dragon.
void readAheadCampaign();

}  // namespace map_skeletons
