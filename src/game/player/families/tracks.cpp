/*
 * Reads the effects and costs of levelled entries from their tables, and raises the levels of the
 * five tracks in the save.
 */
#include "game/player/families/tracks.h"

#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/families/quests.h"
#include "game/player/table_columns.h"

double LevelledEntries::effect(int entry) const {
    // The level picks the row and the entry the column: entry 3 reads the fourth effect column in
    // its level's row.
    return cellReal(table, levels.get(entry), Column(TrackColumn::FirstEffect) + entry);
}

double LevelledEntries::nextCost(int entry) const {
    return cellReal(table, levels.get(entry), TrackColumn::Cost);
}

namespace family {
namespace {

LevelledEntries track(Table table, const char* key) {
    return {table, {key, NAMEINFO::kTrackEntryCount, kNoFlush, {.initial = 1, .floor = 1}}};
}

}  // namespace

Tracks::Tracks(Quests& quests)
    : quests_(quests),
      tracks_{
          track(Table::Artifact, "artifact_level_%02d"),    track(Table::Princess, "princess_level_%02d"),
          track(Table::Manage, "v_manage_level_%02d"),      track(Table::DevilArti, "devil_arti_level_%02d"),
          track(Table::AngelArti, "angel_arti_level_%02d"),
      } {}

void Tracks::raiseTrack(Track track, int entry, int levels, bool flush) {
    Stored<int>& level = levelsOf(track)[entry];
    const int raised = saturatingAdd(level.get(), levels);
    // A step that lands exactly on the top goes on to be saved; one beyond it stops here, before
    // the story quest is told.
    if (raised > kTopUpgradeLevel) return level.hold(kTopUpgradeLevel);
    level.set(raised, flush);
    if (track == Track::Artifact) quests_.followLevelInStory(StoryQuest::ArtifactLevel, raised);
}

void Tracks::setIsAllArtifactGet(bool obtained) {
    // The flags are written without flushing, so one flush afterwards covers them all.
    for (int entry = 0; entry < NAMEINFO::kTrackEntryCount; ++entry) setIsArtifactGet(obtained, entry);
    saveStore().flush();
}

}  // namespace family
