// The board of the thirty days' gifts. It only shows them: each day's gift is claimed in the write that takes the day,
// and the board shows the day taken in this opening arriving.
#pragma once

#include "game/player/families/calendar.h"
#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class PopupAttendance final : public Custom_Pop {
public:
    /// Until the day taken in this opening has landed.
    bool showsAnArrival() const override { return shownUpTo_ < family::Calendar::kBoardDays; }

private:
    void onInit() override;
    void setAttendanceList(Sprite* board);
    /// The gifts that the server has mailed, as it answers.
    void showClaimedCount();
    /// Whether the board is seen: no scene fades, and no popup or notice of the host covers it.
    bool isInFront() const;

    // The steps of the day's gift arriving
    void setAttendanceRewardAni();
    void setSlotEffect();

    Label* claimed_ = nullptr;
    /// Null before the first day.
    Sprite* todaysMark_ = nullptr;
    /// The day arriving counts among the gifts sent once its mark has landed.
    int shownUpTo_ = family::Calendar::kBoardDays;
    int shownCount_ = -1;
};
