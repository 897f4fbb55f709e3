/*
 * Advances the cleared stage in memory, passes it to the quests and the episode check, and only
 * then saves it, while the map follows the selected stage instead.
 */
#include "game/player/families/campaign.h"

#include <algorithm>

#include "game/core/name_info.h"
#include "game/core/numbers.h"
#include "game/player/families/quests.h"

namespace family {
namespace {

/// The stages that end episodes 1 to 5.
constexpr int kEpisodeEnds[] = {240, 320, 400, 420, kTopVareshStage};

}  // namespace

void Campaign::setVareshStageNum(int step) {
    const int stage = saturatingAdd(cleared_.get(), step);
    // At 440 a further step leaves the stage at 440 and skips the quest, the redraw flag and the
    // episode check.
    cleared_.hold(std::min(stage, kTopVareshStage));
    if (stage <= kTopVareshStage) {
        advanced_ = true;
        quests_.setQuest_Story_Value(StoryQuest::VareshStage, 1);
        markEpisode(stage);
    }
    cleared_.save();
}

int Campaign::episodesEndedBy(int stage) {
    // Counts the ends at or below the stage: 239 gives 0, 240 gives 1 and 440 gives 5.
    return static_cast<int>(std::ranges::upper_bound(kEpisodeEnds, stage) - std::begin(kEpisodeEnds));
}

void Campaign::markEpisode(int stage) {
    const int episode = episodesEndedBy(stage);
    if (episode == 0 || getIsEpisodeClear(episode)) return;
    setIsEpisodeClear(episode, true);
    setEpisodeNum(episode);
    quests_.correctStoryProgress(StoryQuest::VareshStage, stage);
}

int Campaign::getVareshMapType() {
    // Stages 1 to 20 give map 1, 21 gives 2 and 440 gives 22; a stage of 0 counts as 1.
    if (selected_ <= kTopVareshStage) map_ = (std::max(selected_, 1) - 1) / kVareshStagesPerMap + 1;
    return map_;
}

void Campaign::setIsAllPrincessGet(bool freed) {
    for (int princess = 0; princess < NAMEINFO::kTrackEntryCount; ++princess)
        princessKey(princess).set(freed, kNoFlush);
    saveStore().flush();
}

}  // namespace family
