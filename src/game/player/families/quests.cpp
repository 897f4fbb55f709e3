/*
 * Tracks story and daily quest progress and raises the notice when a value reaches its target in
 * the quest tables. The adding setters go through the `_Max` setters, which store the value and
 * then test it. Daily steps in battle can instead be counted quietly, then confirmed or taken back
 * with the `DailyStep` that the count returned.
 */
#include "game/player/families/quests.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/host/log.h"
#include "game/core/chance.h"
#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/families/messages.h"
#include "game/player/families/scene_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr TextId kRewardWaiting{"main", 165};

/// All five are drawn first; then each that repeats an earlier one is drawn again.
std::array<int, DailyQuest::kPerDay> drawDifferentQuests(Chance& chance) {
    std::array<int, DailyQuest::kPerDay> quests;
    for (int& quest : quests) quest = chance.below(DailyQuest::kCount);
    // Each slot is compared only with the slots before it, which are already settled. Drawing 3,
    // 7, 3, 1, 7 redraws the third until it is neither 3 nor 7, then the fifth until it differs
    // from all four before it. This can only end if there are at least as many quests as slots.
    for (auto quest = quests.begin(); quest != quests.end(); ++quest) {
        while (std::find(quests.begin(), quest, *quest) != quest) *quest = chance.below(DailyQuest::kCount);
    }
    return quests;
}

int dailyTarget(int quest) {
    return cellInt(Table::QuestDaily, quest + 1, QuestColumn::Target);
}

}  // namespace

void Quests::setQuest_Story_Level(int line, int stage) {
    // The test is on the stored stage, not the new one, so the last stage can still move past the
    // end; after that the line accepts no more changes.
    if (getQuest_Story_Level(line) <= StoryQuest::kStagesPerLine) stageKey(line).set(stage, kFlush);
}

void Quests::setQuest_Story_Value(int line, int more) {
    setQuest_Story_Value_Max(line, saturatingAdd(getQuest_Story_Value(line), more));
}

void Quests::setQuest_Story_Value_Max(int line, int value) {
    storyProgress_[line].set(value);
    const int stage = getQuest_Story_Level(line);
    // A complete line has no row of its own: its index would land on the first stage of the next
    // line.
    if (stage > StoryQuest::kStagesPerLine) return;
    const int target = cellInt(Table::Quest, line * StoryQuest::kStagesPerLine + stage, QuestColumn::Target);
    if (value >= target) setIsReward_Quest_Notify(true);
}

void Quests::followLevelInStory(int line, int level) {
    // Adds one step however large the gap: level 10 against a value of 7 gives 8.
    if (level > getQuest_Story_Value(line)) setQuest_Story_Value(line, 1);
}

void Quests::setIsReward_Quest_Notify(bool on) {
    notice_.set(on);
    if (on) {
        messages_.announce(scenes_.getBgLayer(), kRewardWaiting,
                           {.stay = 2, .fontStep = 2, .delay = 2, .isNews = true});
    }
}

void Quests::setQuest_Daily_Value(int quest, int more) {
    setQuest_Daily_Value_Max(quest, saturatingAdd(getQuest_Daily_Value(quest), more));
}

void Quests::setQuest_Daily_Value_Max(int quest, int value) {
    dailyProgress_[quest].set(value);
    if (dailyRewardWaits(quest, value)) setIsReward_Quest_Notify(true);
}

bool Quests::dailyRewardWaits(int quest, int value) const {
    // A quest outside today's five may still gain progress, but its reward never counts as
    // waiting.
    return checkQuestDailyNum(quest) && value >= dailyTarget(quest);
}

void Quests::countDaily(int quest) {
    if (getQuest_Daily_Value(quest) < dailyTarget(quest)) setQuest_Daily_Value(quest, 1);
}

Quests::DailyStep Quests::countDailyQuietly(int quest) {
    const DailyStep step{.quest = quest, .before = getQuest_Daily_Value(quest), .noticeBefore = notice_.get()};
    // Nothing was added, so `confirmDaily` finds no rise above `before` and stays silent unless
    // the value has grown since.
    if (step.before >= dailyTarget(quest)) return step;
    dailyProgress_[quest].set(step.before + 1);
    // Sets the stored notice directly, because `setIsReward_Quest_Notify` would show the message
    // at once.
    if (dailyRewardWaits(quest, step.before + 1)) notice_.set(true);
    return step;
}

void Quests::confirmDaily(const DailyStep& step) {
    const int value = getQuest_Daily_Value(step.quest);
    // With a target of 5, a step from 4 announces the reward, but one returned at 5 does not, as
    // the value never rose.
    if (value > step.before && dailyRewardWaits(step.quest, value)) setIsReward_Quest_Notify(true);
}

void Quests::takeBackDaily(const DailyStep& step) {
    // Puts back the recorded values instead of subtracting a step, so other changes to this quest
    // or the notice since the step are undone too.
    dailyProgress_[step.quest].set(step.before);
    notice_.set(step.noticeBefore);
}

void Quests::resetIsReward_Quest_Daily() {
    // Reward keys count from 1, unlike quests. Nothing is flushed here.
    for (int number = 1; number <= DailyQuest::kCount; ++number) dailyRewardKey(number).set(false, kNoFlush);
}

void Quests::setRandomQuestDailyNum() {
    const auto quests = drawDifferentQuests(chance());
    engine::log(fmt::format("daily_quest_num : {}", fmt::join(quests, ", ")));
    for (int slot = 0; slot < DailyQuest::kPerDay; ++slot) today_[slot].set(quests[slot]);
}

bool Quests::checkQuestDailyNum(int quest) const {
    for (int slot = 0; slot < DailyQuest::kPerDay; ++slot) {
        if (today_.get(slot) == quest) return true;
    }
    return false;
}

bool Quests::isFirstQuestDaily() const {
    const auto unset = [this](int slot) { return today_.get(slot) == 0; };
    // Quest 0 is a valid draw, so a single 0 proves nothing. Drawn quests all differ, so 0 appears
    // at most once among them: 0, 4, 7, 2, 9 counts as drawn, while zeros filling either group
    // mean that no draw was stored there.
    return (unset(0) && unset(1) && unset(2)) || (unset(3) && unset(4));
}

}  // namespace family
