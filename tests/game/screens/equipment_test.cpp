/*
 * Checks the equipment panel, the cards it opens and the forge by playing them: items and stones
 * are made through their managers, their cells are pressed, and the outcome is read from the
 * player data, the screen and the save. Pieces are passed around by unique number and looked up
 * again when needed, because a sale removes the object behind a pointer. Prices and stats are set
 * by hand after crafting, so that the sums expected of a sale are exact. The second fixture adds
 * the forge's card with an enhancement request above it, whose answer is handed to that card.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include "game/core/format.h"
#include "game/core/quest_names.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/popup_item.h"
#include "game/ui/hub.h"
#include "game/ui/items/card_results.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/popup_manager.h"
#include "hub_player.h"

namespace {

/// A level-1 player in the hub, who owns only what a test gives.
class EquipmentTest : public HubPlayer {
protected:
    // Unless a test says otherwise this is a loose, unlocked weapon of level 10. Designated
    // initialisers must name the fields in this order.
    struct Item {
        ITEM::E_ITEM_TYPE part = ITEM::kWeapon;
        int level = 10;
        int grade = 0;
        int enhance = 0;
        double price = 1005;
        double refineValue = 1.5;
        bool worn = false;
        bool locked = false;
    };

    // Both return the unique number.
    static int give(const Item& wanted) {
        C_ITEM* item = itemManager().createCraftItem(wanted.part, wanted.level, wanted.grade);
        item->nEnhance = wanted.enhance;
        item->fPrice = wanted.price;
        item->fRefineStoneValue = wanted.refineValue;
        item->isEquipment = wanted.worn;
        // The save keeps the opposite of a lock: isSale is true while the item may be sold.
        item->isSale = !wanted.locked;
        // Flushed at once, so that a test can read the record from the save or restart the game.
        item->saveItem(kFlush);
        return item->nUniqueNum;
    }
    static int giveStone(STONE::E_STONE_GRADE grade, double refineValue = 4) {
        C_STONE* stone = stoneManager().createCraftStone(STONE::kFireStone, grade);
        stone->fPrice = 70;
        stone->fRefineStoneValue = refineValue;
        stone->saveStone(kFlush);
        return stone->nStoneUniqueNum;
    }
    // Gives null once the item has been sold, which a test uses as proof of the sale.
    static C_ITEM* item(int number) { return itemManager().getItemFromUniqueNum(number); }
    static C_STONE* stone(int number) { return stoneManager().getStoneFromUniqueNum(number); }

    void showPanel() {
        ui::hub()->viewPopup(HubPanel::Equipment, 0, true);
        // One frame, so that the cells are laid out before a test asks for their place on the
        // screen.
        game.step();
    }
    void openItem(int number) { press(inventory().getSlot(item(number))->getSlot()->getWorldBox().centre()); }
    void openStone(int number) { press(inventory().getStoneSlot(stone(number))->getSlot()->getWorldBox().centre()); }
    // The first press is on the card, the second on the question it asks.
    void sellFromCard() {
        press("Sell");
        press("Sell");
    }

    static int count(const std::string& picture) {
        return static_cast<int>(std::ranges::count(driver::look(), picture, &driver::Sight::text));
    }
};

TEST_F(EquipmentTest, EquippingReplacesTheWornItemAndCelebratesOnItsNewCell) {
    give({.level = 1, .worn = true});
    const int better = give({.level = 20});
    // Works out the stats with the worn weapon included, so that the attack noted next is a fair
    // starting point.
    player().setStateAll();
    const double attack = player().getATK_Max();
    showPanel();
    openItem(better);
    press("Equip");

    // Records are numbered from 1 in the order of giving: 1 is the old weapon, 2 the better one.
    EXPECT_FALSE(game.saved("cha_01_item_1.isEquipment").asBool());
    EXPECT_TRUE(game.saved("cha_01_item_2.isEquipment").asBool());
    EXPECT_GT(player().getATK_Max(), attack);
    game.expect(formatText("L:%.0f", player().getATK_Max()));
    // The celebration hangs on the worn cell as extra children. Pressing "All" draws the cells
    // anew without it, so the count before must be the larger.
    const auto partsOfWornCell = [&] { return inventory().getEquipSlot(item(better))->getChildren().size(); };
    const auto withEffect = partsOfWornCell();
    press("All");
    EXPECT_GT(withEffect, partsOfWornCell());

    openItem(better);
    press("Sell");
    EXPECT_FALSE(game.sees("Cancel")) << "what is worn cannot be sold";
    press("Unequip");
    EXPECT_FALSE(game.saved("cha_01_item_2.isEquipment").asBool());
    // Lower than at the start too, because the level-1 weapon came off when the better one went
    // on.
    EXPECT_LT(player().getATK_Max(), attack);
}

TEST_F(EquipmentTest, TheNextBattleFightsWithWhatThePanelChangedSinceTheLast) {
    const auto startBattle = [this] {
        press("main_start_btn.png");
        press("Start");
        game.until("WAVE 1", 10);
    };
    give({.level = 1, .worn = true});
    const int better = give({.level = 20});
    const int spare = give({.level = 5});
    // A first battle is needed so that the second could wrongly reuse what that one had loaded.
    startBattle();
    game.tap("main_top_pause.png");
    game.tap("To Camp");
    game.until([] { return ui::hub()->isRunning(); }, 5, "the hub");

    showPanel();
    openItem(better);
    press("Equip");
    openItem(spare);
    sellFromCard();
    // Noted after the change of weapon and the sale; the battle must start with this same figure.
    const double attack = player().getATK_Max();
    game.back();
    startBattle();
    EXPECT_EQ(itemManager().getEquipmentItem(ITEM::kWeapon), item(better));
    EXPECT_EQ(item(spare), nullptr);
    EXPECT_EQ(player().getATK_Max(), attack);
}

TEST_F(EquipmentTest, ASalePaysGoldScrollsAndRefineStonesExactly) {
    struct Case {
        Item sold;
        double scrolls;
        double refineStones;
    };
    // Grade 6 without enhancement pays neither scrolls nor stones. At grade 7, 24 steps pay 240
    // scrolls, ten a step, and the refine value 1.5 pays 3 stones. At 25 steps it is 500, twenty a
    // step, and at 30 it is 659.
    for (const Case& each : {Case{{.grade = 6}, 0, 0}, Case{{.grade = 7, .enhance = 24}, 240, 3},
                             Case{{.enhance = 25}, 500, 0}, Case{{.enhance = 30}, 659, 0}}) {
        SCOPED_TRACE(each.sold.enhance);
        // Read again in every round, since the earlier sales have already paid into the same
        // purse.
        const double gold = player().getGold(), scrolls = player().getEnhanceRoll();
        const double refineStones = player().getGroceryValue(9);
        const double sales = player().getQuest_Story_Value(StoryQuest::ItemsSold);
        const int number = give(each.sold);
        showPanel();
        openItem(number);
        sellFromCard();
        // The sale frees the record, so the next round's item is number 1 again.
        EXPECT_TRUE(game.saved("cha_01_item_1").isNull());
        EXPECT_EQ(saved("gold"), gold + 1005) << "in the write that took the item";
        EXPECT_EQ(player().shown(Currency::Gold), gold) << "the coins are still in the air";
        game.wait(2);
        EXPECT_EQ(player().shown(Currency::Gold), gold + 1005);

        EXPECT_EQ(saved("gold"), gold + 1005);
        EXPECT_EQ(saved("enhance_roll"), scrolls + each.scrolls);
        EXPECT_EQ(saved("grocery_009_values"), refineStones + each.refineStones);
        EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsSold), sales + 1);
    }
}

TEST_F(EquipmentTest, OverlappingSalesPayInFullEvenIfTheGameEndsMeanwhile) {
    const int first = give({.price = 1005});
    const int second = give({.price = 7});
    showPanel();
    for (const int number : {first, second}) {
        openItem(number);
        sellFromCard();
    }
    // If the coins had landed already, the restart would prove nothing, so the test stops here.
    // The save must then hold 1005 + 7 = 1012.
    ASSERT_LT(player().shown(Currency::Gold), 1012);
    game.restart();
    EXPECT_EQ(saved("gold"), 1012);
}

TEST_F(EquipmentTest, ABulkSaleTakesEveryPartWithinTheLimitsWhateverTheTab) {
    // This weapon and the ring below lie exactly on both limits, level 10 and grade 7, which shows
    // that the limits themselves are still sold.
    give({.grade = 7, .enhance = 30, .price = 100, .refineValue = 1});
    give({.part = ITEM::kRing, .grade = 7, .enhance = 30, .price = 20, .refineValue = 1.5});
    // One reason each to stay: a level above the limit, being worn, being locked, and a part that
    // is switched off in the dialogue.
    const std::vector kept{give({.level = 11}), give({.worn = true}), give({.locked = true}),
                           give({.part = ITEM::kBelt})};
    player().setItemSellLevel(10);
    player().setItemSellGrade(7);
    showPanel();
    press("Ring");
    game.expect("(1/120)");
    press("Bulk Sell");
    // Takes belts out of the sale; by level and grade the belt would go.
    press("Belt");
    press("Sell");
    game.wait(2);

    game.expect("(0/120)");
    EXPECT_EQ(saved("gold"), 120);
    // The scrolls of a bulk sale need not come to a whole number, hence the tolerance. The refine
    // stones do: 2 x 1 + 2 x 1.5 = 5.
    EXPECT_NEAR(saved("enhance_roll"), 959.99994, 1e-5);
    EXPECT_EQ(saved("grocery_009_values"), 5);
    EXPECT_EQ(itemManager().getItemCountMax(), 4);
    for (const int number : kept) EXPECT_TRUE(item(number)) << number;

    // "Belt" is not pressed this time, yet nothing matches: the choice of parts outlasts the
    // dialogue.
    press("Bulk Sell");
    press("Sell");
    EXPECT_TRUE(game.told("Nothing matches"));
    game.wait(2);
    EXPECT_EQ(saved("gold"), 120);
}

TEST_F(EquipmentTest, APlaceCostsItsFullPriceAndTheBagStopsAtItsLastPlace) {
    struct Case {
        const char* key;
        int price;
        int largest;
        void (*grow)(int);
    };
    // The setters take the number of places to add, so the start size is subtracted: growing the
    // item bag to 149 adds 149 - 120 = 29.
    for (const Case& bag :
         {Case{"inventory_max", 100, 150, [](int n) { player().setInventoryMax(n - 120); }},
          Case{"stone_inventory_max", 200, 50, [](int n) { player().setStoneInventoryMax(n - 25); }}}) {
        SCOPED_TRACE(bag.key);
        const auto buy = [this] {
            press("potion_plus.png");
            press("Buy");
        };
        bag.grow(bag.largest - 1);
        // One diamond short of the price. The purchase must change neither the diamonds nor the
        // bag.
        player().addDia(bag.price - 1, false);
        showPanel();
        buy();
        EXPECT_EQ(player().getDia(), bag.price - 1);
        EXPECT_EQ(saved(bag.key), bag.largest - 1);

        // Scrolls to the end of the list, where the one place still for sale shows its lock.
        game.drag({135, 90}, {135, 4000});
        game.wait(3);
        EXPECT_EQ(count("item_lock.png"), 1);
        // Brings the purse to the exact price, so the purchase leaves 0 and the last lock
        // disappears.
        player().addDia(1, false);
        buy();
        EXPECT_EQ(saved("dia"), 0);
        EXPECT_EQ(saved(bag.key), bag.largest);
        EXPECT_EQ(count("item_lock.png"), 0);

        press("potion_plus.png");
        game.expect("as large as it can be");
        EXPECT_FALSE(game.sees("Buy"));
        // The second round buys places for stones, so their tab has to be the open one.
        press("Stones");
    }
}

TEST_F(EquipmentTest, ASoldStoneGivesTheShardsOfItsGrade) {
    struct Case {
        STONE::E_STONE_GRADE grade;
        double refineValue;
        int shard;
        double least, most;
    };
    showPanel();
    press("Stones");
    // From the top down, because a stone's sale also gives back shards of the grade beneath it.
    for (const Case& each :
         {Case{STONE::kEternal, 2, 22, 2, 2}, Case{STONE::kRadiant, 4, 21, 4, 4}, Case{STONE::kPolished, 4, 12, 4, 4},
          Case{STONE::kCut, 4, 11, 4, 4}, Case{STONE::kRough, 3, 10, 3, 3}, Case{STONE::kRough, 2, 10, 5, 9}}) {
        SCOPED_TRACE(each.shard);
        const double gold = player().getGold(), shards = player().getGroceryValue(each.shard);
        const int number = giveStone(each.grade, each.refineValue);
        // The stone was made while the panel was open; pressing the tab draws the cells again, now
        // with one for it.
        press("All");
        openStone(number);
        sellFromCard();
        game.wait(2);

        EXPECT_TRUE(game.saved("cha_01_stone_1").isNull());
        EXPECT_EQ(saved("gold"), gold + 70);
        // Compared as a difference, because the sale of a higher grade may already have added
        // shards of this one.
        EXPECT_THAT(saved(formatText("grocery_%03d_values", each.shard)) - shards,
                    testing::AllOf(testing::Ge(each.least), testing::Le(each.most)));
    }
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsSold), 0);
}

TEST_F(EquipmentTest, ARerollNeedsItsWholePriceAndReachesTheStatsEvenAfterTheBackKey) {
    const int number = giveStone(STONE::kEternal);
    showPanel();
    press("Stones");
    openStone(number);
    // The stone must be worn for its new values to show in the attack power at the end.
    press("Equip");
    const StatSlots before = stone(number)->basics;
    const double power = player().getAttackPower();
    const auto reroll = [this] {
        press("Re-roll");
        press("Re-roll");
    };

    // One diamond below the price: the refusal must leave the values and the isReset mark as they
    // were.
    player().addDia(stone(number)->resetPrice() - 1, false);
    openStone(number);
    reroll();
    EXPECT_TRUE(game.told("not have enough diamonds"));
    EXPECT_EQ(stone(number)->basics, before);
    EXPECT_FALSE(game.saved("cha_01_stone_1.isReset").asBool());

    player().addDia(1, false);
    // The card is still open after the refusal, so the same two presses do for the second attempt.
    reroll();
    EXPECT_EQ(saved("dia"), 0);
    EXPECT_TRUE(game.saved("cha_01_stone_1.isReset").asBool());
    game.wait(5);
    while (popups().getLastPopup()) game.back();
    game.step();
    EXPECT_NE(player().getAttackPower(), power);

    // A stone can be re-rolled once, so the card now answers with words instead of a question.
    openStone(number);
    press("Re-roll");
    game.expect("re-rolled already");
}

TEST_F(EquipmentTest, ADrawnCardLocksWhatItShowsAfterAnotherHasTakenTheSelection) {
    // Opens two cards one over the other, so the manager's selection belongs to the upper one.
    // After the first "OK" has closed that, the lock pressed on the lower card must still reach
    // the lower card's piece.
    const auto lockLowerCard = [this](E_POPUPLIST card, auto select, int lower, int upper) {
        for (const int number : {lower, upper}) {
            select(number);
            open(card);
        }
        press("OK");
        press("main_check_off.png");
        press("OK");
    };
    const std::array items{give({}), give({})};
    const std::array stones{giveStone(STONE::kCut), giveStone(STONE::kCut)};
    lockLowerCard(
        E_POPUPLIST::GachaItem, [](int n) { itemManager().setSelectItemNum(n); }, items[0], items[1]);
    lockLowerCard(
        E_POPUPLIST::StoneGachaItem, [](int n) { stoneManager().setSelectStoneNum(n); }, stones[0], stones[1]);

    for (const std::string record : {"cha_01_item_", "cha_01_stone_"}) {
        // Record 1 belongs to the lower card and is locked; record 2 was merely selected last and
        // must stay free.
        EXPECT_FALSE(game.saved(record + "1.isSale").asBool()) << record;
        EXPECT_TRUE(game.saved(record + "2.isSale").asBool()) << record;
    }
    EXPECT_TRUE(player().getIsStoneLock()) << "it waits for the equipment panel";
}

TEST_F(EquipmentTest, TheForgesCardOffersComposingOnlyForWhatFitsTheSelection) {
    struct Case {
        const char* name;
        Item candidate;
        int chosenWeapons;
        bool fits;
    };
    // An empty forge takes a ring, and three weapons take a fourth. Four weapons are full, a ring
    // does not go with a weapon, and worn or locked items are refused even by an empty forge.
    for (const Case& each : {Case{"first", {.part = ITEM::kRing}, 0, true}, Case{"fourth", {}, 3, true},
                             Case{"fifth", {}, 4, false}, Case{"another part", {.part = ITEM::kRing}, 1, false},
                             Case{"worn", {.worn = true}, 0, false}, Case{"locked", {.locked = true}, 0, false}}) {
        inventory().removeComposeAll();
        for (int chosen = 0; chosen < each.chosenWeapons; ++chosen) {
            ui::hub()->addChild(inventory().createComposeSlot(item(give({})), nullptr));
        }
        itemManager().setSelectItemNum(give(each.candidate));
        // No card result is expected to be -1, so a card that stays silent can be told from one
        // that reports.
        int reported = -1;
        open(E_POPUPLIST::Item, [&](int result) { reported = result; });
        press("Compose");
        EXPECT_EQ(reported == CardResult::Compose, each.fits) << each.name;
        // The card's callback refers to a variable of this round, so the card must be gone before
        // the round ends.
        popups().resetPopup();
    }
}

/// The forge's card of a worn level-10 weapon, with the request for an enhancement over it.
class EnhancingTest : public EquipmentTest {
protected:
    void openRequest(int enhance, double scrolls) {
        // Some tests call this several times, and the cards of the call before would otherwise lie
        // beneath the new ones.
        popups().resetPopup();
        // Takes away what scrolls there are, so that the player then holds exactly the number
        // asked for.
        player().minEnhanceRoll(player().getEnhanceRoll());
        player().addEnhanceRoll(scrolls, false);
        number = give({.enhance = enhance, .worn = true});
        itemManager().setSelectItemNum(number);
        auto* card = static_cast<PopupItem*>(open(E_POPUPLIST::Item));
        // The request passes its answer to the card below it, so the card has to stay open as long
        // as the request does.
        open(E_POPUPLIST::ItemUpgrade, [card](int result) { card->popCallback_Ok(result); });
    }

    int number = 0;
};

TEST_F(EnhancingTest, AnAutomaticRunEndsWithTheScrollsAndLeavesAWornItemUnsellable) {
    // A try costs 10 scrolls: 29 pay for two tries, leaving 9 scrolls and an item at +2.
    openRequest(0, 29);
    press("Auto");
    game.wait(0.5);
    EXPECT_TRUE(player().getBackKeyLock());
    game.until("upgrade_success.png", 1);
    game.wait(0.3);
    press("main_check_off.png");
    EXPECT_TRUE(item(number)->isSale) << "the buttons rest between tries";

    // The run's last word may wait for the news of a quest that it completed.
    game.until("not have enough scrolls", 6);
    EXPECT_EQ(game.saved("cha_01_item_1.nEnhance").asInt(), 2);
    EXPECT_EQ(saved("enhance_roll"), 9);
    EXPECT_FALSE(player().getBackKeyLock());

    const Custom_Pop* card = popups().getLastPopup();
    // The item is worn, so neither button may open anything or close the card. The lock, which did
    // nothing during the run, works again.
    press("Sell");
    press("Compose");
    EXPECT_EQ(popups().getLastPopup(), card);
    press("main_check_off.png");
    EXPECT_FALSE(item(number)->isSale);
}

TEST_F(EnhancingTest, StopEndsTheRunAfterTheTryInHand) {
    openRequest(0, 100);
    press("Auto");
    press("Stop");
    game.wait(6);
    // The try already begun is paid for, 100 - 10 = 90. Six seconds would be time enough for a
    // further try to show.
    EXPECT_EQ(saved("enhance_roll"), 90);
}

TEST_F(EnhancingTest, AGoalWithoutScrollsForOneTryChangesNothing) {
    openRequest(0, 9);
    // Closes the request, asks for a goal from the card and starts it. Nine scrolls are one short
    // of a try, so it ends at "Tries: 0".
    for (const char* button : {"Cancel", "Enhance", "Start"}) press(button);
    game.until("Tries: 0", 2);
    EXPECT_EQ(saved("enhance_roll"), 9);
    EXPECT_EQ(saved("cha_01_item_1.nEnhance"), 0);
}

TEST_F(EnhancingTest, ARequestIsRefusedWithoutScrollsOrAtItsLimit) {
    struct Case {
        int enhance;
        double scrolls;
        const char* refusal;
    };
    // The second case holds the 10 scrolls of a try, so it is the limit at +25 that refuses it and
    // not the price.
    for (const Case& each : {Case{0, 9, "not have enough scrolls"}, Case{25, 10, "any further"}}) {
        openRequest(each.enhance, each.scrolls);
        press("Auto");
        EXPECT_TRUE(game.told(each.refusal));
        EXPECT_EQ(player().getEnhanceRoll(), each.scrolls);
    }

    // The way through the goal has a limit as well, tried here at +70 with plenty of scrolls, so
    // that a lack of them cannot be the reason.
    openRequest(70, 1000);
    press("Cancel");
    press("Enhance");
    EXPECT_TRUE(game.told("any further"));
}

}  // namespace
