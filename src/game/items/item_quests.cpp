#include "game/items/item_quests.h"

#include "game/core/quest_names.h"
#include "game/player/data_manager.h"

namespace itemQuests {

void countInfinityDrop() {
    player().countDaily(DailyQuest::ItemDropped, 10);
}

void countComposition() {
    player().countDaily(DailyQuest::Composition, 5);
}

void countEnhancement(bool succeeded) {
    if (succeeded) {
        player().setQuest_Story_Value(StoryQuest::Enhancements, 1);
        player().countDaily(DailyQuest::EnhancementSuccess, 10);
    } else {
        player().countDaily(DailyQuest::EnhancementFailure, 5);
    }
}

}  // namespace itemQuests
