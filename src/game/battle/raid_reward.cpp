#include "game/battle/raid_reward.h"

#include "game/core/chance.h"
#include "game/core/quest_names.h"
#include "game/core/text.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/ui/layout.h"

namespace raid_reward {
namespace {

constexpr float kToastStays = 0.7f;
constexpr float kFirstToastAfter = 0.1f;
/// Each toast follows the one before.
constexpr float kToastSpacing = 0.7f;
constexpr const char* kDiamondIcon = "popup_top_diamond.png";
constexpr TextId kDiamondsGained{"main", 246};

void toast(Layer* layer, const std::string& icon, const std::string& words, float delay) {
    player().setSimplePopupGrocery(layer, ui::windowSize().centre(), 150, 30, icon, words, kToastStays, 8, delay);
}

/// Added at once, and told `delay` seconds later.
void grant(Layer* layer, int material, int amount, float delay) {
    player().setGroceryValue(material, amount);
    toast(layer, materialIcon(material), materialGained(material, amount), delay);
}

}  // namespace

void pay(Layer* layer) {
    // A defeat pays as a victory does: only the damage counts.
    player().resetRewardRaidInfo();
    const int raid = player().getRaidNum() + 1;
    const int gemKind = MaterialKind::FirstGem + chance().below(MaterialKind::kGemKinds);
    const int gems = player().getRaidRewardGem(raid);
    const int mythril = player().getRaidRewardMythril(raid);
    const int special = player().getRaidRewardSpecialGrocery(raid);
    const int diamonds = player().getRaidDia(raid);
    // What the video's bonus pays again from the hub, after the battle has gone.
    player().setRewardRaidNum(raid);
    player().setRewardRaidGemType(gemKind);
    player().setRewardRaidGemEA(gems);
    player().setRewardRaidMythilEA(mythril);
    player().setRewardRaidSpecailGroceryEA(special);

    player().addDia(diamonds, false);
    toast(layer, kDiamondIcon, text(kDiamondsGained, diamonds), kFirstToastAfter);
    float delay = kFirstToastAfter + kToastSpacing;
    grant(layer, gemKind, gems, delay);
    grant(layer, MaterialKind::Mythril, mythril, delay += kToastSpacing);
    if (raid >= 1 && raid <= kRaidCount)
        grant(layer, MaterialKind::FirstBossMaterial + raid - 1, special, delay += kToastSpacing);

    player().countDaily(DailyQuest::MaterialsGained);
    player().setQuest_Story_Value(StoryQuest::MaterialsGained, 1);
}

}  // namespace raid_reward
