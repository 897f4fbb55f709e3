// What more than one of the infinity popups says or asks.
#pragma once

#include "game/core/text.h"

namespace infinity {

constexpr TextId textId(int row) {
    return {"infinity_stage", row};
}

inline constexpr TextId kClose = textId(33);
inline constexpr TextId kResetPays = textId(40);
inline constexpr TextId kReset = textId(43);
inline constexpr TextId kUpgrade = textId(56);

}  // namespace infinity
