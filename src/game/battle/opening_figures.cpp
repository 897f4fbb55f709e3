#include "game/battle/opening_figures.h"

#include <array>
#include <string>

#include "engine/animation/armature_store.h"
#include "game/battle/hud/auto_button.h"
#include "game/combat/monsters/monster.h"
#include "game/combat/units/combatant.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/format.h"

namespace {

constexpr std::array kEffects{"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"};

std::string effectStem(const char* name) {
    return formatText("images/effects/%s/%s", name, name);
}

}  // namespace

void opening_figures::readAhead() {
    hero_sheets::readAheadPlayerFigures();
    Combatant::readAheadHitSpark();
    Fighter::readAheadPotionSparkles();
    Monster::readAheadBossFinish();
    AutoButton::readAhead();
    for (const char* name : kEffects) {
        const std::string stem = effectStem(name);
        armatures().readAhead(stem + ".ExportJson", stem + "0.png", stem + "0.plist");
    }
}

void opening_figures::registerEffects() {
    for (const char* name : kEffects) {
        const std::string stem = effectStem(name);
        armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
    }
}
