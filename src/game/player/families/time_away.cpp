/*
 * Pays seconds away in experience and gold, and adds each payment to a record held in memory until
 * a box takes it. That record keeps the amounts to tell apart from the part still held off the top
 * bar, which landing clears. A double is a second payment of the told amounts, made from a record
 * that the box hands back, at once or after a video.
 */
#include "game/player/families/time_away.h"

#include <utility>

#include "game/core/json_manager.h"
#include "game/player/families/experience.h"
#include "game/player/families/tallies.h"
#include "game/player/families/wallet.h"

namespace family {

void TimeAway::payTimeAway(int seconds) {
    const C_JSON_MGR::OneWrite write;
    with_.experience.setOfflineTurm(seconds);
    const double experience = with_.experience.getOfflineRewardExp();
    toShow_.unshown.experience += with_.experience.gainOfflineRewardUnshown(experience);
    // Asked for only now, because the experience just gained may have raised the level that sets
    // the gold.
    const double gold = with_.experience.getOfflineRewardGold();
    // The term is paid in full.
    with_.experience.setOfflineTurm(0);
    // Holds what the wallet really took, which can differ from the amount told: during the gold
    // event, 100 gold told is 150 held back.
    toShow_.unshown.gold += with_.wallet.gainUnshown(Currency::Gold, gold);
    with_.tallies.setOffLineRewardCount(1);
    saveStore().flush();
    // Added up, so answers of 60 and 30 seconds before a box comes show 90 seconds and 2 absences.
    toShow_.seconds += seconds;
    toShow_.experience += experience;
    toShow_.gold += gold;
    ++toShow_.absences;
}

TimeAway::Paid TimeAway::takeTimeAwayToShow() {
    return std::exchange(toShow_, {});
}

void TimeAway::landTimeAway(Unshown& held) {
    // Emptied before landing, so that a second call lands zeros.
    const Unshown landing = std::exchange(held, {});
    with_.wallet.land(Currency::Gold, landing.gold, false);
    with_.experience.landExp(landing.experience);
}

void TimeAway::payTimeAwayAgain(const Paid& paid) {
    const C_JSON_MGR::OneWrite write;
    with_.experience.AddExpOfflineReward(paid.experience);
    with_.wallet.addGold(paid.gold, false);
    // Each absence is counted once, as taken once or as doubled.
    with_.tallies.setOffLineRewardCount(-paid.absences);
    with_.tallies.setOffLineReward_AdMobCount(paid.absences);
    saveStore().flush();
}

bool TimeAway::payTimeAwayForVideo() {
    const Paid held = std::exchange(forVideo_, {});
    // Every payment counts an absence, so 0 means that nothing was held or that it has been paid.
    if (held.absences == 0) return false;
    payTimeAwayAgain(held);
    return true;
}

}  // namespace family
