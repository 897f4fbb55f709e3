/*
 * Compares each touch event with the last pressed state and springs only on a change; a touch that
 * ends as a tap then runs the callback.
 */
#include "game/ui/menu_sprite.h"

#include "engine/actions/actions.h"

CustomMenuSprite::CustomMenuSprite(const std::string& picture, std::function<void()> onTap) {
    setPicture(picture);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    setTouchListener([this, onTap = std::move(onTap)](Widget&, TouchPhase phase) {
        spring(isPressed());
        if (phase == TouchPhase::Ended) onTap();
    });
}

void CustomMenuSprite::spring(bool pressed) {
    constexpr int kSpringing = 1;
    if (std::exchange(swollen_, pressed) == pressed) return;
    // The scale is read only at rest, since during a spring it is a passing value. From 0.8 the
    // picture swells to 0.88 and returns to 0.8, however quickly it is pressed again.
    if (pressed && !isActionRunning(kSpringing)) restingScale_ = getScale();
    stopActionByTag(kSpringing);
    runAction(act::easeElasticOut(act::scaleTo(0.5f, restingScale_ * (pressed ? 1.1f : 1))), kSpringing);
}
