// The question before a guild boss's battle: which boss, how many entries are left today, and enter or not. It answers
// as soon as a button is pressed.
#pragma once

#include "game/ui/custom_pop.h"

class PopupGuildBossEnter final : public Custom_Pop {
public:
    static constexpr int kEnter = 61;
    static constexpr int kStayOut = 11;

private:
    void onInit() override;
};
