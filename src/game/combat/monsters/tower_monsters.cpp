/*
 * Sets up the towers' bosses as variants of existing boss kinds and reports their damage to the
 * player's tower total. Constructors and readAhead build the kind from the same function, so the
 * figure read ahead is that of the boss later created.
 */
#include "game/combat/monsters/tower_monsters.h"

#include "game/combat/monsters/bosses.h"
#include "game/combat/monsters/dragon.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"

namespace {

// Works on a copy, so the stage bosses' own kind stays untouched. Resetting the difficulty is what
// keeps the floor's strength independent of the stages' setting.
BossKind towerBoss() {
    BossKind kind = boss_kinds::kStage;
    kind.table = Table::TowerBoss;
    kind.difficulty.reset();
    kind.darkCastStartsOver = false;
    kind.goldEitherWay = true;
    kind.rise = {};
    return kind;
}

void readAheadRow(const BossKind& kind, int row) {
    if (row >= 1 && row <= rowCount(kind.table)) BossMonster::readAhead(kind, row);
}

}  // namespace

void TowerMonster::onHit(const rules::Hit& hit, HitSource) {
    // The elemental bonus is kept apart from the amount and may be absent: 80 with a bonus of 20
    // counts as 100, without one as 80.
    player().setTowerDamage(hit.amount + hit.elementBonus.value_or(0));
}

C_MON_TOWER_BOSS::C_MON_TOWER_BOSS() : TowerMonster(towerBoss(), hit_profiles::towerBoss()) {}

void C_MON_TOWER_BOSS::readAhead(int floor) {
    readAheadRow(towerBoss(), floor);
}

C_MON_TOWER_DRAGON::C_MON_TOWER_DRAGON()
    : TowerMonster(boss_kinds::dragon(Table::TowerDragon), hit_profiles::towerDragon()) {}

void C_MON_TOWER_DRAGON::readAhead(int floor) {
    readAheadRow(boss_kinds::dragon(Table::TowerDragon), floor);
}

bool C_MON_TOWER_DRAGON::facesRight() const {
    return m_nNum > kDragonsOfTheWild;
}

void C_MON_TOWER_DRAGON::createSoulStone() const {
    scatterDragonSoulStones(dropSite(), tableRow());
}
