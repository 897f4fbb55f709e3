/*
 * Calls each feature's register function once, in a fixed order, with items and the shared
 * interface ahead of the screens. The application runs it during launch, when the tables have been
 * read and before the first scene is pushed.
 */
#include "game/app/wiring.h"

#include "game/battle/register_battles.h"
#include "game/items/register_items.h"
#include "game/online/online.h"
#include "game/prototype/register_prototype.h"
#include "game/screens/account/account_screens.h"
#include "game/screens/arena/arena.h"
#include "game/screens/bosses/bosses.h"
#include "game/screens/draws/draw_popups.h"
#include "game/screens/equipment/equipment_screens.h"
#include "game/screens/forge/forge.h"
#include "game/screens/growth/growth.h"
#include "game/screens/guild/guild.h"
#include "game/screens/guild/guild_popups.h"
#include "game/screens/hub/main_scene.h"
#include "game/screens/infinity/infinity.h"
#include "game/screens/mail/popup_post.h"
#include "game/screens/options/option_screens.h"
#include "game/screens/quests/popup_quest.h"
#include "game/screens/rankings/rankings.h"
#include "game/screens/rewards/reward_screens.h"
#include "game/screens/shop/popup_gacha.h"
#include "game/screens/shop/side_shops.h"
#include "game/screens/startup/startup.h"
#include "game/screens/varesh/varesh.h"
#include "game/ui/ui.h"

// On a first launch the application has not yet initialised the sound, data and server managers at
// this point, so a register function cannot count on them. A new feature needs its header above
// and its call here; the explicit call also makes the linker keep the feature's object file when
// it comes from a static library.
void wireFeatures() {
    registerItems();
    registerUi();
    registerOnline();
    registerBattles();
    registerPrototype();
    registerStartup();
    registerForge();
    registerVaresh();
    registerEquipmentScreens();
    registerDraws();
    registerShopPanel();
    registerMailScreens();
    registerAccountScreens();
    registerGrowth();
    registerOptionScreens();
    registerQuestScreens();
    registerRankings();
    registerRewardScreens();
    registerSideShops();
    registerHub();
    registerInfinity();
    registerBosses();
    registerArena();
    registerGuild();
    registerGuildPopups();
}
