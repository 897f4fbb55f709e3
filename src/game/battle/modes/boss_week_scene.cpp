/*
 * Ties the weekly bosses to the shared bonus boss battle. One constant describes their table,
 * texts and player-state members, and the check, the start and the scene all use it, so they agree
 * on what a boss number means. The scene adds only the way back to the hub.
 */
#include "game/battle/modes/boss_week_scene.h"

#include "game/battle/modes/back_to_hub.h"
#include "game/combat/monsters/bosses.h"
#include "game/combat/rules/unit_types.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"

namespace {

constexpr BattleMode kWeeklyBoss = bonusBossMode(SceneId::WeeklyBossBattle);

// The battle keeps a reference to this and the start's callback captures one, so it has to outlive
// both, as a constant at namespace scope does.
const BonusBosses kWeeklyBosses{.count = kWeeklyBossCount,
                                .table = Table::BossWeek,
                                .kind = boss_kinds::kWeekly,
                                .unitType = UnitType::WeeklyBoss,
                                .texts = "pop_week",
                                .bonus = AdReward::WeeklyBoss,
                                .scene = SceneId::WeeklyBossBattle,
                                .inPlay = battle_in_play::Mode::WeeklyBoss,
                                .chosen = &family::Selections::getBossWeekNum,
                                .choose = &family::Selections::setBossWeekNum,
                                .difficulty = &family::BattleSettings::getBossWeekDifficulty,
                                .entriesLeft = &family::Entries::getBossWeekCount,
                                .spend = &family::Entries::setBossWeekCount};

}  // namespace

BonusBossRefusal weeklyBossRefusal(int boss) {
    return bonusBossRefusal(kWeeklyBosses, boss);
}

bool startWeeklyBoss(int boss) {
    return startBonusBoss(kWeeklyBosses, boss);
}

BOSS_WEEK_SCENE::BOSS_WEEK_SCENE() : BonusBossBattle(kWeeklyBoss, kWeeklyBosses) {}

// The result is not looked at: each way out refreshes the hub and opens the same tab.
void BOSS_WEEK_SCENE::onBackInHub(Hub& hub, int) {
    hub.setStat();
    openBossHub(hub, boss_hub::kWeeklyTab);
}
