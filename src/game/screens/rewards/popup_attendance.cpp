/*
 * Builds a grid of day slots, marks the attended ones, and plays the newest mark dropping into
 * place when its day was taken in this opening. onInit() lays out the board, and
 * setAttendanceList() decides whether there is an arrival to show. If so, shownUpTo_ holds the
 * claimed count back until setAttendanceRewardAni() and then setSlotEffect() have run. A scheduled
 * step refreshes the count and pauses the mark while something covers the board.
 */
#include "game/screens/rewards/popup_attendance.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kAttendanceTitle{"attendance", 35};
constexpr TextId kFootnote{"attendance", 36};
constexpr TextId kDay{"attendance", 37};
constexpr TextId kDaysAttended{"attendance", 39};
constexpr TextId kGiftsClaimed{"attendance", 40};

constexpr int kDays = family::Calendar::kBoardDays;
constexpr int kColumns = 5;

/// `day` counts from 1.
Sprite* addDay(Sprite* board, int day) {
    const TableRow gift{Table::Attendance, day};
    // Both divisions are on whole numbers, with day 1 at the top left. Day 8 gives 7 % 5 = 2
    // columns, so 90 to the right, and 7 / 5 = 1 row, so 48 down.
    const Vec2 offset{(day - 1) % kColumns * 45, (day - 1) / kColumns * -48};
    auto* slot = ui::sprite("main_button_bg.png").at(ui::centre(-90, 110) + offset).addTo(board);
    ui::sprite(gift.text(AttendanceColumn::Icon))
        .scale(static_cast<float>(gift.real(AttendanceColumn::IconScale)))
        .addTo(slot);
    ui::label(TextId{"attendance", day}, FontSize::Small).outlined().at(ui::centre(0, -11)).onTop().addTo(slot);
    ui::label(gift.text(AttendanceColumn::ShownAmount), FontSize::Small)
        .outlined()
        .at(ui::centre(0, -17))
        .onTop()
        .addTo(slot);
    ui::label(text(kDay, day), FontSize::Small).outlined().at(ui::centre(0, 16)).onTop().addTo(slot);
    return slot;
}

}  // namespace

void PopupAttendance::onInit() {
    const auto frame = ui::addLargeFrame(this, {.title = kAttendanceTitle, .base = {}});
    Sprite* board = frame.board;
    ui::label(text(kDaysAttended, player().getAttendanceValue()), FontSize::Huge)
        .color(ui::kParchment)
        .outlined()
        .at(ui::top(0, -65))
        .addTo(board);
    claimed_ = ui::label("", FontSize::Large).color(ui::kParchment).outlined().at(ui::top(0, -80)).onTop().addTo(board);
    ui::label(kFootnote, FontSize::Medium)
        .color(ui::kFootnote)
        .outlined()
        .centred()
        .anchor(ui::kBottom)
        .at(ui::centre(0, -195))
        .addTo(board);
    // The list comes before the first count, because it may lower shownUpTo_. The other way round,
    // the count would show the arriving gift and then take it back.
    setAttendanceList(board);
    showClaimedCount();
    schedule("gifts sent", [this](float) {
        // The server's answer to the day's claim may come while the board is up, and its words over it: the day's gift
        // arrives while nothing covers the board.
        showClaimedCount();
        if (!todaysMark_) return;
        // The whole arrival runs as actions on the mark, so pausing that one sprite holds it at
        // any step, its first delay included.
        if (isInFront()) {
            todaysMark_->resume();
        } else {
            todaysMark_->pause();
        }
    });
    ui::animateOpening(board);
}

void PopupAttendance::setAttendanceList(Sprite* board) {
    // Attendance past the last day still marks a full board and no more. Each attended day
    // overwrites todaysMark_, so after the loop it points at the newest day's mark.
    const int today = std::min(player().getAttendanceValue(), kDays);
    for (int day = 1; day <= kDays; ++day) {
        Sprite* slot = addDay(board, day);
        if (day <= today) todaysMark_ = ui::sprite("box_select.png").onTop().addTo(slot);
    }
    // The day taken in this opening shows its gift arriving, which the write that took the day has claimed.
    const bool arrives = player().takeBoardDayToShow() == today;
    // With no day attended, today is 0 and may equal the day to show, so the null mark has to be
    // tested as well.
    if (!todaysMark_ || !arrives) return;
    // On day 7 with seven gifts claimed, the board reads 6 until the mark lands, then 7.
    shownUpTo_ = today - 1;
    todaysMark_->setOpacity(0);
    todaysMark_->runAction(act::after(0.25f, [this] { setAttendanceRewardAni(); }));
}

bool PopupAttendance::isInFront() const {
    // A notice in the overlay counts only while it is visible; hidden ones may stay there without
    // holding up the arrival.
    const auto& notices = director().overlay()->getChildren();
    const bool noticeShown = std::ranges::any_of(notices, [](const auto& notice) { return notice->isVisible(); });
    return !director().isChangingScene() && !noticeShown && popups().getLastPopup() == this;
}

void PopupAttendance::showClaimedCount() {
    const int count = std::min(player().getAttendanceRewardValue(), shownUpTo_);
    // The label is rewritten only when the number changes, as this runs on every scheduled step.
    // shownCount_ starts at -1, so a first count of 0 is written too.
    if (count != shownCount_) claimed_->setString(text(kGiftsClaimed, count));
    shownCount_ = count;
}

void PopupAttendance::setAttendanceRewardAni() {
    // The mark starts at four times its size and unseen, then shrinks and fades in together over
    // half a second. The sparks and the sound follow a quarter of a second later.
    todaysMark_->setScale(4);
    todaysMark_->runAction(act::sequence({
        act::spawn({act::scaleTo(0.5f, 1), act::fadeIn(0.5f)}),
        act::after(0.25f, [this] { setSlotEffect(); }),
    }));
}

void PopupAttendance::setSlotEffect() {
    playSound("sounds/equipment.mp3");
    ui::landingSparks().addUnlessSavingBattery(todaysMark_->getParent());
    // Lifting the cap also ends showsAnArrival(), and the count is refreshed at once rather than
    // at the next scheduled step.
    shownUpTo_ = kDays;
    showClaimedCount();
}
