/*
 * Splits an amount into shares, sends out the icons and pays a share as each one lands, with the
 * last bringing whatever is unpaid. start passes the shares to a callback, while startPaid books
 * the gain with the player first and uses the shares to show it at the counters. Leaving the scene
 * early settles the rest in one payment.
 */
#include "game/ui/reward_shower.h"

#include "engine/actions/actions.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

RewardShower* RewardShower::start(Node* layer, const Flight& flight, double amount, Pay pay,
                                  std::function<void()> onPaid) {
    auto* shower = make<RewardShower>(flight.count, amount, std::move(pay), std::move(onPaid));
    // Sized before the launch, because launchIcon works out the target's position within this
    // node.
    shower->setContentSize(layer->getContentSize());
    layer->addChild(shower, kTopZ - 1);
    for (int icon = 0; icon < flight.count; ++icon) shower->launchIcon(flight);
    return shower;
}

RewardShower* RewardShower::startPaid(Node* layer, const Flight& flight, Currency currency, double amount,
                                      bool pulses) {
    // A gain may be more than the amount (an event) or less (a cap): each share brings in its part of the gain, and
    // the last what is left.
    const double gained = player().gainUnshown(currency, amount);
    // If an amount of 100 gains 150, the ratio is 1.5 and a share of 10 lands as 15. An amount of
    // zero is not divided by.
    const double ratio = amount > 0 ? gained / amount : 0;
    // Shared by both callbacks, so landRest knows what the shares have left.
    auto unshown = std::make_shared<double>(gained);
    auto land = [currency, ratio, pulses, unshown](double share) {
        const double part = std::min(*unshown, share * ratio);
        *unshown -= part;
        player().land(currency, part, pulses);
    };
    auto landRest = [currency, unshown] { player().land(currency, std::exchange(*unshown, 0), false); };
    return start(layer, flight, amount, std::move(land), std::move(landRest));
}

// Whole shares, with the rest in the last: ten tenths of 1 would add up to less than 1.
RewardShower::RewardShower(int count, double amount, Pay pay, std::function<void()> onPaid)
    : iconsLeft_(count),
      share_(std::floor(amount / count)),
      unpaid_(amount),
      pay_(std::move(pay)),
      onPaid_(std::move(onPaid)) {}

void RewardShower::launchIcon(const Flight& flight) {
    const Vec2 scatter{chance().below(flight.width) - flight.width / 2,
                       chance().below(flight.height) - flight.height / 2};
    // The longest path takes 0.09 + 0.2 + 0.45 + 0.5 = 1.24 seconds.
    const Action path = act::sequence({
        act::delay(static_cast<float>(chance().below(10)) * 0.01f),
        act::spawn({act::easeOut(act::scaleTo(0.1f, flight.scale), 3), act::moveBy(0.2f, scatter)}),
        act::delay(static_cast<float>(chance().below(10)) * 0.05f),
        act::easeIn(act::moveTo(0.5f, flight.target.in(this)), 3),
        act::hide(),
        act::call([this] { arrive(); }),
    });
    ui::sprite(flight.picture).scale(0).at(ui::centre(0, 40)).run(path).addTo(this);
}

void RewardShower::arrive() {
    playSound("sounds/ef_getgold.mp3");
    // With 25 in ten icons, nine pay 2 and the last pays 7. The counts change before pay_ runs, so
    // a settle from inside it pays only the remainder.
    if (iconsLeft_ > 1) {
        --iconsLeft_;
        unpaid_ -= share_;
        pay_(share_);
        return;
    }
    settle();
    removeFromParent();
}

void RewardShower::settle() {
    // Lets the rest be paid once: removal from the layer comes back here through onExit, finds 0
    // and returns.
    if (std::exchange(iconsLeft_, 0) == 0) return;
    pay_(unpaid_);
    if (onPaid_) onPaid_();
}
