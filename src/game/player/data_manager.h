// The one player state, reached as `player()`. It only joins the families of fields, each of which has its own header.
//
// A saved field's operations follow one pattern: init reads it from the save, save writes it, set changes and writes it
// (counters add their argument), get reads memory. Whether a write flushes the file is declared with the field.
#pragma once

#include "game/core/singleton.h"
#include "game/player/families/ad_rewards.h"
#include "game/player/families/battle_settings.h"
#include "game/player/families/boosts.h"
#include "game/player/families/buildings.h"
#include "game/player/families/calendar.h"
#include "game/player/families/campaign.h"
#include "game/player/families/damage_rewards.h"
#include "game/player/families/enhancement_run.h"
#include "game/player/families/entries.h"
#include "game/player/families/experience.h"
#include "game/player/families/grants.h"
#include "game/player/families/hero_stats.h"
#include "game/player/families/host_calls.h"
#include "game/player/families/infinity_stages.h"
#include "game/player/families/inventory.h"
#include "game/player/families/ladders.h"
#include "game/player/families/language.h"
#include "game/player/families/materials.h"
#include "game/player/families/messages.h"
#include "game/player/families/number_texts.h"
#include "game/player/families/pets.h"
#include "game/player/families/play_time.h"
#include "game/player/families/potions.h"
#include "game/player/families/preferences.h"
#include "game/player/families/profile.h"
#include "game/player/families/purchases.h"
#include "game/player/families/quests.h"
#include "game/player/families/scene_links.h"
#include "game/player/families/secret_shop.h"
#include "game/player/families/selections.h"
#include "game/player/families/server_status.h"
#include "game/player/families/signals.h"
#include "game/player/families/skills.h"
#include "game/player/families/tallies.h"
#include "game/player/families/time_away.h"
#include "game/player/families/time_stamps.h"
#include "game/player/families/tracks.h"
#include "game/player/families/wallet.h"
#include "game/player/families/wardrobe.h"

/// A family is listed after those that it uses.
class C_DATA_MANAGER final : public Singleton<C_DATA_MANAGER>,
                             public family::SceneLinks,
                             public family::Signals,
                             public family::Selections,
                             public family::Language,
                             public family::NumberTexts,
                             public family::HostCalls,
                             public family::ServerStatus,
                             public family::Calendar,
                             public family::TimeStamps,
                             public family::Profile,
                             public family::Preferences,
                             public family::Boosts,
                             public family::Inventory,
                             public family::EnhancementRun,
                             public family::Wardrobe,
                             public family::Ladders,
                             public family::Entries,
                             public family::BattleSettings,
                             public family::DamageRewards,
                             public family::Tallies,
                             public family::AdRewards,
                             public family::SecretShop,
                             public family::Messages,
                             public family::Wallet,
                             public family::Quests,
                             public family::Experience,
                             public family::TimeAway,
                             public family::Materials,
                             public family::Tracks,
                             public family::Pets,
                             public family::Skills,
                             public family::HeroStats,
                             public family::Potions,
                             public family::InfinityStages,
                             public family::Campaign,
                             public family::Buildings,
                             public family::PlayTime,
                             public family::Purchases,
                             public family::Grants {
public:
    /// Reads nothing: every field has its initial value until initDataAll.
    C_DATA_MANAGER();

    /// Loads every held field from the save document.
    void initDataAll();
    /// Writes the fields that are otherwise saved only now and then.
    void saveDataAll();

private:
    void loadWealthAndLevels();
    void loadBoostsAndQuests();
    void loadIdentityAndTracks();
    void loadProgress();
    void loadEntries();
    void loadSettingsAndLadders();
    void loadPassesAndPurchases();
    void loadShopsAndGuild();
};

inline C_DATA_MANAGER& player() {
    return C_DATA_MANAGER::instance();
}
