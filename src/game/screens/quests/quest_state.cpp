/*
 * Combines a quest's row in the tables with the player's counter into one snapshot, which does not
 * follow later changes.
 */
#include "game/screens/quests/quest_state.h"

#include "game/core/quest_names.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"

namespace {

QuestState read(const TableRow& row, int counter) {
    return {.counter = counter,
            .target = row.integer(QuestColumn::Target),
            .reward = QuestReward{row.integer(QuestColumn::RewardKind)},
            .amount = row.integer(QuestColumn::RewardAmount)};
}

}  // namespace

QuestState QuestState::ofStory(int line) {
    const int stage = player().getQuest_Story_Level(line);
    // Returns before the lookup, since a stage past the last would land on the next line's first
    // row.
    if (stage > StoryQuest::kStagesPerLine) return {.finished = true};

    const TableRow row{Table::Quest, line * StoryQuest::kStagesPerLine + stage};
    QuestState state = read(row, player().getQuest_Story_Value(line));
    state.base = row.integer(QuestColumn::Base);
    return state;
}

QuestState QuestState::ofDaily(int quest) {
    QuestState state = read({Table::QuestDaily, quest + 1}, player().getQuest_Daily_Value(quest));
    state.finished = player().getIsReward_Quest_Daily(quest + 1);
    return state;
}
