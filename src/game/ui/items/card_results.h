// What the cards of items, stones and materials report to the screen beneath them.
#pragma once

namespace CardResult {

enum Code : int {
    Closed = 0,

    Compose = 11,
    EnhanceAutomatically = 12,
    Enhance = 13,
    SellItem = 14,
    EnhanceToGoal = 15,
    SellItemGroup = 15,
    Equip = 21,
    Unequip = 22,

    SocketStone = 201,
    UnsocketStone = 202,
    SellStone = 203,
    SellMaterial = 203,
    ResetStone = 204,
};

}  // namespace CardResult
