// Asks whether to trade the infinity stage for soul stones. Yes reports kResetInfinity; the hub does the rest.
#pragma once

#include "game/ui/custom_pop.h"

class PopupReset final : public Custom_Pop {
    void onInit() override;
};
