/*
 * Fills a new save with its starting values, group by group, and keeps the mark that tells whether
 * this has been done. The groups write without flushing, and the language, set last, flushes them
 * together. Writing the defaults does not set the mark; that is a separate call.
 */
#include "game/player/first_run.h"

#include <initializer_list>

#include "game/player/data_manager.h"

namespace {

using namespace NAMEINFO;

constexpr const char* kDoneKey = "first";
constexpr int kHeroStatKeyCount = 7;

// The value's type chooses the type of the key, so literals matter: 0.0 writes a real number, 0 an
// int.
template <class T>
void put(std::initializer_list<const char*> keys, const T& value) {
    for (const char* key : keys) SaveKey<T>(key).set(value, kNoFlush);
}

/// The values under consecutive numbers, from 0.
template <class T>
void putEach(const char* format, std::initializer_list<T> values) {
    int number = 0;
    for (const T& value : values) SaveKey<T>(format, number++).set(value, kNoFlush);
}

// Writes one value under a run of numbers: a count of 3 from 1 fills 01, 02 and 03.
void putRun(const char* format, int count, int value, int firstNumber = 0) {
    for (int i = 0; i < count; ++i) SaveKey<int>(format, firstNumber + i).set(value, kNoFlush);
}

void putOptions(const SoundSwitches& switches) {
    put({"bgsound"}, switches.music);
    put({"effectsound"}, switches.effects);
    put({"vibrate"}, switches.vibration);
    put({"push", "screen_keep_on", "swing_mode", "auto_restart", "is_exchange_possible_user_name"}, true);
    put({"game_speed"}, 1.0);
    put({"tutorial_number"}, 1);
    // An explicit std::string, since a bare literal would make the key's type a character pointer.
    put({"backup_code"}, std::string());
}

void putHero() {
    put({"gold", "dia", "soul_stone", "enhance_roll", "character_01_exp"}, 0.0);
    // Starts full, at the cap that the wallet sets for it.
    put({"power_roll"}, 100.0);
    put({"character_01_level"}, 1);
    put({"selected_pet_number"}, -1);
    putRun("hero_stat_%02d", kHeroStatKeyCount, 1);
    // By position: potion 00 starts with 5, 01 with 2 and the other four with 1.
    putEach("potion_ea_%02d", {5, 2, 1, 1, 1, 1});
    putRun("potion_level_%02d", kPotionCount, 1);
    putEach("skill_select_btn_%02d", {true, true, true});
    putRun("skill_level_%02d", kSkillCount, 1);
    putRun("skill_now_level_%02d", kSkillCount, 1);
    putRun("artifact_level_%02d", kTrackEntryCount, 1);
}

void putProgress() {
    put({"stage_infinity_num"}, 1);
    put({"stage_varesh_num"}, 0);
    // These lines are numbered from 1, unlike the runs that start at 0.
    putRun("quest_story_type_%02d", StoryQuest::kLineCount, 1, 1);
    // The lines that follow the hero's level and the skill levels, which start at 1.
    put({"quest_story_now_value_01", "quest_story_now_value_03"}, 1);
    put({"quest_castle", "quest_monster", "quest_infinity", "quest_pvp_max", "quest_pvp_win"}, 0);
}

void putEntries() {
    // Each boss stage has its own count, and all start with the same number of entries.
    putRun("boss_count_%02d", kBossStageCount, C_DATA_MANAGER::kBossEntries);
    // Full, as after a refill: the first boss battle begins the first period.
    put({"boss_is_reset"}, true);
    putRun("raid_count_%02d", kRaidSlotCount, C_DATA_MANAGER::kRaidEntries);
    putEach("competition_count_%02d", {50, 10, 1, 3, 3, 3, 1, 1, 1});
    put({"roulette_now_count", "roulette_ads_count"}, C_DATA_MANAGER::kDailySpins);
    put({"secretshop_ads_count"}, C_DATA_MANAGER::kDailyAdRedraws);
    put({"pvp_enter_count"}, C_DATA_MANAGER::kMostPvpTickets);
}

}  // namespace

void writeFirstRunDefaults(const SoundSwitches& switches) {
    putOptions(switches);
    putHero();
    putProgress();
    putEntries();
    // Must come before the language is set, because it leaves its own writes unflushed.
    player().resetSecretShopList(kNoFlush);
    player().setLangType(kKorean);  // Flushes all of the above.
}

// Call it once the defaults are written: the mark is flushed at once and makes isFirstRunDone
// answer true.
void markFirstRunDone() {
    saveStore().setBoolForKey(kDoneKey, true, kFlush);
}

bool isFirstRunDone() {
    return saveStore().getBoolForKey(kDoneKey);
}
