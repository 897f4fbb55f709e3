// The captions and messages that the popups of items and stones share.
#pragma once

#include "game/core/text.h"

namespace CardText {

// An id is a text group and a number within it. The compiler cannot check that number against the
// texts, so a wrong one simply shows another caption.
inline constexpr TextId Compose{"pop_item", 2};
inline constexpr TextId Enhance{"pop_item", 3};
inline constexpr TextId Sell{"pop_item", 5};
inline constexpr TextId Equip{"pop_item", 6};
inline constexpr TextId Unequip{"pop_item", 7};
inline constexpr TextId Cancel{"pop_item", 8};
inline constexpr TextId BasicStats{"pop_item", 10};
inline constexpr TextId Options{"pop_item", 11};
inline constexpr TextId FirstStatName{"pop_item", 12};
inline constexpr TextId Ok{"pop_item", 31};
inline constexpr TextId Lock{"pop_item", 32};
inline constexpr TextId NowLocked{"pop_item", 33};
inline constexpr TextId NowUnlocked{"pop_item", 34};
inline constexpr TextId RefusedWhileLocked{"pop_item", 35};
inline constexpr TextId Automatic{"pop_item", 36};
inline constexpr TextId BaseValues{"pop_item", 38};
inline constexpr TextId Reset{"pop_item", 39};
inline constexpr TextId ResetPrice{"pop_item", 40};
inline constexpr TextId ResetNotice{"pop_item", 41};
inline constexpr TextId AlreadyReset{"pop_item", 43};
// This one belongs to pop_forge, the group that EnhanceText also uses, so its 12 does not clash
// with FirstStatName above.
inline constexpr TextId SalePrice{"pop_forge", 12};

}  // namespace CardText
