/*
 * Pays the time-away reward a second time through the player data, then toasts over the hub, since
 * the box that offered it closes.
 */
#include "game/screens/rewards/offline_reward.h"

#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kTakenTwice{"main", 282};

void tellDoubled() {
    ui::toast(ui::hub(), kTakenTwice, {.stay = 1.5f, .delay = 0.5f});
}

}  // namespace

namespace offline {

void payDouble(const family::TimeAway::Paid& shown) {
    player().payTimeAwayAgain(shown);
    tellDoubled();
}

void payDoubleForVideo() {
    // No toast unless this call really paid something.
    if (player().payTimeAwayForVideo()) tellDoubled();
}

}  // namespace offline
