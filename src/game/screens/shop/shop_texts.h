// The text groups of the shop, and the texts that several of its rows and popups show.
#pragma once

#include "game/core/text.h"
#include "game/ui/trade.h"

namespace shop {

constexpr TextId drawText(int id) {
    return {"pop_gacha", id};
}
constexpr TextId shopText(int id) {
    return {"pop_shop", id};
}
constexpr TextId goodsText(int id) {
    return {"pop_package", id};
}
constexpr TextId ticketText(int id) {
    return {"pop_ticket", id};
}

/// Where the words of a row stand in their group. Rows that are listed by their index count on from these; a value
/// or a title may be a format.
struct RowTexts {
    TextId badge, title, description, value;
    /// The button's caption; or its price and the small heading above that
    TextId caption, price, heading;
};

inline constexpr TextId kTooFewDiamonds = TradeText::TooFewDiamonds;
inline constexpr TextId kNoRefund = TradeText::NoRefund;
inline constexpr TextId kOffline{"main", 130};
inline constexpr TextId kBagTooFull = drawText(45);
inline constexpr TextId kGoldBought = shopText(37);
inline constexpr TextId kFirstPackageName = goodsText(1);

// The two groups each have their own pair of answers.
inline constexpr TextId kShopYes = shopText(28);
inline constexpr TextId kShopNo = shopText(29);
inline constexpr TextId kGoodsYes = TradeText::Buy;
inline constexpr TextId kGoodsNo = TradeText::Cancel;

}  // namespace shop
