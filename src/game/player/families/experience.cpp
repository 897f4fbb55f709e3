/*
 * Keeps the hero's level in step with the total experience, which is not reduced when a level is
 * gained. Progress within a level is the total minus what the table gives as gathered on reaching
 * it. A kill and the offline reward both add to the total first and raise the level afterwards if
 * it is full, and each rise goes through addLevel, which saves before it reports. The shown values
 * run the same sums on the total without the gain that is still unshown.
 */
#include "game/player/families/experience.h"

#include <algorithm>

#include "engine/host/plugins.h"
#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/families/boosts.h"
#include "game/player/families/calendar.h"
#include "game/player/families/messages.h"
#include "game/player/families/quests.h"
#include "game/player/families/scene_links.h"
#include "game/player/families/time_stamps.h"
#include "game/player/families/wallet.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr TextId kLevelUp{"main", 140};
constexpr TextId kLevelUpAdvice{"main", 141};

constexpr double kVipFactor = 2;
constexpr double kExpBoostFactor = 3;
constexpr double kEventFactor = 1.5;

constexpr int kLevelsPerGroup = 25;
constexpr int kLastGroup = 6;
constexpr int kAchievementLevels[] = {10, 20, 30, 40, 50};

/// What leaves no experience unshown once all its shares have landed, relative to the total.
constexpr double kExpRoundingLeft = 1e-12;

/// The experience gathered on reaching the level.
double reachedAt(int level) {
    // A row's total covers finishing that level, so level 5 reads row 4 and level 1 starts at 0.
    return level < 2 ? 0 : cellReal(Table::Level, level - 1, LevelColumn::ExpTotal);
}

int levelGroupOf(int level) {
    // Level 25 gives 24 / 25 = 0 and level 26 gives 1; level 180 would give 7 and is held at 6.
    return std::clamp((std::max(level, 1) - 1) / kLevelsPerGroup, 0, kLastGroup);
}

}  // namespace

void Experience::saveExp(bool flush) {
    // One write for both, so that no file holds the experience without its level.
    level_.save(kNoFlush);
    total_.save(flush);
}

int Experience::getLevelGroup() const {
    return levelGroupOf(getLevel());
}

bool Experience::addLevel(int levels, bool flush) {
    const int level = saturatingAdd(getLevel(), levels);
    if (level > kTopHeroLevel) return false;
    // The new level must be in place before the save and the report, since reportNewLevel reads it
    // back.
    level_.hold(level);
    with_.quests.setQuest_Story_Value(StoryQuest::Level, 1);
    saveExp(flush);
    reportNewLevel();
    return true;
}

void Experience::reportNewLevel() {
    const int level = getLevel();
    if (std::ranges::count(kAchievementLevels, level) > 0) {
        service<PlayServices>().unlockAchievement(formatText("%dlevel", level));
    }
    // The rankings are kept by level group, so the held ones no longer show this player.
    if (level > 1 && levelGroupOf(level) != levelGroupOf(level - 1)) {
        service<PlayerServerLink>().removeJsonRankListLevel();
        service<PlayerServerLink>().removeJsonRankListPvp();
        with_.stamps.setRankResetTime(0);
    }
    service<Analytics>().setUserProperty("Now_Level", formatText("%d Lv", level));
    if (followNewLevel_) followNewLevel_();
}

double Experience::getNowExp() const {
    return getTotalExp() - reachedAt(getLevel());
}

double Experience::getMaxExp() const {
    return cellReal(Table::Level, getLevel(), LevelColumn::ExpNeeded);
}

float Experience::getExpPercent() const {
    const double needed = getMaxExp();
    // A level whose row needs nothing gives 0 percent instead of a division by zero.
    return needed == 0 ? 0 : static_cast<float>(getNowExp() * 100 / needed);
}

int Experience::shownLevel() const {
    int level = getLevel();
    if (unshown_ == 0) return level;
    // The levels that the unshown part has brought are not shown yet, and none below the level that it was gained at.
    const double shown = getTotalExp() - unshown_;
    while (level > unshownFrom_ && reachedAt(level) > shown) --level;
    return level;
}

double Experience::shownNowExp() const {
    return getTotalExp() - unshown_ - reachedAt(shownLevel());
}

double Experience::shownMaxExp() const {
    return cellReal(Table::Level, shownLevel(), LevelColumn::ExpNeeded);
}

float Experience::shownExpPercent() const {
    const double needed = shownMaxExp();
    return needed == 0 ? 0 : static_cast<float>(shownNowExp() * 100 / needed);
}

void Experience::AddExp(double amount) {
    accumulate(boosted(amount), kNoFlush);
    // One level per kill: a surplus stays in the total and can fill the next level at the next
    // kill. At the top level addLevel refuses, so nothing is announced.
    if (!levelIsFull() || !addLevel(1, kFlush)) return;
    Layer* layer = with_.scenes.getUILayer();
    with_.messages.announce(layer, kLevelUp, {.stay = 1, .fontStep = 3});
    with_.messages.announce(layer, kLevelUpAdvice, {.stay = 1.5f, .fontStep = 2, .delay = 1.5f});
}

double Experience::boosted(double amount) const {
    // The factors multiply: with all three active, 100 becomes 100 * 2 * 3 * 1.5 = 900.
    if (with_.boosts.getIsVip()) amount *= kVipFactor;
    if (with_.boosts.getIsExp()) amount *= kExpBoostFactor;
    if (with_.calendar.getEventInfo(ServerEvent::MoreExp)) amount *= kEventFactor;
    return amount;
}

void Experience::accumulate(double amount, bool flush) {
    total_.hold(std::min(getTotalExp() + amount, kLargestAmount));
    saveExp(flush);
}

double Experience::getOfflineRewardExp() const {
    return cellReal(Table::Level, getLevel(), LevelColumn::OfflineExp) * secondsAway_;
}

double Experience::getOfflineRewardGold() const {
    return cellReal(Table::Level, getLevel(), LevelColumn::OfflineGold) * secondsAway_;
}

void Experience::AddExpOfflineReward(double amount) {
    accumulate(amount, kFlush);
    while (getLevel() < kTopHeroLevel && levelIsFull()) addLevel(1, kNoFlush);
    // The levels raised in the loop were saved without a flush, so this one flush covers them all.
    saveStore().flush();
}

double Experience::gainOfflineRewardUnshown(double amount) {
    // A second gain before the first has fully landed keeps the earlier start, so the shown level
    // can still go back that far.
    if (unshown_ == 0) unshownFrom_ = getLevel();
    const double before = getTotalExp();
    AddExpOfflineReward(amount);
    // Measured from the totals, since the cap in accumulate can make the gain smaller than the
    // amount.
    const double gained = getTotalExp() - before;
    unshown_ += gained;
    return gained;
}

void Experience::landExp(double amount) {
    unshown_ -= amount;
    // Shares subtracted one by one can leave a rounding remainder or go slightly below zero;
    // either is cleared so that the tests for 0 elsewhere hold. At a total of 1,000,000 the limit
    // is 0.000001.
    if (unshown_ <= std::max(getTotalExp(), 1.0) * kExpRoundingLeft) unshown_ = 0;
}

}  // namespace family
