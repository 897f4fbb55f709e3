// Where a quest stands: its counter against its target, and what it pays.
#pragma once

enum class QuestReward { None, Gold, Dia, SoulStone, EnhanceRoll, HighEnhanceRoll, VipPotion };

struct QuestState {
    /// The current stage of a story line. A finished line has neither target nor reward.
    static QuestState ofStory(int line);
    static QuestState ofDaily(int quest);

    /// Of the way from the base to the target. It may lie outside 0..100.
    long long percent() const { return target == base ? 0 : (0LL + counter - base) * 100 / (target - base); }
    /// A daily quest stays achieved once its reward is taken.
    bool isAchieved() const { return percent() >= 100; }

    int counter = 0;
    int base = 0;
    int target = 0;
    QuestReward reward = QuestReward::None;
    int amount = 0;
    /// Nothing is left to claim: of the line ever, of the daily quest today.
    bool finished = false;
};
