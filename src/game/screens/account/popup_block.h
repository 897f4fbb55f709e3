// The notice of a sanction that stops play. It cannot be dismissed: its one button ends the game.
#pragma once

#include "game/ui/notices.h"

/// What a suspension or a closed account is told with; empty for any other state.
std::string sanctionText();

class SanctionNotice : public NoticePopup {
protected:
    explicit SanctionNotice(bool tellsOfOtherDevice);

private:
    void onInit() override;
    /// Counts a suspension down.
    void update1();
};

class PopupBlock final : public SanctionNotice {
public:
    PopupBlock() : SanctionNotice(true) {}
};

/// Has no words for an account that has moved to another device.
class PopupBlockDevice final : public SanctionNotice {
public:
    PopupBlockDevice() : SanctionNotice(false) {}
};
