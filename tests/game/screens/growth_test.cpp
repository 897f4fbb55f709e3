/*
 * Exercises the growth screens: rows that upgrade or sell something, the tabbed lists that hold
 * them, and the dialogues of the princesses. Most row tests put a single row on the bare scene,
 * set levels and balances directly, tap fixed points and compare the screen with the player's
 * state. Upgrades share one parameterised test, fed by a table of function pointers, so that each
 * kind of row meets the same checks. Rows share one position, so a test that adds several has to
 * remove each before the next.
 */
#include "game/screens/growth/growth.h"

#include "game/screens/growth/costume_manager.h"
#include "game/screens/growth/list_popups.h"
#include "game/screens/growth/pet_slot.h"
#include "game/screens/growth/popup_costume_preview.h"
#include "game/screens/growth/potion_slot.h"
#include "game/screens/growth/princess_dialogues.h"
#include "game/screens/growth/skill_slot.h"
#include "game/screens/growth/track_rows.h"
#include "support/ui_fixture.h"

namespace {

class GrowthTest : public UiFixture {
protected:
    // Popups can be opened by id only after registerGrowth has run, so it belongs in the
    // constructor, ahead of each test body.
    GrowthTest() {
        registerGrowth();
        player().setIsAllTutorial(true);
    }

    static void givenHeroLevel(int level) { givenSaved("character_01_level", level); }
    // Pays out whatever is there before adding, so the balance ends at exactly the amount,
    // whatever it was before.
    static void givenBalance(Currency currency, double amount) {
        player().pay(currency, player().balance(currency));
        player().gain(currency, amount, false);
    }
    static bool says(TextId id) { return sees(text(id)); }

    /// One row by itself, clear of the messages.
    template <class RowType>
    static UpgradeRow* addRow(int index) {
        auto* row = ui::place(make<RowType>()).at({135, 420}).addTo(scene());
        row->setSlot(index);
        return row;
    }
    // Both taps meet the row that addRow centres at x = 135, y = 420: the button lies to the right
    // of the centre, the picture to the left.
    static void tapButton() { tap({216, 420}); }
    static void tapPicture() { tap({50, 420}); }

    static Custom_Pop* show(E_POPUPLIST id) { return ui::openPopup(id, nullptr); }
};

// One kind of upgrade, seen through its first entry, index 0. The members are plain function
// pointers, so rows of different classes fit in one table.
struct Sale {
    const char* name;
    UpgradeRow* (*addRow)(int index);
    const char* levelKey;
    // Works out the price at the current level on each call, so the same pointer serves before and
    // after an upgrade.
    double (*cost)();
    Currency price;
    TextId tooPoor;
    int quest;
};
// Equals no quest index, as those start at 0; a sale with this value must leave all daily quests
// at 0.
constexpr int kNoQuest = -1;

// Turns a track into a function without parameters, the form that Sale::cost takes.
template <Track track>
double costOn() {
    return player().trackCost(track, 0);
}

class UpgradeTest : public GrowthTest, public testing::WithParamInterface<Sale> {
public:
    // Public because the suite's instantiation calls it from outside the class. It runs before any
    // test has set up a player, hence prices are stored as functions and not as numbers.
    static std::vector<Sale> sales() {
        using enum Currency;
        using namespace DailyQuest;
        // clang-format off
        return {
            {"Artifact", addRow<C_Artifact_Slot>, "artifact_level_00", costOn<Track::Artifact>, SoulStone, {"main", 81}, ArtifactUpgrade},
            {"Princess", addRow<C_Princess_Slot>, "princess_level_00", costOn<Track::Princess>, SoulStone, {"main", 81}, PrincessUpgrade},
            {"Management", addRow<C_Manage_Slot>, "v_manage_level_00", costOn<Track::VareshManage>, SoulStone, {"main", 81}, kNoQuest},
            {"Devil", addRow<C_Devil_Slot>, "devil_arti_level_00", costOn<Track::Devil>, SoulCoin, {"main", 348}, kNoQuest},
            {"Angel", addRow<C_Angel_Slot>, "angel_arti_level_00", costOn<Track::Angel>, SoulCoin, {"main", 348}, kNoQuest},
            {"Potion", addRow<C_Potion_Slot>, "potion_level_00", [] { return player().getPotionUpgradeCost(0); }, Gold, {"main", 42}, PotionUpgrade},
            {"Skill", addRow<C_Skill_Slot>, "skill_level_00", [] { return player().getSkillUpgradeCost(0); }, Gold, {"pop_skill", 43}, SkillUpgrade},
            {"Pet", addRow<C_Pet_Slot>, "pet_level_00", [] { return player().getPetUpgradeCost(0); }, Gold, {"main", 42}, PetUpgrade},
            {"Costume", addRow<C_Costume_Slot>, "costume_level_00", [] { return player().getCostumeUpgradeCost(0); }, Gold, {"main", 42}, CostumeUpgrade},
            {"PaidCostume", addRow<C_Costume_Purchase_Slot>, "purchase_costume_level_00", [] { return player().getPurchaseCostumeUpgradeCost(0); }, Gold, {"main", 42}, CostumeUpgrade},
        };
        // clang-format on
    }
};

// Three taps on the same row: one unit short, exactly enough, and rich but at the top level. Only
// the second may change the level or the balance.
TEST_P(UpgradeTest, TakesExactlyThePriceUpToTheTopLevel) {
    const Sale& sale = GetParam();
    // The name is compared as a std::string, since two char pointers would be compared by address.
    const int top = sale.name == std::string("PaidCostume") ? 199 : 70;
    const auto level = [&] { return SaveKey<int>(sale.levelKey).get(); };
    // High enough for the level locks of these rows, so that the price alone decides. The
    // ownership flags below do the same for rows that would otherwise be captive or for sale.
    givenHeroLevel(70);
    givenSaved(sale.levelKey, top - 1);
    player().setIsPrincessGet(true, 0);
    player().setPetisPayment(0, true);
    player().setPurchaseCostumeIsPayment(0, true);
    sale.addRow(0);

    const double cost = sale.cost();
    givenBalance(sale.price, cost - 1);
    tapButton();
    EXPECT_TRUE(says(sale.tooPoor));
    EXPECT_EQ(level(), top - 1);
    EXPECT_EQ(player().balance(sale.price), cost - 1);

    givenBalance(sale.price, cost);
    // Cleared just before the tap, so that the flag read afterwards comes from this upgrade. A
    // skill upgrade is the one sale that leaves it unset.
    player().setStatChange(false);
    tapButton();
    EXPECT_EQ(level(), top);
    EXPECT_EQ(player().balance(sale.price), 0);
    EXPECT_TRUE(sees(formatText("Lv.%03d", top)));
    // The level has risen, so cost() now gives the next price, which the row must already show.
    EXPECT_TRUE(sees(player().setBigNum1(sale.cost())));
    EXPECT_EQ(player().getStatChange(), sale.quest != DailyQuest::SkillUpgrade);
    for (int quest = 0; quest < DailyQuest::kCount; ++quest) {
        // The comparison yields 1 for the sale's own quest and 0 for the others. As the refused
        // tap came first, a count of 1 also shows that it was not counted.
        EXPECT_EQ(player().getQuest_Daily_Value(quest), quest == sale.quest) << quest;
    }

    // Far more than any need, so the refusal can only come from the top level.
    givenBalance(sale.price, 1e15);
    tapButton();
    EXPECT_TRUE(told(text({"main", 82})));
    EXPECT_EQ(level(), top);
    EXPECT_EQ(player().balance(sale.price), 1e15);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, UpgradeTest, testing::ValuesIn(UpgradeTest::sales()),
                         [](const auto& sale) { return sale.param.name; });

TEST_F(GrowthTest, LockedRowsOpenOnceTheyAreEarned) {
    const struct {
        UpgradeRow* (*add)(int);
        int index;
        const char* caption;
        void (*earn)();
    } locks[] = {
        {addRow<C_Artifact_Slot>, 5, "After\nreset 1", [] { givenSaved("cumulative_reset_value", 1); }},
        {addRow<C_Princess_Slot>, 3, "Captive", [] { player().setIsPrincessGet(true, 3); }},
        {addRow<C_Costume_Slot>, 1, "Hero\nLv.3", [] { givenHeroLevel(3); }},
        {addRow<C_Skill_Slot>, 3, "Hero\nLv.5", [] { givenHeroLevel(5); }},
        {addRow<C_Manage_Slot>, 0, "Hero\nLv.20", [] { givenHeroLevel(20); }},
        {addRow<C_Devil_Slot>, 0, "Hero\nLv.40", [] { givenHeroLevel(40); }},
        {addRow<C_Angel_Slot>, 0, "Hero\nLv.60", [] { givenHeroLevel(60); }},
    };
    // The hero starts below every level in the table, and the table lists those levels in rising
    // order: 3, 5, 20, 40, 60. A lower one placed after a higher one would find its row already
    // open.
    givenHeroLevel(2);
    // Enough of each currency, so that the first tap fails because of the lock and not the price.
    for (const Currency each : {Currency::Gold, Currency::SoulStone, Currency::SoulCoin}) givenBalance(each, 1e6);
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.caption);
        UpgradeRow* row = lock.add(lock.index);
        tapButton();
        EXPECT_TRUE(sees(lock.caption));
        EXPECT_TRUE(sees("Lv.001"));

        lock.earn();
        // earn() changes only the player's state; the row is told to look at it again before the
        // second tap.
        row->updateBtn();
        tapButton();
        EXPECT_TRUE(sees("Lv.002"));
        row->removeFromParent();
    }
}

TEST_F(GrowthTest, TabsOpenAtTheirLevels) {
    auto* panel = static_cast<TabbedPopup*>(show(E_POPUPLIST::Artifact));
    // Each tab is tried one level too low and then at its level: tab 2 refuses at 99 and opens at
    // 100. Its caption is text 2 + tab, here 4.
    for (const auto& [tab, level, refusal] : {std::tuple{2, 100, 314}, {3, 149, 337}, {4, 159, 338}}) {
        givenHeroLevel(level - 1);
        tapOn(text({"pop_artifact", 2 + tab}));
        EXPECT_NE(panel->currentTab(), tab);
        EXPECT_TRUE(told(text({"main", refusal})));
        givenHeroLevel(level);
        tapOn(text({"pop_artifact", 2 + tab}));
        EXPECT_EQ(panel->currentTab(), tab);
    }
}

TEST_F(GrowthTest, APurchaseIsChargedOnceAndSurvivesAKill) {
    const struct {
        UpgradeRow* (*add)(int);
        const Goods& goods;
        const char* levelKey;
        // The level that the purchase itself brings: a pet starts at 1, a costume at 2.
        int level;
    } purchases[] = {
        {addRow<C_Pet_Slot>, kPetsForSale, "pet_level_02", 1},
        {addRow<C_Costume_Purchase_Slot>, kCostumesForSale, "purchase_costume_level_02", 2},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.levelKey);
        const int price = purchase.goods.price(2);
        UpgradeRow* row = purchase.add(2);
        givenBalance(Currency::Dia, price - 1);
        tapButton();
        EXPECT_FALSE(sees("Buy"));

        // Three times the price, so that a second charge could be paid and would show: one
        // purchase leaves 2 * price, two would leave 1 * price.
        givenBalance(Currency::Dia, 3 * price);
        tapButton();
        tapOn("Cancel");
        EXPECT_FALSE(purchase.goods.isOwned(2));

        // Two fingers could open two dialogs.
        tapButton();
        // Opens a second dialog over the first. Both are then confirmed, and the second must find
        // the goods already owned.
        offer(purchase.goods, 2, nullptr);
        tapOn("Buy");
        tapOn("Buy");
        ASSERT_TRUE(sees("popup_diamond.png"));
        tapButton();
        EXPECT_FALSE(sees("Buy"));

        // The restart comes while the picture of the purchase is still on the screen, so
        // ownership, level and charge must already be in the save by then.
        restart();
        EXPECT_TRUE(purchase.goods.isOwned(2));
        EXPECT_EQ(SaveKey<int>(purchase.levelKey).get(), purchase.level);
        EXPECT_EQ(player().getDia(), 2 * price);
        wait(1);
        EXPECT_FALSE(sees("popup_diamond.png"));
        EXPECT_TRUE(sees(formatText("Lv.%03d", purchase.level)));
        row->removeFromParent();
    }
}

// The player keeps a pointer to a sprite inside the row. It must be null once the row is gone, or
// it would point to a destroyed node.
TEST_F(GrowthTest, APulseIconGoesWithItsRow) {
    UpgradeRow* row = addRow<C_Devil_Slot>(0);
    EXPECT_NE(player().getSoulCoinSprite(), nullptr);
    row->removeFromParent();
    step();
    EXPECT_EQ(player().getSoulCoinSprite(), nullptr);
}

TEST_F(GrowthTest, AFourthPetStaysAtHome) {
    // Three pets are the most that go along, so the tap on pet 4 is refused until pet 15 has made
    // room.
    for (const int pet : {0, 7, 15}) player().setPetSelectBtn(pet, true);
    player().setPetisPayment(4, true);
    addRow<C_Pet_Slot>(4);
    tapPicture();
    EXPECT_TRUE(says({"main", 116}));
    EXPECT_FALSE(player().getPetSelectBtn(4));

    player().setPetSelectBtn(15, false);
    tapPicture();
    EXPECT_TRUE(sees("In use"));
    EXPECT_EQ(player().getPetSelectedNum(), 4);
    // The same tap also sends a pet home, and the last selected number returns to -1.
    tapPicture();
    EXPECT_FALSE(player().getPetSelectBtn(4));
    EXPECT_EQ(player().getPetSelectedNum(), -1);
}

TEST_F(GrowthTest, ASkillIsCastBetweenLevelOneAndTheLearnedLevel) {
    givenHeroLevel(20);
    givenSaved("skill_level_00", 10);
    givenSaved("skill_now_level_00", 6);
    givenBalance(Currency::Gold, 1e6);
    addRow<C_Skill_Slot>(0);
    // The upgrade raises the learned level from 10 to 11 and the casting level with it, from 6 to
    // 7.
    tapButton();
    EXPECT_TRUE(sees("Cast at level 7"));
    // Holding the button repeats the step. From 7 it stops at the learned level of 11, and however
    // often it repeats there, the notice appears once.
    hold("potion_plus.png", 1);
    EXPECT_TRUE(sees("Cast at level 11"));
    EXPECT_EQ(findAll(text({"pop_skill", 48})).size(), 1u);
    // Held longer than plus was, as the way down from 11 to 1 takes ten steps and the way up took
    // four.
    hold("potion_minus.png", 1.3f);
    EXPECT_EQ(player().getSkillNowLv(0), 1);
    EXPECT_TRUE(says({"pop_skill", 49}));
}

TEST_F(GrowthTest, OnlyTheWornCostumeIsMarkedAlsoInASecondHub) {
    // A first panel is opened and closed so that the costume manager has already served one. The
    // later size of 21 shows that the second panel does not add its costumes to the old ones.
    show(E_POPUPLIST::Preparation)->close();
    step();
    costumeManager().selectCostume(1);

    player().setPurchaseCostumeIsPayment(0, true);
    Custom_Pop* panel = show(E_POPUPLIST::Preparation);
    EXPECT_EQ(costumeManager().getListSize(), 21u);
    // Leaves the panel on the tab it counted, and the taps below rely on that: tab 4 is open for
    // the paid costume, tab 3 for the ordinary one.
    const auto marksOn = [panel](int tab) {
        panel->setTab(tab);
        return findAll("In use").size();
    };
    EXPECT_EQ(marksOn(4), 0u);
    tapOn("pay_transform_01.png");
    EXPECT_EQ(marksOn(4), 1u);
    EXPECT_EQ(marksOn(3), 0u);
    tapOn("transform_000.png");
    EXPECT_EQ(marksOn(3), 1u);
    EXPECT_EQ(marksOn(4), 0u);
    EXPECT_FALSE(player().getIsSelectPurchaseCostume());
}

TEST_F(GrowthTest, ThePreviewWrapsRoundItsList) {
    for (const auto& [kind, first, last] : {std::tuple{0, "Squire", "Dark Knight"}, {1, "Golden Champion", "Seraph"}}) {
        player().setCostumePreviewType(kind);
        player().setPreviewSelectCostume(0);
        show(E_POPUPLIST::CostumePreview);
        // From index 0 a step back must reach the last costume, and a step forward from there the
        // first again.
        tapOn("skip_reverse.png");
        EXPECT_TRUE(sees(last));
        tapOn("skip.png");
        EXPECT_TRUE(sees(first));
        // The ground it stands on, and one figure: the earlier ones are gone.
        EXPECT_EQ(findAll("popup_base_a.png").at(0)->getChildren().size(), 2u);
        tapOn("popup_button_x.png");
    }
}

TEST_F(GrowthTest, AFreedPrincessHasHerSayBeforeSheReports) {
    givenSaved("user_name", std::string("Wren"));
    player().setPrincessGetNow(21);
    int result = 0;
    ui::openPopup(E_POPUPLIST::PrincessGet, nullptr, [&](int reported) { result = reported; });
    for (int line = 85; line <= 88; ++line) {
        EXPECT_FALSE(sees("Close"));
        // One tap completes the line being spoken. From the second line on, another has to come
        // first to lead on to it.
        if (line > 85) tapOn("skip.png");
        tapOn("skip.png");
        EXPECT_TRUE(says({"princess_text_01", line}));
        EXPECT_TRUE(sees(line == 87 ? "Wren" : "Estelle"));
    }
    wait(0.5f);
    shot("princess_freed");
    // Read before Close is tapped, so her freedom is saved without waiting for the popup to end.
    EXPECT_TRUE(savedFile()["princess_get_21"].asBool());
    tapOn("Close");
    // The result is 2000 plus the princess's number.
    EXPECT_EQ(result, 2021);
}

// On a screen 270 points wide her words began over her arms, which reach 93 points from the screen's left; the arrow
// that leads on begins 230 points from it.
TEST_F(GrowthTest, EveryFreedPrincessSpeaksClearOfHerArmsAndOfTheArrow) {
    constexpr int kPrincesses = 22;
    constexpr int kLinesEach = 4;
    for (int princess = 0; princess < kPrincesses; ++princess) {
        player().setPrincessGetNow(princess);
        ui::openPopup(E_POPUPLIST::PrincessGet, nullptr);
        for (int line = 1 + kLinesEach * princess; line <= kLinesEach * (princess + 1); ++line) {
            if (line % kLinesEach != 1) tapOn("skip.png");
            tapOn("skip.png");
            const auto words = findAll(text({"princess_text_01", line}));
            ASSERT_EQ(words.size(), 1u) << line;
            const Rect box = words[0]->getWorldBox();
            EXPECT_GE(box.minX(), 93) << line;
            EXPECT_LE(box.maxX(), 230) << line;
        }
        tapOn("Close");
        wait(0.5f);
    }
}

TEST_F(GrowthTest, AVisitRepeatsAllButTheFirstLine) {
    player().selectPrincessType(1);
    show(E_POPUPLIST::PrincessText);
    for (const int line : {5, 6, 7, 8, 8, 6, 7, 8, 8, 6}) {
        wait(5);
        EXPECT_TRUE(says({"princess_text_02", line})) << line;
        tapOn("skip.png");
    }
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::PrincessTalk), 5);
}

TEST_F(GrowthTest, ThePlainListsDifferInTheirTabsAndTheirClosing) {
    // Borrows a spare id to show the shop as a popup of its own; the empty factory at the end
    // takes it back, so that later tests do not find it.
    ui::registerPopup<PopupShop>(E_POPUPLIST::Unused5);
    const struct {
        E_POPUPLIST id;
        const char* lastRow;
        int tabAfterTap;
        bool stays;
    } lists[] = {
        {E_POPUPLIST::Skill, "Dragon Breath", 0, false},
        {E_POPUPLIST::BattleSet, "Titan's Axe", 0, true},
        {E_POPUPLIST::Princess, nullptr, 2, false},
        {E_POPUPLIST::Unused5, "Titan's Axe", 0, true},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(static_cast<int>(list.id));
        // A weak pointer turns null when the popup is destroyed. That tells a list that is only
        // hidden on closing from one that is gone, which look alike on the screen.
        const Weak<TabbedPopup> popup = static_cast<TabbedPopup*>(show(list.id));
        shot(formatText("plain_list_%d", list.id));
        EXPECT_TRUE(list.lastRow ? sees(list.lastRow) : !sees("popup_back_a.png"));
        // Taps where a tab would be; of these lists, only the princesses' one has a tab there to
        // switch to.
        tap({135, 402});
        EXPECT_EQ(popup->currentTab(), list.tabAfterTap);
        tapOn("popup_button_x.png");
        EXPECT_FALSE(sees("popup_bg.png"));
        EXPECT_EQ(popup != nullptr, list.stays);
    }
    ui::registerPopupFactory(E_POPUPLIST::Unused5, {});
}

}  // namespace
