/*
 * Plays the forge, crafting, composing and selling through taps on a running hub, then compares
 * the balances in the player object and in the written save. The fixture's helpers set the stage:
 * they make and select weapons, supply a recipe's price and collect the results that popups
 * report. Most price checks stock exactly the price or one unit less, so a remainder of 0 proves
 * the charge and an unchanged balance proves the refusal. Popups are opened by id alone, so the
 * chosen recipe and the selected item reach them through shared state that has to be set first.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "game/items/grocery.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/forge/popup_craft_item.h"
#include "game/screens/forge/popup_enhance_roll_buy.h"
#include "game/ui/hub.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/popup_manager.h"
#include "hub_player.h"

namespace {

class ForgeTest : public HubPlayer {
protected:
    /// Makes a spare weapon, selects it and returns its unique number.
    static int addWeapon(int level, int enhancement = 0) {
        C_ITEM* item = itemManager().createCraftItem(ITEM::kWeapon, level, 0);
        item->nEnhance = enhancement;
        // Saved after the enhancement is set, so that the written record carries it too.
        item->saveItem(kFlush);
        itemManager().setSelectItemNum(item->uniqueNumber());
        return item->uniqueNumber();
    }
    // Gives exactly the price only if the diamonds start at 0, since addDia adds to the balance.
    // Material 0 is left as it is.
    static void stockFor(const Recipe& recipe) {
        for (int kind = 1; kind <= Recipe::kLastNeededMaterial; ++kind)
            player().setGroceryValue(kind, recipe.need(kind));
        player().addDia(recipe.diamonds(), false);
    }
    // Starts at kind 0, which stockFor leaves out, so a change there shows in the sum as well.
    static double materialsOwned() {
        double sum = 0;
        for (int kind = 0; kind <= kLastMaterial; ++kind) sum += player().getGroceryValue(kind);
        return sum;
    }

    // Hides the base's open() to append what the popup reports to results; a test can thus see
    // both the last result and that no other came.
    Custom_Pop* open(E_POPUPLIST id) {
        return HubPlayer::open(id, [this](int result) { results.push_back(result); });
    }
    // Cards in the top row stand 43 points apart: place 0 is tapped at x = 45, place 1 at x = 88.
    void openCard(int place) { press(Vec2{45 + 43 * place, 176}); }
    // Leaves the forge open with both weapons in the compose slots and still counted in the bag.
    void layTwoWeaponsOnTheTable() {
        addWeapon(5);
        addWeapon(4);
        press("Forge");
        for (const int place : {0, 1}) {
            openCard(place);
            press("Compose");
        }
    }

    std::vector<int> results;
};

TEST_F(ForgeTest, EveryRecipeMakesItsProductFromExactlyItsPrice) {
    struct Case {
        int recipe, type, grade;
    };
    // The stone rows fit number = 5 * (type - 1) + grade + 1: recipe 7 is type 2, grade 1, and
    // recipe 25 is type 5, grade 4. The item rows fit type = number - 26, so 37 gives type 11.
    for (const auto [number, type, grade] : {Case{1, 1, 0}, {7, 2, 1}, {25, 5, 4}, {26, 0, 6}, {37, 11, 6}}) {
        SCOPED_TRACE(number);
        const Recipe recipe(number);
        stockFor(recipe);
        // An assertion that ends the test, because the lines below dereference the selected
        // product. The leftovers of 0 also let the next recipe start from empty holdings.
        ASSERT_EQ(recipe.craft(), Recipe::Outcome::Made);
        EXPECT_EQ(game.saved("dia").asDouble(), 0);
        EXPECT_EQ(materialsOwned(), 0);
        if (recipe.makesStone()) {
            const C_STONE& stone = *stoneManager().getSelectStoneFromNum();
            EXPECT_EQ(std::pair(int{stone.eType}, int{stone.eGrade}), std::pair(type, grade));
        } else {
            const C_ITEM& item = *itemManager().getSelectItemFromNum();
            EXPECT_EQ(std::tuple(int{item.eType}, int{item.eGrade}, item.nLv), std::tuple(type, grade, 46));
        }
    }
}

TEST_F(ForgeTest, ACraftThatIsShortOfAnythingChangesNothing) {
    const Recipe recipe(25);
    // Compares diamonds, materials and free stone places as one value, so a partial charge fails
    // the test even when the outcome is right.
    const auto expectRefusal = [&recipe](Recipe::Outcome outcome) {
        const auto holdings = [] {
            return std::tuple(player().getDia(), materialsOwned(), stoneManager().getBlankStoneNum());
        };
        const auto before = holdings();
        EXPECT_EQ(recipe.craft(), outcome);
        EXPECT_EQ(holdings(), before);
    };
    stockFor(recipe);
    // First one diamond is lacking, then, with that diamond back, material 22, so each refusal has
    // a single cause.
    player().minDia(1);
    expectRefusal(Recipe::Outcome::TooPoor);
    player().addDia(1, false);
    player().setGroceryValue(22, -1);
    expectRefusal(Recipe::Outcome::TooPoor);

    // Runs until no further stone can be made, which leaves the stone bag full.
    while (stoneManager().createGachaStone(STONE::kFireStone, STONE::kRough)) {
    }
    // Material 22 is still short here, so NoRoom shows that the lack of room is reported ahead of
    // the lack of means.
    expectRefusal(Recipe::Outcome::NoRoom);
    player().setGroceryValue(22, 1);
    expectRefusal(Recipe::Outcome::NoRoom);
}

TEST_F(ForgeTest, TheConfirmationListsEveryMaterialThatIsTaken) {
    for (const auto& [number, result] :
         {std::pair{25, PopupCraftItem::kCraftStone}, {26, PopupCraftItem::kCraftItem}}) {
        Recipe(number).choose();
        open(E_POPUPLIST::CraftItem);
        for (int kind = 1; kind <= 22; ++kind)
            EXPECT_EQ(game.sees(materialName(kind)), Recipe(number).need(kind) > 0) << kind;
        press("Craft");
        EXPECT_EQ(results.back(), result);
    }
}

TEST_F(ForgeTest, ComposingTakesExactlyItsPrice) {
    layTwoWeaponsOnTheTable();
    // One diamond short: the refusal must keep both weapons on the table, so that the same button
    // works once the missing diamond is added.
    player().addDia(composePrice(2) - 1, false);
    press("smith_compose_btn.png");
    EXPECT_TRUE(game.told("not have enough diamonds"));
    EXPECT_EQ(inventory().getComposeSlotCount(), 2);
    game.expect("(2/120)");

    player().addDia(1, false);
    press("smith_compose_btn.png");
    EXPECT_EQ(game.saved("dia").asDouble(), 0);
    game.expect("(1/120)");
}

TEST_F(ForgeTest, AnItemLockedOnTheTableIsNotComposed) {
    layTwoWeaponsOnTheTable();
    player().addDia(100, false);
    // Opens the card of a weapon that already lies on the table; the toggle on it then sets the
    // lock.
    press(Vec2{135, 372});
    press("main_check_off.png");
    game.back();
    game.wait(2);
    press("smith_compose_btn.png");
    EXPECT_TRUE(game.told(text(CardText::RefusedWhileLocked)));
    game.expect("(2/120)");
    // Unlike a refusal for want of diamonds, this one clears the table, while both weapons stay in
    // the bag.
    EXPECT_EQ(inventory().getComposeSlotCount(), 0);
    EXPECT_EQ(player().getDia(), 100);
}

TEST_F(ForgeTest, TheGridShowsWhatChangedOnACardThatTheBackKeyClosed) {
    addWeapon(5);
    press("Forge");
    openCard(0);
    press("main_check_off.png");
    game.back();
    game.wait(0.1);
    // With the card gone, the lock icon found next can only be the one that the grid has redrawn.
    EXPECT_FALSE(game.sees("Basic Stats"));
    game.expect("btn_lock.png");
}

TEST_F(ForgeTest, TheBagsDialogsKeepTheHubsTabsOutOfReach) {
    press("Forge");
    for (const char* opener : {"Bulk Sell", "potion_plus.png"}) {
        SCOPED_TRACE(opener);
        press(opener);
        // If this tap got through to the hub, the forge would give way to another tab and its
        // compose button would be missing after the back key.
        press("Gear");
        game.back();
        game.expect("smith_compose_btn.png");
    }
}

TEST_F(ForgeTest, AFortuneStaysClearOfTheGoldIcon) {
    player().gain(Currency::Gold, 1e14, false);
    open(E_POPUPLIST::Forge);
    const auto sights = driver::look();
    // Searches from the end, so that the last sight listed counts where a text occurs more than
    // once.
    const auto topmost = [&sights](const std::string& text) {
        return std::ranges::find(sights.rbegin(), sights.rend(), text, &driver::Sight::text)->box;
    };
    game.expect("100,000,000,000,000");
    // One point of overlap is tolerated.
    EXPECT_GE(topmost("100,000,000,000,000").minX(), topmost("popup_top_gold.png").maxX() - 1);
}

TEST_F(ForgeTest, ABagLargerThanAnyOnSaleListsAllItsItems) {
    // The bag holds 120 by default, as the captions of the other tests show; 32 more make 152.
    player().setInventoryMax(32);
    for (int made = 0; made < 152; ++made) addWeapon(1);
    press("Forge");
    game.expect("(152/152)");
    game.drag({135, 90}, {135, 4000});
    game.wait(2);
    // Slots count from 0, so 151 is the last. Its position is read after the scrolling has
    // settled, as the drag moves it.
    press(inventory().getSlot(151)->getSlot()->getWorldBox().centre());
    game.expect("Basic Stats");
}

TEST_F(ForgeTest, NeitherTheBackKeyNorTheHubsTabsCutAnEffectShort) {
    layTwoWeaponsOnTheTable();
    player().addDia(100, false);
    press("smith_compose_btn.png");
    game.back();
    // The tap falls on the hub's tabs while the effect runs; the popup must still be there, and
    // the back key's lock must be released once the effect is over.
    game.tap(Vec2{23, 24});
    EXPECT_NE(popups().getLastPopup(), nullptr);
    game.until("compose_new_item.png", 1.5);
    game.expect("smith_reinforce_bg.png");
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(ForgeTest, AnEffectEndsInTheCardOfWhatWasMade) {
    addWeapon(5);
    const std::string item = itemManager().getSelectItemFromNum()->name();
    const C_STONE* made = stoneManager().createCraftStone(STONE::kFireStone, STONE::kCut);
    stoneManager().setSelectStoneNum(made->uniqueNumber());
    const std::string stone = made->name();

    // The craft effect picks the card by the last recipe: 25 leads to the stone, 26 to the item.
    // The reset effect leads to the stone even after recipe 26.
    const std::tuple<E_POPUPLIST, int, std::string> cases[] = {{E_POPUPLIST::StoneCraftAni, 25, stone},
                                                               {E_POPUPLIST::StoneCraftAni, 26, item},
                                                               {E_POPUPLIST::StoneResetAni, 26, stone}};
    for (const auto& [effect, lastRecipe, name] : cases) {
        Recipe(lastRecipe).choose();
        open(effect);
        game.back();
        // The back key must not shorten the effect: nothing is shown after 3.5 seconds, and the
        // card is there by 4.1.
        game.wait(3.5);
        EXPECT_FALSE(game.sees(name));
        game.wait(0.6);
        game.expect(name);
        press("OK");
    }
}

TEST_F(ForgeTest, OverlappingSalesEachPayTheirOwnGold) {
    const double price = itemManager().getItemFromUniqueNum(addWeapon(5))->fPrice;
    const double gold = player().getGold();
    press("Forge");
    auto* forge = dynamic_cast<CellOwner*>(inventory().getSlot(0)->getBgLayer());

    // The callback is given no item, so the sale concerns the weapon that addWeapon selected.
    forge->popCallback_Ok(CardResult::SellItem);
    // The shared amount falls to 0 before the earlier sales have paid out. Each sale must
    // therefore keep its own sum, or the 160 would be lost.
    for (const double worth : {160, 0}) {
        player().setGrocerySellAllGold(worth);
        forge->popCallback_Ok(CardResult::SellMaterial);
    }
    game.wait(2.2);
    EXPECT_EQ(game.saved("gold").asDouble(), gold + price + 160);
}

TEST_F(ForgeTest, TheStandAloneBoardSellsAGroupOnceAndHearsFromItsOwnCells) {
    const double price = itemManager().getItemFromUniqueNum(addWeapon(10, 24))->fPrice;
    addWeapon(11);
    player().setItemSellLevel(10);
    player().setGroceryValue(3, 1);
    const double gold = player().getGold();
    const double rolls = player().getEnhanceRoll();
    open(E_POPUPLIST::Craft);

    // The second round finds nothing more to sell: the weapon of level 11 lies above the sell
    // level of 10, and the first is gone.
    for (int sale = 0; sale < 2; ++sale) {
        press("Sell all");
        press("Sell");
    }
    press(materialIcon(3));
    press("Sell");
    // With one piece owned, two taps on plus cannot sell more than that piece.
    press("potion_plus.png");
    press("potion_plus.png");
    press("Sell");
    game.wait(2.2);
    EXPECT_FALSE(game.sees(materialIcon(3)));
    EXPECT_EQ(game.saved("gold").asDouble(), gold + price + 80);
    EXPECT_EQ(game.saved("enhance_roll").asDouble(), rolls + 240);
}

TEST_F(ForgeTest, TheGoalStaysBetweenTheNextLevelAndSeventy) {
    struct Case {
        int enhancement;
        float thumbTo;
        int goal;
    };
    // The thumb is dragged to either end. From +10 the ends give 11 and 70; from +69 both give 70,
    // as the next level is already the highest goal.
    for (const auto [enhancement, thumbTo, goal] : {Case{10, 20, 11}, {10, 250, 70}, {69, 20, 70}, {69, 135, 70}}) {
        player().setEnhanceSettingGoalValue(0);
        addWeapon(45, enhancement);
        open(E_POPUPLIST::AutoUpgrade);
        game.drag({100, 268}, {thumbTo, 268});
        game.expect(formatText("until +%d", goal));
        press("Start");
        EXPECT_EQ(player().getEnhanceSettingGoalValue(), goal);
        EXPECT_EQ(results.back(), CardResult::EnhanceToGoal);
    }
}

TEST_F(ForgeTest, TheCraftingPopupsStopEnhancingAtTwentyFive) {
    // Plenty of rolls, so that the enhancing stops because of the level and not for want of them.
    player().addEnhanceRoll(100'000, false);
    Recipe(26).choose();
    const int weapon = addWeapon(1, 24);
    player().setIsAutoUpgrade(true);
    static_cast<PopupCraftItem*>(open(E_POPUPLIST::CraftItem))->popCallback_Ok(CardResult::EnhanceAutomatically);
    game.until([] { return !player().getIsAutoUpgrade(); }, 600);
    EXPECT_EQ(itemManager().getItemFromUniqueNum(weapon)->nEnhance, 25);
    press("Cancel");
    EXPECT_EQ(results, std::vector<int>{CardResult::Closed});
}

TEST_F(ForgeTest, RollsAreBoughtByTheHundredForExactlyTheirPrice) {
    const double rolls = player().getEnhanceRoll();
    const auto buyTwoHundred = [this] {
        open(E_POPUPLIST::EnhanceRollBuy);
        press("potion_minus.png");
        press("potion_plus.png");
        game.wait(1);
        press("Buy");
    };
    // 200 rolls cost 400 diamonds, so 399 must buy nothing and report nothing, although the popup
    // closes.
    player().addDia(399, false);
    buyTwoHundred();
    EXPECT_EQ(popups().getLastPopup(), nullptr);
    EXPECT_EQ(results, std::vector<int>{});
    EXPECT_EQ(std::pair(player().getDia(), player().getEnhanceRoll()), std::pair(399.0, rolls));

    player().addDia(1, false);
    game.wait(3);
    buyTwoHundred();
    EXPECT_EQ(results, std::vector<int>{PopupEnhanceRollBuy::kBought});
    EXPECT_EQ(game.saved("dia").asDouble(), 0);
    EXPECT_EQ(game.saved("enhance_roll").asDouble(), rolls + 200);
    EXPECT_EQ(game.saved("enhance_roll_purchase_value").asInt(), 200);
}

}  // namespace
