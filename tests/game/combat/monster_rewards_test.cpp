/*
 * Kills monsters in an arena with round-numbered tables and compares what the player holds before
 * and after. The random draws are scripted ahead of each death, so every chance can be tried at
 * its last winning and first losing draw, and a roll too many or too few shows. Gold is paid only
 * when its coins land, so tests that check payment have to let time pass, while a dropped item is
 * saved at the moment of death and its picture follows later. The later tests cover where drops
 * and coins appear on the screen and what happens when the bag is full.
 */
#include "game/combat/monster_fixture.h"
#include "game/combat/monsters/item_drop.h"
#include "game/combat/monsters/loot_rules.h"
#include "game/items/item_manager.h"
#include "game/ui/builders.h"

using testing::Contains;

namespace {

using Amounts = std::map<std::string, double>;

/// Answers the rolls of a death from a list, and the four draws of each pickup's flight with 0.
struct Roll {
    int draw;
    // How many pickups take off between this roll and the next. Each uses four draws, so {1, 4}
    // stands for a draw of 1 followed by sixteen zeros.
    int pickupsAfter = 0;
};

class Rewards : public MonsterArena {
protected:
    // The item manager is shared through itemManager(), so it is released after each test, lest
    // the records loaded by one be met by the next.
    ~Rewards() override { C_ITEM_MGR::release(); }

    // Both snapshots hold the same names, which gainsOfKilling relies on when it looks up each
    // later name in the earlier one.
    static Amounts holdings() {
        Amounts all{{"gold", player().getGold()},
                    {"exp", player().getTotalExp()},
                    {"dia", player().getDia()},
                    {"rolls", player().getEnhanceRoll()},
                    {"souls", player().getSoulStone()},
                    {"items", player().getQuest_Story_Value(StoryQuest::ItemsDropped)},
                    {"kill quest", player().getQuest_Daily_Value(DailyQuest::MonsterKill)},
                    {"material quest", player().getQuest_Story_Value(StoryQuest::MaterialsGained)}};
        for (int kind = 1; kind <= 24; ++kind) all["material " + std::to_string(kind)] = player().getGroceryValue(kind);
        return all;
    }

    /// What the player has gained, to a hundredth, once the monster is gone and everything has landed.
    Amounts gainsOfKilling(C_UNIT* monster, const std::vector<Roll>& rolls) {
        const Amounts before = holdings();
        // The coins take off before the first roll: eight flights, or 32 draws. They are added to
        // the script here because spawn() replaces it, so the monster has to exist already.
        addFlights(8);
        for (const Roll& roll : rolls) {
            draws.add({roll.draw});
            addFlights(roll.pickupsAfter);
        }
        // Made and left together are the whole script. The check after the deaths fails both when
        // a draw is left over and when one too many is made.
        const int drawsDue = draws.drawsMade() + draws.drawsLeft();
        monster->setDie();
        // A second death must neither pay nor draw again.
        monster->setDie();
        EXPECT_EQ(draws.drawsMade(), drawsDue);
        // The monster goes while its loot is still in the air, so the landings have to pay without
        // it.
        units().deleteAll();
        // At four times the speed, one second of waiting covers four of flight, enough for the
        // last coin to land.
        director().setTimeScale(4);
        wait(1);

        Amounts gains;
        for (const auto& [name, amount] : holdings()) {
            // Only what changed is kept, so an unexpected gain fails the comparison just as a
            // missing one does. Rounding removes the error left by adding the gold up coin by
            // coin.
            if (amount != before.at(name)) gains[name] = std::round((amount - before.at(name)) * 100) / 100;
        }
        return gains;
    }

private:
    void addFlights(int count) {
        while (count-- > 0) draws.add({0, 0, 0, 0});
    }
};

TEST_F(Rewards, ArePaidExactlyAndOnce) {
    struct Case {
        const char* name;
        int type;
        bool elite;
        int difficulty;
        std::vector<Roll> rolls;
        // The kill quest counts monsters and minions but not the boss. The material quest counts
        // kinds rather than pieces: 16 of one and 28 of another make 2.
        Amounts gains;
    };
    // Each roll is the last that wins, or the first that loses.
    // clang-format off
    const Case cases[] = {
        {"wave", UnitType::Monster, false, 0, {{50}},
         {{"gold", 800}, {"exp", 2.6}, {"kill quest", 1}}},
        {"unlucky elite", UnitType::Monster, true, 0, {{70}, {50}, {80}, {100}, {2000}, {1500}},
         {{"gold", 1200}, {"exp", 5.2}, {"kill quest", 1}}},
        {"lucky elite x2", UnitType::Monster, true, 2,
         {{69}, {1, 4}, {50}, {79}, {1, 4}, {99, 8}, {1999}, {3}, {1499}, {2}},
         {{"gold", 2400}, {"exp", 10.4}, {"dia", 4}, {"rolls", 4}, {"souls", 8}, {"material 1", 16},
          {"material 2", 28}, {"material quest", 2}, {"kill quest", 1}}},
        {"minion x2", UnitType::Minion, false, 2, {{50}, {399}, {1, 2}},
         {{"gold", 800}, {"exp", 2}, {"rolls", 2}, {"kill quest", 1}}},
        {"unlucky boss", UnitType::InfinityBoss, true, 0, {{60}, {30}, {700}, {8000}, {5000}},
         {{"gold", 3000}, {"exp", 3.9}}},
        {"lucky boss x3", UnitType::InfinityBoss, true, 3, {{159}, {3, 5}, {30}, {699, 3}, {7999}, {4999}, {2}},
         {{"gold", 9000}, {"exp", 11.7}, {"dia", 5}, {"rolls", 3}, {"material 1", 42}, {"material 15", 12},
          {"material quest", 2}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Written anew for every case, so that one case's difficulty does not carry over to the
        // next. It multiplies an elite's gold, 1200 to 2400, and a boss's, 3000 to 9000, and it
        // raises the boss's first chance as well: 60 loses at 0, while 159 wins at 3.
        givenSaved("infinity_stage_difficulty", c.difficulty);
        EXPECT_EQ(gainsOfKilling(spawn(entering(c.type, c.elite)), c.rolls), c.gains) << c.name;
    }
}

TEST_F(Rewards, TheGoldUpgradeCountsForWaveMonstersOnlyAndVipForAll) {
    setCell(Table::InfinityStageUpgrade, 3, 3, 10);
    player().setInfinityUpgradeLevel(InfinityUpgrade::MonsterReward, 5);
    const double upgrade = 1 + player().getInfinityUpgradeValue(InfinityUpgrade::MonsterReward) / 100;
    // Makes sure the upgrade is large enough to tell from no upgrade, since the expected gold
    // below is computed from the same value.
    ASSERT_GT(upgrade, 1.3);
    player().setIsVip(true);
    // VIP doubles everyone's gold: 800 becomes 1600 and a boss's 3000 becomes 6000. Only the wave
    // monster's is multiplied by the upgrade too.
    EXPECT_NEAR(gainsOfKilling(addMonster(), {{50}}).at("gold"), 1600 * upgrade, 0.02);
    EXPECT_EQ(gainsOfKilling(spawn(entering(UnitType::Minion)), {{50}, {400}}).at("gold"), 1600);
    EXPECT_EQ(gainsOfKilling(addBoss(), {{60}, {30}, {700}, {8000}, {5000}}).at("gold"), 6000);
}

TEST_F(Rewards, ABossWithoutAGoldRangePaysItsMinimum) {
    // Less than one whole step above the minimum of 3000, none at all, and a maximum below the
    // minimum.
    for (const double most : {3000.5, 3000.0, 10.0}) {
        setCells(Table::InfinityBossStage, kBoss, {{22, most}});
        // One draw fewer than spawn() scripts for a boss: without a range no gold is rolled, and
        // the 3 has to be left for the draw that follows.
        draws = {3};
        C_UNIT* boss = create(entering(UnitType::InfinityBoss, true));
        EXPECT_EQ(gainsOfKilling(boss, {{60}, {30}, {700}, {8000}, {5000}}).at("gold"), 3000) << most;
    }
}

TEST_F(Rewards, CoinsPayOnlyWhenTheyLand) {
    const double gold = player().getGold();
    addMonster()->setDie();
    wait(2.35f);
    // Compared exactly, since not one coin may have landed yet. By 3.4 seconds all of them have.
    EXPECT_EQ(player().getGold(), gold);
    wait(1.05f);
    EXPECT_NEAR(player().getGold(), gold + 800, 0.01);
    EXPECT_FALSE(shows("popup_gold.png"));
}

TEST(OreBrackets, AddAFinerOreAtEachStep) {
    // Each pair of stages is the last of one bracket and the first of the next, with the finest
    // ore listed first. Past 3500 this list gives nothing.
    const std::pair<int, std::vector<int>> cases[] = {
        {1200, {2}},          {1201, {3, 2}},       {1600, {3, 2}},          {1601, {4, 3, 2}},       {2000, {4, 3, 2}},
        {2001, {5, 4, 3, 2}}, {2500, {5, 4, 3, 2}}, {2501, {6, 5, 4, 3, 2}}, {3500, {6, 5, 4, 3, 2}}, {3501, {}}};
    for (const auto& [stage, expected] : cases) {
        std::vector<int> kinds;
        for (const rules::MaterialShare& share : rules::oresOf(stage)) kinds.push_back(share.kind);
        EXPECT_EQ(kinds, expected) << stage;
    }
}

TEST_F(Rewards, ADropIsSavedAndShownByName) {
    // Raises the chances so that the drop cannot fail; 10000 in column 18 makes the item certain.
    // The other cells of the row keep the fixture's numbers.
    setCells(Table::MonsterStat, kLevel, {{18, 10000}, {21, 5000}, {24, 1000}, {27, 5000}, {33, 10000}});
    addHero();
    C_UNIT* monster = addMonster(true);
    wait(0.3f);
    shot("elite");
    monster->setDie();
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"sounds/getitem.mp3", "sounds/coins.mp3"}));
    // Loaded before any time passes, which shows that the item is saved at the death and not when
    // its picture comes to rest.
    itemManager().loadItemData(ITEM::kAllItems);
    ASSERT_EQ(itemManager().getItemCountMax(), 1);
    const std::string name = formatText("Lv.%d %s", itemManager().getItem()->nLv, itemManager().getItem()->name());

    wait(1.8f);
    shot("drop_hopping");
    wait(2.3f);
    shot("drop_resting");
    EXPECT_TRUE(shows(name));
    EXPECT_TRUE(shows(itemManager().getItem()->iconFrame()));
    // By now 5.3 seconds have passed since the death, and both the name and the picture have to be
    // gone.
    wait(1.2f);
    EXPECT_FALSE(shows(name));
    EXPECT_FALSE(shows(itemManager().getItem()->iconFrame()));
}

/// Where a screen wider than the battle's field shows it: centred, its left edge right of the screen's.
constexpr float kFieldShownAt = 45;

/// The first picture or label of that name within `node`, or null.
const Node* nodeOf(const std::string& text, const Node* node) {
    // Tests the node itself before its children, so a parent is found ahead of a descendant of the
    // same name.
    if (node->describe().text == text) return node;
    for (const auto& child : node->getChildren()) {
        if (const Node* found = nodeOf(text, child.get())) return found;
    }
    return nullptr;
}

TEST_F(Rewards, OnAFieldShownRightOfTheScreensEdgeDropsLeaveTheMonsterAndCoinsReachTheTopBar) {
    setCells(Table::MonsterStat, kLevel, {{18, 10000}});
    // The field is narrower than the screen, which shows it centred.
    layer->setContentSize({ui::windowSize().width - 2 * kFieldShownAt, ui::windowSize().height});
    // Positions inside the field are now 45 less than on the screen, so a drop placed without
    // conversion would miss by that much.
    layer->setPositionX(kFieldShownAt);
    C_UNIT* monster = addMonster();
    // Taken before the death, while the monster is certain to be there.
    const float monsterOnScreen = layer->convertToWorldSpace(monster->bodyPosition()).x;
    monster->setDie();
    itemManager().loadItemData(ITEM::kAllItems);
    ASSERT_EQ(itemManager().getItemCountMax(), 1);
    const Node* icon = nodeOf(itemManager().getItem()->iconFrame(), scene());
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->getParent()->convertToWorldSpace(icon->getPosition()).x, monsterOnScreen);

    // Each coin is kept past its landing, where it stopped on the top bar's gold.
    std::vector<Ref<Node>> coins;
    // The Ref keeps a coin alive after it leaves the layer, so its last position can still be
    // read.
    for (const auto& child : layer->getChildren()) {
        if (child->describe().text == "popup_gold.png") coins.push_back(child);
    }
    ASSERT_FALSE(coins.empty());
    wait(4);
    const Vec2 topBarsGold{ui::windowSize().width / 2 - 60, ui::windowSize().height - 40};
    for (const Ref<Node>& coin : coins) {
        ASSERT_EQ(coin->getParent(), nullptr) << "landed";
        // A landed coin has no parent, but its position is still in the layer's terms, so the
        // layer converts it.
        EXPECT_FLOAT_EQ(layer->convertToWorldSpace(coin->getPosition()).x, topBarsGold.x);
    }

    // With the bag full, the opponent's item is said to have no room in the middle of the screen.
    itemManager().loadItemData(ITEM::kAllItems);
    while (itemManager().getItemCountMax() < player().getInventoryMax()) {
        itemManager().purchasePackageItem(1, ITEM::kBelt);
        // The count changes only when the records are loaded again; without this the loop would
        // not end.
        itemManager().loadItemData(ITEM::kAllItems);
    }
    dropOpponentsItem({.layer = layer, .x = 100});
    const Node* noRoom = nodeOf(text({"battle", 1}), scene());
    ASSERT_NE(noRoom, nullptr);
    EXPECT_FLOAT_EQ(noRoom->getWorldBox().centre().x, ui::windowSize().width / 2 - 65);
}

TEST_F(Rewards, DropsStopWhenTheInventoryIsFull) {
    setCells(Table::MonsterStat, kLevel, {{18, 10000}});
    const auto dropped = [] { return player().getQuest_Story_Value(StoryQuest::ItemsDropped); };
    // One kill more than the bag has room for, so that the last finds it full. Sounds are cleared
    // before each, which leaves only that last kill's for the check below.
    for (int kills = 0; kills <= player().getInventoryMax(); ++kills) {
        takeSounds();
        addMonster()->setDie();
    }
    EXPECT_EQ(dropped(), player().getInventoryMax()) << "the drops of this battle have taken every record";
    EXPECT_THAT(takeSounds(), Contains("sounds/coin3.mp3"));
    EXPECT_FALSE(shows(text({"battle", 1})));

    // With the records loaded, the list itself is full, and the next kill says that there is no
    // room. Before that, the drop was only withheld, without the message.
    itemManager().loadItemData(ITEM::kAllItems);
    addMonster()->setDie();
    EXPECT_EQ(dropped(), player().getInventoryMax());
    EXPECT_TRUE(shows(text({"battle", 1})));
}

}  // namespace
