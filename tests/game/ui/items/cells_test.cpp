/*
 * Checks the cells of items, stones and materials: what they draw, which card a tap opens, and how
 * the managers keep account of them. The managers create a cell and remember its place, while the
 * owner layer holds it as a child and receives the result of its card. Several tests therefore
 * remove cells, or their owner, from one side and look at the other. Numbers in the saved names
 * follow the order in which a test makes its things.
 */
#include "game/core/format.h"
#include "game/ui/items/widgets_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Receives what a card reports, on behalf of the cell that opened it.
class Owner final : public Layer, public CellOwner {
public:
    void popCallback_Ok(int result) override { results.push_back(result); }
    std::vector<int> results;
};

class Cells : public WidgetsFixture {
protected:
    // Lays cells out six to a row, 43 apart, for the pictures: place 7 comes to (73, 397). The
    // cell must not be null, so calls that expect a refusal do not go through here.
    template <class CellType>
    CellType* put(CellType* cell, int place = 0) {
        cell->setPosition(30 + 43 * (place % 6), 440 - 43 * (place / 6));
        owner->addChild(cell);
        return cell;
    }

    Owner* owner = add(make<Owner>());
};

TEST_F(Cells, ShowWhatTheyHold) {
    const auto* plain =
        put(inventory().createSlot(own(ITEM::kRing, 15, 7, [](C_ITEM& item) { item.isNew = false; }), owner));
    EXPECT_THAT(shown(plain),
                ElementsAre("item_bg.png", "item_line_sss.png", "gear_ring_03.png", "lv.15", "item_star_a_03.png"));

    // A grade far out of range must still find a frame. The item is new, worn, locked and enhanced
    // at once, so all the marks appear together and their order is checked. The number in the
    // pictures rises with the level: 15 gives 03 and 50 gives 10.
    const C_ITEM* marked = own(ITEM::kWeapon, 50, 3, [](C_ITEM& item) {
        item.eGrade = 99;
        item.nEnhance = 70;
        item.isEquipment = true;
        item.isSale = false;
    });
    EXPECT_THAT(shown(put(inventory().createSlot(marked, owner), 1)),
                ElementsAre("item_bg.png", "item_line_e.png", "gear_sword_10.png", "lv.50", "item_star_a_10.png", "+70",
                            "item_equipment.png", "main_noti.png", "btn_lock.png"));

    const C_STONE* stone = stoneManager().createCraftStone(STONE::kFireStone, STONE::kEternal);
    EXPECT_THAT(shown(put(inventory().createSlot(stone, owner), 2)),
                ElementsAre("item_bg.png", "item_line_e.png", "stone_fire_5.png", "lv.5", "stone_star_005.png",
                            "main_noti.png", "main_button_select.png"));

    const C_GROCERY drawn{.eGroceryType = 8, .nGroceryValue = 25};
    auto* material = put(inventory().createGroceryGachaSlot(&drawn, owner), 3);
    // Calls that mean something for gear must leave a material's cell as it is: no lock and no
    // enhancement is added to its three parts.
    material->setLockItem(true);
    material->setEnhanceLevel();
    material->setBtnTouch(false);
    EXPECT_THAT(shown(material), ElementsAre("item_bg.png", "grocery_008.png", "25"));

    player().setGroceryValue(13, 1500);
    EXPECT_TRUE(shows(put(groceryManager().createSlot(13, owner), 4), "x 1.5K"));
    auto* recipe = put(C_Craft_Slot::create(), 5);
    recipe->setSlot(6);
    EXPECT_TRUE(shows(recipe, "stone_water_2.png"));

    for (int part = 0; part < ITEM::kPartCount; ++part) {
        // One cell for each part, from the second row on, with rising levels and grades: part 4
        // has level 19 and grade 4. Only the picture shows them; nothing is asserted.
        const C_ITEM* item = own(ITEM::E_ITEM_TYPE(part), 4 * part + 3, part % 8);
        put(inventory().createSlot(item, owner), 6 + part)->setSelectItem(part == 4);
    }
    shot("cells");
}

TEST_F(Cells, ATapSelectsClearsTheNewMarkAndReportsToTheOwner) {
    provide(E_POPUPLIST::EquipItem);
    // Takes number 1, so that the ring is number 2 and a tap that acted on the first item would be
    // noticed.
    own(ITEM::kBelt, 1, 0);
    const C_ITEM* item = own(ITEM::kRing, 1, 0);
    auto* cell = put(inventory().createSlot(item, owner));
    cell->setPopupType(CellCard::Equipment);
    cell->setBtnTouch(false);
    tapOn(cell);
    EXPECT_EQ(cell->getPopup(), nullptr);

    cell->setBtnTouch(true);
    tapOn(cell);
    EXPECT_EQ(itemManager().getSelectItemFromNum(), item);
    EXPECT_FALSE(shows(cell, "main_noti.png"));
    EXPECT_FALSE(savedFile()["cha_01_item_2"]["isNew"].asBool(true));

    // The card is fetched while its cell still exists. Then the cell goes, and the card has to
    // reach the owner without it.
    Custom_Pop* card = cell->getPopup();
    inventory().removeAll();
    step();
    card->report(21);
    EXPECT_THAT(owner->results, ElementsAre(21));
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(Cells, EachKindOpensItsOwnCard) {
    using enum E_POPUPLIST;
    std::optional<E_POPUPLIST> opened;
    for (const auto id : {Item, EquipItem, GachaItem, PackageItem, PvpItem, StoneItem, StoneGachaItem, GroceryItem}) {
        provide(id, [&opened, id](Custom_Pop*) { opened = id; });
    }
    // A layer that is no CellOwner, as a box opening is: the card only closes.
    const auto cardOf = [&](Cell* cell, int type) {
        opened.reset();
        cell->setBgLayer(scene());
        cell->setPopupType(CellCard(type));
        cell->setDescriptionPopup();
        if (opened) cell->getPopup()->report(0);
        return opened;
    };
    const auto filled = [](auto* cell, const auto* record) {
        cell->setSlot(record, false);
        return cell;
    };
    const C_ITEM* preview = itemManager().viewPackageItem(5, ITEM::kBelt);
    const std::map<int, E_POPUPLIST> cards{{0, Item},    {1, EquipItem},  {2, GachaItem},      {3, PackageItem},
                                           {4, PvpItem}, {10, StoneItem}, {11, StoneGachaItem}};
    // Runs past the known types on purpose: 5 to 9, 12 and 13 are not in the map and must open
    // nothing.
    for (int type = 0; type <= 13; ++type) {
        const auto card = cards.contains(type) ? std::optional(cards.at(type)) : std::nullopt;
        EXPECT_EQ(cardOf(filled(C_Inventory_Slot::create(), preview), type), card) << type;
        // The record is an item, so a stone cell opens the item cards of types 0 to 4 but neither
        // of the stone cards, 10 and 11.
        EXPECT_EQ(cardOf(filled(C_Stone_Slot::create(), preview), type), type < 10 ? card : std::nullopt) << type;
        // An empty optional equals no popup, so "no card" and "another card" both count as false.
        // Type 3 must not open the package card here, though it does so for the other two cells.
        EXPECT_EQ(cardOf(filled(C_Package_Slot::create(), preview), type) == PackageItem, type == 0) << type;
    }
    EXPECT_EQ(itemManager().getSelectPackageItemFromNum(), preview);

    player().setGroceryValue(7, 1);
    // A material has one card, whichever type is set; type 2 would be a drawn item's card
    // elsewhere.
    EXPECT_EQ(cardOf(groceryManager().createSlot(7, owner), 2), GroceryItem);
    EXPECT_EQ(player().getGrocerySelectNum(), 7);
    EXPECT_EQ(popups().getPopupNowCount(), 0u);
}

TEST_F(Cells, AGridForgetsCellsThatAreRemovedOrDieWithTheirScreen) {
    const C_ITEM* first = own(ITEM::kRing, 1, 0);
    const C_ITEM* second = own(ITEM::kRing, 1, 0);
    inventory().removeSlot(put(inventory().createSlot(first, owner)));
    const Cell* kept = put(inventory().createSlot(second, owner));
    // The second item has its cell already, so a further one is refused and takes no place.
    EXPECT_EQ(inventory().createSlot(itemManager().getItem(2), owner), nullptr);
    // Counts places, not living cells: the removed first cell leaves an empty place 0, and the
    // second stays at 1.
    EXPECT_EQ(inventory().getSlotCount(), 2);
    EXPECT_EQ(inventory().getSlot(first), nullptr);
    EXPECT_EQ(inventory().getSlot(1), kept);
    EXPECT_EQ(owner->getChildren().size(), 1u);

    // The cells die with their owner, without a word to the inventory. It must answer null for
    // them from then on and still let itself be emptied; the owner is not used after this.
    owner->removeFromParent();
    step();
    EXPECT_EQ(inventory().getSlot(second), nullptr);
    inventory().removeAll();
    EXPECT_EQ(inventory().getSlotCount(), 0);
}

TEST_F(Cells, MaterialsAreListedInOrderWithoutGaps) {
    // Given out of order, they are listed as 3, 7, 12, 13, 14, 15, 16, 24. Once 7 is gone, 12
    // moves up to place 1 and 24 to place 6, while the count of places stays 8 and the last one is
    // empty.
    for (const int kind : {12, 3, 7, 13, 14, 15, 16, 24}) player().setGroceryValue(kind, 5);
    groceryManager().loadSlotAll(owner);
    groceryManager().removeSlot(groceryManager().getSlot(1));
    groceryManager().resetGroceryPosition();

    EXPECT_EQ(groceryManager().getSlotCount(), 8);
    EXPECT_EQ(groceryManager().getSlot(1)->getItemUniqueNum(), 12);
    EXPECT_EQ(groceryManager().getSlot(1)->getPosition(), Vec2(28, 155.5f));
    EXPECT_EQ(groceryManager().getSlot(6)->getPosition(), Vec2(71, 198.5f));
    EXPECT_EQ(groceryManager().getSlot(7), nullptr);
}

TEST_F(Cells, TakingOffAPartSavesIt) {
    const auto wear = [](C_ITEM& item) { item.isEquipment = true; };
    put(inventory().createEquipSlot(own(ITEM::kRing, 1, 0, wear), owner));
    put(inventory().createEquipSlot(own(ITEM::kBelt, 1, 0, wear), owner));
    // Number 3 is not worn and number 4 is, but neither is given a cell by hand. After the belt
    // and the boots are taken off, only the ring, number 1, may be saved as worn.
    own(ITEM::kBoots, 1, 0);
    own(ITEM::kBoots, 1, 0, wear);
    inventory().loadSlotAll();

    inventory().removeEquipSlot(ITEM::kBelt);
    inventory().setSlotEquipment(ITEM::kBoots);
    EXPECT_EQ(inventory().getEquipSlot(1), nullptr);
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(savedFile()[formatText("cha_01_item_%d", number)]["isEquipment"].asBool(), number == 1) << number;
    }
}

TEST_F(Cells, ComposingPaysRefundsAndReplacesTheInputs) {
    player().addDia(100, false);
    const double diamonds = player().getDia();
    const double rolls = player().getEnhanceRoll();
    const auto choose = [&](int level, int enhance) {
        const C_ITEM* item = own(ITEM::kShield, level, 2, [&](C_ITEM& made) { made.nEnhance = enhance; });
        put(inventory().createComposeSlot(item, owner));
        // One item cannot fill both places, or it would be its own partner.
        EXPECT_EQ(inventory().createComposeSlot(item, owner), nullptr);
    };

    choose(10, 24);
    // One input is not enough: nothing happens and nothing is paid.
    inventory().setComposing();
    EXPECT_EQ(player().getDia(), diamonds);
    choose(10, 25);
    inventory().setComposing();

    EXPECT_EQ(player().getDia(), diamonds - composePrice(2));
    EXPECT_EQ(savedFile()["enhance_roll"].asReal(), rolls + 740);
    EXPECT_EQ(itemManager().getSelectItemFromNum()->eType, ITEM::kShield);
    // The product is the third item made and keeps that number, but moves up to the first saved
    // entry, since both inputs are gone.
    EXPECT_EQ(savedFile()["cha_01_item_1"]["nUniqueNum"].asInt(), 3);
    EXPECT_FALSE(savedFile().has("cha_01_item_2"));
    EXPECT_THAT(owner->getChildren(), IsEmpty());
    EXPECT_EQ(server->uploads, 0);

    choose(23, 0);
    choose(25, 0);
    // The first composing, at level 10, uploaded nothing; this one, with levels 23 and 25, uploads
    // once.
    inventory().setComposing();
    EXPECT_EQ(server->uploads, 1);
}

}  // namespace
