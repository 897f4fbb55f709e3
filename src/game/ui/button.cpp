/*
 * Adds the badge, the faint look and the click sound to the engine's button, and repeats a step
 * while a widget is held.
 */
#include "game/ui/button.h"

#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

void C_Button::setIsNotify(bool shown) {
    // Made at the first call, even one that hides it.
    if (!badge_) badge_ = ui::sprite("main_noti.png").at(ui::topRight(-5, -5)).onTop().addTo(this);
    badge_->setVisible(shown);
}

void C_Button::setActive(bool active) {
    setTouchEnabled(active);
    setOpacity(active ? 255 : 100);
}

void C_Button::releaseUpEvent() {
    Button::releaseUpEvent();
    if (!soundOn_) return;
    // The listener may have flipped a sound switch in the save.
    C_SOUND_MGR::init();
    playSound(soundName_);
}

namespace ui {

void repeatWhileHeld(Widget* button, std::function<bool()> step, float interval) {
    static constexpr const char* kRepeat = "repeat while held";
    constexpr float kFirstRepeatDelay = 0.5f;

    const auto repeat = [button, step](float) {
        if (!step()) return button->unschedule(kRepeat);
        playSound(C_Button::kClickSound);
    };
    // The first step makes no click here. If it returns false, the second branch runs and drops
    // any repeat; a moving finger changes nothing.
    button->setTouchListener([=](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began && step()) {
            button->schedule(kRepeat, repeat, interval, kForever, kFirstRepeatDelay);
        } else if (phase != TouchPhase::Moved) {
            button->unschedule(kRepeat);
        }
    });
}

}  // namespace ui
