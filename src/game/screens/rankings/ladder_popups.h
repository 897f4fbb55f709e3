// The endless ladder's and the mirror's ranking, and what their seasons pay: one popup of each kind over the two
// ladders, which differ only in what LadderScreens holds.
#pragma once

#include <memory>

#include "game/player/families/ladders.h"
#include "game/screens/rankings/rank_lines.h"
#include "game/ui/custom_pop.h"

class C_SERVER_DATA_MANAGER;

namespace rankings {

struct LadderScreens {
    Ladder ladder;
    /// The texts of the season rewards, whose subtitle the ranking shares.
    std::string_view rewardGroup;
    TextId standingTitle;
    void (C_SERVER_DATA_MANAGER::*request)(Layer* layer);
    JsonReader (C_SERVER_DATA_MANAGER::*held)() const;
    const char* member;
};

/// The ladder's first hundred, asked for at every opening, and the player's record as he last heard it.
class LadderRanking : public Custom_Pop {
public:
    /// Kept from the raid rankings, whose list this asks for; nothing here offers it.
    void getList(Node* sender);
    void setTutorial(int page);

protected:
    explicit LadderRanking(const LadderScreens& screens) : screens_(screens) {}

private:
    void onInit() override;

    const LadderScreens& screens_;
    std::unique_ptr<RankLines> lines_;
};

/// Ten bands of places and what each pays when the season ends, all in the texts of the ladder's group.
class LadderReward : public Custom_Pop {
public:
    // Kept from the hub's ranking; nothing here offers them.
    void getList(Node* sender);
    /// The player's place by level, on a strip under the board.
    void initMyInfo();
    void setTutorial(int page);

protected:
    explicit LadderReward(const LadderScreens& screens) : screens_(screens) {}

private:
    void onInit() override;

    const LadderScreens& screens_;
    Sprite* board_ = nullptr;
    std::unique_ptr<RankLines> lines_;
};

extern const LadderScreens kEndlessScreens;
extern const LadderScreens kMirrorScreens;

}  // namespace rankings

class PopupPvpInfinityRanking final : public rankings::LadderRanking {
public:
    PopupPvpInfinityRanking() : LadderRanking(rankings::kEndlessScreens) {}
};

class PopupPvpMirrorRanking final : public rankings::LadderRanking {
public:
    PopupPvpMirrorRanking() : LadderRanking(rankings::kMirrorScreens) {}
};

class PopupPvpInfinityReward final : public rankings::LadderReward {
public:
    PopupPvpInfinityReward() : LadderReward(rankings::kEndlessScreens) {}
};

class PopupMirrorReward final : public rankings::LadderReward {
public:
    PopupMirrorReward() : LadderReward(rankings::kMirrorScreens) {}
};
