#include "game/screens/rewards/popup_attendance.h"

#include "engine/actions/actions.h"
#include "game/core/tables.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/effects.h"
#include "game/ui/frames.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kAttendanceTitle{"attendance", 35};
constexpr TextId kFootnote{"attendance", 36};
constexpr TextId kDay{"attendance", 37};
constexpr TextId kDaysAttended{"attendance", 39};
constexpr TextId kGiftsClaimed{"attendance", 40};

constexpr int kDays = 30;
constexpr int kColumns = 5;

/// `day` counts from 1.
Sprite* addDay(Sprite* board, int day) {
    const TableRow gift{Table::Attendance, day};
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
    cross_ = frame.cross;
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
    showClaimedCount();
    setAttendanceList(board);
    ui::animateOpening(board);
}

void PopupAttendance::setAttendanceList(Sprite* board) {
    const int today = std::min(player().getAttendanceValue(), kDays);
    for (int day = 1; day <= kDays; ++day) {
        Sprite* slot = addDay(board, day);
        if (day <= today) todaysMark_ = ui::sprite("box_select.png").onTop().addTo(slot);
    }
    if (!todaysMark_ || player().getAttendanceRewardValue() >= today) return;

    setClosable(false);
    todaysMark_->setOpacity(0);
    runAction(act::after(0.25f, [this] { setAttendanceRewardAni(); }));
}

void PopupAttendance::showClaimedCount() {
    claimed_->setString(text(kGiftsClaimed, player().getAttendanceRewardValue()));
}

void PopupAttendance::setClosable(bool closable) {
    cross_->setTouchEnabled(closable);
    lockBackKey(!closable);
}

void PopupAttendance::setAttendanceRewardAni() {
    todaysMark_->setScale(4);
    todaysMark_->runAction(act::sequence({
        act::spawn({act::scaleTo(0.5f, 1), act::fadeIn(0.5f)}),
        act::after(0.25f, [this] { setSlotEffect(); }),
    }));
}

void PopupAttendance::setSlotEffect() {
    playSound("sounds/equipment.mp3");
    ui::landingSparks().addUnlessSavingBattery(todaysMark_->getParent());
    runAction(act::after(0.1f, [this] { setReward(); }));
}

// The gift counts as claimed from the server's word that it has mailed it, in the write that follows that word: a game
// closed before then sends the claim again under its name at the next opening, which the server answers as it did.
void PopupAttendance::setReward() {
    setClosable(true);
    // A second board may have claimed it meanwhile.
    if (player().getAttendanceRewardValue() >= player().getAttendanceValue()) return showClaimedCount();

    const int day = player().getAttendanceRewardValue() + 1;
    // The claim's answer sends the server the new counts.
    const auto paid = [board = Weak<PopupAttendance>(this)] {
        if (board) board->showClaimedCount();
    };
    gameServer().onPostAttendanceReward(player().getMainSceneLayer(), day, paid);
}
