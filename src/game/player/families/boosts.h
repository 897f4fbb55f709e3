// The two timed boosts that potions buy.
#pragma once

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

/// One boost: the potions in stock, the server time at which it ends and whether it is on.
///
/// A boost runs by its end less the clock, except while the clock stands behind the latest clock read, as when it has
/// been set back: then the boost waits, off for every effect and not counting down, with its end untouched. Once the
/// clock has come forward again it runs what it has left, so a clock that goes back and forth gives no boost twice.
struct TimedBoost {
    static constexpr int kSecondsPerPotion = 3600;
    /// No potion lengthens a boost further off than this: the longest period that the game puts after a clock.
    static constexpr int kLongestBoost = family::ServerStatus::kLongestPeriod;
    /// What the save keeps of an end.
    static constexpr TimeRange kEndKept = family::ServerStatus::endKept(kLongestBoost);

    /// Whether a clock stands behind the latest clock read; a clock of 0 is no clock at all.
    static bool isBehind(int clock, int latest) { return clock > 0 && clock < latest; }

    Stored<int> potions;
    Stored<unsigned> end;
    Stored<bool> on;
    /// Asks the boost's shop row to refresh.
    bool stockChanged = false;

    void addPotions(int count);
    void removePotions(int count);
    /// Whether a potion drunk at the clock would end the boost no further off than kLongestBoost, so that the end is
    /// kept; one that would not is refused, and costs nothing.
    bool takesAnotherHour(int serverTime) const;
    /// Spends a potion to start the boost or lengthen it. The caller has checked the stock, the connection, that the
    /// clock is not behind and that the boost takes another hour.
    void drink(int serverTime);
    /// Whether the boost waits for a clock that stands behind the latest clock read, with time left as of that read.
    bool waits(int clock, int latest) const;
    /// The seconds that the boost runs from the clock: none while it waits, once it has ended or without a clock.
    int secondsLeft(int clock, int latest) const;
    /// Switches the boost on or off by the clock, and returns the seconds left.
    int refresh(int clock, int latest);

private:
    /// Where a potion's hour starts: at the end where time is left, or else at the clock.
    unsigned drinkFrom(int serverTime) const;
};

namespace family {

class Boosts {
public:
    TimedBoost& expBoost() { return exp_; }
    TimedBoost& vipBoost() { return vip_; }

    void initExpPotionValue() { exp_.potions.load(); }
    void saveExpPotionValue(bool flush) { exp_.potions.save(flush); }
    void addExpPotionValue(int count) { exp_.addPotions(count); }
    void minExpPotionValue(int count) { exp_.removePotions(count); }
    int getExpPotionValue() const { return exp_.potions.get(); }
    void initExpTime() { exp_.end.load(); }
    void saveExpTime(bool flush) { exp_.end.save(flush); }
    void setExpTime(unsigned end) { exp_.end.set(end); }
    unsigned getExpTime() const { return exp_.end.get(); }
    void initIsExp() { exp_.on.load(); }
    void saveIsExp(bool flush) { exp_.on.save(flush); }
    void setIsExp(bool on) { exp_.on.set(on); }
    bool getIsExp() const { return exp_.on.get(); }
    void setIsExpPurchase(bool changed) { exp_.stockChanged = changed; }
    bool getIsExpPurchase() const { return exp_.stockChanged; }

    void initVipPotionValue() { vip_.potions.load(); }
    void saveVipPotionValue(bool flush) { vip_.potions.save(flush); }
    void addVipPotionValue(int count) { vip_.addPotions(count); }
    void minVipPotionValue(int count) { vip_.removePotions(count); }
    int getVipPotionValue() const { return vip_.potions.get(); }
    void initVipTime() { vip_.end.load(); }
    void saveVipTime(bool flush) { vip_.end.save(flush); }
    void setVipTime(unsigned end) { vip_.end.set(end); }
    unsigned getVipTime() const { return vip_.end.get(); }
    void initIsVip() { vip_.on.load(); }
    void saveIsVip(bool flush) { vip_.on.save(flush); }
    void setIsVip(bool on) { vip_.on.set(on); }
    bool getIsVip() const { return vip_.on.get(); }
    void setIsVipPurchase(bool changed) { vip_.stockChanged = changed; }
    bool getIsVipPurchase() const { return vip_.stockChanged; }

private:
    TimedBoost exp_{{"exp_potion_value", kNoFlush}, {"exp_time", TimedBoost::kEndKept, kFlush}, {"is_exp", kNoFlush}};
    TimedBoost vip_{{"vip_potion_value", kNoFlush}, {"vip_time", TimedBoost::kEndKept, kFlush}, {"is_vip", kNoFlush}};
};

}  // namespace family
