// The rows of the quest popup: each shows a quest's progress, and its button claims the reward.
#pragma once

#include "game/screens/quests/quest_state.h"
#include "game/ui/goal_row.h"

class QuestRow : public GoalRow {
public:
    bool isAchieved() const { return state_.isAchieved(); }

protected:
    struct Heading {
        std::string picture;
        float pictureScale = 1;
        TextId title;
        TextId description;
    };

    // What story and daily quests do differently
    virtual Heading heading() const = 0;
    virtual Label* addBadge(Node* bar) = 0;
    virtual QuestState readState() const = 0;
    /// Stores that the reward has been taken, and flushes.
    virtual void markClaimed() = 0;
    /// Adds to what updateBtn shows for both.
    virtual void showParticulars() = 0;
    virtual void sortList() = 0;

    QuestState state_;
    Sprite* rewardPicture_ = nullptr;
    Label* rewardAmount_ = nullptr;

private:
    void build() final;
    void addRewardButton();
    void updateData() { state_ = readState(); }
    void updateBtn();
    void claim();
    void getRewardEffect(QuestReward reward, int amount);
};

/// A line of 40 stages with rising targets. The index is the line.
class C_Quest_Story_Slot final : public QuestRow {
    Heading heading() const override;
    Label* addBadge(Node* bar) override;
    QuestState readState() const override { return QuestState::ofStory(index()); }
    void markClaimed() override;
    void showParticulars() override;
    void sortList() override;
};

/// One of today's five. The index is the quest.
class C_Quest_Daily_Slot final : public QuestRow {
    Heading heading() const override;
    Label* addBadge(Node* bar) override;
    QuestState readState() const override { return QuestState::ofDaily(index()); }
    void markClaimed() override;
    void showParticulars() override;
    void sortList() override;
};
