/*
 * Answers now() from the replacement while one is set, otherwise from the system clock.
 */
#include "game/core/clock.h"

#include <ctime>
#include <utility>

namespace deviceClock {
namespace {
Source replacement;
}

std::int64_t now() {
    return replacement ? replacement() : std::time(nullptr);
}

void setSource(Source source) {
    replacement = std::move(source);
}

}  // namespace deviceClock
