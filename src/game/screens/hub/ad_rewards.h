// Every rewarded video of the game ends here, whichever screen offered it.
#pragma once

/// Grants what the offering screen has announced: `type` is an AdReward::Type, and any other number grants nothing.
void grantAdReward(int type);
