/*
 * Builds the effects' file paths once and works through that one table in three ways: asking for
 * all of them to be read ahead, registering all of them at once, or registering a single finished
 * one per call. Since all three walk the same table, a name added to the list takes part in each.
 * The description path also serves as the key by which the state of a read is asked for.
 */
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

/// An effect's three files.
struct EffectFiles {
    std::string description;
    std::string picture;
    std::string sheet;
};

/// Each effect's files, named once: the hub asks after them every frame until they are read.
const std::array<EffectFiles, kEffects.size()>& effectFiles() {
    // Built on the first call and kept, so the returned reference stays valid. "effect_hit" gives
    // effect_hit.ExportJson, effect_hit0.png and effect_hit0.plist, all under
    // images/effects/effect_hit/.
    static const auto files = [] {
        std::array<EffectFiles, kEffects.size()> files;
        for (size_t effect = 0; effect < kEffects.size(); ++effect) {
            const std::string stem = formatText("images/effects/%s/%s", kEffects[effect], kEffects[effect]);
            files[effect] = {stem + ".ExportJson", stem + "0.png", stem + "0.plist"};
        }
        return files;
    }();
    return files;
}

void registerEffect(const EffectFiles& files) {
    armatures().add(files.picture, files.sheet, files.description);
}

}  // namespace

void opening_figures::readAhead() {
    hero_sheets::readAheadPlayerFigures();
    Combatant::readAheadHitSpark();
    Fighter::readAheadPotionSparkles();
    Monster::readAheadBossFinish();
    AutoButton::readAhead();
    for (const EffectFiles& files : effectFiles()) armatures().readAhead(files.description, files.picture, files.sheet);
}

void opening_figures::registerEffects() {
    for (const EffectFiles& files : effectFiles()) registerEffect(files);
}

bool opening_figures::registerAnEffectRead() {
    using enum engine::ArmatureStore::ReadAhead;
    bool reading = false;
    for (const EffectFiles& files : effectFiles()) {
        const auto read = armatures().readingAhead(files.description);
        if (read == Over) {
            registerEffect(files);
            // Stops after one, so a single frame never registers several; true makes the caller
            // come back for the effects further down the table.
            return true;
        }
        reading = reading || read == UnderWay;
    }
    return reading;
}
