/*
 * Passes item events on to the player's quest counters and keeps no state itself.
 */
#include "game/items/item_quests.h"

#include "game/core/quest_names.h"
#include "game/player/data_manager.h"

namespace itemQuests {

void countInfinityDrop() {
    player().countDaily(DailyQuest::ItemDropped);
}

void countComposition() {
    player().countDaily(DailyQuest::Composition);
}

// A success counts towards a story and a daily quest, a failure towards its own daily quest only.
void countEnhancement(bool succeeded) {
    if (succeeded) {
        player().setQuest_Story_Value(StoryQuest::Enhancements, 1);
        player().countDaily(DailyQuest::EnhancementSuccess);
    } else {
        player().countDaily(DailyQuest::EnhancementFailure);
    }
}

}  // namespace itemQuests
