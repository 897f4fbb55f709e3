// Selling items and stones, and the shower of coins in which every sale pays its gold.
#pragma once

#include "engine/render/sprite.h"
#include "game/core/engine_names.h"
#include "game/core/text.h"

/// How a screen presents its sales.
struct SaleShow {
    /// Carries the coins and the message.
    Node* layer = nullptr;
    /// Pulses at every coin, if there is one.
    Sprite* goldIcon = nullptr;
    TextId message{"pop_forge", 11};
    float messageStay = 1;
};

/// Pays `gold` at once, and shows it reaching the top bar in ten coins. The write that takes what was sold (the
/// caller's next flush) keeps the gold too.
void showerGold(const SaleShow& show, double gold);
/// Pays the materials that were taken for the gold that their sale set aside, in the same write.
void payForSoldMaterials(const SaleShow& show);

// After any of these the caller lists its grids anew.
void sellSelectedItem(const SaleShow& show);
void sellSelectedStone(const SaleShow& show);
/// Sells what the saved limits take. If that is nothing, it says so and returns false.
bool sellItemGroup(const SaleShow& show);
