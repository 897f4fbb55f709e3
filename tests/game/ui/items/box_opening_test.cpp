/*
 * Opens a box of scripted rewards and follows its reveal on a clock that starts with the opening.
 * MixedDraw puts the results into the shared inventory, and the tests read the cells there while
 * time passes. The rewards must be saved as soon as the box opens, whereas the pictures, the Close
 * button and the back key follow later.
 */
#include "game/ui/items/box_opening.h"

#include "game/ui/items/widgets_fixture.h"

namespace {

/// Materials, then an item, then a stone.
class MixedDraw final : public BoxOpening {
public:
    explicit MixedDraw(int count) : count_(count) {}

private:
    // With a count of five, three materials come first, so the item is the fourth result and the
    // stone the fifth. A count below three adds no material, but still the item and the stone.
    BoxLook setGacha() override {
        for (int i = 2; i < count_; ++i) addMaterial(groceryManager().createGachaGrocery(kStandardMaterials));
        addItem(itemManager().createGachaItem(ITEM::kDrawAnyPart, 1, true, true, false));
        addStone(stoneManager().createGachaStone(STONE::kWaterStone, STONE::kCut));
        commit();
        return {.color = BoxColor::Stone, .grid = ResultGrid::fitting(count_)};
    }
    int count_;
};

class BoxOpenings : public WidgetsFixture {
protected:
    Custom_Pop* open(int count) {
        provide(E_POPUPLIST::StoneGachaItem);
        provide<MixedDraw>(E_POPUPLIST::GroceryGachaAni, count);
        return ui::openPopup(E_POPUPLIST::GroceryGachaAni, nullptr);
    }
    // Seconds count from the opening: after waitUntil(0.5f), waitUntil(4.0f) waits 3.5 more. The
    // times must rise within a test, and a plain wait() is not counted.
    void waitUntil(float seconds) { wait(seconds - std::exchange(elapsed_, seconds)); }

private:
    float elapsed_ = 0;
};

TEST_F(BoxOpenings, GrantFirstAndThenRevealOneByOne) {
    const Custom_Pop* popup = open(5);
    EXPECT_TRUE(savedFile().has("cha_01_stone_1"));
    EXPECT_EQ(server->uploads, 1);
    const Cell* item = inventory().getGachaSlot(0);
    const Cell* last = inventory().getStoneGachaSlot(0);

    waitUntil(0.5f);
    shot("box_intro");
    waitUntil(4.0f);
    EXPECT_FALSE(item->isVisible());
    waitUntil(4.8f);
    // The fourth cell of the row: 45 + 3 * 46 = 183 across, and 170 up.
    EXPECT_EQ(item->getPosition(), Vec2(135 - 90 + 46 * 3, 240 - 70));
    EXPECT_FALSE(last->isVisible());
    EXPECT_FALSE(shows(popup, "Close"));
    waitUntil(5.35f);
    EXPECT_TRUE(shows(popup, "Close"));
    EXPECT_EQ(last->getPopup(), nullptr);
    EXPECT_TRUE(player().getBackKeyLock());

    waitUntil(5.55f);
    ASSERT_NE(last->getPopup(), nullptr);
    EXPECT_FALSE(player().getBackKeyLock());
    // The stone's card has to go first, so that the tap below reaches the box.
    last->getPopup()->report(0);
    tap({135, 240 - 150});
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(BoxOpenings, AnyClosingEmptiesOnlyItsOwnResults) {
    // Shares the inventory with the results but is no result, so it must outlast them.
    auto* beneath = add(inventory().createPackageSlot(itemManager().viewPackageItem(5, ITEM::kRing), scene()));
    Custom_Pop* popup = open(20);
    waitUntil(9.8f);
    shot("box_twenty");
    popup->close();
    wait(1);

    EXPECT_EQ(popups().getPopupNowCount(), 0u);
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_EQ(
        inventory().getGachaSlotCount() + inventory().getStoneGachaSlotCount() + inventory().getGroceryGachaSlotCount(),
        0);
    EXPECT_EQ(inventory().getPackageSlot(0), beneath);
}

TEST_F(BoxOpenings, WhatLiesBeneathRecedes) {
    // As white as the brightest words of a list or a footnote, where neither the results nor the button come.
    add(ColorLayer::create(kWhite, {40, 20}))->setPosition(10, 10);
    open(1);
    waitUntil(0.5f);
    const Color beneath = colorAt({30, 20});
    // Even the strongest channel of the white layer must fall below 51.
    EXPECT_LT(std::max({int{beneath.r}, int{beneath.g}, int{beneath.b}}), 255 / 5);
}

TEST_F(BoxOpenings, WhatFindsNoRoomIsLeftOut) {
    while (stoneManager().hasRoomFor(1)) stoneManager().createGachaStone(STONE::kTreeStone, STONE::kRough);
    // The stone is drawn last and has no place, so four results remain and Close is there by 5.05
    // seconds.
    const Custom_Pop* popup = open(5);
    waitUntil(5.05f);
    EXPECT_EQ(inventory().getStoneGachaSlotCount(), 0);
    EXPECT_TRUE(shows(popup, "Close"));
}

}  // namespace
