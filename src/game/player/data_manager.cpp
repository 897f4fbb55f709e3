/*
 * Joins the player's families of data into one object, fills them from the save and writes part of
 * them back. The constructor hands the families references to one another and registers two
 * handlers, one for a save whose digest does not match and one for a new level. initDataAll then
 * runs the load steps one after another, with the first computation of the stats in their midst.
 * Its steps share no locals and return nothing: what one loads, a later one can find only in the
 * object itself or in what it reaches.
 */
#include "game/player/data_manager.h"

#include "game/core/chance.h"
#include "game/core/static_class.h"
#include "game/core/user_store.h"

// Each family receives the others it works with as references to parts of this same object. C++
// builds base classes in the order in which the class declares them, whatever the order of this
// list, so a reference may name a family that is not built yet. A family's constructor may keep
// such a reference, but must not read through it. Reordering the entries here changes nothing;
// reordering the bases in the class does.
C_DATA_MANAGER::C_DATA_MANAGER()
    : Messages(static_cast<const Language&>(*this)),
      Wallet(static_cast<const Calendar&>(*this)),
      Quests(*this, *this),
      Experience({*this, *this, *this, *this, *this, *this}),
      TimeAway({*this, *this, *this}),
      Materials(static_cast<const SceneLinks&>(*this)),
      Tracks(static_cast<Quests&>(*this)),
      Pets(static_cast<Quests&>(*this)),
      Skills(static_cast<Quests&>(*this)),
      HeroStats({*this, *this, *this, *this, *this}),
      Potions(static_cast<const HeroStats&>(*this)),
      InfinityStages(static_cast<Quests&>(*this)),
      Campaign(static_cast<Quests&>(*this)),
      Buildings(static_cast<Wallet&>(*this)),
      PlayTime(*this, *this),
      Purchases({*this, *this, *this, *this}),
      Grants({*this, *this, *this, *this, *this, *this, *this, *this, *this, *this}) {
    // The handler captures nothing: it asks player() for the object when it runs, not when it is
    // registered here.
    saveStore().onDigestMismatch([] { player().reloadIdentity(); });
    // The stats follow the level, wherever it was earned: every screen that shows them reads the new ones. The items
    // are as they were, so they are not read again.
    onNewLevel([this] {
        setStateAll(/*rereadItems=*/false);
        // Raised after the stats are computed, so that code acting on the flag finds the new
        // values.
        setStatChange(true);
    });
    C_STATIC_CLASS::init();
    CustomUserStore::init();
    chance().reseed();
}

// The order matters in one place: the stats are summed before the guild is read, so a new guild level counts only from
// the next computation.
void C_DATA_MANAGER::initDataAll() {
    initLangType();
    loadWealthAndLevels();
    loadBoostsAndQuests();
    loadIdentityAndTracks();
    // The levels, costumes, pets, artifacts and princesses are loaded by the steps above. Potion
    // counts, the infinity upgrade level and the settings come in the steps below, so a stat that
    // came to depend on one of those would miss its saved value in this first computation. Such a
    // load has to move above this line.
    initStateAll(true);
    loadProgress();
    loadEntries();
    loadSettingsAndLadders();
    loadPassesAndPurchases();
    loadShopsAndGuild();
}

void C_DATA_MANAGER::loadWealthAndLevels() {
    initGold();
    initDia();
    initSoulStone();
    initSoulCoin();
    initEnhanceRoll();
    initHighEnhanceRoll();
    initPowerRoll();
    initLevel();
    initExp();
    initGuildCoin();
    initInventoryMax();
    initStoneInventoryMax();
    initNowStage();
    initBossStage();
    initPotionLv();
    initSkillLv();
    initSkillNowLv();
    initCostumeLv();
    initPurchaseCostumeLv();
    initCostumeSelectedNum();
    initIsSelectPurchaseCostume();
    initPetLv();
    initPetSelectedNum();
    initDeadMonEa();
    initGemEa();
    initXmlGameData();
    initXmlTextData();
}

void C_DATA_MANAGER::loadBoostsAndQuests() {
    initUnityAdsTime();
    initUnityAdsRewardCount();
    initUnityAdsDailyCount();
    initGameSpeed();
    initVipPotionValue();
    initIsVip();
    initVipTime();
    initExpPotionValue();
    initIsExp();
    initExpTime();
    initKeySilver();
    initKeyRed();
    initKeyGold();
    initQuestCastle();
    initQuestMonster();
    initQuestInfinity();
    initQuest_Story_Value();
    initIsReward_Quest_Notify();
    initQuest_Daily_Value();
    init_Is_Quest_Daily();
    initQuestDailyNum();
    initQuest_Daily_GetReward_TotalCount();
}

void C_DATA_MANAGER::loadIdentityAndTracks() {
    initPurchasePoint();
    initIsReview();
    initPlayTime();
    initUserName();
    initUUID();
    initBackupCode();
    initVareshLevel();
    initVareshNowTime();
    initVareshIntervalTime();
    initVareshCheckTime();
    initArtifactAll();
    initPrincessAll();
    initVareshManageAll();
    initDevilArtiAll();
    initAngelArtiAll();
}

void C_DATA_MANAGER::loadProgress() {
    initPotionEa();
    initPotionTotalWeight();
    initItemUniqueNum();
    initStoneUniqueNum();
    initInfinityMax();
    initStageInfinityNum();
    initCumulativeInfinityValue();
    initCumulativeSoulStone();
    initCumulativeResetCount();
    initVareshStageNum();
    initAutoType();
    initFreeGachaCount();
    // The free draw's count is one value, while its time is kept per slot, counted from 0: with
    // three slots this loads 0, 1 and 2.
    for (int slot = 0; slot < kFreeDrawSlotCount; ++slot) initFreeGachaTime(slot);
    initFreeGoldTime();
    initFreeDiaTime();
    for (int kind = 0; kind < kStoneKindCount; ++kind) initStoneTotalCount(kind);
}

void C_DATA_MANAGER::loadEntries() {
    for (int boss = 0; boss < kBossStageCount; ++boss) initBossCount(boss);
    initBossIsReset();
    initBossResetTime();
    for (int raid = 0; raid < kRaidSlotCount; ++raid) initRaidCount(raid);
    // A weekly boss has a difficulty beside its count, as a guild boss has below; the stage bosses
    // and the raids load a count alone in this step.
    for (int boss = 0; boss < kWeeklyBossCount; ++boss) {
        initBossWeekCount(boss);
        initBossWeekDifficulty(boss);
    }
    initBossWeekIsReset();
    for (int boss = 0; boss < kGuildBossCount; ++boss) {
        initBossGuildCount(boss);
        initBossGuildDifficulty(boss);
    }
    initBossGuildIsReset();
    // The bound is the number of modes to load, not necessarily of all that exist: were it 3,
    // modes 0 to 2 would be loaded here and a mode numbered 3 would not.
    for (int mode = 0; mode < CompetitionMode::kLoadedCount; ++mode) initCompetitionCount(mode);
    initRaidIsReset();
    initRaidResetTime();
    initIsPowerCharge();
    initPowerChargeTime();
}

void C_DATA_MANAGER::loadSettingsAndLadders() {
    initLoadTime();
    initSaveTime();
    initRankResetTime();
    initIsItemAutoSell();
    initIsAutoRestart();
    initIsAutoReset();
    initAttackPowerMax();
    initAttackPower();
    initIsAutoRestart_Varesh();
    initIsAutoRestart_Boss();
    initIsAutoNext_Boss();
    initIsAutoRestart_InfinityPvp();
    initSwingModeOn();
    initInfinityUpgradeLevel();
    // This ladder has further values of its own, loaded by the three calls after it; the endless
    // and mirror ladders load through their ladder object alone.
    ladder(Ladder::Pvp).load();
    initPvpEnterCount();
    initPvpNextResetTime();
    initLatestPvpUserName();
    ladder(Ladder::Endless).load();
    ladder(Ladder::Mirror).load();
}

void C_DATA_MANAGER::loadPassesAndPurchases() {
    initIsMembership();
    initIsPurchaseBoostPack();
    initGoldticketPurchaseTime();
    initGoldticketPossibleTime();
    initGoldticketGetCount();
    initGoldticketGetCountTotal();
    initIsGoldTicketGetReward();
    initIsBatterySaving();
    initIsBurnInSaving();
    initIsOutPause();
    initIsAutoPause();
    for (int package = 0; package < kPackageCount; ++package) initPackagePurchaseCount(package);
    // Stone and equipment draws share the same bundle sizes, so one index serves both counts.
    for (int size = 0; size < kBundleSizeCount; ++size) {
        initStoneGachaPurchaseCount(size);
        initEquipmentGachaPurchaseCount(size);
    }
    initDiaGachaCount();
    initDiaGachaCountGrocery();
    initVipPotionCount();
    initNowPosition();
    initBossEnterCount();
}

void C_DATA_MANAGER::loadShopsAndGuild() {
    for (int kind = 0; kind < kMaterialKindCount; ++kind) initGroceryValue(kind);
    initInfinityDifficulty();
    initBossDifficulty();
    initSecretShopList();
    initIsPurchaseSecretShopList();
    initRouletteCountNow();
    initRouletteCountUseTotal();
    initRouletteAdsCount();
    initRouletteAdsCountTotal();
    initAdmobAdsTime();
    initSecretShopAdsCount();
    initSecretShopAdsCountTotal();
    initAdmobAdsTimeSecretShop();
    initEnhanceRollPurchseValue();
    initIsExchangePossibleUserName();
    initIsGuildMake();
    initGuildName();
    initGuildMarkNum();
    initGuildLevel();
}

// Writes a chosen part of what initDataAll loads. The level, the experience, the soul coins and
// the guild's values, among others, are not written here, so a change to them depends on a save
// elsewhere. The first five calls ask for a flush explicitly; the rest pass no such choice, and a
// value saved after those five is not covered by their flushes. A newly added value is not picked
// up by itself: it needs its own call here as well as in a load step.
void C_DATA_MANAGER::saveDataAll() {
    saveGold(kFlush);
    saveDia(kFlush);
    saveSoulStone(kFlush);
    saveEnhanceRoll(kFlush);
    saveHighEnhanceRoll(kFlush);
    saveNowStage();
    saveBossStage();
    saveUnityAdsTime();
    saveAdmobAdsTime();
    saveSaveTime();
    saveKeySilver();
    saveKeyRed();
    saveKeyGold();
    saveDeadMonEa();
    savePlayTime();
    saveVareshNowTime();
    saveItemUniqueNum();
    saveArtifactAll();
    saveVareshManageAll();
    savePrincessAll();
}
