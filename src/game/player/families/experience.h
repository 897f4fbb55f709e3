// The hero's level and experience, and what time away from the game earns.
#pragma once

#include <functional>
#include <utility>

#include "game/player/stored.h"

inline constexpr int kTopHeroLevel = 180;

namespace family {

class Boosts;
class Calendar;
class Messages;
class Quests;
class SceneLinks;
class TimeStamps;

class Experience {
public:
    struct Siblings {
        const Boosts& boosts;
        const Calendar& calendar;
        const Messages& messages;
        const SceneLinks& scenes;
        Quests& quests;
        TimeStamps& stamps;
    };
    explicit Experience(const Siblings& siblings) : with_(siblings) {}

    void initLevel() { level_.load(); }
    void initExp() { total_.load(); }
    /// Writes the level too.
    void saveExp(bool flush);

    int getLevel() const { return level_.get(); }
    /// Levels 1..25 are group 0, 26..50 group 1, and so on; everything from 151 is group 6.
    int getLevelGroup() const;
    /// False, with nothing changed, when that would pass the top level.
    bool addLevel(int levels, bool flush);
    /// Called after every rise of the level, once it is saved, by whatever earned it: a kill, the time away or its
    /// double. The player state sets there what follows the level, which the families listed after this one compute.
    void onNewLevel(std::function<void()> follow) { followNewLevel_ = std::move(follow); }

    /// Everything ever gained.
    double getTotalExp() const { return total_.get(); }
    /// What has been gained within the current level, and what the level needs.
    double getNowExp() const;
    double getNowExp1() const { return getNowExp(); }
    double getMaxExp() const;
    float getExpPercent() const;
    /// A kill's experience: boosted, and good for one level at most.
    void AddExp(double amount);

    // The offline reward
    void setOfflineTurm(int seconds) { secondsAway_ = seconds; }
    int getOfflineTurm() const { return secondsAway_; }
    double getOfflineRewardExp() const;
    double getOfflineRewardGold() const;
    /// Not boosted, and good for any number of levels.
    void AddExpOfflineReward(double amount);
    /// The same, but leaves what it gains out of what the bar shows until `landExp` brings it in: for a gain that a box
    /// presents. Tells what was gained.
    double gainOfflineRewardUnshown(double amount);
    /// Brings that much of an unshown gain into what the bar shows.
    void landExp(double amount);

    /// What the bar shows: the level, and the experience within it, without what is still on its way to them.
    int shownLevel() const;
    double shownNowExp() const;
    double shownMaxExp() const;
    float shownExpPercent() const;

private:
    double boosted(double amount) const;
    void accumulate(double amount, bool flush);
    bool levelIsFull() const { return getMaxExp() <= getNowExp(); }
    void reportNewLevel();

    Siblings with_;
    Stored<int> level_{"character_01_level", kNoFlush};
    Stored<double> total_{"character_01_exp", kNoFlush};
    int secondsAway_ = 0;
    std::function<void()> followNewLevel_;
    /// Gained, but not yet shown, and the level from which it was gained: never saved.
    double unshown_ = 0;
    int unshownFrom_ = 1;
};

}  // namespace family
