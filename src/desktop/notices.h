// The host's services that show something. They draw on the director's overlay and need no window.
#pragma once

namespace desktop {

/// Installs the message box, the leaderboards' stand-in, and the rewarded video, which is a two-second notice that then
/// reports its reward.
void installNotices();

}  // namespace desktop
