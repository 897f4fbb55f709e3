// The host's two services that show something. Both draw on the director's overlay and need no window.
#pragma once

namespace desktop {

/// Installs the message box and the rewarded video, which is a two-second notice that then reports its reward.
void installNotices();

}  // namespace desktop
