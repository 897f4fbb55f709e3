// Tells the experience and gold that time away has paid, and offers them twice: for a video, or with the gold ticket.
// The top bar shows them once the box does, and at the latest as it goes.
#pragma once

#include "game/player/families/time_away.h"
#include "game/ui/custom_pop.h"

class PopupOfflineReward final : public Custom_Pop {
public:
    void onEnter() override;
    void onExit() override;

private:
    void onInit() override;
    void takeOnce();
    void takeTwice();

    /// Paid already as the server answered, with what of it the top bar does not show yet.
    family::TimeAway::Paid shown_;
};
