/*
 * Pays out a finished climb: it draws a gem kind, lets the tower rules turn the chosen tower into
 * three amounts, then stores each material and announces it before counting the quests.
 */
#include "game/battle/tower_reward.h"

#include <utility>

#include "game/battle/rules/tower_rules.h"
#include "game/core/chance.h"
#include "game/core/quest_names.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/ui/layout.h"

namespace tower_reward {
namespace {

/// Each material shows, even for nothing, this long after the one before, and for as long.
constexpr float kToastSpacing = 0.5f;

}  // namespace

void pay(Layer* layer) {
    const int tower = player().getTowerNum();
    const rules::TowerReward reward =
        rules::towerReward(tower, rules::towerGemKind(chance().below(MaterialKind::kGemKinds)));
    const std::pair<int, int> paid[] = {
        {reward.gemKind, reward.gems}, {MaterialKind::Mythril, reward.mythril}, {reward.specialKind, reward.special}};
    float delay = 0;
    for (const auto& [kind, amount] : paid) {
        // Grows before it is used, so the three messages get delays of 0.5, 1 and 1.5 seconds.
        delay += kToastSpacing;
        player().setGroceryValue(kind, amount);
        player().setSimplePopupGrocery(layer, ui::windowSize().centre(), 150, 30, materialIcon(kind),
                                       materialGained(kind, amount), kToastSpacing, 8, delay);
    }
    // Outside the loop: a climb counts once for each quest, not once for each material.
    player().countDaily(DailyQuest::MaterialsGained);
    player().setQuest_Story_Value(StoryQuest::MaterialsGained, 1);
}

}  // namespace tower_reward
