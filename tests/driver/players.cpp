#include "driver/players.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/first_run.h"
#include "game/ui/popup_manager.h"

namespace driver {
namespace {

/// How far a player has come. Upgrades are levels gained in every track entry, skill, potion and pet.
struct Career {
    int level;
    int stage;
    int vareshStage;
    int upgrades;
    double gold;
    double soulStones;
    /// Of diamonds, and of each other currency and material.
    double riches;
    /// Earned in guilds, which a player keeps when he leaves one.
    double guildCoins;
    int itemLevel;
    int itemGrade;
    int spareItems;
    int spareStones;
    bool ownsEverything;
};

constexpr Career kMid{.level = 60,
                      .stage = 120,
                      .vareshStage = 40,
                      .upgrades = 10,
                      .gold = 5e7,
                      .soulStones = 20'000,
                      .riches = 20'000,
                      .guildCoins = 2'000,
                      .itemLevel = 15,
                      .itemGrade = 3,
                      .spareItems = 30,
                      .spareStones = 5,
                      .ownsEverything = false};
constexpr Career kLate{.level = kTopHeroLevel,
                       .stage = 1500,
                       .vareshStage = kTopVareshStage,
                       .upgrades = 120,
                       .gold = 1e14,
                       .soulStones = 3e11,
                       .riches = 2'000'000,
                       .guildCoins = 100'000,
                       .itemLevel = ITEM::kMaxLevel,
                       .itemGrade = ITEM::kTopGrade,
                       .spareItems = family::Inventory::kMostItemSlots - ITEM::kPartCount,
                       .spareStones = family::Inventory::kMostStoneSlots - STONE::kTypeCount,
                       .ownsEverything = true};

void reachLevel(int level) {
    C_DATA_MANAGER& state = player();
    while (state.getLevel() < std::min(level, kTopHeroLevel)) {
        state.AddExpOfflineReward(state.getMaxExp() - state.getNowExp() + 1);
    }
}

void advance(const Career& career) {
    C_DATA_MANAGER& state = player();
    reachLevel(career.level);
    state.setStageInfinityNum(career.stage - state.getStageInfinityNum());
    state.setVareshStageNum(career.vareshStage);
    for (int entry = 0; entry < NAMEINFO::kTrackEntryCount; ++entry) {
        state.raiseTrack(Track::Artifact, entry, career.upgrades, kNoFlush);
    }
    for (int potion = 0; potion < NAMEINFO::kPotionCount; ++potion) state.upgradePotionLv(potion, career.upgrades);
}

void ownEverything(const Career& career) {
    C_DATA_MANAGER& state = player();
    state.setInventoryMax(family::Inventory::kMostItemSlots);
    state.setStoneInventoryMax(family::Inventory::kMostStoneSlots);
    state.setIsAllPrincessGet(true);
    for (int entry = 0; entry < NAMEINFO::kTrackEntryCount; ++entry) {
        for (const Track track : {Track::Princess, Track::VareshManage, Track::Devil, Track::Angel}) {
            state.raiseTrack(track, entry, career.upgrades, kNoFlush);
        }
        state.upgradeCostumeLv(entry, career.upgrades);
        state.setPurchaseCostumeIsPayment(entry, true);
        state.upgradePurchaseCostumeLv(entry, career.upgrades);
    }
    for (int skill = 0; skill < NAMEINFO::kSkillCount; ++skill) state.upgradeSkillLv(skill, career.upgrades / 4);
    constexpr int kPetSlots = 3;
    constexpr int kPetsOnOffer = 16;
    for (int pet = 0; pet < kPetsOnOffer; ++pet) {
        state.setPetisPayment(pet, true);
        state.upgradePetLv(pet, career.upgrades);
        state.setPetSelectBtn(pet, pet >= kPetsOnOffer - kPetSlots);
    }
}

void enrich(const Career& career) {
    player().gain(Currency::Gold, career.gold, false);
    player().gain(Currency::SoulStone, career.soulStones, false);
    for (const Currency currency : {Currency::Dia, Currency::SoulCoin, Currency::EnhanceRoll}) {
        player().gain(currency, career.riches, false);
    }
    player().gain(Currency::GuildCoin, career.guildCoins, false);
    constexpr int kListedMaterials = 24;
    for (int kind = 1; kind <= kListedMaterials; ++kind) player().setGroceryValue(kind, career.riches);
}

/// The first of each part and type is worn; the spares vary in level and grade.
void equip(const Career& career) {
    for (int made = 0; made < ITEM::kPartCount + career.spareItems; ++made) {
        const bool worn = made < ITEM::kPartCount;
        C_ITEM* item = itemManager().createCraftItem(ITEM::E_ITEM_TYPE{made % ITEM::kPartCount},
                                                     worn ? career.itemLevel : 1 + made % career.itemLevel,
                                                     worn ? career.itemGrade : made % 7 % (career.itemGrade + 1));
        item->isEquipment = worn;
        itemManager().saveItemData(item, kNoFlush);
    }
    for (int made = 0; made < STONE::kTypeCount + career.spareStones; ++made) {
        C_STONE* stone = stoneManager().createGachaStone(STONE::E_STONE_TYPE{1 + made % STONE::kTypeCount},
                                                         STONE::E_STONE_GRADE{made % 6 % (career.itemGrade / 2 + 2)});
        stone->isEquipment = made < STONE::kTypeCount;
        stoneManager().saveStoneData(stone, kNoFlush);
    }
}

void live(const Career& career) {
    advance(career);
    if (career.ownsEverything) ownEverything(career);
    enrich(career);
    equip(career);
    player().setStateAll();
    player().saveDataAll();
}

/// The episodes that his campaign has ended, and no later ones, as stage after stage would have marked them: a jump
/// of many stages marks only the last, and a count set back would keep the episodes beyond it, and with them the
/// stories that the hub tells once.
void settleEpisodes() {
    const int ended = family::Campaign::episodesEndedBy(player().getVareshStageNum());
    for (int episode = 1; episode <= family::Campaign::episodesEndedBy(kTopVareshStage); ++episode) {
        player().setIsEpisodeClear(episode, episode <= ended);
    }
    player().setEpisodeNum(ended);
}

/// What the hub shows once, as the player comes to it.
void seeOneTimeScreens() {
    player().setIsAllTutorial(true);
    player().setIsReview(true);
    for (int offer = 0; offer < family::Purchases::kPackageCount; ++offer) player().setIsPackagePurchase(offer, true);
    for (int story = 1; story <= player().getEpisodeNum(); ++story) player().setIsScenarioOpen(story, true);
}

}  // namespace

void buildPlayer(Game& game, Player kind) {
    game.until([&] { return isFirstRunDone() && !game.sees("Loading..."); }, 10, "the start screen");
    if (player().hasUserName()) throw Failure("--player needs an empty save directory");
    player().initDataAll();
    // Its items are made with today's rows, and must not be moved on the way to the hub.
    player().setIsUpdateItemNum(true);
    if (kind != Player::Fresh) live(kind == Player::Mid ? kMid : kLate);
    if (const auto level = game.options().level) {
        reachLevel(*level);
        player().setStateAll();
    }
    if (const auto stage = game.options().stage) player().setStageInfinityNum(*stage - player().getStageInfinityNum());
    if (const auto cleared = game.options().campaign)
        player().setVareshStageNum(*cleared - player().getVareshStageNum());
    if (const auto stage = game.options().prototypeStage) player().setNowStage1(*stage);
    settleEpisodes();
    seeOneTimeScreens();

    gameServer().onPostNameAndUuid();
    game.until([] { return player().hasUserName(); }, 10, "an account");
    // Until the hub has had its first replies from the server.
    game.wait(6);
    // The day's attendance board, and the receipt for its gift.
    if (game.sees("OK")) game.tap("OK");
    // After the day's draw, which that reply made.
    const std::vector<int>& quests = game.options().dailyQuests;
    for (size_t slot = 0; slot < quests.size(); ++slot) player().setQuestDailyNum(static_cast<int>(slot), quests[slot]);
    popups().resetPopup();
    saveStore().flush();
}

}  // namespace driver
