#include "game/battle/rules/varesh_energy.h"

#include <algorithm>

#include "game/core/json_manager.h"
#include "game/core/numbers.h"
#include "game/player/data_manager.h"

namespace {

/// The recharge counts from the latest clock read, or from the start already stored where that is later: on a clock set
/// back or one that read 0 it waits, and the clock that comes forward again finds no interval that it has paid for
/// already.
void restartCharge() {
    const auto now = static_cast<unsigned>(std::max(player().stampTime(), 0));
    player().setPowerChargeTime(std::max(now, player().getPowerChargeTime()));
}

/// The points of a tick are those of the interval after the stored start. Without the clock, as while the server
/// cannot be reached, the start moves on by that interval, so that the clock's next recount pays none of it again.
void chargeOneInterval() {
    if (player().getServerTime() > 0) return restartCharge();
    using family::ServerStatus;
    player().setPowerChargeTime(static_cast<unsigned>(
        ServerStatus::after(player().getPowerChargeTime(), VareshEnergy::kChargeSeconds, ServerStatus::kLatestClock)));
}

void finishCharge() {
    player().addPowerRoll(VareshEnergy::kFull);
    restartCharge();
    player().setIsPowerCharge(true);
}

}  // namespace

void VareshEnergy::checkChargeTime() {
    if (!player().tellsTime()) {
        countdown_ = kChargeSeconds;
        return;
    }
    // Full energy has nothing to gain, and its recharge starts anew only when it is spent: every battle's end asks
    // again, and would write the save for nothing.
    if (player().getIsPowerCharge() && player().getPowerRoll() >= kFull) {
        countdown_ = 0;
        return;
    }
    const long long elapsed = static_cast<long long>(player().getServerTime()) - player().getPowerChargeTime();
    // A start later than the clock, as on a clock set back, has gained nothing yet, and loses nothing either.
    const int gained = elapsed > 0 ? static_cast<int>(elapsed / kChargeSeconds) * kChargePoints : 0;
    if (player().getPowerRoll() + gained >= kFull) {
        finishCharge();
        countdown_ = 0;
        return;
    }
    if (gained > 0) {
        // The new start comes first, so that the flush of the points holds it and they are never granted twice.
        restartCharge();
        player().addPowerRoll(gained);
    }
    // Its next points come a whole interval after the clock has passed it, as the clock that started it would have paid
    // them.
    countdown_ = elapsed < 0 ? truncateToInt(static_cast<double>(kChargeSeconds - elapsed))
                             : kChargeSeconds - static_cast<int>(elapsed % kChargeSeconds);
}

void VareshEnergy::tick() {
    if (player().getIsPowerCharge()) return;
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    player().addPowerRoll(kChargePoints);
    if (player().getPowerRoll() < kFull) {
        countdown_ = kChargeSeconds;
        chargeOneInterval();
    } else {
        finishCharge();
    }
    saveStore().flush();
}

bool VareshEnergy::coversAStage() {
    return player().getPowerRoll() >= kStageCost;
}

void VareshEnergy::spendOnStage() {
    player().minPowerRoll(kStageCost);
    if (!player().getIsPowerCharge()) return;
    restartCharge();
    player().setIsPowerCharge(false);
}

void VareshEnergy::payForStage() {
    const bool wasFull = player().getIsPowerCharge();
    spendOnStage();
    if (wasFull) checkChargeTime();
}

bool VareshEnergy::buyRefill() {
    if (player().getDia() < kRefillPrice) return false;
    player().buy(Currency::Dia, kRefillPrice, [] {
        player().addPowerRoll(kFull);
        restartCharge();
    });
    countdown_ = 0;
    return true;
}
