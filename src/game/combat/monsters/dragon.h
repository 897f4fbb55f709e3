#pragma once

#include "game/combat/monsters/boss_monster.h"

namespace boss_kinds {
/// A dragon reads its row of `table`, breathes at the hero, roars its own lines, and takes its resistances from the
/// endless road's boss of the same number. Its gentler special skill hardens it by less, and puts its magic defence at
/// the new defence and a little more, which may be less than it was.
BossKind dragon(Table table);
}  // namespace boss_kinds

/// The dragons after these are ridden, and drawn facing right.
inline constexpr int kDragonsOfTheWild = 20;

/// The soul stones that a dragon's row counts. A dragon's death does not roll for them, so nothing drops them yet.
void scatterDragonSoulStones(const DropSite& site, TableRow row);

/// The dragon that guards the last stage of each Varesh map, and the princess of that map. Its number is the map's.
/// The last two are ridden, and move as heroes do.
class C_MON_DRAGON final : public BossMonster {
public:
    C_MON_DRAGON();

    bool changeAni(State state) override;
    void createSoulStone() const { scatterDragonSoulStones(dropSite(), tableRow()); }

private:
    bool looksLikeHero() const override { return m_nNum > kDragonsOfTheWild; }
    Pose poseFor(State state) const override;
    void onDead() override;
    void freePrincess() const;
};
