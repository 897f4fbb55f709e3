/*
 * Polls the request's callbacks every tenth of a second and closes the popup on failure, time-out
 * or success. onInit builds the box and starts the polling, which finish stops before the outcome
 * is shown.
 */
#include "game/ui/wait_popup.h"

#include "engine/actions/actions.h"
#include "game/player/data_manager.h"
#include "game/ui/text_box.h"

namespace {
constexpr int kFontSize = 7;
}

void WaitPopup::onInit() {
    lockBackKey();
    box_ = ui::place(C_TEXTBOX::create()).at(ui::centre()).onTop().addTo(this);
    box_->setTextboxBg(Sprite::create("main_top_character_decor_01.png"));
    box_->setTextbox("Loading", kFontSize, 4.8f);
    schedule(&WaitPopup::update, 0.1f);
    player().setBtnTouchLock(false);
}

void WaitPopup::update(float elapsed) {
    secondsLeft_ -= elapsed;
    // The failure callback may be empty, so it is tested before it is called; isDone_ must be set.
    if (hasFailed_ && hasFailed_()) {
        doClose();
    } else if (secondsLeft_ < 0) {
        finish("Fail", 0.5f);
    } else if (isDone_()) {
        finish("Success", 0.1f);
    }
}

void WaitPopup::finish(std::string_view outcome, float shownSeconds) {
    box_->setTextbox(outcome, kFontSize, shownSeconds);
    unschedule(&WaitPopup::update);
    // The box hides itself after the same sum, so "Fail" stands for 0.5 + 0.1 = 0.6 seconds and
    // then the popup closes.
    runAction(act::after(shownSeconds + 0.1f, [this] { doClose(); }));
}
