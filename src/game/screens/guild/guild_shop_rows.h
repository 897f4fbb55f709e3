// The guild shop's two packs of stones and materials, paid in guild coins.
#pragma once

#include "game/ui/row.h"

class C_Guild_Shop_Slot_01 final : public Row {
public:
    static constexpr int kPackCount = 2;

    struct Pack {
        int price;
        /// The answer of its confirmation.
        int result;
        int product;
        /// The stones that it can draw at most, for which there must be room.
        int stoneRoom;
    };
    /// By index.
    static const Pack kPacks[kPackCount];

    /// Pays for the pack and hands it out, saves and uploads. The player has been asked, and has the coins.
    static void buy(const Pack& pack);

private:
    void build() override;
    void tryToBuy() const;
};
