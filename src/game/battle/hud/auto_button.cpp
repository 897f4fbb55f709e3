/*
 * Steps the player's automatic mode round a cycle of three and shows it by picture, glow and
 * caption. The mode is kept in the player's data, not in the button: a tap writes it there, then
 * the same drawing that the constructor uses reads it back. The owner's callback runs last, once
 * the new mode is stored and shown.
 */
#include "game/battle/hud/auto_button.h"

#include "engine/animation/skeleton_data.h"
#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/message.h"

namespace {

constexpr int kModeCount = 3;
constexpr const char* kGlow = "ui/spine/auto/effect_03";
/// By the mode that is left.
constexpr TextId kFirstAnnouncement{"main", 134};
/// By the mode that is on.
constexpr TextId kFirstCaption{"main", 167};

bool isKnown(int mode) {
    return mode >= 0 && mode < kModeCount;
}

}  // namespace

void AutoButton::readAhead() {
    engine::SkeletonData::prefetch(std::string(kGlow) + ".json", std::string(kGlow) + ".atlas");
}

AutoButton::AutoButton(Node* screen, std::function<void()> onChange)
    : C_Button("main_center_off.png"), m_pScreen(screen), m_onChange(std::move(onChange)) {
    setTapListener([this] { step(); });
    m_pAutoEffect = ui::skeleton(kGlow).loop("idle").timeScale(0.75f).scale(0.2f).onTop().addTo(this);
    m_pAutoLabel = ui::label("", FontSize::Small).outlined().at(ui::top(0, 5)).addTo(this);
    showMode();
}

void AutoButton::step() {
    m_autoMark.dismiss();
    const int mode = player().getAutoType();
    if (!isKnown(mode)) return;
    player().setAutoType((mode + 1) % kModeCount);
    showMode();
    // Still the mode before the tap: leaving mode 2 announces text 136, while the caption has
    // already wrapped round to 167.
    ui::toast(m_pScreen, kFirstAnnouncement + mode, {.fontSize = 9});
    m_onChange();
}

void AutoButton::showMode() {
    // A stored mode out of range is drawn as manual, which keeps the caption's id within its three
    // texts.
    const int mode = isKnown(player().getAutoType()) ? player().getAutoType() : AutoMode::Manual;
    const bool automatic = mode != AutoMode::Manual;
    setPicture(automatic ? "main_center_on.png" : "main_center_off.png");
    m_pAutoEffect->setVisible(automatic);
    m_pAutoLabel->setString(text(kFirstCaption + mode));
}
