// The experience and gold earned while the player was away, paid once, or twice for a video or with the gold ticket.
#pragma once

namespace offline {

/// Pays the earnings `times` over and saves. The gold is that of the level which the experience leads to.
void payEarnings(int times);

/// The last payment of an absence: pays `times` more, counts the reward as taken once or doubled, ends the absence
/// and says so.
void settle(int times, bool doubled);

}  // namespace offline
