/*
 * Each switch flips a stored player option, shows or hides the bar across its picture and
 * announces the change. The bar is visible while the option is off. Turning burn-in saving on also
 * veils the parent, so this layer must have been added to one before a switch is tapped.
 */
#include "game/battle/hud/saving_switches.h"

#include "game/player/data_manager.h"
#include "game/ui/message.h"
#include "game/ui/popup_manager.h"

namespace {

constexpr TextId kBurnInOff{"main", 247};
constexpr TextId kBurnInOn{"main", 256};
constexpr TextId kBatteryOn{"main", 257};
constexpr TextId kBatteryOff{"main", 258};

void say(Node* layer, TextId message) {
    ui::toast(layer, message, {.stay = 3, .delay = 0.5f});
}

}  // namespace

// The base layer is complete by now, so the initialisers may already add children to it.
SavingSwitches::SavingSwitches()
    : m_pBurnInOff(addSwitch("option_burn.png", -70, player().getIsBurnInSaving(), [this] { flipBurnIn(); })),
      m_pBatteryOff(addSwitch("option_power.png", -50, player().getIsBatterySaving(), [this] { flipBattery(); })) {}

/// Returns the bar that crosses the switch out.
Sprite* SavingSwitches::addSwitch(const std::string& picture, float x, bool on, std::function<void()> flip) {
    auto* button = ui::button(picture).scale(0.35f).at(ui::topRight(x, -66)).onTap(std::move(flip)).addTo(this);
    return ui::sprite("option_block.png").visible(!on).addTo(button);
}

void SavingSwitches::openBurnInSaver(Node* layer) {
    // Held weakly, since the third tap closes the popup without telling this layer.
    m_pBurnInPopup = ui::openPopup(E_POPUPLIST::BurnIn, layer);
    say(layer, kBurnInOn);
}

void SavingSwitches::closeBurnInSaver() {
    popups().deletePopup(m_pBurnInPopup);
}

void SavingSwitches::flipBurnIn() {
    const bool on = !player().getIsBurnInSaving();
    player().setIsBurnInSaving(on);
    m_pBurnInOff->setVisible(!on);
    // `openBurnInSaver` says its own message, so only switching off speaks here.
    on ? openBurnInSaver(getParent()) : say(getParent(), kBurnInOff);
}

void SavingSwitches::flipBattery() {
    const bool on = !player().getIsBatterySaving();
    player().setIsBatterySaving(on);
    m_pBatteryOff->setVisible(!on);
    say(getParent(), on ? kBatteryOn : kBatteryOff);
}
