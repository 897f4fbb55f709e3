// The skeletons of the endless stages and of the campaign, read and their pictures decoded on other threads before a
// battle first shows them.
#pragma once

namespace map_skeletons {

/// The map's monsters; on its boss stage also its boss, and the next map's monsters, which the stage after it shows.
/// The boss and the next map are left until then: their pictures, decoded with them, would wait all the map long.
void readAhead(int map, bool bossStage);

/// The chosen campaign stage's monsters and, on a map's last stage, its dragon.
void readAheadCampaign();

}  // namespace map_skeletons
