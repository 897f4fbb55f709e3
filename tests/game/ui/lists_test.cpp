/*
 * Tests lists of rows and the tabbed panels that hold them, on panels made for the purpose. A list
 * either keeps all its rows, or is given a number of entries and a maker and builds just the rows
 * in sight. Rows are judged by their depth below the top of the list, because removing, sorting
 * and spreading all show there. The later tests go through tabs with gates and through a hub that
 * records which panels it is asked for.
 */
#include <gmock/gmock.h>

#include "game/ui/currency_bar.h"
#include "game/ui/hub.h"
#include "game/ui/tabbed_popup.h"
#include "support/ui_fixture.h"

namespace {

using Lists = UiFixture;
using testing::Pair;

constexpr TextId kRefusal{"main", 43};

/// Every third one is locked.
class RelicRow final : public Row {
public:
    int upgrades = 0;

private:
    void build() override {
        addFace({.style = index() % 2 ? kShopRow : kGrowthRow,
                 .picture = "vip_potion_01.png",
                 .badge = "Lv.001",
                 .title = formatText("Relic %d", index()),
                 .description = "Raises your health.\nIt glows a little.",
                 .value = "HP : 150p"});
        // Only the button's action counts an upgrade, so the counter tells whether a tap really
        // got through.
        PriceButton* button = addButton([this] {
            ++upgrades;
            setLevelupEffect();
        });
        // Rows 2, 5, 8 and so on are locked; row 1 costs 1201.
        index() % 3 == 2 ? button->lock("Locked") : button->showPrice("stone.png", 1200 + index());
    }
};

class RelicPanel final : public TabbedPopup {
public:
    using TabbedPopup::list;

private:
    void onInit() override {
        const auto frame = ui::addHubPanelFrame(this, {.title = "Relics", .help = NAMEINFO::kHelpGrowth});
        ui::currencyBar(ui::kGoldBar).at(ui::top(-64, -50)).plus([] { ui::openShop(kShopGold); }).addTo(frame.board);
        ui::currencyBar(ui::kDiamondBar).at(ui::top(32, -50)).addTo(frame.board);
        // The first tab has rows enough to scroll and the second has not; the third is shut until
        // level 2 and has no rows.
        addTabs(frame, {{.caption = "Many"},
                        {.caption = "Taught", .tutorial = NAMEINFO::kTutorialPrincess},
                        {.caption = "Later", .gate = {.fromLevel = 2, .refusal = kRefusal}}});
        list(0)->fill<RelicRow>(this, 20);
        list(1)->fill<RelicRow>(this, 3);
    }
};

/// Tabs that open later, never, or not by a tap at all.
class GatedPanel final : public TabbedPopup {
    void onInit() override {
        const auto frame = ui::addLargeFrame(this, {.title = "Gates"});
        addTabs(frame, {{.caption = "Open"},
                        {.caption = "Later", .gate = {.fromLevel = 50, .refusal = kRefusal}},
                        {.caption = "Never", .gate = {.fromLevel = kNever, .refusal = kRefusal}},
                        {.caption = "Greyed"}});
        // No gate closes this tab; it is only deaf to taps, which must be enough to leave it out
        // of the openable ones.
        tabButton(3)->setTouchEnabled(false);
    }
};

// Stands where the real hub would, and notes the last panel asked for and how often a panel
// closed.
struct RecordingHub final : Hub {
    void viewPopup(HubPanel panel, int tab, bool) override { opened = {panel, tab}; }
    void viewPopupDefault() override { ++closings; }

    std::pair<HubPanel, int> opened{};
    int closings = 0;
};

// Heights grow upwards, so the row's place is taken from the height of its parent to measure down
// from the top.
float depthOf(const Row* row) {
    return row->getParent()->getContentSize().height - row->getPositionY();
}

// Rows are placed by their middle, so the first one lies half a background below the top.
constexpr float kHalfRow = 22.5f;
constexpr float kPitch = RowList::kPitch;

TEST_F(Lists, RowsStackFromTheTopInTheirOrder) {
    auto* panel = open<RelicPanel>();
    RowList* list = panel->list(0);
    const auto rows = list->rows<RelicRow>();
    EXPECT_EQ(list->getInnerContainerSize().height, 20 * kPitch);
    // Three rows still get the room of six, so a short list has a least height.
    EXPECT_EQ(panel->list(1)->getInnerContainerSize().height, 6 * kPitch);
    EXPECT_EQ(depthOf(rows[2]), kHalfRow + 2 * kPitch);

    // The others move up at once, but the inner height stays that of 20 rows.
    list->remove(rows[0]);
    EXPECT_EQ(depthOf(rows[1]), kHalfRow);
    EXPECT_EQ(list->getInnerContainerSize().height, 20 * kPitch);

    // Even rows go before odd ones and otherwise keep their order: 2 comes first and 4 second.
    list->sort<RelicRow>([](const RelicRow* a, const RelicRow* b) { return a->index() % 2 < b->index() % 2; });
    EXPECT_EQ(depthOf(rows[2]), kHalfRow);
    EXPECT_EQ(depthOf(rows[4]), kHalfRow + kPitch);

    list->clear();
    list->setDoubleRows();
    // Each stands in the middle of its room of two backgrounds.
    const auto doubles = list->fill<RelicRow>(panel, 2);
    const float height = doubles[0]->getSlot()->getContentSize().height;
    EXPECT_EQ(depthOf(doubles[0]), height);
    // The first row is two backgrounds high, then come a gap of 2 and half of the second row: with
    // 45 each, 90 + 2 + 45 = 137.
    EXPECT_EQ(depthOf(doubles[1]), 3 * height + 2);
    EXPECT_FALSE(sees("Relic 5"));
}

// Three double rows fell 6 points short of the list's foot and left a band there; fewer leave more than a row's room,
// which stays, and more scroll.
TEST_F(Lists, AFewRowsThatFallShortOfTheFootShareOutTheBandBetweenThem) {
    auto* panel = open<RelicPanel>();
    RowList* list = panel->list(1);
    list->setDoubleRows();
    list->spreadOverView();
    const float view = list->getContentSize().height;
    constexpr float kDoublePitch = 4 * kHalfRow + 2;
    // Only three rows share out the rest. In a view of 282 they leave 282 - 276 = 6, which is 3
    // more for each of the two gaps: the gap becomes 5 and the third row's middle lies at 45 + 2 *
    // 95 = 235. Two and four rows keep the gap of 2.
    for (const auto& [count, gap] : {std::pair{3, 2 + (view - 3 * kDoublePitch) / 2}, {2, 2.f}, {4, 2.f}}) {
        SCOPED_TRACE(count);
        list->clear();
        const auto rows = list->fill<RelicRow>(panel, count);
        const float height = 2 * rows[0]->getSlot()->getContentSize().height;
        EXPECT_FLOAT_EQ(depthOf(rows.back()), height / 2 + static_cast<float>(count - 1) * (height + gap));
    }
}

TEST_F(Lists, ALongListBuildsOnlyTheRowsInSightAndKeepsTheIndicesOfWhatRemains) {
    constexpr int kEntries = 100'000;
    auto* panel = open<RelicPanel>();
    RowList* list = panel->list(0);
    // The maker is called when an entry comes into sight, so it must set up the whole row from its
    // index alone.
    list->showEntries(kEntries, [panel](int index) {
        auto* row = make<RelicRow>();
        row->setLayer(panel);
        row->setSlot(index);
        return row;
    });
    // Null for an entry that has no row at the moment, so the result may be used only for entries
    // in sight.
    const auto rowAt = [list](int index) {
        const auto rows = list->rows<RelicRow>();
        const auto found = std::ranges::find(rows, index, &RelicRow::index);
        return found != rows.end() ? *found : nullptr;
    };
    const std::size_t screenful = list->rows().size();
    EXPECT_LT(screenful, 12u);
    EXPECT_EQ(list->getInnerContainerSize().height, kEntries * kPitch);
    EXPECT_EQ(depthOf(rowAt(2)), kHalfRow + 2 * kPitch);
    EXPECT_TRUE(sees("Relic 0"));

    list->removeEntry(50'000);  // Far out of sight.
    // Entries are named by the index they were given, not by their place. The second call
    // therefore finds nothing to remove, and the count falls by one only.
    list->removeEntry(50'000);
    EXPECT_EQ(list->entryCount(), kEntries - 1);
    list->jumpToOffset(kPitch * 50'000);
    EXPECT_LE(list->rows().size(), screenful + 1);
    // Entry 50,001 has moved up into place 50,000 but keeps its index.
    EXPECT_EQ(depthOf(rowAt(50'001)), kHalfRow + 50'000 * kPitch);
    EXPECT_FALSE(sees("Relic 0"));

    list->jumpToOffset(list->getMaxOffset());
    // Removing a row removes its entry too. The list stood at its very end, so it must come back
    // to the new end, and unlike a list of fixed rows its inner height shrinks.
    list->remove(rowAt(kEntries - 1));
    EXPECT_TRUE(sees(formatText("Relic %d", kEntries - 2)));
    EXPECT_EQ(rowAt(kEntries - 1), nullptr);
    EXPECT_EQ(list->getInnerContainerSize().height, (kEntries - 2) * kPitch);
}

TEST_F(Lists, AListSaysItIsEmptyOnlyWhileItHasNoRow) {
    auto* panel = open<RelicPanel>();
    RowList* list = panel->list(0);
    list->sayWhenEmpty("Nothing here.");
    EXPECT_FALSE(sees("Nothing here."));
    list->clear();
    EXPECT_TRUE(sees("Nothing here."));
    list->add<RelicRow>(panel, 0);
    EXPECT_FALSE(sees("Nothing here."));
    list->remove(list->rows()[0]);
    EXPECT_TRUE(sees("Nothing here."));

    const auto makeRow = [panel](int index) {
        auto* row = make<RelicRow>();
        row->setLayer(panel);
        row->setSlot(index);
        return row;
    };
    list->showEntries(2, makeRow);
    EXPECT_FALSE(sees("Nothing here."));
    list->removeEntry(0);
    // Still called 1, although it is the only entry left.
    list->removeEntry(1);
    EXPECT_TRUE(sees("Nothing here."));
}

TEST_F(Lists, ARowHeldWhileTheLongListIsDraggedAwayIsDroppedAndDoesNotAct) {
    auto* panel = open<RelicPanel>();
    RowList* list = panel->list(0);
    list->showEntries(1000, [panel](int index) {
        auto* row = make<RelicRow>();
        row->setLayer(panel);
        row->setSlot(index);
        return row;
    });
    // Holds the row after the list has dropped it, so that its parent and its counter can still be
    // read.
    const Ref<RelicRow> first = retain(list->rows<RelicRow>().at(0));
    Vec2 finger = first->convertToWorldSpace({81, 0});
    input().touchBegan(finger);
    // Thirty steps of 15 drag the list by 450 points, far more than the held row needs to leave
    // the view.
    for (int move = 0; move < 30; ++move) {
        finger.y += 15;
        input().touchMoved(finger);
        step();
    }
    input().touchEnded(finger);
    wait(2);
    // The row was let go while it was being touched, and the lifted finger must not count as a
    // press of its button.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->upgrades, 0);
    EXPECT_FALSE(sees("Relic 0"));

    input().wheel(list->convertToWorldSpace({100, 100}), -400);
    wait(2);
    EXPECT_GT(list->rows<RelicRow>().at(0)->index(), 20);
    EXPECT_LT(list->rows().size(), 12u);
}

TEST_F(Lists, OnlyAnUnlockedRowsButtonActs) {
    const auto rows = open<RelicPanel>()->list(0)->rows<RelicRow>();
    for (const int row : {0, 1, 2}) tap(rows[row]->convertToWorldSpace({81, 0}));
    wait(0.2f);
    shot("ui_tabbed");
    EXPECT_EQ(rows[0]->upgrades, 1);
    EXPECT_EQ(rows[2]->upgrades, 0);
    // One for each of the rows 0 and 1; the locked row 2 shows none.
    EXPECT_EQ(findAll("LEVEL UP!").size(), 2u);
    wait(0.6f);
    // After 0.8 seconds in all the words have gone again.
    EXPECT_FALSE(sees("LEVEL UP!"));
}

TEST_F(Lists, ATabAsksItsGateAndOffersItsTutorial) {
    auto* panel = open<RelicPanel>();
    panel->list(0)->jumpToOffset(200);

    tapOn("Later");
    EXPECT_EQ(panel->currentTab(), 0);
    EXPECT_TRUE(sees(text(kRefusal)));

    // The panel stays open while the level changes, so the gate must be asked at every tap and not
    // once at the start.
    givenSaved("character_01_level", 2);
    tapOn("Later");
    EXPECT_EQ(panel->currentTab(), 2);
    EXPECT_FALSE(sees("Relic 0"));

    tapOn("Many");
    // The list was left at 200; coming back to its tab starts it from the top.
    EXPECT_EQ(panel->list(0)->getOffset(), 0);

    tapOn("Taught");
    EXPECT_TRUE(sees("Liora"));
}

TEST_F(Lists, OnlyTheTabsThatSomePlayerCanOpenAreListedAsScreens) {
    // Level 50 is out of reach for this player but not for all, so that tab counts. The tabs keep
    // their own numbers in the result.
    EXPECT_THAT(open<GatedPanel>()->openableTabs(), testing::ElementsAre(Pair(0, "Open"), Pair(1, "Later")));
}

TEST_F(Lists, AHubPanelFollowsThePurseLeadsToTheShopAndOnlyHides) {
    auto* hub = add(make<RecordingHub>());
    // The hub has to be in place before the panel opens and before a tap asks for the shop.
    player().setMainSceneLayer(hub);
    auto* panel = open<RelicPanel>(hub);

    player().addGold(1234567, false);
    step();
    EXPECT_TRUE(sees("1,234,567"));

    // Only the gold bar was given a plus, so the picture's name is enough to find it.
    tapOn("main_top_plus.png");
    EXPECT_EQ(hub->opened, std::pair(HubPanel::Shop, 2));

    tapOn("popup_button_x.png");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(hub->closings, 1);
    EXPECT_TRUE(hub->isTouchEnabled());
    // Closing a hub panel just hides it: it is still counted among the popups, and the hub is told
    // and takes touches again.
    EXPECT_EQ(popups().getPopupNowCount(), 1u);
}

}  // namespace
