#include "game/items/item_quests.h"

#include "game/core/quest_names.h"
#include "game/player/data_manager.h"

namespace itemQuests {
namespace {

void countDaily(DailyQuest::Kind quest, int limit) {
    if (player().getQuest_Daily_Value(quest) < limit) player().setQuest_Daily_Value(quest, 1);
}

}  // namespace

void countInfinityDrop() {
    countDaily(DailyQuest::ItemDropped, 10);
}

void countComposition() {
    countDaily(DailyQuest::Composition, 5);
}

void countEnhancement(bool succeeded) {
    if (succeeded) {
        player().setQuest_Story_Value(StoryQuest::Enhancements, 1);
        countDaily(DailyQuest::EnhancementSuccess, 10);
    } else {
        countDaily(DailyQuest::EnhancementFailure, 5);
    }
}

}  // namespace itemQuests
