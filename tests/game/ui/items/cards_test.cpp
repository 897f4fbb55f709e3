/*
 * Opens item and stone cards in a scripted popup and checks the words on them, the results they
 * report and what they save. A test first makes its gear, since the card compares a piece with the
 * worn one and reads both from the managers. It then finds each stat by its place on the card, and
 * drives the card by taps at points in the card's own space.
 */
#include "game/ui/items/item_card.h"
#include "game/ui/items/stone_card.h"
#include "game/ui/items/widgets_fixture.h"

namespace {

using testing::ElementsAre;

class Cards : public WidgetsFixture {
protected:
    // The builder hands the card out through a reference to a local variable, so the popup must be
    // built before this method returns. The card belongs to the popup; the pointer is of no use
    // once the popup has closed.
    template <class Card, class Record>
    Card* open(const Record* record, const CardLook& look) {
        Card* card = nullptr;
        provide(E_POPUPLIST::Item, [&](Custom_Pop* popup) { card = Card::show(popup, record, look); });
        ui::openPopup(E_POPUPLIST::Item, nullptr, [this](int result) { results.push_back(result); });
        wait(0.2f);
        return card;
    }

    /// The labels of one slot's line in the left (-1) or right (+1) column, joined by spaces.
    static std::string line(const GearCard* card, int side, int slot) {
        // Labels are looked for two levels below the card, by their distance from its centre. Slot
        // 0 lies 32 above the centre and each further slot 9 lower, so slot 5 is at -13; one point
        // of deviation is allowed.
        std::string words;
        const Vec2 centre = card->getWorldBox().centre();
        for (const auto& child : card->getChildren()) {
            for (const auto& label : child->getChildren()) {
                const Vec2 at = label->getWorldBox().centre() - centre;
                const bool inLine = at.x * side > 30 && std::abs(at.y - (32 - 9 * slot)) < 1;
                if (inLine && label->describe().kind == Description::Kind::Label) words += label->describe().text + " ";
            }
        }
        // Cuts the last space. For an empty string, size() - 1 wraps round to the largest value,
        // which substr() takes as "up to the end", so the result is empty too.
        return words.substr(0, words.size() - 1);
    }

    std::vector<int> results;
};

TEST_F(Cards, AnItemsStatsKeepTheirLinesAndFormats) {
    const C_ITEM* item = own(ITEM::kShoulderPad, 20, 0, [](C_ITEM& made) {
        // A stat of zero leaves its line blank and the later ones do not move up: the third basic
        // stat stays on slot 2. Values are rounded for show, 3.26 to 3.3 and 152.6 to 153.
        made.basics = {{{5, 3.26}, {1, 0}, {3, 152.6}}};
        made.options[3] = {9, 12.5};
        made.fPrice = 1234567;
    });
    const auto* card = open<ItemCard>(item, {});

    EXPECT_EQ(line(card, -1, 0), "3.3% Defence");
    EXPECT_EQ(line(card, -1, 1), "");
    EXPECT_EQ(line(card, -1, 2), "153p Min ATK");
    EXPECT_EQ(line(card, +1, 3), "12.5% Crit Dmg");
    EXPECT_TRUE(shows(card, "1,234,567"));
    EXPECT_TRUE(shows(card, "Royal Ivory Pauldron"));
}

TEST_F(Cards, TheComparisonFollowsWhatBothCardsShow) {
    own(ITEM::kWeapon, 22, 4, [](C_ITEM& worn) {
        worn.isEquipment = true;
        // Kind, value and base value. Both weapons have the same base of 100, but differ in value,
        // 110 against 120.
        worn.basics[0] = {3, 110, 100};
    });
    const C_ITEM* item = own(ITEM::kWeapon, 50, 7, [](C_ITEM& spare) {
        spare.basics[0] = {3, 120, 100};
        spare.basics[1].value = 24890;
        spare.nEnhance = 70;
    });
    auto* card = open<ItemCard>(item, {.compares = true, .baseValueSwitch = true, .lock = CardLock::Check});
    card->addReportButton(-30, "button_short_a.png", CardText::Equip, CardResult::Equip);
    card->addCloseButton(30, "button_short_enhance.png", CardText::Sell);
    shot("item_cards");
    // Taps the switch between value and base value, which each of the two cards has for itself.
    const auto flip = [](const GearCard* which) { tap(which->convertToWorldSpace({82, 50.5f})); };

    EXPECT_EQ(line(card, -1, 0), "120p Min ATK ▲");
    EXPECT_EQ(line(card->upperCard(), -1, 0), "110p Min ATK");
    flip(card);
    // The arrow follows the numbers in sight: 120 against 110 points up, the base 100 against 110
    // points down, and 100 against 100 gives a dash.
    EXPECT_EQ(line(card, -1, 0), "100p Min ATK ▼");
    flip(card->upperCard());
    EXPECT_EQ(line(card, -1, 0), "100p Min ATK -");

    tap(card->convertToWorldSpace(ui::bottom(-30, 26).in(card)));
    EXPECT_THAT(results, ElementsAre(CardResult::Equip));
}

TEST_F(Cards, ACardKeepsToItsOwnItemThroughReloadsAndSelections) {
    auto* card = open<ItemCard>(own(ITEM::kRing, 1, 0), {.lock = CardLock::Check});
    // Selects another item behind the card's back. The lock must still go to the ring, number 1,
    // and leave the belt, number 2, for sale.
    itemManager().setSelectItemNum(own(ITEM::kBelt, 1, 0)->nUniqueNum);
    player().setStateAll();
    EXPECT_FALSE(card->refuseIfLocked());

    tapOn(card->lockCheck());
    EXPECT_FALSE(savedFile()["cha_01_item_1"]["isSale"].asBool(true));
    EXPECT_TRUE(savedFile()["cha_01_item_2"]["isSale"].asBool());
    EXPECT_TRUE(shows(card, "btn_lock.png") && shows(card, "main_check_on.png"));
    EXPECT_TRUE(player().getIsItemLock());
    EXPECT_TRUE(card->refuseIfLocked());

    // The record is changed directly, so the card shows the new numbers only after it is told to
    // refresh.
    card->item()->nEnhance = 3;
    card->item()->basics[1].value = 777;
    card->refreshItemInfo();
    EXPECT_TRUE(shows(card, "+3") && shows(card, "777p"));
}

TEST_F(Cards, ACardWithoutItsItemCanStillBeClosed) {
    for (const CardCross cross : {CardCross::Closes, CardCross::Reports}) {
        // No item was made or selected here, and the card must bear that even with a comparison
        // asked for.
        auto* card = open<ItemCard>(itemManager().getSelectItemFromNum(), {.compares = true, .cross = cross});
        card->setSellLock();
        tap(card->convertToWorldSpace(ui::topRight(-18, -24).in(card)));
        EXPECT_EQ(popups().getPopupNowCount(), 0u);
        // The results of both rounds add up in one list, so the cross that only closes has to come
        // first for this count to hold.
        EXPECT_EQ(results.size(), cross == CardCross::Reports ? 1u : 0u);
    }
}

TEST_F(Cards, AStonesOptionsAreComparedByKindAndRewrittenAfterAReroll) {
    C_STONE* socketed = stoneManager().createCraftStone(STONE::kDarkStone, STONE::kPolished);
    socketed->isEquipment = true;
    // The same kind twice, 8 and 12. The other stone's 10 beats the 8 in its own slot and yet gets
    // a downward arrow, so the comparison does not go slot by slot.
    socketed->options[4] = {NAMEINFO::kOptionGoldBonus, 8};
    socketed->options[5] = {NAMEINFO::kOptionGoldBonus, 12};
    C_STONE* stone = stoneManager().createCraftStone(STONE::kDarkStone, STONE::kEternal);
    stone->options[0].value = 6;
    stone->options[1].value = 0;
    stone->options[4] = {NAMEINFO::kOptionGoldBonus, 10};
    stone->options[5] = {NAMEINFO::kOptionInstantKill, 1.3};
    stone->basics[5].value = 24;

    auto* card = open<StoneCard>(stone, {.compares = true, .lock = CardLock::Check, .price = {.at = {74, -32.5f}}});
    card->addCloseButton(-60, "button_short_on_blue.png", CardText::Reset);
    card->addCloseButton(0, "button_short_a.png", CardText::Unequip);
    shot("stone_cards");
    EXPECT_EQ(line(card, -1, 5), "24% Dark ATK ▲");
    EXPECT_EQ(line(card, +1, 0), "6F Stage Skip ▲");
    EXPECT_EQ(line(card, +1, 1), "");
    EXPECT_EQ(line(card, +1, 4), "10% Gold Gain ▼");
    EXPECT_EQ(line(card, +1, 5), "1.3% Slay");

    // One option appears and another vanishes, as a reroll may do: the blank line must be filled
    // and the full one emptied.
    stone->options[1].value = 9;
    stone->options[5].value = 0;
    card->refreshStoneInfo();
    EXPECT_EQ(line(card, +1, 1), "9% Defence ▲");
    EXPECT_EQ(line(card, +1, 5), "");
    EXPECT_FALSE(shows(card, "main_button_select.png"));
    EXPECT_TRUE(player().getIsStoneReset());

    tapOn(card->lockCheck());
    EXPECT_FALSE(savedFile()["cha_01_stone_2"]["isSale"].asBool(true));
    EXPECT_TRUE(player().getIsStoneLock());
}

}  // namespace
