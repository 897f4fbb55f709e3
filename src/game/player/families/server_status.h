// What the server last said of its clock, of this build and of this account. Only the latest clock read is saved.
#pragma once

#include <algorithm>

#include "game/core/numbers.h"
#include "game/player/stored.h"

namespace BlockType {
enum Kind : int { None, Chat, GameForATime, Game, OtherDevice, Error };
}

namespace family {

class ServerStatus {
public:
    // The clock, in seconds. It is 0 until the first reply, and after a failed request.
    void setServerTime(int time);
    int getServerTime() const { return time_; }
    /// The latest clock that a reply has given this save: it never moves back, and a save from before it was kept
    /// holds 0 until the next reply.
    int getLatestServerTime() const { return latest_.get(); }
    /// When a taking starts its wait, or a purchase is stamped: the clock, or the latest clock read where that is
    /// later, as under a clock set back or one that read 0. The wait itself is counted by the clock as it is: long
    /// under a clock set back, and the taking's own wait once the clock has come forward again, which then finds
    /// nothing free that it had paid already.
    int stampTime() const { return std::max(time_, latest_.get()); }
    /// Called once a second, so that the clock runs on between replies.
    void updateServerTime(float = 0) { time_ = saturatingAdd(time_, 1); }
    void setIsServerConnect(bool connected) { connected_ = connected; }
    /// Asks the server for the time again, and tells how the request before went.
    bool getIsServerConnect() const;
    /// Connected, with a clock that reads more than 0: a clock of 0, as after a failed request while the week's answer
    /// counts the game connected again, tells no wait, day or end. Asks the server for the time again, as above.
    bool tellsTime() const { return getIsServerConnect() && time_ > 0; }
    /// The seconds left of a cool-down begun at a server time, the start and the wait less the clock and never below 0;
    /// all of it without a connection. Sends nothing.
    int coolDownLeft(int seconds, unsigned begunAt) const;
    /// The same by the clock's last reading, even after a failed request; all of it before the first reply.
    int coolDownLeftByLastClock(int seconds, unsigned begunAt) const;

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
    SaveKey<int> latest_{"latest_server_time"};
    bool connected_ = false;
    bool unreachable_ = false, updateNeeded_ = false, versionPopup_ = false;
    int blockType_ = BlockType::None;
    unsigned chatBlock_ = 0, gameBlock_ = 0;
};

}  // namespace family
