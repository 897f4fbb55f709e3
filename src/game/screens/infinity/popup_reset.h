// Asks whether to trade the infinity stage for soul stones. Yes reports kResetInfinity; the hub does the rest.
#pragma once

#include "game/ui/custom_pop.h"

/// A popup through which a confirmed reset travels up to the hub.
class ResetRelay : public Custom_Pop {
public:
    /// Closes the popup that has reported, and passes kResetInfinity on.
    void popCallback_Ok(Custom_Pop* child);
};

class PopupReset final : public ResetRelay {
    void onInit() override;
};
