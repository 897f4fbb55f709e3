// The time spent in battles, and the uploads that it sets off.
#pragma once

#include "game/core/numbers.h"
#include "game/player/stored.h"

/// Where the player is, as reported to the server.
namespace GamePosition {
enum Kind : int { Hub, Infinity, Varesh, Boss, Versus, Raid };
}

namespace family {

class SceneLinks;
class ServerStatus;

class PlayTime {
public:
    PlayTime(const SceneLinks& scenes, const ServerStatus& server) : scenes_(scenes), server_(server) {}

    /// Every call counts as one second.
    void updatePlayTime(float = 0);
    void initPlayTime() { seconds_.load(); }
    void savePlayTime() { seconds_.save(); }
    int getPlayTime() const { return truncateToInt(seconds_.get()); }

    void initNowPosition() { position_.load(); }
    void setNowPosition(int position) { position_.set(position); }
    int getNowPosition() const { return position_.get(); }

private:
    const SceneLinks& scenes_;
    const ServerStatus& server_;
    Stored<double> seconds_{"game_play_time", kNoFlush};
    Stored<int> position_{"now_game_position", kNoFlush};
    long long secondsThisRun_ = 0;
};

}  // namespace family
