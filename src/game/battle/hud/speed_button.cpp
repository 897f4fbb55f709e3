/*
 * Steps the player's battle speed on with each tap and shows it on the button. The speed itself
 * lives in the player state, and no copy is kept here. Taps and VIP changes both pass through
 * setSpeed, which stores the value, redraws the label and then tells the owner.
 */
#include "game/battle/hud/speed_button.h"

#include "game/battle/rules/game_speed.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kSpeedChanged{"main", 137};

}  // namespace

SpeedButton::SpeedButton(Node* screen, std::function<void()> onChange)
    : C_Button("popup_speed.png"), m_pScreen(screen), m_onChange(std::move(onChange)) {
    setTapListener([this] { step(); });
    m_pSpeedLabel = ui::label("", FontSize::Small).outlined().addTo(this);
    showSpeed();
}

void SpeedButton::followVipBoost() {
    const float allowed = rules::allowedSpeed(player().getGameSpeed(), player().getIsVip());
    // An unchanged speed is left alone, so repeated calls do not fire m_onChange.
    if (allowed != player().getGameSpeed()) setSpeed(allowed);
}

void SpeedButton::step() {
    setSpeed(rules::nextSpeed(player().getGameSpeed(), player().getIsVip()));
    ui::toast(m_pScreen, text(kSpeedChanged, rules::shownSpeed(player().getGameSpeed())), {.fontSize = 9});
    m_speedMark.dismiss();
}

void SpeedButton::setSpeed(float speed) {
    // Stored first: showSpeed reads it back from the player, and m_onChange is handed no value.
    player().setGameSpeed(speed);
    showSpeed();
    m_onChange();
}

void SpeedButton::showSpeed() {
    m_pSpeedLabel->setString(formatText("X%.1f", rules::shownSpeed(player().getGameSpeed())));
}
