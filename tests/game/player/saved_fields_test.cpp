// The save file's vocabulary. Existing saves and the server's backups depend on every key, misspelt or not.
#include <json/json.h>

#include <climits>

#include "engine/host/log.h"
#include "player_test.h"

namespace {

using P = C_DATA_MANAGER;

// One row of the table below: a key, the setter call that moves its value, and the getter that
// shows it. The two calls are type-erased, so amounts, flags, times and enumerators with quite
// different signatures share one array and one test loop. The rows run in order against one
// player, so a row can rely on what earlier rows left behind.
struct Field {
    // The exact spelling in the save. For entry fields it usually carries the index, as in
    // "potion_level_02" for entry 2, but the two story quest keys count from one, so
    // "quest_story_type_03" and "quest_story_now_value_03" belong to entry 2 as well.
    const char* key;
    // True when the setter alone must bring the new value to the file. False means that it stays
    // in the store's memory until someone calls flush(). The test holds a row to its declaration
    // in both directions.
    bool flushes;
    // Has to move the value away from whatever it is when the row runs. That is why auto_restart
    // is first given false and then true, and swing_mode likewise: the first row leaves something
    // for the second to change.
    std::function<void()> change;
    // Returns double so that a bool, an int and a float can go through the same comparisons.
    // Values with a fraction should be exact in binary, as 0.5 and 1.5 are, because the test
    // compares with plain equality.
    std::function<double()> read;
};

/// A field whose setter takes `arguments`. The getter takes none.
Field plain(const char* key, bool flushes, auto set, auto get, auto... arguments) {
    // The captures are copies, since the closures outlive this call. player() is evaluated inside
    // them, so building the table during static initialisation touches no player. Default
    // arguments do not apply through a member pointer, so a row must spell out every parameter:
    // the first gold row calls addGold(7, false), and leaving out the false would not compile.
    return {key, flushes, [=] { (player().*set)(arguments...); }, [=] { return (player().*get)(); }};
}

/// Entry 2 of a run of fields.
Field second(const char* key, bool flushes, auto set, auto get, auto... arguments) {
    // The index goes in front of the row's own arguments: the "potion_level_02" row calls
    // upgradePotionLv(2, 7) and reads getPotionLv(2). With no further arguments the pack is empty
    // and the setter gets the index alone, as in addStoneTotalCount(2).
    return {key, flushes, [=] { (player().*set)(2, arguments...); }, [=] { return (player().*get)(2); }};
}

/// The same for setters that take the index last.
Field secondFlag(const char* key, bool flushes, auto set, auto get) {
    // The value is fixed at true, so a row made here needs a flag that is still false when its
    // turn comes; one that is already true would fail the check for a change.
    return {key, flushes, [=] { (player().*set)(true, 2); }, [=] { return (player().*get)(2); }};
}

// clang-format off
const Field kFields[] = {
    plain("gold", kNoFlush, &P::addGold, &P::getGold, 7, false),
    plain("gold", kNoFlush, &P::minGold, &P::getGold, 2),
    plain("dia", kNoFlush, &P::addDia, &P::getDia, 7, false),
    plain("dia", kFlush, &P::minDia, &P::getDia, 2),
    plain("soul_stone", kNoFlush, &P::addSoulStone, &P::getSoulStone, 7, false),
    plain("soul_stone", kNoFlush, &P::minSoulStone, &P::getSoulStone, 2),
    plain("soul_coin", kNoFlush, &P::addSoulCoin, &P::getSoulCoin, 7, false),
    plain("soul_coin", kNoFlush, &P::minSoulCoin, &P::getSoulCoin, 2),
    plain("guild_coin", kNoFlush, &P::addGuildCoin, &P::getGuildCoin, 7, false),
    plain("guild_coin", kNoFlush, &P::minGuildCoin, &P::getGuildCoin, 2),
    plain("enhance_roll", kNoFlush, &P::addEnhanceRoll, &P::getEnhanceRoll, 7, false),
    plain("enhance_roll", kFlush, &P::minEnhanceRoll, &P::getEnhanceRoll, 2),
    plain("high_enhance_roll", kFlush, &P::addHighEnhanceRoll, &P::getHighEnhanceRoll, 7, false),
    plain("high_enhance_roll", kFlush, &P::minHighEnhanceRoll, &P::getHighEnhanceRoll, 2),
    plain("power_roll", kFlush, &P::minPowerRoll, &P::getPowerRoll, 7),
    plain("power_roll", kFlush, &P::addPowerRoll, &P::getPowerRoll, 2),
    plain("key_silver_value", kFlush, &P::setKeySilver, &P::getKeySilver, 7),
    plain("key_red_value", kFlush, &P::setKeyRed, &P::getKeyRed, 7),
    plain("key_gold_value", kFlush, &P::setKeyGold, &P::getKeyGold, 7),
    second("grocery_002_values", kNoFlush, &P::setGroceryValue, &P::getGroceryValue, 0.5),

    plain("character_01_exp", kNoFlush, &P::AddExp, &P::getTotalExp, 1),
    plain("character_01_level", kFlush, &P::addLevel, &P::getLevel, 1, kFlush),
    plain("inventory_max", kFlush, &P::setInventoryMax, &P::getInventoryMax, 7),
    plain("stone_inventory_max", kFlush, &P::setStoneInventoryMax, &P::getStoneInventoryMax, 7),
    second("stone_02_total_count", kNoFlush, &P::addStoneTotalCount, &P::getStoneTotalCount),
    plain("is_update_item_number", kFlush, &P::setIsUpdateItemNum, &P::getIsUpdateItemNum, true),
    plain("item_sell_level", kFlush, &P::setItemSellLevel, &P::getItemSellLevel, 7),
    plain("item_sell_grade", kFlush, &P::setItemSellGrade, &P::getItemSellGrade, 7),
    plain("item_auto_sell", kFlush, &P::setIsItemAutoSell, &P::getIsItemAutoSell, true, true),
    plain("item_auto_sell_level", kFlush, &P::setItemAutoSellLevel, &P::getItemAutoSellLevel, 7),
    plain("item_auto_sell_grade", kFlush, &P::setItemAutoSellGrade, &P::getItemAutoSellGrade, 7),
    second("is_sell_itemparts_lock_02", kNoFlush, &P::setIsSellItemPartsLock, &P::getIsSellItemPartsLock, true),

    second("artifact_level_02", kNoFlush, &P::upgradeArtiLevel, &P::getArtifactLevel, 1, kNoFlush),
    second("princess_level_02", kFlush, &P::upgradePrincessLevel, &P::getPrincessLevel, 2, kFlush),
    second("v_manage_level_02", kNoFlush, &P::upgradeVareshManageLevel, &P::getVareshManageLevel, 3, kNoFlush),
    second("devil_arti_level_02", kNoFlush, &P::upgradeDevilArtiLevel, &P::getDevilArtiLevel, 4, kNoFlush),
    second("angel_arti_level_02", kNoFlush, &P::upgradeAngelArtiLevel, &P::getAngelArtiLevel, 5, kNoFlush),
    plain("is_artiface_open_all", kFlush, &P::setIsArtifactGetUpdate, &P::getIsArtifactGetUpdate, true),
    secondFlag("artifact_get_02", kNoFlush, &P::setIsArtifactGet, &P::getIsArtifactGet),
    secondFlag("princess_get_02", kFlush, &P::setIsPrincessGet, &P::getIsPrincessGet),
    second("potion_level_02", kNoFlush, &P::upgradePotionLv, &P::getPotionLv, 7),
    second("potion_ea_02", kNoFlush, &P::setPotionEa, &P::getPotionEa, 7),
    second("skill_level_02", kNoFlush, &P::upgradeSkillLv, &P::getSkillLv, 7),
    second("skill_now_level_02", kNoFlush, &P::addSkillNowLv, &P::getSkillNowLv, 2),
    second("skill_select_btn_02", kFlush, &P::setSkillSelectBtn, &P::getSkillSelectBtn, false),
    second("costume_level_02", kNoFlush, &P::upgradeCostumeLv, &P::getCostumeLv, 7),
    second("purchase_costume_level_02", kNoFlush, &P::upgradePurchaseCostumeLv, &P::getPurchaseCostumeLv, 3),
    second("purchase_costume_02_payment", kFlush, &P::setPurchaseCostumeIsPayment, &P::getPurchaseCostumeIsPayment, true),
    plain("selected_costume_number", kFlush, &P::setCostumeSelectedNum, &P::getCostumeSelectedNum, 7),
    plain("is_select_purchase_costume", kFlush, &P::setIsSelectPurchaseCostume, &P::getIsSelectPurchaseCostume, true),
    second("pet_level_02", kNoFlush, &P::upgradePetLv, &P::getPetLv, 7),
    second("pet_02_payment", kFlush, &P::setPetisPayment, &P::getPetisPayment, true),
    second("pet_select_btn_02", kFlush, &P::setPetSelectBtn, &P::getPetSelectBtn, true),
    plain("selected_pet_number", kFlush, &P::setPetSelectedNum, &P::getPetSelectedNum, 7),

    plain("stage_infinity_num", kFlush, &P::setStageInfinityNum, &P::getStageInfinityNum, 7),
    plain("stage_infinity_num_max", kFlush, &P::setStageInfinityNum, &P::getInfinityMax, 7),
    plain("stage_infinity_cumulative_value", kFlush, &P::setStageInfinityNum, &P::getCumulativeInfinityValue, 7),
    plain("soulstone_cumulative_value", kFlush, &P::setInfinityStageReset, &P::getCumulativeSoulStone),
    plain("cumulative_reset_value", kFlush, &P::setInfinityStageReset, &P::getCumulativeResetCount),
    second("infinity_upgrade_02_level", kNoFlush, &P::setInfinityUpgradeLevel, &P::getInfinityUpgradeLevel, 7),
    second("infinity_upgrade_02", kFlush, &P::setIsInfinityUpgrade, &P::getIsInfinityUpgrade, true),
    plain("now_stage", kFlush, &P::setNowStage, &P::getNowStage, 7),
    plain("boss_Stage", kFlush, &P::setBossStage, &P::getBossStage, 7),
    plain("stage_varesh_num", kFlush, &P::setVareshStageNum, &P::getVareshStageNum, 7),
    second("is_scenario_open_02", kFlush, &P::setIsScenarioOpen, &P::getIsScenarioOpen, true),
    second("is_episode_clear_02", kFlush, &P::setIsEpisodeClear, &P::getIsEpisodeClear, true),
    plain("clear_episode_num", kFlush, &P::setEpisodeNum, &P::getEpisodeNum, 2),
    plain("power_charge_bool", kFlush, &P::setIsPowerCharge, &P::getIsPowerCharge, true),
    plain("power_charge_time", kNoFlush, &P::setPowerChargeTime, &P::getPowerChargeTime, 7),
    second("varesh_02_level", kFlush, &P::setVareshLevel, &P::getVareshLevel, 7),

    second("quest_story_type_03", kFlush, &P::setQuest_Story_Level, &P::getQuest_Story_Level, 7),
    second("quest_story_now_value_03", kNoFlush, &P::setQuest_Story_Value, &P::getQuest_Story_Value, 7),
    plain("quest_story_reward_notify", kNoFlush, &P::setIsReward_Quest_Notify, &P::getIsReward_Quest_Notify, false),
    second("quest_daily_now_value_02", kNoFlush, &P::setQuest_Daily_Value, &P::getQuest_Daily_Value, 7),
    second("quest_daily_reward_02", kFlush, &P::setIsReward_Quest_Daily, &P::getIsReward_Quest_Daily, true),
    second("is_quest_daily_02", kNoFlush, &P::set_Is_Quest_Daily, &P::get_Is_Quest_Daily, true),
    plain("quest_daily_get_reward_total_count", kNoFlush, &P::setQuest_Daily_GetReward_TotalCount,
          &P::getQuest_Daily_GetReward_TotalCount, 7),

    second("boss_count_02", kFlush, &P::setBossCount, &P::getBossCount, 1),
    plain("boss_is_reset", kFlush, &P::setBossIsReset, &P::getBossIsReset, false),
    plain("boss_reset_time", kFlush, &P::setBossResetTime, &P::getBossResetTime, 7),
    second("boss_week_count_02", kNoFlush, &P::resetBossWeekCount, &P::getBossWeekCount),
    second("boss_Guild_count_02", kNoFlush, &P::resetBossGuildCount, &P::getBossGuildCount),
    plain("week_total_enter_count", kFlush, &P::setBossWeekCount, &P::getBossWeekTotalEnterCount, 0, 1),
    plain("boss_guild_total_enter_count", kFlush, &P::setBossGuildCount, &P::getBossGuildTotalEnterCount, 0, 1),
    plain("is_first_boss_week", kFlush, &P::setIsFirstBossWeek, &P::getIsFirstBossWeek, true),
    plain("is_first_boss_guild", kFlush, &P::setIsFirstBossGuild, &P::getIsFirstBossGuild, true),
    second("raid_count_02", kFlush, &P::setRaidCount, &P::getRaidCount, 1),
    plain("raid_is_reset", kFlush, &P::setRaidIsReset, &P::getRaidIsReset, true),
    plain("raid_reset_time", kFlush, &P::setRaidResetTime, &P::getRaidResetTime, 7),
    second("competition_count_02", kFlush, &P::resetCompetitionCount, &P::getCompetitionCount),
    plain("pvp_enter_count", kFlush, &P::setPvpEnterCount, &P::getPvpEnterCount, -1),
    plain("pvp_next_reset_time", kFlush, &P::setPvpNextResetTime, &P::getPvpNextResetTime, 7),
    plain("pvp_win_count", kNoFlush, &P::setPvpWin, &P::getPvpWin, 7),
    plain("pvp_lose_count", kNoFlush, &P::setPvpLose, &P::getPvpLose, 7),
    plain("pvp_rank_point", kNoFlush, &P::setPvpRankPoint, &P::getPvpRankPoint, 7),
    plain("pvp_infinity_rank_grade", kNoFlush, &P::setPvpInfinityRankGrade, &P::getPvpInfinityRankGrade, 7),
    plain("pvp_infinity_suc_win_count", kNoFlush, &P::setPvpInfinitySucWin, &P::getPvpInfinitySucWin, 7),
    plain("pvp_mirror_suc_win_max_count", kNoFlush, &P::setPvpMirrorSucWinMax, &P::getPvpMirrorSucWinMax, 7),
    plain("pvp_mirror_total_user_count", kNoFlush, &P::setPvpMirrorTotalUserCount, &P::getPvpMirrorTotalUserCount, 7),
    plain("pvp_mirror_my_rank", kNoFlush, &P::setPvpMirrorMyRank, &P::getPvpMirrorMyRank, 7),

    plain("infinity_stage_difficulty", kNoFlush, &P::setInfinityDifficulty, &P::getInfinityDifficulty, 2),
    plain("boss_stage_difficulty", kFlush, &P::setBossDifficulty, &P::getBossDifficulty, 2),
    second("boss_week_difficulty_02", kFlush, &P::setBossWeekDifficulty, &P::getBossWeekDifficulty, 2),
    second("boss_guild_difficulty_02", kFlush, &P::setBossGuildDifficulty, &P::getBossGuildDifficulty, 2),
    plain("game_speed", kNoFlush, &P::setGameSpeed, &P::getGameSpeed, 1.5f),
    plain("auto_type", kNoFlush, &P::setAutoType, &P::getAutoType, 2),
    plain("auto_restart", kFlush, &P::setIsAutoRestart, &P::getIsAutoRestart, false, true),
    plain("auto_restart", kFlush, &P::setIsAutoRestart, &P::getIsAutoRestart, true, true),
    plain("item_auto_restart_stage", kFlush, &P::setAutoRestartStage, &P::getAutoRestartStage, 7),
    plain("auto_reset", kFlush, &P::setIsAutoReset, &P::getIsAutoReset, true, true),
    plain("infinity_auto_reset_value", kFlush, &P::setAutoReset, &P::getAutoReset, 45),
    plain("auto_restart_varesh", kFlush, &P::setIsAutoRestart_Varesh, &P::getIsAutoRestart_Varesh, true, true),
    plain("auto_restart_boss", kFlush, &P::setIsAutoRestart_Boss, &P::getIsAutoRestart_Boss, true, true),
    plain("auto_next_boss", kFlush, &P::setIsAutoNext_Boss, &P::getIsAutoNext_Boss, true, true),
    plain("auto_restart_infinity_pvp", kFlush, &P::setIsAutoRestart_InfinityPvp, &P::getIsAutoRestart_InfinityPvp, true, true),
    plain("swing_mode", kNoFlush, &P::setSwingModeOn, &P::getSwingModeOn, false),
    plain("swing_mode", kNoFlush, &P::setSwingModeOn, &P::getSwingModeOn, true),
    plain("now_game_position", kNoFlush, &P::setNowPosition, &P::getNowPosition, 2),

    plain("exp_potion_value", kNoFlush, &P::addExpPotionValue, &P::getExpPotionValue, 7),
    plain("exp_time", kFlush, &P::setExpTime, &P::getExpTime, 7),
    plain("is_exp", kNoFlush, &P::setIsExp, &P::getIsExp, true),
    plain("vip_potion_value", kNoFlush, &P::addVipPotionValue, &P::getVipPotionValue, 7),
    plain("vip_time", kFlush, &P::setVipTime, &P::getVipTime, 7),
    plain("is_vip", kNoFlush, &P::setIsVip, &P::getIsVip, true),
    plain("is_membership", kFlush, &P::setIsMembership, &P::getIsMembership, true),
    plain("is_purchase_boostpack", kFlush, &P::setIsPurchaseBoostPack, &P::getIsPurchaseBoostPack, true),
    plain("ticket_gold_purchase_time", kFlush, &P::setGoldticketPurchaseTime, &P::getGoldticketPurchaseTime, 7),
    plain("ticket_gold_possible_time", kFlush, &P::setGoldticketPossibleTime, &P::getGoldticketPossibleTime, 7),
    plain("ticket_gold_is_get_reward", kFlush, &P::setIsGoldTicketGetReward, &P::getIsGoldTicketGetReward, true),
    plain("ticket_gold_get_count", kNoFlush, &P::setGoldticketGetCount, &P::getGoldticketGetCount, 7),
    plain("ticket_gold_get_count_total", kNoFlush, &P::setGoldticketGetCountTotal, &P::getGoldticketGetCountTotal, 7),
    plain("purchase_count", kNoFlush, &P::setPurchasePoint, &P::getPurchasePoint, 7, kNoFlush),
    second("is_get_gift_thankspoint_02", kFlush, &P::setIsGetThanksPointGift, &P::getIsGetThanksPointGift, true),
    second("package_purchase_possible_02", kFlush, &P::setIsPackagePurchase, &P::getIsPackagePurchase, true),
    second("secret_shop_is_purchse_02", kFlush, &P::setIsPurchaseSecretShopList, &P::getIsPurchaseSecretShopList, true),
    plain("is_reset_secretshop_dia", kNoFlush, &P::setIsResetSecretShopListByDia, &P::getIsResetSecretShopListByDia, true, kNoFlush),
    plain("secretshop_ads_count", kFlush, &P::setSecretShopAdsCount, &P::getSecretShopAdsCount, -1),
    plain("secretshop_ads_count_total", kFlush, &P::setSecretShopAdsCount, &P::getSecretShopAdsCountTotal, -1),
    plain("admob_ads_time_secretshop", kFlush, &P::setAdmobAdsTimeSecretShop, &P::getAdmobAdsTimeSecretShop, 7),
    plain("roulette_now_count", kFlush, &P::setRouletteCountNow, &P::getRouletteCountNow, -1),
    plain("roulette_count_use_total", kFlush, &P::setRouletteCountNow, &P::getRouletteCountUseTotal, -1),
    plain("roulette_ads_count", kFlush, &P::setRouletteAdsCount, &P::getRouletteAdsCount, -1),
    plain("roulette_ads_count_total", kFlush, &P::setRouletteAdsCount, &P::getRouletteAdsCountTotal, -1),
    plain("admob_ads_time", kFlush, &P::setAdmobAdsTime, &P::getAdmobAdsTime, 7),
    plain("unityads_time", kFlush, &P::setUnityAdsTime, &P::getUnityAdsTime, 7),
    plain("unityads_reward_count", kNoFlush, &P::setUnityAdsRewardCount, &P::getUnityAdsRewardCount, 7),
    plain("unityads_daily_count", kFlush, &P::setUnityAdsDailyCount, &P::getUnityAdsDailyCount, 7),
    second("free_gacha_time_02", kFlush, &P::setFreeGachaTime, &P::getFreeGachaTime, 7),
    plain("free_gold_time", kFlush, &P::setFreeGoldTime, &P::getFreeGoldTime, 7),
    plain("free_dia_time", kFlush, &P::setFreeDiaTime, &P::getFreeDiaTime, 7),
    plain("free_gacha_count", kNoFlush, &P::setFreeGachaCount, &P::getFreeGachaCount, 7),
    plain("item_dia_gacha_count", kNoFlush, &P::setDiaGachaCount, &P::getDiaGachaCount, 7),
    plain("grocery_dia_gacha_count", kNoFlush, &P::setDiaGachaCountGrocery, &P::getDiaGachaCountGrocery, 7),
    plain("vip_potion_purchase_count", kNoFlush, &P::setVipPotionCount, &P::getVipPotionCount, 7),
    plain("enhance_roll_purchase_value", kNoFlush, &P::setEnhanceRollPurchseValue, &P::getEnhanceRollPurchseValue, 7),
    plain("boss_enter_count_total", kNoFlush, &P::setBossEnterCount, &P::getBossEnterCount, 7),
    plain("offline_reward_count", kNoFlush, &P::setOffLineRewardCount, &P::getOffLineRewardCount, 7),
    plain("offline_reward_admob_count", kNoFlush, &P::setOffLineReward_AdMobCount, &P::getOffLineReward_AdMobCount, 7),

    plain("latest_server_time", kNoFlush, &P::setServerTime, &P::getLatestServerTime, 7),
    plain("week_info", kFlush, &P::setWeekInfo, &P::getWeekInfo, 7, kFlush),
    plain("week_refill_day", kNoFlush, &P::setWeekRefillDay, &P::getWeekRefillDay, 7),
    plain("attendance_month", kFlush, &P::setAttendanceMonth, &P::getAttendanceMonth, 7),
    plain("attendance_date", kFlush, &P::setAttendanceDate, &P::getAttendanceDate, 7),
    plain("attendance_value", kNoFlush, &P::setAttendanceValue, &P::getAttendanceValue, 7),
    plain("attendance_reward_value", kFlush, &P::setAttendanceRewardValue, &P::getAttendanceRewardValue, 7),
    plain("attendance_total_value", kNoFlush, &P::setAttendanceTotalValue, &P::getAttendanceTotalValue, 7),
    plain("is_friend_code", kFlush, &P::setFriendCodeInsert, &P::isFriendCodeInsert, true),
    plain("is_guild_make", kFlush, &P::setIsGuildMake, &P::getIsGuildMake, true),
    plain("guild_mark_num", kFlush, &P::setGuildMarkNum, &P::getGuildMarkNum, 7),
    plain("guild_level", kFlush, &P::setGuildLevel, &P::getGuildLevel, 7),
    plain("languagetype", kFlush, &P::setLangType, &P::getLangType, kJapanese),
    plain("is_review", kFlush, &P::setIsReview, &P::getIsReview, true),
    plain("is_battery_saving", kNoFlush, &P::setIsBatterySaving, &P::getIsBatterySaving, true),
    plain("is_burn_in_saving", kNoFlush, &P::setIsBurnInSaving, &P::getIsBurnInSaving, true),
    plain("is_out_pause", kFlush, &P::setIsOutPause, &P::getIsOutPause, true),
    plain("is_auto_pause", kNoFlush, &P::setIsAutoPause, &P::getIsAutoPause, true),
    secondFlag("tutorial_poptype_02", kFlush, &P::setIsTutorialPop, &P::getIsTutorialPop),
};
// clang-format on

using SavedFields = PlayerTest;

// Takes each row through memory, store, file and restart. The save is carried from row to row,
// which lets several rows repeat one setter to check the different keys it moves:
// setStageInfinityNum runs three times with 7, for the number, the maximum and the cumulative
// value, and has to move the value being read each time. Reordering rows, or adding one that
// shares a setter, can therefore change the outcome of others.
TEST_F(SavedFields, EachHasItsKeyFlushesAsDeclaredAndSurvivesARestart) {
    for (const Field& field : kFields) {
        // Adds the key to every failure message in this pass. The checks are EXPECT and not
        // ASSERT, so one broken field does not hide the rows after it.
        SCOPED_TRACE(field.key);
        // Read afresh and not written in the table, because the starting value depends on the new
        // player's defaults and on the rows that ran before.
        const double before = field.read();
        field.change();
        const double after = field.read();
        // Without a real change the checks below would prove little: a setter that did nothing
        // would leave memory, store and file in agreement and pass as a flushing one.
        EXPECT_NE(after, before);
        // Asks the store by the literal key, without the getter, so a key renamed in the setter
        // and in the loading code alike is still caught here.
        EXPECT_EQ(saveStore().getDoubleForKey(field.key), after);
        // One comparison covers both kinds. A flushing field must already have the new value in
        // the file. For the others the file must still differ, which works because the previous
        // pass ended with a flush and this row has just moved the value. A setter that starts to
        // flush fails just like one that stops.
        EXPECT_EQ(savedFile()[field.key].asReal(-1) == after, field.flushes);

        // Brings the fields that do not flush by themselves to the file, so that the restart tests
        // loading alone, and the next row begins with a file that agrees with memory.
        saveStore().flush();
        restart();
        // Now the value has to come from the file. Loading corrects values outside their range, so
        // a row must end on one that loading accepts: infinity_auto_reset_value is set to 45,
        // whereas 29 would come back as 30.
        EXPECT_EQ(field.read(), after);
    }
}

// Covers what the table cannot hold: texts, which do not convert to double, numbers that differ
// from one run to the next, and times whose place in the save is a matter of its own.
TEST_F(SavedFields, TextsRecordNumbersAndTimeStampsSurviveARestart) {
    EXPECT_EQ(player().getUserName(), "Default");
    EXPECT_EQ(player().getGuildName(), "Default");
    EXPECT_EQ(player().getUUID(), "");
    // The three numbers are read once on each side of the restart. Items and stones go from 1 to
    // 2, so their numbering goes on from the save, while groceries give 1 both times.
    EXPECT_EQ(player().getItemUniqueNum(), 1);
    EXPECT_EQ(player().getStoneUniqueNum(), 1);
    EXPECT_EQ(player().getGroceryUniqueNum(), 1);
    player().setUserName("Mira");
    player().setUUID("id-1");
    player().setGuildName("Owls");
    player().setLatestPvpUserName("Rook");
    // The return value is the evidence here: the first call with this code gives false, and the
    // same call after the restart gives true, which it could not do if the code had been
    // forgotten.
    EXPECT_FALSE(player().setBackupCode("CODE"));
    player().setSaveTime(5);
    player().setRankResetTime(6);

    restart();
    EXPECT_EQ(player().getUserName(), "Mira");
    // Setting a name has a second effect to keep: the file also carries the flag is_name as true.
    EXPECT_TRUE(savedFile()["is_name"].asBool());
    EXPECT_EQ(player().getUUID(), "id-1");
    EXPECT_EQ(player().getGuildName(), "Owls");
    EXPECT_EQ(player().getLatestPvpUserName(), "Rook");
    EXPECT_TRUE(player().setBackupCode("CODE"));
    EXPECT_EQ(player().getItemUniqueNum(), 2);
    EXPECT_EQ(player().getStoneUniqueNum(), 2);
    EXPECT_EQ(player().getGroceryUniqueNum(), 1) << "materials are numbered anew in each run";
    EXPECT_EQ(player().getSaveTime(), 5u);
    EXPECT_EQ(player().getRankResetTime(), 6u);
    // The save time came back as 5 just above, yet the file has no member of this name. It must
    // not turn up here, or the saved text would gain a key that it does not have now.
    EXPECT_FALSE(savedFile().has("data_save_time"));
}

/// Every member that holds a time of the server's reads as none, as a missing one does, unless it holds a whole number
/// that a reply could have given: a clock or stamp up to the latest clock, an end up to the latest clock and its
/// period, a day or a month up to the latest of those. Nothing writes one past that: it is logged, and written as none.
TEST_F(SavedFields, ATimeThatNoReplyCouldGiveReadsAsNone) {
    using family::ServerStatus;
    // Seconds in a day, used for the members that hold an end and not a moment: the gold ticket's
    // may lie 30 days, or 2,592,000 seconds, past the latest clock, and the PvP reset one day past
    // it.
    constexpr int kDay = 86400;
    // One line for each member that holds a time. A new field of that kind needs a line here, with
    // the limit that fits its meaning, since clocks, ends, days and months all stop at different
    // values.
    const struct {
        const char* key;
        // Wide enough to hold any unsigned 32-bit result unchanged, so a value beyond INT_MAX
        // would show up as itself in a failure and not as a negative number.
        std::function<long long()> read;
        // The greatest value that is still accepted, so the limit itself must load and the number
        // after it must not. For vip_time and exp_time that is INT_MAX, the end of the type.
        int latest;
    } members[] = {
        {"latest_server_time", [] { return player().getLatestServerTime(); }, ServerStatus::kLatestClock},
        {"free_gold_time", [] { return player().getFreeGoldTime(); }, ServerStatus::kLatestClock},
        {"free_dia_time", [] { return player().getFreeDiaTime(); }, ServerStatus::kLatestClock},
        {"free_gacha_time_05", [] { return player().getFreeGachaTime(5); }, ServerStatus::kLatestClock},
        {"unityads_time", [] { return player().getUnityAdsTime(); }, ServerStatus::kLatestClock},
        {"admob_ads_time", [] { return player().getAdmobAdsTime(); }, ServerStatus::kLatestClock},
        {"admob_ads_time_secretshop", [] { return player().getAdmobAdsTimeSecretShop(); }, ServerStatus::kLatestClock},
        {"boss_reset_time", [] { return player().getBossResetTime(); }, ServerStatus::kLatestClock},
        {"raid_reset_time", [] { return player().getRaidResetTime(); }, ServerStatus::kLatestClock},
        {"power_charge_time", [] { return player().getPowerChargeTime(); }, ServerStatus::kLatestClock},
        {"ticket_gold_purchase_time", [] { return player().getGoldticketPurchaseTime(); }, ServerStatus::kLatestClock},
        {"ticket_gold_possible_time", [] { return player().getGoldticketPossibleTime(); },
         ServerStatus::kLatestClock + 30 * kDay},
        {"vip_time", [] { return player().getVipTime(); }, INT_MAX},
        {"exp_time", [] { return player().getExpTime(); }, INT_MAX},
        {"pvp_next_reset_time", [] { return player().getPvpNextResetTime(); }, ServerStatus::kLatestClock + kDay},
        {"week_refill_day", [] { return player().getWeekRefillDay(); }, ServerStatus::kLatestDay},
        {"attendance_date", [] { return player().getAttendanceDate(); }, ServerStatus::kLatestDay},
        {"attendance_month", [] { return player().getAttendanceMonth(); }, ServerStatus::kLatestMonth},
    };
    for (const auto& member : members) {
        SCOPED_TRACE(member.key);
        // What is put in the file, and what the getter must then return. The limit is widened to
        // 64 bits before 1 is added, because for vip_time INT_MAX + 1 would overflow an int; it is
        // stored as 2147483648. INT_MAX itself is good only where it is the limit. 700.0 shows
        // that a real without a fraction counts as whole, and 700 is small enough for the day and
        // month members too.
        const std::pair<Json::Value, long long> stored[] = {
            {Json::Value(), 0},
            {-5, 0},
            {1'800'000'000.5, 0},
            {"1800000000", 0},
            {1e30, 0},
            {Json::Int64{member.latest} + 1, 0},
            {INT_MAX, member.latest == INT_MAX ? INT_MAX : 0},
            {member.latest, member.latest},
            {700.0, 700},
        };
        for (const auto& [value, read] : stored) {
            Json::Value save;
            // Starts from the text now on disk, so the only thing that differs from a normal save
            // is the member under test.
            Json::Reader().parse(savedText(), save);
            // Assigning the empty Json::Value stores an explicit null under the key; it does not
            // remove the key.
            save[member.key] = value;
            // Goes straight to the file, past the setters, which would refuse such values. It is
            // an ASSERT because after a failed write the restart would load the previous case and
            // the result would mean nothing.
            ASSERT_TRUE(files::writeAtomically(saveDir / "user_data.json", save.toStyledString()));
            restart();
            EXPECT_EQ(member.read(), read) << value.toStyledString();
        }
    }
    // Taken only now, so that whatever the 162 loads above may have logged does not count; the two
    // refused writes must add exactly one error each.
    const int errors = engine::errorCount();
    player().setFreeGoldTime(ServerStatus::kLatestClock + 1u);
    // This is INT_MAX + 3600, an hour past the limit. It fits an unsigned 32-bit number but not an
    // int, so a plain conversion would turn it negative.
    player().setVipTime(2'147'487'247u);
    EXPECT_EQ(engine::errorCount(), errors + 2);
    EXPECT_EQ(player().getFreeGoldTime(), 0u);
    // No flush is needed before looking, as vip_time is one of the fields whose setter writes the
    // file. Finding 0 there shows that the refused value was replaced, not wrapped or left as it
    // was.
    EXPECT_EQ(savedFile()["vip_time"].asInt(), 0);
    EXPECT_EQ(player().getVipTime(), 0u);
}

// Calls readJson directly, with no restart, so the identifier in memory has to follow from the
// reading itself. Both files give the same user_uuid and neither has a digest; only the one that
// also has a user_name may hand its identifier to the player.
TEST_F(SavedFields, AWrongDigestReloadsTheIdentityOfANamedPlayer) {
    // The file without a name comes first on purpose of the check: after the named one, "theirs"
    // could still be in memory and would blur the result.
    for (const auto& [file, identifier] : {std::pair{R"({"user_uuid": "theirs"})", ""},
                                           std::pair{R"({"user_uuid": "theirs", "user_name": "Mira"})", "theirs"}}) {
        ASSERT_TRUE(files::writeAtomically(saveDir / "user_data.json", file));
        saveStore().readJson(false);
        EXPECT_EQ(player().getUUID(), identifier);
    }
}

// Loading repairs what the player object works with but leaves the stored number alone, so the
// save keeps what it held until a setter writes that key.
TEST_F(SavedFields, LoadingBringsValuesIntoTheirRangesInMemoryOnly) {
    // Key, stored number, getter and expected result. Most values move to the nearest bound: an
    // inventory_max of 100 loads as 120 and 5000 as 200. Choices have no nearest value and fall
    // back instead, costume 31 to 0 and language 10 to English. Zero is not wrong everywhere:
    // boss_stage_difficulty keeps it, while a guild boss difficulty of 0 becomes 1.
    const std::tuple<const char*, int, std::function<int()>, int> cases[] = {
        {"inventory_max", 100, [] { return player().getInventoryMax(); }, 120},
        {"inventory_max", 5'000, [] { return player().getInventoryMax(); }, 200},
        {"stone_inventory_max", 24, [] { return player().getStoneInventoryMax(); }, 25},
        {"stone_inventory_max", 51, [] { return player().getStoneInventoryMax(); }, 50},
        {"stage_infinity_num", 0, [] { return player().getStageInfinityNum(); }, 1},
        {"princess_level_05", -4, [] { return player().getPrincessLevel(5); }, 1},
        {"purchase_costume_level_05", 0, [] { return player().getPurchaseCostumeLv(5); }, 1},
        {"potion_ea_02", -3, [] { return player().getPotionEa(2); }, 0},
        {"boss_guild_difficulty_01", 0, [] { return player().getBossGuildDifficulty(1); }, 1},
        {"boss_guild_difficulty_02", 11, [] { return player().getBossGuildDifficulty(2); }, 10},
        {"boss_stage_difficulty", 0, [] { return player().getBossDifficulty(); }, 0},
        {"infinity_auto_reset_value", 29, [] { return player().getAutoReset(); }, 30},
        {"selected_costume_number", 31, [] { return player().getCostumeSelectedNum(); }, 0},
        {"languagetype", 10, [] { return player().getLangType(); }, kEnglish},
    };
    for (const auto& [key, stored, read, loaded] : cases) {
        givenSaved(key, stored);
        EXPECT_EQ(read(), loaded) << key;
        // The store must still answer with the original number, for example 5000 where the getter
        // says 200. Writing the correction back would fail here.
        EXPECT_EQ(saveStore().getIntegerForKey(key), stored) << key;
    }
}

// Tries an index past the end and a negative one, on a field that waits for a flush and on one
// that writes at once.
TEST_F(SavedFields, AnIndexOutOfRangeTouchesNothing) {
    const std::string before = savedText();
    player().setGroceryValue(30, 5);
    player().setBossCount(-1, 1);
    // setGroceryValue does not write the file by itself, so without this flush a stray change
    // would stay in memory and the comparison of the texts would miss it.
    saveStore().flush();
    // Reading with a bad index is defined as well: it gives 0, not the 5 that was offered.
    EXPECT_EQ(player().getGroceryValue(30), 0);
    EXPECT_EQ(savedText(), before);
}

// Pins the starting values that a player gets without any save. The table test leans on some of
// them: skill button 2 starts on, so its row switches it off.
TEST_F(SavedFields, ANewPlayerIsReadyToFight) {
    // Makes the values below come from loading the first save, so they prove that the defaults
    // were written as well as set.
    restart();
    EXPECT_TRUE(isFirstRunDone());
    // Counts the members at the top level of the file. A new starting value raises the 176, and
    // the 2 stands for the entries that are not player values.
    EXPECT_EQ(savedFile().size(), 176 + 2) << "the starting values, the mark and the digest";
    // A new player starts in Korean, which is not the fallback for an unknown stored language;
    // that one is English.
    EXPECT_EQ(player().getLangType(), kKorean);
    EXPECT_EQ(player().getLevel(), 1);
    EXPECT_EQ(player().getPowerRoll(), 100);
    EXPECT_EQ(player().getPetSelectedNum(), -1);
    EXPECT_EQ(player().getPotionEa(kPotionHp), 5);
    EXPECT_EQ(player().getSkillNowLv(15), 1);
    EXPECT_TRUE(player().getSkillSelectBtn(2));
    EXPECT_FALSE(player().getSkillSelectBtn(3));
    EXPECT_EQ(player().getQuest_Story_Level(19), 1);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::SkillLevel), 1);
    EXPECT_EQ(player().getBossCount(19), 3);
    EXPECT_TRUE(player().getBossIsReset()) << "the entries are full, so the first battle starts the first period";
    EXPECT_EQ(player().getCompetitionCount(CompetitionMode::EndlessPvp), 50);
    // Only the sign is checked, so the test does not depend on the amount the shop offers; 0 would
    // mean that the entry had not been filled.
    EXPECT_GT(player().getSecretShopListGroceryValue(5), 0);
    EXPECT_TRUE(player().isBattleOk());
}

}  // namespace
