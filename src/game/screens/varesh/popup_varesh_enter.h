// Names the chosen campaign stage and asks whether to start it. It checks and spends nothing.
#pragma once

#include "game/ui/custom_pop.h"

class PopupVareshEnter final : public Custom_Pop {
public:
    static constexpr int kStart = 10;
    static constexpr int kCancel = 11;

private:
    void onInit() override;
    void addRestartCheck(Node* board);
};
