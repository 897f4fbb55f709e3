// Every rewarded video of the game ends here, whichever screen offered it.
#pragma once

#include <functional>

inline constexpr const char* kVideoPlacement = "rewarded";
/// The gold pack whose worth the free gold has.
inline constexpr int kFreeGoldPack = 2;
/// What freeGacha calls the smallest free draw; the larger ones follow it.
inline constexpr int kFirstFreeDraw = 10;

/// Grants what the offering screen has announced: `type` is an AdReward::Type, and any other number grants nothing.
void grantAdReward(int type);

/// Shows a video whose end grants that reward, or grants it at once to the holder of a gold ticket. `spend` takes what
/// the offer costs, such as its cool-down: as the video begins, or in the write that grants the ticket's reward. False,
/// with nothing changed, when there is no video to show.
bool claimAdReward(int type, const std::function<void()>& spend = {});

/// In the test mode, a message box confirms that a video has been asked for.
void confirmVideoToTesters();
