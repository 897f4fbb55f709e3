#include "game/player/families/wallet.h"

#include <algorithm>

#include "engine/host/log.h"
#include "game/player/families/calendar.h"
#include "game/player/player_links.h"

namespace family {
namespace {
constexpr double kGoldEventFactor = 1.5;
}

void Wallet::load(Currency currency) {
    Purse& held = purse(currency);
    loadWithin(held.amount, 0.0, held.cap);
}

void Wallet::gain(Currency currency, double amount, bool animate) {
    if (currency == Currency::Gold && calendar_.getEventInfo(ServerEvent::MoreGold)) amount *= kGoldEventFactor;
    Purse& held = purse(currency);
    held.amount.set(std::min(held.amount.get() + amount, held.cap));
    if (animate) setAnimation(held.icon);
}

void Wallet::pay(Currency currency, double amount) {
    Purse& held = purse(currency);
    if (amount > held.amount.get()) engine::logError("a price was paid with too little");
    held.amount.set(std::max(0.0, held.amount.get() - amount), held.spendingFlushes);
}

void Wallet::setAnimation(Sprite* icon) {
    if (icon) service<PlayerUiLink>().pulse(*icon);
}

}  // namespace family
