// The raids' and the towers' rankings, and what their damage pays: one popup of each kind over the two, which differ
// only in what DamageScreens holds. Each shows the raid or tower that the player chose last.
#pragma once

#include <memory>

#include "game/screens/rankings/rank_lines.h"
#include "game/ui/custom_pop.h"

class C_SERVER_DATA_MANAGER;

namespace rankings {

struct DamageScreens {
    /// The chosen raid or tower, 0..2; the server and the tables count it from 1.
    int (*chosen)();
    void (C_SERVER_DATA_MANAGER::*request)(Layer* layer, int number);
    JsonReader (C_SERVER_DATA_MANAGER::*held)() const;
    const char* member;
    /// The texts of the rewards, whose subtitles the ranking shares.
    std::string_view rewardGroup;
    /// What a damage step pays raid or tower `number`, in the order in which the group's formats take it.
    std::string (*payment)(std::string_view format, int step, int number);
};

/// The fifty who dealt the most damage today, asked for at every opening.
class DamageRanking : public Custom_Pop {
public:
    // Kept from the ladders' popups; nothing here offers them.
    /// Asks for the ranking of the raid that the player has chosen, whichever kind of list this shows.
    void getList(Node* sender);
    /// The player's place by level, on a strip under the board.
    void initMyInfo();
    void setTutorial(int page);

protected:
    explicit DamageRanking(const DamageScreens& screens) : screens_(screens) {}

private:
    void onInit() override;

    const DamageScreens& screens_;
    Sprite* board_ = nullptr;
    std::unique_ptr<RankLines> lines_;
};

/// The twenty-five damage steps, each with what a battle that reaches it pays, read from the table that the battles
/// pay from.
class DamageReward : public Custom_Pop {
public:
    // Kept from the hub's ranking; nothing here offers them.
    void getList(Node* sender);
    void initMyInfo();
    void setTutorial(int page);

protected:
    explicit DamageReward(const DamageScreens& screens) : screens_(screens) {}

private:
    void onInit() override;

    const DamageScreens& screens_;
    /// Read once, as the popup opens.
    int number_ = 0;
    Sprite* board_ = nullptr;
    std::unique_ptr<RankLines> lines_;
};

extern const DamageScreens kRaidScreens;
extern const DamageScreens kTowerScreens;

}  // namespace rankings

class PopupRaidRanking final : public rankings::DamageRanking {
public:
    PopupRaidRanking() : DamageRanking(rankings::kRaidScreens) {}
};

class PopupTowerRanking final : public rankings::DamageRanking {
public:
    PopupTowerRanking() : DamageRanking(rankings::kTowerScreens) {}
};

class PopupRaidReward final : public rankings::DamageReward {
public:
    PopupRaidReward() : DamageReward(rankings::kRaidScreens) {}
};

class PopupTowerReward final : public rankings::DamageReward {
public:
    PopupTowerReward() : DamageReward(rankings::kTowerScreens) {}
};
