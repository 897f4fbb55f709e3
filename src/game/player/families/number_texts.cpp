#include "game/player/families/number_texts.h"

#include <fmt/format.h>

#include <initializer_list>

#include "engine/host/device.h"

namespace family {
namespace {

/// The amount in the largest unit that it reaches; each unit is `step` times the one before.
std::string inUnits(long double amount, int decimals, long double step, std::initializer_list<const char*> units) {
    const char* chosen = nullptr;
    long double divisor = 1;
    for (const char* unit : units) {
        if (amount < divisor * step) break;
        divisor *= step;
        chosen = unit;
    }
    return chosen ? fmt::format("{:.{}f}{}", amount / divisor, decimals, chosen) : fmt::format("{:.0f}", amount);
}

std::string inDeviceUnits(long double amount, int koreanDecimals) {
    if (engine::service<engine::Device>().language() == "ko") {
        return inUnits(amount, koreanDecimals, 10000, {"만", "억", "조", "경"});
    }
    return inUnits(amount, 2, 1000, {" K", " M", " B", " T", " Q"});
}

}  // namespace

std::string NumberTexts::setBigNum1(long double amount) {
    return inUnits(amount, 1, 1000, {"K", "M", "B", "T", "Q"});
}

std::string NumberTexts::setBigNum2(long double amount) {
    return inDeviceUnits(amount, 1);
}

std::string NumberTexts::setBigNum3(long double amount) {
    return inDeviceUnits(amount, 2);
}

}  // namespace family
