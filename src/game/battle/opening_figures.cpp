#include "game/battle/opening_figures.h"

#include "game/battle/hud/auto_button.h"
#include "game/combat/units/combatant.h"
#include "game/combat/units/hero_sheet.h"

void opening_figures::readAhead() {
    hero_sheets::readAheadPlayerFigures();
    Combatant::readAheadHitSpark();
    AutoButton::readAhead();
}
