// What the screens that buy and sell share: their common words, the look of their messages, and the box of a price.
#pragma once

#include <string>

#include "game/ui/builders.h"
#include "game/ui/message.h"

namespace TradeText {

inline constexpr TextId TooLittleGold{"main", 42};
inline constexpr TextId TooFewDiamonds{"main", 43};
inline constexpr TextId AtTopLevel{"main", 82};
inline constexpr TextId NoRefund{"main", 129};
inline constexpr TextId Buy{"pop_package", 57};
inline constexpr TextId Cancel{"pop_package", 58};

}  // namespace TradeText

namespace ui {

/// Larger than the usual message, and it stays longer.
inline constexpr MessageLook kTradeMessage{.box = {200, 50}, .stay = 2, .fontSize = 9};

struct PriceBox {
    /// To the left of the box.
    Text caption;
    Color captionColor = kBeige;
    std::string icon;
    float iconScale = 0.5f;
    Color amountColor = kWhite;
    Spot at = centre();
};

/// Returns the label of the amount, which starts empty.
Label* addPriceBox(Node* board, const PriceBox& price);

}  // namespace ui
