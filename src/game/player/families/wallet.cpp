/*
 * Moves every currency through the same few steps: a gain is raised by the event and capped, a
 * payment is limited to what may be spent, and the shown amount trails the balance until unshown
 * gains land.
 */
#include "game/player/families/wallet.h"

#include <algorithm>

#include "engine/host/log.h"
#include "game/player/battle_in_play.h"
#include "game/player/families/calendar.h"
#include "game/player/player_links.h"

namespace family {
namespace {
constexpr double kGoldEventFactor = 1.5;
/// What overlapping gains leave unshown by rounding once all their shares have landed, relative to the balance.
constexpr double kRoundingLeft = 1e-12;
}  // namespace

double Wallet::balance(Currency currency) const {
    // With 500 saved and 120 held for claims, 380 may be spent; with 100 saved it is 0, not -20.
    return std::max(0.0, purse(currency).amount.get() - battle_in_play::heldOf(currency));
}

void Wallet::load(Currency currency) {
    Purse& held = purse(currency);
    loadWithin(held.amount, 0.0, held.cap);
}

void Wallet::gain(Currency currency, double amount, bool animate) {
    // Raised before the cap is applied, so the event cannot lift the gold past it.
    if (currency == Currency::Gold && calendar_.getEventInfo(ServerEvent::MoreGold)) amount *= kGoldEventFactor;
    Purse& held = purse(currency);
    held.amount.set(std::min(held.amount.get() + amount, held.cap));
    if (animate) setAnimation(held.icon);
}

double Wallet::gainUnshown(Currency currency, double amount) {
    const Purse& held = purse(currency);
    const double before = held.amount.get();
    gain(currency, amount, false);
    // Measured, not assumed: at 9999990 dia a gain of 20 stops at the cap of 9999999, and 9 is
    // told.
    const double gained = held.amount.get() - before;
    purse(currency).unshown += gained;
    return gained;
}

void Wallet::land(Currency currency, double amount, bool animate) {
    Purse& held = purse(currency);
    held.unshown -= amount;
    // Shares rarely add up exactly in floating point, so a tiny rest counts as none, as does a
    // negative one. At a balance of 1e9 the limit is 0.001.
    if (held.unshown <= std::max(held.amount.get(), 1.0) * kRoundingLeft) held.unshown = 0;
    if (animate) setAnimation(held.icon);
}

double Wallet::shown(Currency currency) const {
    return std::max(0.0, balance(currency) - purse(currency).unshown);
}

void Wallet::pay(Currency currency, double amount) {
    // What the owed claims hold is not taken, whoever forgot to check.
    const double spendable = balance(currency);
    if (amount > spendable) engine::logError("a price was paid with too little");
    Purse& held = purse(currency);
    // With 500 saved and 120 held, a price of 400 takes 380 and leaves the 120.
    held.amount.set(held.amount.get() - std::min(amount, spendable), held.spendingFlushes);
}

void Wallet::buy(Currency currency, double price, const std::function<void()>& goods) {
    const C_JSON_MGR::OneWrite write;
    pay(currency, price);
    goods();
    saveStore().flush();
}

void Wallet::setAnimation(Sprite* icon) {
    if (icon) service<PlayerUiLink>().pulse(*icon);
}

}  // namespace family
