// The three towers: how high each climbs, who waits on its floors, and what a climb pays by its damage.
#pragma once

#include <string>

#include "game/core/text.h"

namespace rules {

/// One of the kTowerCount towers that the entries count.
enum Tower : int { kBossTower, kDragonTower, kHeroTower };

/// The last floor is the boss's.
int towerFloors(int tower);
bool isTowerBossFloor(int tower, int floor);
/// The unit type of every floor's enemy; the floor number sets its strength.
int towerEnemy(int tower);
/// "BOSS 3": the caption above a floor.
std::string towerFloorCaption(int tower, int floor);
/// The floor's own name.
TextId towerFloorName(int tower, int floor);
std::string towerLandscape(int tower);

/// The three materials that a climb pays, by the damage of the battle.
struct TowerReward {
    int gemKind;
    int gems;
    int mythril;
    int specialKind;
    int special;
};
/// `gemKind` is one of the five gems, drawn afresh for each climb.
TowerReward towerReward(int tower, int gemKind);
int towerGemKind(int draw);

}  // namespace rules
