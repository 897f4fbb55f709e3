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

void finishCharge() {
    player().addPowerRoll(VareshEnergy::kFull);
    restartCharge();
    player().setIsPowerCharge(true);
}

}  // namespace

void VareshEnergy::checkChargeTime() {
    // Asks the server for the clock again, as every look at the panel does.
    player().getIsServerConnect();
    recount(player().clockToWaitBy());
}

void VareshEnergy::tick() {
    if (player().getIsPowerCharge()) return;
    recount(player().clockToWaitBy());
}

void VareshEnergy::recount(int clock) {
    // Full energy has nothing to gain, and its recharge starts anew only when it is spent: every battle's end asks
    // again, and would write the save for nothing.
    if (player().getIsPowerCharge() && player().getPowerRoll() >= kFull) {
        countdown_ = 0;
        return;
    }
    // A save that has never read a clock waits a whole interval.
    if (clock <= 0) {
        countdown_ = kChargeSeconds;
        return;
    }
    const long long elapsed = static_cast<long long>(clock) - player().getPowerChargeTime();
    // A start later than the clock, as on a clock set back, has gained nothing yet, and loses nothing either.
    const long long intervals = elapsed > 0 ? elapsed / kChargeSeconds : 0;
    const int gained = static_cast<int>(std::min<long long>(intervals, kFull / kChargePoints)) * kChargePoints;
    if (player().getPowerRoll() + gained >= kFull) {
        finishCharge();
        saveStore().flush();
        countdown_ = 0;
        return;
    }
    if (gained > 0) {
        // The start moves on by the intervals paid, so that the next points come where the clock that started it
        // would have paid them, whenever the clock is read; it comes first, so that the flush of the points holds it
        // and they are never granted twice.
        using family::ServerStatus;
        player().setPowerChargeTime(static_cast<unsigned>(ServerStatus::after(
            player().getPowerChargeTime(), intervals * kChargeSeconds, ServerStatus::kLatestClock)));
        player().addPowerRoll(gained);
        saveStore().flush();
    }
    // Its next points come a whole interval after the clock has passed it.
    countdown_ = elapsed < 0 ? truncateToInt(static_cast<double>(kChargeSeconds - elapsed))
                             : kChargeSeconds - static_cast<int>(elapsed % kChargeSeconds);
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
