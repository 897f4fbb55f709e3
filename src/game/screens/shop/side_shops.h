// Makes the roulette, the secret shop, the sale of soul coins and the thanks points known to the popup manager.
#pragma once

void registerSideShops();
