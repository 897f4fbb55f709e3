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

/// Each effect's files but for their endings, written once: the hub asks after them every frame until they are read.
const std::array<std::string, kEffects.size()>& effectStems() {
    static const auto stems = [] {
        std::array<std::string, kEffects.size()> stems;
        for (size_t effect = 0; effect < kEffects.size(); ++effect) {
            stems[effect] = formatText("images/effects/%s/%s", kEffects[effect], kEffects[effect]);
        }
        return stems;
    }();
    return stems;
}

void registerEffect(const std::string& stem) {
    armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
}

}  // namespace

void opening_figures::readAhead() {
    hero_sheets::readAheadPlayerFigures();
    Combatant::readAheadHitSpark();
    Fighter::readAheadPotionSparkles();
    Monster::readAheadBossFinish();
    AutoButton::readAhead();
    for (const std::string& stem : effectStems()) {
        armatures().readAhead(stem + ".ExportJson", stem + "0.png", stem + "0.plist");
    }
}

void opening_figures::registerEffects() {
    for (const std::string& stem : effectStems()) registerEffect(stem);
}

bool opening_figures::registerAnEffectRead() {
    using enum engine::ArmatureStore::ReadAhead;
    bool reading = false;
    for (const std::string& stem : effectStems()) {
        const auto read = armatures().readingAhead(stem + ".ExportJson");
        if (read == Over) {
            registerEffect(stem);
            return true;
        }
        reading = reading || read == UnderWay;
    }
    return reading;
}
