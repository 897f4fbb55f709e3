/*
 * Lays the stat grid, the vitals bar and the automatic mode's button over the bottom band, and
 * copies the hero's figures into them. The gauges follow the hero on every draw, while the stats
 * change only when `setStat` is called.
 */
#include "game/battle/hud/hero_panel.h"

#include "game/combat/units/unit.h"
#include "game/ui/band.h"
#include "game/ui/stat_grid.h"

HeroPanel::HeroPanel(Node* screen, const Party& party, const char* openingAccuracy,
                     std::function<void()> onAutoModeChange)
    : m_party(party) {
    ui::addBand(this, ui::kBottomBand);
    m_pStatPanel = ui::place(make<StatGrid>(screen, GridStats::ofPlayer(), StatGrid::kAttackRange,
                                            StatGrid::Names::DodgeKeepsItsWidth, openingAccuracy))
                       .at(ui::bottom(0, 94))
                       .addTo(this);
    m_pVitals = ui::place(make<VitalsBar>()).at(ui::bottom(0, 148)).addTo(this);
    m_pAutoBtn = ui::place(make<AutoButton>(screen, std::move(onAutoModeChange))).at(ui::centre()).addTo(m_pVitals);
}

// The party must have its hero here: unlike `draw`, this reads it without asking.
void HeroPanel::setStat() {
    const C_UNIT& hero = *m_party.hero();
    // A field that is not overwritten below keeps what `ofPlayer` gave it.
    GridStats stats = GridStats::ofPlayer();
    stats.minAttack = hero.getAtkSmall();
    stats.maxAttack = hero.getAtkLarge();
    stats.magic = hero.getAtkMagic();
    stats.accuracy = hero.getAcc();
    stats.dodge = hero.getDod();
    stats.instantKill = hero.getDie();
    stats.defence = hero.getDef();
    stats.magicDefence = hero.getDefMagic();
    stats.penetration = hero.getPen();
    stats.criticalChance = hero.getCrt();
    stats.criticalDamage = hero.getCrtDmg();
    m_pStatPanel->show(stats);
}

void HeroPanel::draw() {
    const C_UNIT* hero = m_party.hero();
    // Without a hero the gauges keep their last reading.
    if (!hero) return;
    m_pVitals->showHp(hero->getHp(), hero->getMaxHp());
    m_pVitals->showMp(hero->getMp(), hero->getMaxMp());
}
