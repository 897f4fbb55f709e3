/*
 * Plays the reset show in two timed steps, 3.5 seconds in all. The constructor starts the first, a
 * shaking stone over a dimmed hub. After 1.5 seconds the second swaps the stone for a shower of
 * small ones, and 2 seconds later the layer removes itself.
 */
#include "game/screens/hub/reset_effect.h"

#include "engine/actions/actions.h"
#include "game/ui/effects.h"
#include "game/ui/message.h"
#include "game/ui/reward_shower.h"
#include "game/ui/shake_action.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr TextId kArtifactsOpened{"main", 120};
constexpr TextId kResetDone{"main", 121};
constexpr float kShakeSeconds = 1.5f;
constexpr float kFlightSeconds = 2;

}  // namespace

void ResetEffect::setResetEffect1() {
    setTouchEnabled(true);
    const ui::Spot spot = ui::centre(0, 50);
    dimmer_ = ui::place(ColorLayer::create(kBlack.withAlpha(150))).addTo(this);
    ui::particles("images/effects/particle_finish01.plist")
        .duration(1)
        .scale(0.4f)
        .at(spot)
        .addUnlessSavingBattery(this);
    stone_ =
        ui::sprite("stone.png").scale(3).at(spot).run(ShakeAction::actionWithDuration(kShakeSeconds, 2.5f)).addTo(this);
    playSound("sounds/compose.mp3");
    // The same length as the shake, so the stone goes as it stops.
    scheduleOnce(&ResetEffect::setResetEffect2, kShakeSeconds);
}

// Run by the timer, when the layer has a parent to show the messages on; in the constructor
// getParent() would still be null.
void ResetEffect::setResetEffect2() {
    dimmer_->removeFromParent();
    stone_->removeFromParent();
    playSound("sounds/ef_sell_item.mp3");
    const RewardShower::Flight flight{
        .picture = "stone.png", .target = ui::top(30, -60), .count = 20, .scale = 1, .width = 120, .height = 100};
    RewardShower::start(this, flight, 0, [](double) {});

    // The messages outlast the effect.
    ui::toast(getParent(), kResetDone, {.stay = 1.5f});
    if (openedArtifacts_) ui::toast(getParent(), kArtifactsOpened, {.stay = 1.5f, .delay = kFlightSeconds});
    runAction(act::sequence({act::delay(kFlightSeconds), act::removeSelf()}));
}
