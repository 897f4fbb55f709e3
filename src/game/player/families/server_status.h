// What the server last said of its clock, of this build and of this account. Only the latest clock read is saved.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/core/numbers.h"
#include "game/player/stored.h"

namespace BlockType {
enum Kind : int { None, Chat, GameForATime, Game, OtherDevice, Error };
}

namespace family {

class ServerStatus {
public:
    // What a time of the server's may be. The save keeps every time as an int, and every stamp or end is a clock, or a
    // clock and a period after it; so a clock may be no later than where the longest period begun at it still fits.

    static constexpr int kSecondsPerDay = 86400;
    /// The longest period that the game puts after a clock: a boost's furthest end (`TimedBoost::kLongestBoost`), some
    /// 208 days. Every other wait or end is shorter: the gold ticket's 30 days, a free draw's 3, the bosses' 6 hours,
    /// the duel tickets' day, the energy's 10 minutes, the weekly bosses' day up to 3 days past the clock's.
    static constexpr int kLongestPeriod = 18'000'000;
    /// The latest clock that a reply may give: the stamps' maximum less the longest period, 2,129,483,647 (June
    /// 2037). A reply past it, or of 0 or less, is a failed time request, and so is a stored clock or stamp past it.
    static constexpr int kLatestClock = std::numeric_limits<int>::max() - kLongestPeriod;
    /// The latest day of the server's calendar that a reply may give, or that is kept: that of the latest clock, and
    /// the three after it that the weekly bosses' day may run ahead of the clock's.
    static constexpr int kLatestDay = kLatestClock / kSecondsPerDay + 3;
    /// The latest month, numbered as the server numbers them: that of the latest day.
    static constexpr int kLatestMonth = [] {
        const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(kLatestDay))};
        return (static_cast<int>(date.year()) - 1970) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
    }();
    /// What a member may keep of each kind of time: a clock, or a stamp taken at one; an end `seconds` after one; a day
    /// or a month.
    static constexpr TimeRange kClockKept{kLatestClock};
    static constexpr TimeRange endKept(int seconds) { return {kLatestClock + std::min(seconds, kLongestPeriod)}; }
    static constexpr TimeRange kDayKept{kLatestDay};
    static constexpr TimeRange kMonthKept{kLatestMonth};
    /// Whether a time that a reply gives could be true: from 1 to the latest of its kind.
    static constexpr bool couldBeTrue(long long time, int latest) { return time > 0 && time <= latest; }
    /// A time and a period after it, as an end or a start moved on, never below 0 nor past `latest`: no sum of a clock
    /// and a period wraps. From a clock that a reply may give, a period no longer than the longest is added whole.
    static int after(long long time, long long seconds, int latest = std::numeric_limits<int>::max());
    /// The seconds from a clock to an end: the end less the clock, however far off the end lies, as under a clock set
    /// back, and none once the clock has reached it or without a clock (0 or less). An end that has not come is never
    /// read as passed, so nothing that runs until it is offered or paid again before it.
    static constexpr int secondsUntil(long long end, long long clock) {
        if (clock <= 0 || end <= clock) return 0;
        return static_cast<int>(std::min<long long>(end - clock, std::numeric_limits<int>::max()));
    }

    /// The clock, in seconds. It is 0 until the first reply, and after a failed request: a time that could not be true
    /// (0 or less, or past kLatestClock) is read as one, and moves neither the clock nor the latest clock read.
    void setServerTime(int time);
    int getServerTime() const { return time_; }
    /// The clock as last told, run on since: the clock, or while it reads 0 after a failed request, what it read then
    /// and the seconds since; before the opening's first clock, the latest clock read and the seconds since the opening
    /// began; after the game has come back from the background, before a clock is told again, the clock last told
    /// before it went, run on by the time that it was away and the seconds since. 0 only for a save that has never read
    /// a clock.
    int clockLastTold() const;
    /// Whether a reply has told a clock in this opening, since the game last came back to the front: the clock last
    /// told is then the clock, or runs on from its reading as the game ran. Before it, the latest clock read may lie as
    /// far behind as the game was closed, or away by a device clock that can be set at will.
    bool toldAClockThisOpening() const { return lastTold_ > 0; }

    // The background, where the game is still open but nothing runs.
    /// The game goes to the background: the device's clock is read, so that the time away can be counted.
    void goAway();
    /// The game is in front again. For the clock it is an opening: the clock reads 0, as no connection, until the
    /// server tells it again, and the clock last told runs on by the time away meanwhile, so that nothing that ended
    /// while the game was away reads as running. A device clock set back meanwhile counts no time away.
    void comeBack();
    /// The latest clock that a reply has given this save: it never moves back, and a save from before it was kept
    /// holds 0 until the next reply.
    int getLatestServerTime() const { return latest_.get(); }
    /// When a taking starts its wait, or a purchase is stamped: the clock, or the latest clock read where that is
    /// later, as under a clock set back or one that read 0. The wait itself is counted by the clock as it is: long
    /// under a clock set back, and the taking's own wait once the clock has come forward again, which then finds
    /// nothing free that it had paid already.
    int stampTime() const { return std::max(time_, latest_.get()); }
    /// Called once a second, so that the clock runs on between replies: a clock of 0 stays so until a reply, and none
    /// runs past kLatestClock. The clock last told runs on meanwhile.
    void updateServerTime(float = 0) {
        if (time_ > 0) {
            if (time_ < kLatestClock) ++time_;
            lastTold_ = time_;
        } else if (lastTold_ > 0) {
            if (lastTold_ < kLatestClock) ++lastTold_;
        } else {
            ++secondsUntold_;
        }
    }
    void setIsServerConnect(bool connected) { connected_ = connected; }
    /// Asks the server for the time again, and tells how the request before went.
    bool getIsServerConnect() const;
    /// Connected, with a clock that reads more than 0: a clock of 0, as after a failed request while the week's answer
    /// counts the game connected again, tells no wait, day or end. Asks the server for the time again, as above.
    bool tellsTime() const { return getIsServerConnect() && time_ > 0; }
    /// The same, without asking: for what reads the clock every second.
    bool clockTold() const { return connected_ && time_ > 0; }
    /// The clock by which a wait ends and what it earns comes: the clock, or without one the clock last told, less any
    /// time away that no clock has told since. That time is the device's clock, which can be set at will: it may end a
    /// boost or a ticket's day early, but brings nothing before the server has told the clock. 0 only for a save that
    /// has never read a clock.
    int clockToWaitBy() const;
    /// The seconds left of a wait begun at a server time: the start and the wait less the clock to wait by, never below
    /// 0. So, without a clock, as after a failed request or just back from the background, a wait goes on counting by
    /// the clock last told, and a tap refused for want of a connection spends none of it; once the clock is told it has
    /// counted the time away as the time in front. All of it for a save that has never read a clock. Sends nothing.
    int coolDownLeft(int seconds, unsigned begunAt) const;

    // The version check
    /// Despite its name, true when the server could not be reached.
    void setIsNetworkConnect(bool failed) { unreachable_ = failed; }
    bool getIsNetworkConnect() const { return unreachable_; }
    void setIsNeedUpdate(bool needed) { updateNeeded_ = needed; }
    bool getIsNeedUpdate() const { return updateNeeded_; }
    void setIsVersionPopup(bool shown) { versionPopup_ = shown; }
    bool getIsVersionPopup() const { return versionPopup_; }

    // Sanctions; the times are seconds left.
    void setBlockType(int type) { blockType_ = type; }
    int getBlockType() const { return blockType_; }
    void setChatBlockTime(unsigned seconds) { chatBlock_ = seconds; }
    unsigned getChatBlockTime() const { return chatBlock_; }
    void setGameBlockTime(unsigned seconds) { gameBlock_ = seconds; }
    unsigned getGameBlockTime() const { return gameBlock_; }

private:
    int time_ = 0;
    /// 0 until the opening's first clock, and again from the game's coming back until the next.
    int lastTold_ = 0;
    /// Where the clock last told runs on from until then: 0 for the latest clock read, or the clock last told before
    /// the background and the time away.
    int untoldFrom_ = 0;
    /// The seconds counted since.
    long long secondsUntold_ = 0;
    /// The time away in it, which no clock has told yet.
    long long awayUntold_ = 0;
    /// The device's clock as the game went to the background; 0 in front.
    long long awaySince_ = 0;
    SaveKey<int> latest_{"latest_server_time", kClockKept};
    bool connected_ = false;
    bool unreachable_ = false, updateNeeded_ = false, versionPopup_ = false;
    int blockType_ = BlockType::None;
    unsigned chatBlock_ = 0, gameBlock_ = 0;
};

}  // namespace family
