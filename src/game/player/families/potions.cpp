/*
 * Works out the cost, effect and weight of potions from their table rows. The total weight is a
 * cached sum that the weight checks compare with the hero's limit, so it has to be rebuilt
 * whenever the counts change. `setPotionEa` does that itself, while loading the counts does not.
 */
#include "game/player/families/potions.h"

#include "engine/host/log.h"
#include "game/core/format.h"
#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/families/hero_stats.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

double cell(int kind, PotionColumn column) {
    // Kinds count from 0 and table rows from 1, so kind 0 reads row 1.
    return cellReal(Table::Potion, kind + 1, column);
}

}  // namespace

double Potions::getPotionUpgradeCost(int kind) const {
    return cell(kind, PotionColumn::Cost) * growth(cell(kind, PotionColumn::CostGrowth), getPotionLv(kind));
}

double Potions::getPvpPotionEffectValue(int kind, int level) {
    const double base = cell(kind, PotionColumn::Effect);
    const double steps = cell(kind, PotionColumn::EffectStep) * level;
    if (kind != NAMEINFO::kPotionHp && kind != NAMEINFO::kPotionMp) return base + steps;
    // For these two kinds the steps add up as level * (level - 1) / 2: with a step of 2, level 4
    // gives 12 times the growth, and level 1 adds nothing to the base.
    return base + steps * (level - 1.0) * 0.5 * growth(cell(kind, PotionColumn::EffectGrowth), level);
}

void Potions::setPotionEa(int kind, int more) {
    counts_[kind].add(more);
    initPotionTotalWeight();
}

void Potions::resetPotionEa() {
    counts_.fill(0);
    totalWeight_ = 0;
}

int Potions::getPotionWeight(int kind) {
    return cellInt(Table::Potion, kind + 1, PotionColumn::Weight);
}

void Potions::initPotionTotalWeight() {
    totalWeight_ = 0;
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        // Widened before multiplying, so a large count cannot overflow an int.
        const double weight = static_cast<double>(getPotionEa(kind)) * getPotionWeight(kind);
        engine::log(formatText("potion weight = %d", weight));
        totalWeight_ += weight;
    }
}

bool Potions::isWeightOk_PotionLv() const {
    return totalWeight_ <= stats_.getWeight();
}

bool Potions::isWeightOk_PotionEa(int kind) const {
    return totalWeight_ + getPotionWeight(kind) <= stats_.getWeight();
}

}  // namespace family
