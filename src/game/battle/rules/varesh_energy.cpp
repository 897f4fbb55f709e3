#include "game/battle/rules/varesh_energy.h"

#include "game/core/json_manager.h"
#include "game/player/data_manager.h"

namespace {

void restartCharge() {
    player().setPowerChargeTime(static_cast<unsigned>(player().getServerTime()));
}

void finishCharge() {
    player().addPowerRoll(VareshEnergy::kFull);
    restartCharge();
    player().setIsPowerCharge(true);
}

}  // namespace

void VareshEnergy::checkChargeTime() {
    if (!player().getIsServerConnect()) {
        countdown_ = kChargeSeconds;
        return;
    }
    // Full energy has nothing to gain, and its recharge starts anew only when it is spent: every battle's end asks
    // again, and would write the save for nothing.
    if (player().getIsPowerCharge() && player().getPowerRoll() >= kFull) {
        countdown_ = 0;
        return;
    }
    // A start later than the clock would leave up to two intervals until the next points, and again at every count
    // until the clock reached it.
    if (player().isAheadOfClock(player().getPowerChargeTime())) restartCharge();
    const auto elapsed =
        static_cast<int>(static_cast<unsigned>(player().getServerTime()) - player().getPowerChargeTime());
    const int gained = elapsed / kChargeSeconds * kChargePoints;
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
    countdown_ = kChargeSeconds - elapsed % kChargeSeconds;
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
        restartCharge();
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
