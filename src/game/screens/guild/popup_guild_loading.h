// The busy box over a guild lookup, which waits up to ten seconds for the guild server. Closed by any way, it lets go
// of the back key.
#pragma once

#include "game/online/server_guild_manager.h"
#include "game/ui/wait_popup.h"

class PopupGuildLoading final : public WaitPopup {
public:
    static constexpr float kWaitSeconds = 10;

    PopupGuildLoading()
        : WaitPopup(
              kWaitSeconds, [] { return guildServer().isNetWork(); }, [] { return guildServer().hasFailed(); }) {}
};
