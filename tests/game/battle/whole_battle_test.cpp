// Whole stages against the real monsters, left to the automatic mode.
#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "engine/host/log.h"
#include "game/battle/modes/boss_scene.h"
#include "game/battle/rules/infinity_rules.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/monsters/pickups.h"
#include "game/combat/rules/skill_index.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_manager.h"
#include "game/core/xml_manager.h"
#include "game/items/gear_record.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"

namespace {

/// Whether the save file holds the item of this unique number.
bool savedItem(const driver::Game& game, int uniqueNumber) {
    for (int record = 1; record <= player().getInventoryMax(); ++record) {
        const Json::Value item = game.saved(itemRecordKey(record));
        if (item.isObject() && item["nUniqueNum"].asInt() == uniqueNumber) return true;
    }
    return false;
}

/// Every boss stage's boss drops an item and diamonds.
void makeBossDropsCertain() {
    C_XML_MGR::Rows rows = xmlManager().rows(Table::BossStage);
    for (auto& row : rows) {
        for (const BossColumn certain : {BossColumn::ItemChance, BossColumn::DiamondChance}) {
            row.at(static_cast<std::size_t>(certain)) = "100";
        }
    }
    xmlManager().setTable(Table::BossStage, std::move(rows));
}

/// The verdict comes seconds after the boss's fall, which has shown his drop and sent his coins flying: a game closed
/// in between keeps them all, and the coins that land later pay nothing more. The automatic sale, which keeps the drop
/// in memory until the verdict, changes none of it.
TEST(WholeBattle, ABossesDropAndCoinsAreInTheSaveFromHisFallAndPaidOnce) {
    for (const bool autoSale : {false, true}) {
        SCOPED_TRACE(autoSale ? "with the automatic sale" : "without the automatic sale");
        driver::Game game({.player = driver::Player::Mid});
        makeBossDropsCertain();
        // A sale that takes nothing, of level 0 and below.
        player().setIsItemAutoSell(autoSale, true);
        player().setItemAutoSellLevel(0);
        player().setAutoType(AutoMode::PotionsAndSkills);
        const double goldBefore = player().getGold();
        const int firstDrop = saveStore().getIntegerForKey("item_unique_num") + 1;

        ASSERT_TRUE(startBossStage(0, 1, false));
        game.until([] { return units().bossesFallen() > 0; }, 300, "the boss's fall");
        EXPECT_EQ(pickups::owed(pickups::Kind::Coin), 0);
        EXPECT_EQ(pickups::owed(pickups::Kind::Diamond), 0);
        const double gold = player().getGold();
        const double diamonds = player().getDia();
        EXPECT_GT(gold, goldBefore) << "his coins, still in the air";
        EXPECT_EQ(game.saved("gold").asDouble(), gold);
        EXPECT_EQ(game.saved("dia").asDouble(), diamonds);
        const int lastDrop = saveStore().getIntegerForKey("item_unique_num");
        ASSERT_GE(lastDrop, firstDrop) << "he dropped an item";
        for (int drop = firstDrop; drop <= lastDrop; ++drop) EXPECT_TRUE(savedItem(game, drop)) << drop;

        game.until("Victory", 10);
        EXPECT_EQ(player().getGold(), gold);
        EXPECT_EQ(player().getDia(), diamonds);
        EXPECT_EQ(game.saved("gold").asDouble(), gold);
        for (int drop = firstDrop; drop <= lastDrop; ++drop) EXPECT_TRUE(savedItem(game, drop)) << drop;
    }
}

/// A drop that the automatic sale will take holds no record, so that a bag nearly full does not stop the drops: the
/// boss's fall keeps such drops as they are, however many they are beside the records left, and the verdict sells them.
TEST(WholeBattle, DropsForTheSaleTakeNoRecordAtTheBossesFallThoughTheBagHasRoomForOnlyOne) {
    driver::Game game({.player = driver::Player::Late});
    makeBossDropsCertain();
    player().setIsItemAutoSell(true, true);
    player().setItemAutoSellLevel(ITEM::kMaxLevel);
    player().setItemAutoSellGrade(ITEM::kTopGrade);
    player().setAutoType(AutoMode::PotionsAndSkills);
    ASSERT_EQ(itemManager().getBlankItemNum(), kNoRecord) << "the late player's bag is full";
    C_ITEM* spare = itemManager().getItem(itemManager().getItemCountMax() - 1);
    ASSERT_FALSE(spare->isEquipment);
    itemManager().removeItem(spare);
    const int errors = engine::errorCount();

    ASSERT_TRUE(startBossStage(0, 1, false));
    game.wait(1);
    // As the monsters before him would have dropped them.
    for (int drop = 0; drop < 2; ++drop) itemManager().createItemInfinity(0, 0, 1, false);
    game.until([] { return units().bossesFallen() > 0; }, 300, "the boss's fall");
    EXPECT_EQ(engine::errorCount(), errors);
    const double gold = player().getGold();

    game.until("Victory", 10);
    EXPECT_GT(player().getGold(), gold) << "the drops, sold";
    EXPECT_EQ(engine::errorCount(), errors);
    EXPECT_NE(itemManager().getBlankItemNum(), kNoRecord) << "the one record left";
}

/// Skills push, pull and stun, so a fault in any of them can leave the two sides out of each other's reach for good.
TEST(WholeBattle, EverySkillLetsABossStageComeToAnEnd) {
    driver::Game game({.player = driver::Player::Mid});
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(1.5);
    ui::pushScene(SceneId::InfinityBattle);
    game.step();
    for (int first = 0; first < SkillIndex::Count; first += 3) {
        SCOPED_TRACE(testing::Message() << "the three skills from " << first);
        for (int skill = 0; skill < SkillIndex::Count; ++skill) {
            player().setSkillSelectBtn(skill, skill >= first && skill < first + 3);
        }
        // Each is another boss.
        const int stage = (1 + first / 3) * rules::kStagesPerMap;
        player().setStageInfinityNum(stage - player().getStageInfinityNum());
        game.back();
        game.tap("Restart");
        game.until("STAGE " + std::to_string(stage), 5);
        game.until([&] { return game.sees("stage_clear.png") || game.sees("defeat.png"); }, 600, "an end");
        game.until("start.png", 10);
    }
}

}  // namespace
