// How far a guild has come within its level, by the experience at which each level starts.
#pragma once

namespace guild {

struct LevelProgress {
    /// Experience gained since the level began, and the experience that the level spans.
    int gained = 0;
    int span = 0;
    /// Whole percents, 0 to 100.
    int percent = 0;
};

/// The server's level as it is: below the first it counts as the first, and from the last on the bar is full.
LevelProgress levelProgress(int level, int experience);

}  // namespace guild
