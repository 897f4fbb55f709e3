// The speeds at which a battle can run. The player is shown a rounder, larger figure than the real factor.
#pragma once

namespace rules {

inline constexpr float kNormalSpeed = 1;
inline constexpr float kBriskSpeed = 1.25f;
inline constexpr float kTopSpeed = 1.5f;
inline constexpr float kTopVipSpeed = 2;

constexpr float shownSpeed(float speed) {
    if (speed == kBriskSpeed) return 1.5f;
    if (speed == kTopSpeed) return 2;
    return speed == kTopVipSpeed ? 3 : 1;
}

constexpr float topSpeed(bool vip) {
    return vip ? kTopVipSpeed : kTopSpeed;
}

/// What the speed button steps to.
constexpr float nextSpeed(float speed, bool vip) {
    if (speed == kNormalSpeed) return kBriskSpeed;
    return speed == kBriskSpeed ? topSpeed(vip) : kNormalSpeed;
}

/// A player at top speed stays at top speed when the VIP boost starts or ends. A save without a speed must not stop
/// time.
constexpr float allowedSpeed(float speed, bool vip) {
    if (speed < kNormalSpeed) return kNormalSpeed;
    return speed == topSpeed(!vip) ? topSpeed(vip) : speed;
}

}  // namespace rules
