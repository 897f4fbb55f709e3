/*
 * Advances the play time by one second per call and triggers uploads to the server at fixed
 * multiples of a counter that is separate from the stored total.
 */
#include "game/player/families/play_time.h"

#include "game/player/families/scene_links.h"
#include "game/player/families/server_status.h"
#include "game/player/player_links.h"

namespace family {
namespace {

constexpr int kSaveUploadPeriod = 600;
constexpr int kProgressUploadPeriod = 300;
constexpr int kSnapshotPeriod = 3600;

}  // namespace

void PlayTime::updatePlayTime(float) {
    seconds_.hold(seconds_.get() + 1);
    ++secondsThisRun_;

    PlayerServerLink& server = service<PlayerServerLink>();
    if (secondsThisRun_ % kSaveUploadPeriod == 0) server.onHttpPostUserDataAutoSave();
    // Call 600 meets this period and the save upload's as well, with the save going first; call
    // 3600 meets all three.
    if (secondsThisRun_ % kProgressUploadPeriod == 0) {
        if (!server_.getIsNeedUpdate()) server.onPostUserDataUpdate(scenes_.getUILayer());
        if (!server_.getIsVersionPopup()) server.onPostCheckVersion(scenes_.getUILayer());
    }
    if (secondsThisRun_ % kSnapshotPeriod == 0) server.onPostMyPvpInfo(scenes_.getUILayer());
}

}  // namespace family
