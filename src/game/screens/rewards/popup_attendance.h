// The board of the thirty days' gifts. While a gift is owed, opening it has the oldest one sent to the mail box.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class PopupAttendance final : public Custom_Pop {
private:
    void onInit() override;
    void setAttendanceList(Sprite* board);
    void showClaimedCount();
    void setClosable(bool closable);

    // The steps of a claim
    void setAttendanceRewardAni();
    void setSlotEffect();
    void setReward();

    C_Button* cross_ = nullptr;
    Label* claimed_ = nullptr;
    /// Null before the first day.
    Sprite* todaysMark_ = nullptr;
};
