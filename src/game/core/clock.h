// The device clock. The game reads the time of day only here, so tests and the driver can replace it.
#pragma once

#include <cstdint>
#include <functional>

namespace deviceClock {

using Source = std::function<std::int64_t()>;

/// Seconds since 1970.
std::int64_t now();

/// Replaces the source of now(); an empty source brings the system clock back.
void setSource(Source source);

}  // namespace deviceClock
