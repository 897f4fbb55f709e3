#include "game/player/families/number_texts.h"

#include <cstdio>
#include <initializer_list>

#include "engine/host/device.h"

namespace family {
namespace {

/// Through the C library, because fmt drops a decimal of a long double when rounding carries (999.96 gives "1000.").
std::string withDecimals(long double number, int decimals) {
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*Lf", decimals, number)), ' ');
    std::snprintf(text.data(), text.size() + 1, "%.*Lf", decimals, number);
    return text;
}

/// The amount in the largest unit that it reaches; each unit is `step` times the one before.
std::string inUnits(long double amount, int decimals, long double step, std::initializer_list<const char*> units) {
    const char* chosen = nullptr;
    long double divisor = 1;
    for (const char* unit : units) {
        if (amount < divisor * step) break;
        divisor *= step;
        chosen = unit;
    }
    return chosen ? withDecimals(amount / divisor, decimals) + chosen : withDecimals(amount, 0);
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
