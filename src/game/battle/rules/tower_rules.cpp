#include "game/battle/rules/tower_rules.h"

#include <array>

#include "game/combat/rules/unit_types.h"
#include "game/core/format.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"

namespace rules {
namespace {

constexpr std::array kFloors{20, 20, 25};
constexpr std::array kEnemies{UnitType::TowerBoss, UnitType::TowerDragon, UnitType::TowerRival};
constexpr std::array kCaptions{"BOSS %d", "DRAGON %d", "HERO %d"};
/// The hero tower's floors are named after the competition's other texts.
constexpr std::array kFloorNames{TextId{"boss_stage", 0}, TextId{"varesh_stage", 0}, TextId{"pop_competition", 23}};
/// The special material that each tower pays.
constexpr std::array kSpecialKinds{9, 7, 5};

/// The boss and dragon towers share the landscape of their monsters' ninth row.
constexpr Column kLandscapeColumn = 36;
constexpr int kLandscapeRow = 9;

int valid(int tower) {
    return tower >= 0 && tower < kTowerCount ? tower : kBossTower;
}

}  // namespace

int towerFloors(int tower) {
    return kFloors[valid(tower)];
}

bool isTowerBossFloor(int tower, int floor) {
    return floor >= towerFloors(tower);
}

int towerEnemy(int tower) {
    return kEnemies[valid(tower)];
}

std::string towerFloorCaption(int tower, int floor) {
    return formatText(kCaptions[valid(tower)], floor);
}

TextId towerFloorName(int tower, int floor) {
    return kFloorNames[valid(tower)] + floor;
}

std::string towerLandscape(int tower) {
    switch (valid(tower)) {
        case kBossTower: return cellText(Table::TowerBoss, kLandscapeRow, kLandscapeColumn);
        case kDragonTower: return cellText(Table::TowerDragon, kLandscapeRow, kLandscapeColumn);
        default: return "bg/bg_hero.jpg";
    }
}

int towerGemKind(int draw) {
    return MaterialKind::FirstGem + draw % MaterialKind::kGemKinds;
}

TowerReward towerReward(int tower, int gemKind) {
    // The reward tables number the towers from 1.
    const int set = valid(tower) + 1;
    return {.gemKind = gemKind,
            .gems = player().getTowerRewardGem(set),
            .mythril = player().getTowerRewardMythril(set),
            .specialKind = kSpecialKinds[valid(tower)],
            .special = player().getTowerRewardSpecialGrocery(set)};
}

}  // namespace rules
