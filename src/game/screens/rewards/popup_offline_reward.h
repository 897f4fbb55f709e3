// Tells the experience and gold that time away has paid, and offers them twice: for a video, or with the gold ticket.
#pragma once

#include "game/player/families/time_away.h"
#include "game/ui/custom_pop.h"

class PopupOfflineReward final : public Custom_Pop {
private:
    void onInit() override;
    void takeOnce();
    void takeTwice();

    /// Paid already as the server answered.
    family::TimeAway::Paid shown_;
};
