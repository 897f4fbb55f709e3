#include "game/combat/monsters/tower_monsters.h"

#include "game/combat/monsters/bosses.h"
#include "game/combat/monsters/dragon.h"
#include "game/player/data_manager.h"

namespace {

BossKind towerBoss() {
    BossKind kind = boss_kinds::kStage;
    kind.table = Table::TowerBoss;
    kind.difficulty.reset();
    kind.darkCastStartsOver = false;
    kind.goldEitherWay = true;
    kind.rise = {};
    return kind;
}

}  // namespace

void TowerMonster::onHit(const rules::Hit& hit, HitSource) {
    player().setTowerDamage(hit.amount + hit.elementBonus.value_or(0));
}

C_MON_TOWER_BOSS::C_MON_TOWER_BOSS() : TowerMonster(towerBoss(), hit_profiles::towerBoss()) {}

C_MON_TOWER_DRAGON::C_MON_TOWER_DRAGON()
    : TowerMonster(boss_kinds::dragon(Table::TowerDragon), hit_profiles::towerDragon()) {}

void C_MON_TOWER_DRAGON::createSoulStone() const {
    scatterDragonSoulStones(dropSite(), tableRow());
}
