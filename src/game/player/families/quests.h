// The progress of the story and daily quests, and the notice that a reward is waiting.
#pragma once

#include "game/core/quest_names.h"
#include "game/player/stored.h"

namespace family {

class Messages;
class SceneLinks;

/// `line` is a StoryQuest::Line and `quest` a DailyQuest::Kind. The plain value setters add their argument.
class Quests {
public:
    Quests(const Messages& messages, const SceneLinks& scenes) : messages_(messages), scenes_(scenes) {}

    // Story lines. A stage past StoryQuest::kStagesPerLine marks a complete line.
    void setQuest_Story_Level(int line, int stage);
    int getQuest_Story_Level(int line) const { return stageKey(line).get(); }
    void initQuest_Story_Value() { storyProgress_.load(); }
    void setQuest_Story_Value(int line, int more);
    void setQuest_Story_Value_Max(int line, int value);
    int getQuest_Story_Value(int line) const { return storyProgress_.get(line); }
    void setIsReward_Quest_Story(int line, bool taken) { storyRewardKey(line).set(taken, kFlush); }
    bool getIsReward_Quest_Story(int line) const { return storyRewardKey(line).get(); }
    /// For the lines that follow the highest level of something: one step, if the level is ahead of the line.
    void followLevelInStory(int line, int level);
    /// Sets a line's progress in the file, without a notice.
    void correctStoryProgress(int line, int value) { storyProgress_[line].set(value, kFlush); }

    // The notice. Raising it also shows a message, every time.
    void initIsReward_Quest_Notify() { notice_.load(); }
    void setIsReward_Quest_Notify(bool on);
    bool getIsReward_Quest_Notify() const { return notice_.get(); }

    // Daily quests
    void initQuest_Daily_Value() { dailyProgress_.load(); }
    void resetQuest_Daily_Value() { dailyProgress_.fill(0); }
    void setQuest_Daily_Value(int quest, int more);
    void setQuest_Daily_Value_Max(int quest, int value);
    int getQuest_Daily_Value(int quest) const { return dailyProgress_.get(quest); }
    /// One step, unless the quest has reached its target today: it is counted no further.
    void countDaily(int quest);
    /// A step that a later moment of the battle may still take back: the quests have it at once, as the next write of
    /// the save does, but the word that a reward waits only comes with `confirmDaily`.
    struct DailyStep {
        int quest = 0;
        int before = 0;
        bool noticeBefore = false;
    };
    DailyStep countDailyQuietly(int quest);
    void confirmDaily(const DailyStep& step);
    /// Leaves the quests and their notice as they were before the step.
    void takeBackDaily(const DailyStep& step);
    void init_Is_Quest_Daily() { dailyFlags_.load(); }
    void reset_Is_Quest_Daily() { dailyFlags_.fill(false); }
    void set_Is_Quest_Daily(int quest, bool on) { dailyFlags_[quest].set(on); }
    bool get_Is_Quest_Daily(int quest) const { return dailyFlags_.get(quest); }

    // Daily rewards, by `number` = quest + 1
    void setIsReward_Quest_Daily(int number, bool taken) { dailyRewardKey(number).set(taken, kFlush); }
    bool getIsReward_Quest_Daily(int number) const { return dailyRewardKey(number).get(); }
    void resetIsReward_Quest_Daily();
    void initQuest_Daily_GetReward_TotalCount() { dailyRewardsInAll_.load(); }
    void setQuest_Daily_GetReward_TotalCount(int more) { dailyRewardsInAll_.add(more); }
    int getQuest_Daily_GetReward_TotalCount() const { return dailyRewardsInAll_.get(); }

    // Today's five
    void initQuestDailyNum() { today_.load(); }
    void setRandomQuestDailyNum();
    int getQuestDailyNum(int slot) const { return today_.get(slot); }
    void setQuestDailyNum(int slot, int quest) { today_[slot].set(quest); }
    bool checkQuestDailyNum(int quest) const;
    /// True until the five have been drawn for the first time.
    bool isFirstQuestDaily() const;

private:
    /// Whether a daily quest at this value has its reward waiting.
    bool dailyRewardWaits(int quest, int value) const;

    static SaveKey<int> stageKey(int line) { return {"quest_story_type_%02d", line + 1}; }
    static SaveKey<bool> storyRewardKey(int line) { return {"quest_story_reward_%02d", line + 1}; }
    static SaveKey<bool> dailyRewardKey(int number) { return {"quest_daily_reward_%02d", number}; }

    const Messages& messages_;
    const SceneLinks& scenes_;
    StoredArray<int> storyProgress_{"quest_story_now_value_%02d", StoryQuest::kLineCount, kNoFlush, {}, 1};
    Stored<bool> notice_{"quest_story_reward_notify", kNoFlush};
    StoredArray<int> dailyProgress_{"quest_daily_now_value_%02d", DailyQuest::kCount, kNoFlush};
    StoredArray<bool> dailyFlags_{"is_quest_daily_%02d", DailyQuest::kCount, kNoFlush};
    StoredArray<int> today_{"quest_daily_num_%02d", DailyQuest::kPerDay, kNoFlush, {}, 1};
    Stored<int> dailyRewardsInAll_{"quest_daily_get_reward_total_count", kNoFlush};
};

}  // namespace family
