// The text groups of the shop, and the texts that several of its rows and popups show.
#pragma once

#include "game/core/text.h"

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

inline constexpr TextId kTooFewDiamonds{"main", 43};
inline constexpr TextId kNoRefund{"main", 129};
inline constexpr TextId kOffline{"main", 130};
inline constexpr TextId kBagTooFull = drawText(45);
inline constexpr TextId kGoldBought = shopText(37);
inline constexpr TextId kFirstPackageName = goodsText(1);

// The two groups each have their own pair of answers.
inline constexpr TextId kShopYes = shopText(28);
inline constexpr TextId kShopNo = shopText(29);
inline constexpr TextId kGoodsYes = goodsText(57);
inline constexpr TextId kGoodsNo = goodsText(58);

}  // namespace shop
