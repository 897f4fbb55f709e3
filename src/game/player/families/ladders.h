// The player's standing on the server's ladders, as last reported, and the tickets for PvP.
#pragma once

#include <array>
#include <climits>
#include <string>

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

// The enumerators serve as indices into Ladders::records_, so their order has to match the order
// of its initializers. A new ladder needs an enumerator, a larger array and a key prefix of its
// own.
enum class Ladder { Pvp, Endless, Mirror };

/// One ladder's eight values. Setting one does not flush.
struct LadderRecord {
    // The prefix goes in front of eight fixed endings: "pvp_" gives "pvp_win_count", "pvp_my_rank"
    // and so on.
    explicit LadderRecord(const std::string& keyPrefix);

    // These are independent numbers. Setting the streak does not raise bestStreak, and a new win
    // or loss does not touch points or grade, so whoever reports a result sets each value that
    // changed.
    Stored<int> wins, losses, points, grade, streak, bestStreak, players, rank;

    // Reads the eight values in one go, where the init methods of Ladders read one apiece.
    void load();
    /// In percent; 0 without games or players.
    float winRate() const;
    // The player's rank as a share of the ladder's players, so it depends on both values being
    // from the same report. Rank 1 of 200 gives 0.5, and the last place gives 100.
    float rankRate() const;
};

namespace family {

// Keeps one record for each ladder and reaches it either through ladder() or through the named
// methods, which forward to the same record. A value set one way is therefore seen the other way.
// The level ranking stands apart as two plain numbers in memory, and the tickets and last opponent
// flush when set, unlike the ladder values.
class Ladders {
public:
    // Limits the balance from above: 9 tickets and 3 more make 10. There is no such stop at 0,
    // because the lower bound of the addition is INT_MIN, so check the balance before spending.
    static constexpr int kMostPvpTickets = 10;

    // The argument has to be one of the enumerators, since its number is used directly as the
    // array index.
    LadderRecord& ladder(Ladder which) { return records_[static_cast<std::size_t>(which)]; }
    const LadderRecord& ladder(Ladder which) const { return records_[static_cast<std::size_t>(which)]; }

    // The first of the three groups of named methods, here for the records under "pvp_". Its
    // setters replace the value, unlike setPvpEnterCount, which adds to it.
    void initPvpWin() { ladder(Ladder::Pvp).wins.load(); }
    void setPvpWin(int value) { ladder(Ladder::Pvp).wins.set(value); }
    int getPvpWin() const { return ladder(Ladder::Pvp).wins.get(); }
    void initPvpLose() { ladder(Ladder::Pvp).losses.load(); }
    void setPvpLose(int value) { ladder(Ladder::Pvp).losses.set(value); }
    int getPvpLose() const { return ladder(Ladder::Pvp).losses.get(); }
    void initPvpRankPoint() { ladder(Ladder::Pvp).points.load(); }
    void setPvpRankPoint(int value) { ladder(Ladder::Pvp).points.set(value); }
    int getPvpRankPoint() const { return ladder(Ladder::Pvp).points.get(); }
    void initPvpRankGrade() { ladder(Ladder::Pvp).grade.load(); }
    void setPvpRankGrade(int value) { ladder(Ladder::Pvp).grade.set(value); }
    int getPvpRankGrade() const { return ladder(Ladder::Pvp).grade.get(); }
    void initPvpSucWin() { ladder(Ladder::Pvp).streak.load(); }
    // Replaces the current streak and leaves the best one alone; setPvpSucWinMax has to follow
    // when the record is broken.
    void setPvpSucWin(int value) { ladder(Ladder::Pvp).streak.set(value); }
    int getPvpSucWin() const { return ladder(Ladder::Pvp).streak.get(); }
    void initPvpSucWinMax() { ladder(Ladder::Pvp).bestStreak.load(); }
    void setPvpSucWinMax(int value) { ladder(Ladder::Pvp).bestStreak.set(value); }
    int getPvpSucWinMax() const { return ladder(Ladder::Pvp).bestStreak.get(); }
    void initPvpTotalUserCount() { ladder(Ladder::Pvp).players.load(); }
    // This count is the divisor of getPvpMyRankRate, so update it together with the rank.
    void setPvpTotalUserCount(int value) { ladder(Ladder::Pvp).players.set(value); }
    int getPvpTotalUserCount() const { return ladder(Ladder::Pvp).players.get(); }
    void initPvpMyRank() { ladder(Ladder::Pvp).rank.load(); }
    void setPvpMyRank(int value) { ladder(Ladder::Pvp).rank.set(value); }
    int getPvpMyRank() const { return ladder(Ladder::Pvp).rank.get(); }
    // Worked out from the current wins and losses at each call, so nothing has to be refreshed
    // after a setter. 30 wins and 10 losses give 75.
    float getPvpWinRate() const { return ladder(Ladder::Pvp).winRate(); }
    float getPvpMyRankRate() const { return ladder(Ladder::Pvp).rankRate(); }

    // The same set of methods for the Endless record, whose keys begin with "pvp_infinity_".
    // Results here leave the other two ladders untouched.
    void initPvpInfinityWin() { ladder(Ladder::Endless).wins.load(); }
    void setPvpInfinityWin(int value) { ladder(Ladder::Endless).wins.set(value); }
    int getPvpInfinityWin() const { return ladder(Ladder::Endless).wins.get(); }
    void initPvpInfinityLose() { ladder(Ladder::Endless).losses.load(); }
    void setPvpInfinityLose(int value) { ladder(Ladder::Endless).losses.set(value); }
    int getPvpInfinityLose() const { return ladder(Ladder::Endless).losses.get(); }
    void initPvpInfinityRankPoint() { ladder(Ladder::Endless).points.load(); }
    void setPvpInfinityRankPoint(int value) { ladder(Ladder::Endless).points.set(value); }
    int getPvpInfinityRankPoint() const { return ladder(Ladder::Endless).points.get(); }
    void initPvpInfinityRankGrade() { ladder(Ladder::Endless).grade.load(); }
    void setPvpInfinityRankGrade(int value) { ladder(Ladder::Endless).grade.set(value); }
    int getPvpInfinityRankGrade() const { return ladder(Ladder::Endless).grade.get(); }
    void initPvpInfinitySucWin() { ladder(Ladder::Endless).streak.load(); }
    void setPvpInfinitySucWin(int value) { ladder(Ladder::Endless).streak.set(value); }
    int getPvpInfinitySucWin() const { return ladder(Ladder::Endless).streak.get(); }
    void initPvpInfinitySucWinMax() { ladder(Ladder::Endless).bestStreak.load(); }
    void setPvpInfinitySucWinMax(int value) { ladder(Ladder::Endless).bestStreak.set(value); }
    int getPvpInfinitySucWinMax() const { return ladder(Ladder::Endless).bestStreak.get(); }
    void initPvpInfinityTotalUserCount() { ladder(Ladder::Endless).players.load(); }
    void setPvpInfinityTotalUserCount(int value) { ladder(Ladder::Endless).players.set(value); }
    int getPvpInfinityTotalUserCount() const { return ladder(Ladder::Endless).players.get(); }
    void initPvpInfinityMyRank() { ladder(Ladder::Endless).rank.load(); }
    // A rank of 0 yields a rate of 0, the same as a ladder without players, so the rate alone does
    // not tell the two apart.
    void setPvpInfinityMyRank(int value) { ladder(Ladder::Endless).rank.set(value); }
    int getPvpInfinityMyRank() const { return ladder(Ladder::Endless).rank.get(); }
    float getPvpInfinityWinRate() const { return ladder(Ladder::Endless).winRate(); }
    float getPvpInfinityMyRankRate() const { return ladder(Ladder::Endless).rankRate(); }

    // The same set again for the Mirror record, under keys that begin with "pvp_mirror_".
    void initPvpMirrorWin() { ladder(Ladder::Mirror).wins.load(); }
    void setPvpMirrorWin(int value) { ladder(Ladder::Mirror).wins.set(value); }
    int getPvpMirrorWin() const { return ladder(Ladder::Mirror).wins.get(); }
    void initPvpMirrorLose() { ladder(Ladder::Mirror).losses.load(); }
    void setPvpMirrorLose(int value) { ladder(Ladder::Mirror).losses.set(value); }
    int getPvpMirrorLose() const { return ladder(Ladder::Mirror).losses.get(); }
    void initPvpMirrorRankPoint() { ladder(Ladder::Mirror).points.load(); }
    void setPvpMirrorRankPoint(int value) { ladder(Ladder::Mirror).points.set(value); }
    int getPvpMirrorRankPoint() const { return ladder(Ladder::Mirror).points.get(); }
    void initPvpMirrorRankGrade() { ladder(Ladder::Mirror).grade.load(); }
    void setPvpMirrorRankGrade(int value) { ladder(Ladder::Mirror).grade.set(value); }
    int getPvpMirrorRankGrade() const { return ladder(Ladder::Mirror).grade.get(); }
    void initPvpMirrorSucWin() { ladder(Ladder::Mirror).streak.load(); }
    void setPvpMirrorSucWin(int value) { ladder(Ladder::Mirror).streak.set(value); }
    int getPvpMirrorSucWin() const { return ladder(Ladder::Mirror).streak.get(); }
    void initPvpMirrorSucWinMax() { ladder(Ladder::Mirror).bestStreak.load(); }
    void setPvpMirrorSucWinMax(int value) { ladder(Ladder::Mirror).bestStreak.set(value); }
    int getPvpMirrorSucWinMax() const { return ladder(Ladder::Mirror).bestStreak.get(); }
    void initPvpMirrorTotalUserCount() { ladder(Ladder::Mirror).players.load(); }
    void setPvpMirrorTotalUserCount(int value) { ladder(Ladder::Mirror).players.set(value); }
    int getPvpMirrorTotalUserCount() const { return ladder(Ladder::Mirror).players.get(); }
    void initPvpMirrorMyRank() { ladder(Ladder::Mirror).rank.load(); }
    void setPvpMirrorMyRank(int value) { ladder(Ladder::Mirror).rank.set(value); }
    int getPvpMirrorMyRank() const { return ladder(Ladder::Mirror).rank.get(); }
    float getPvpMirrorWinRate() const { return ladder(Ladder::Mirror).winRate(); }
    float getPvpMirrorMyRankRate() const { return ladder(Ladder::Mirror).rankRate(); }

    // The level ranking; not saved.
    void setTotalUser(int players) { rankedPlayers_ = players; }
    int getTotalUser() const { return rankedPlayers_; }
    // Set the number of players with setTotalUser too, or the rate keeps using the previous count.
    void setMyLvRank(int rank) { levelRank_ = rank; }
    int getMyLvRank() const { return levelRank_; }
    // Gives 0 until setTotalUser has supplied a count other than 0, which is also the state after
    // each start.
    float getMyLvRankRate() const;

    // Tickets and their daily refill
    void initPvpEnterCount() { tickets_.load(); }
    /// Adds, or with a negative number spends.
    void setPvpEnterCount(int more) { addClamped(tickets_, more, INT_MIN, kMostPvpTickets); }
    int getPvpEnterCount() const { return tickets_.get(); }
    // Held in memory, so it is 0 again after a restart, while the time of the next refill is
    // saved.
    void setPvpResetTime(unsigned time) { lastRefill_ = time; }
    unsigned getPvpResetTime() const { return lastRefill_; }
    void initPvpNextResetTime() { nextRefill_.load(); }
    // Replaces the time and flushes it; it does not add tickets, which is up to setPvpEnterCount.
    void setPvpNextResetTime(unsigned time) { nextRefill_.set(time); }
    unsigned getPvpNextResetTime() const { return nextRefill_.get(); }

    void initLatestPvpUserName() { lastOpponent_.load(); }
    void setLatestPvpUserName(const std::string& name) { lastOpponent_.set(name); }
    const std::string& getLatestPvpUserName() const { return lastOpponent_.get(); }

private:
    // The order follows Ladder: Pvp, Endless, Mirror. The prefixes are part of the save keys, so a
    // changed prefix would no longer find the values already saved.
    std::array<LadderRecord, 3> records_{LadderRecord("pvp_"), LadderRecord("pvp_infinity_"),
                                         LadderRecord("pvp_mirror_")};
    int rankedPlayers_ = 0, levelRank_ = 0;
    // Declared with kFlush, unlike the ladder values, so a change to the tickets does not wait for
    // some later flush.
    Stored<int> tickets_{"pvp_enter_count", kFlush};
    unsigned lastRefill_ = 0;
    Stored<unsigned> nextRefill_{"pvp_next_reset_time", ServerStatus::endKept(ServerStatus::kSecondsPerDay), kFlush};
    Stored<std::string> lastOpponent_{"latest_pvp_user_name", kFlush};
};

}  // namespace family
