// A scripted player, for judging the tables. It lets the endless stages run by themselves, and now and then comes back
// to the hub, where it wears its best drops, sells the rest, buys the cheapest upgrades and spends its energy on the
// campaign. It takes no gift, draw, quest reward or product, enhances nothing, and keeps the skills and potions that
// it started with.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "driver/battle_entries.h"
#include "driver/game.h"

namespace driver {

/// What has happened so far. Times are seconds of play.
struct Diary {
    int clears = 0;
    int defeats = 0;
    int resets = 0;
    /// Since the last stage that was won.
    int defeatsInARow = 0;
    /// In the last battle, as a share of the hero's maximum.
    double leastHp = 1;
    std::optional<double> firstDrop = {};
    std::optional<double> firstDefeat = {};
    /// When the player stood for the first time at a stage from which the road can be reset.
    std::optional<double> resetOpen = {};

    // The campaign
    int campaignClears = 0;
    int campaignDefeats = 0;
    /// When each map, from 1, had its last stage cleared.
    std::map<int, double> mapsCleared = {};
};

enum class Outcome {
    /// No battle began: the mode is not open to the player yet, or he has no entry left.
    NotStarted,
    Won,
    Lost,
};

class Idler {
public:
    /// The game has to be in the hub, and is there again after every step. The settings for battles are the caller's.
    explicit Idler(Game& game) : game_(game), start_(game.now()) {}

    /// Fights one stage, and tells whether it was won.
    bool fightOnce();
    /// Stage after stage; ends with the battle in which the time runs out.
    void fightFor(double seconds);
    void shop();
    void reset();
    /// The campaign's next stage, again and again while the energy lasts, until one is lost.
    void playCampaign();
    /// Runs a script from the hub, such as one that joins a guild, and tells whether all of it could be done. The
    /// game is in the hub again afterwards.
    bool tryScript(std::string_view script);
    /// Into the battle, through it, and back to the hub.
    Outcome play(const BattleEntry& battle);

    const Diary& diary() const { return diary_; }
    double secondsPlayed() const { return static_cast<double>(game_.now() - start_); }

private:
    void clearHub();
    void openRoadPanel();
    void enter();
    bool watchBattle();
    void leave();
    bool fightCampaignStage();
    void backToHub();

    Game& game_;
    std::int64_t start_;
    Diary diary_;
};

}  // namespace driver
