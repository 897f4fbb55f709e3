// Pays experience and gold for the time away: once, or twice for a video or with the gold ticket.
#pragma once

#include "game/ui/custom_pop.h"

class PopupOfflineReward final : public Custom_Pop {
private:
    void onInit() override;
    void takeOnce();
    void takeTwice();
};
