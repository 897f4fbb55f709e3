/*
 * Draws a sector for the wheel and pays its prize in two stages. The first adds the whole prize to
 * the player state and returns an object that remembers the diamonds and enhance rolls still
 * missing from the counters; the second releases them. The caller has to keep that object until
 * the wheel has stopped and then call land() on it.
 */
#include "game/screens/shop/roulette_prizes.h"

#include <utility>

#include "game/core/chance.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"

namespace roulette {
namespace {

constexpr int kJackpotPercent = 5;

struct Prize {
    int dia = 0;
    int vipPotions = 0;
    int expPotions = 0;
    int scrolls = 0;
    int manaDust = 0;
    int refineStones = 0;
    int mythril = 0;
};

constexpr Prize kPrizes[kSectorCount] = {
    {.dia = 100},
    {.vipPotions = 4},
    {.expPotions = 2},
    {.scrolls = 200},
    {.manaDust = 200},
    {.refineStones = 50},
    {.dia = 300, .vipPotions = 5, .expPotions = 5, .scrolls = 500, .manaDust = 200, .refineStones = 100},
    {.mythril = 100},
};

}  // namespace

int rollSector(Chance& chance) {
    if (chance.below(100) < kJackpotPercent) return kJackpot;
    // A 7 drawn here is replaced by a sector below it, so the jackpot comes only from the test
    // above. Sector 8 gains nothing from this second draw.
    const int sector = chance.between(1, kSectorCount);
    return sector == kJackpot ? chance.between(1, kJackpot - 1) : sector;
}

HeldPrize HeldPrize::pay(int sector) {
    // Sectors count from 1 and the table from 0, so the sector must lie in 1 to 8.
    const Prize& prize = kPrizes[sector - 1];
    HeldPrize held;
    held.dia_ = player().gainUnshown(Currency::Dia, prize.dia);
    player().addVipPotionValue(prize.vipPotions);
    player().addExpPotionValue(prize.expPotions);
    held.enhanceRolls_ = player().gainUnshown(Currency::EnhanceRoll, prize.scrolls);
    player().setGroceryValue(MaterialKind::ManaDust, prize.manaDust);
    player().setGroceryValue(MaterialKind::RefineStone, prize.refineStones);
    player().setGroceryValue(MaterialKind::Mythril, prize.mythril);
    return held;
}

void HeldPrize::land() {
    // The exchange empties the field as it is read, so a second call lands 0.
    player().land(Currency::Dia, std::exchange(dia_, 0), false);
    player().land(Currency::EnhanceRoll, std::exchange(enhanceRolls_, 0), false);
}

}  // namespace roulette
