// The coins and gems that hop out of a dead monster and fly to the top bar. Each pays when it lands, whatever has
// become of the monster, or earlier, when a boss falls or the battle is left while it is still in the air.
#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace engine {
class Layer;
}

/// Where a monster fell.
struct DropSite {
    Layer* layer = nullptr;
    float x = 0;
    bool elite = false;  ///< its drops are larger and start higher
};

namespace pickups {

enum class Kind { Coin, Diamond, EnhanceRoll, SoulStone };

/// Each of the `count` pickups pays `worth`.
void launch(const DropSite& site, Kind kind, int count, double worth = 1);

/// Pays at once what is still in the air, for a battle that is being left or whose boss has fallen; those pickups fly
/// on, and pay nothing more on landing.
void landAll();

/// How many pickups have paid since the game started.
long paidSoFar();

/// What the pickups of a kind that are still in the air and have not paid will pay on landing.
double owed(Kind kind);

// What a landing pays. Nothing drops keys or quest gems at present.
void addGold(double amount);
void addDia(double amount);
void addEnhanceRoll(double amount);
void addSoulStone(double amount);
enum KeyKind : int { kSilverKey, kGoldKey, kRedKey };
void addKey(int keyKind);
void addGem(int gemKind);

}  // namespace pickups
