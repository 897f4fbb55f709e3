/*
 * Ties each battle's scene id to the static function that makes its scene, and the burn-in popup's
 * id to its class, so that the layers beneath can open them without including their headers. No
 * battle is built here, because the functions are handed over without being called. A new mode
 * needs its own line here besides its class.
 */
#include "game/battle/register_battles.h"

#include "game/battle/hud/popup_burn_in.h"
#include "game/battle/modes/battle_scene.h"
#include "game/battle/modes/boss_guild_scene.h"
#include "game/battle/modes/boss_scene.h"
#include "game/battle/modes/boss_week_scene.h"
#include "game/battle/modes/pvp_scene.h"
#include "game/battle/modes/raid_scene.h"
#include "game/battle/modes/tower_scene.h"
#include "game/battle/modes/varesh_scene.h"

void registerBattles() {
    ui::registerPopup<PopupBurnIn>(E_POPUPLIST::BurnIn);
    ui::registerScene(SceneId::InfinityBattle, BATTLE_SCENE::scene);
    ui::registerScene(SceneId::BossBattle, BOSS_SCENE::scene);
    ui::registerScene(SceneId::WeeklyBossBattle, BOSS_WEEK_SCENE::scene);
    ui::registerScene(SceneId::GuildBossBattle, BOSS_GUILD_SCENE::scene);
    ui::registerScene(SceneId::VareshBattle, VARESH_SCENE::scene);
    ui::registerScene(SceneId::PvpBattle, PVP_SCENE::scene);
    ui::registerScene(SceneId::EndlessPvpBattle, PVP_INFINITY_SCENE::scene);
    ui::registerScene(SceneId::MirrorBattle, MIRROR_SCENE::scene);
    ui::registerScene(SceneId::RaidBattle, RAID_SCENE::scene);
    ui::registerScene(SceneId::TowerBattle, BOSS_TOWER_SCENE::scene);
}
