// A rival's side, as a duel builds it from another player's sheet.
#include "game/battle/party.h"
#include "support/arena.h"

namespace {

using RivalParty = Arena;

TEST_F(RivalParty, IsTheSheetsHeroWithPetsThatBelongToHim) {
    const Snapshot sheet = sheetOf(R"({"hp": 4321, "user_name": "Rook", "select_pet_count": 2,
                                       "pet_type": [3, 7], "pet_level": [5, 6], "pet_atk_dest": 50})");
    Party party;
    party.enter(layer,
                {.rival = true, .heroType = UnitType::PvpRival, .petType = UnitType::PvpRivalPet, .bodyWidth = 130},
                sheet, PotionBag({}, {}));
    ASSERT_NE(party.hero(), nullptr);
    EXPECT_EQ(party.hero()->getMaxHp(), 4321);
    // Checked fatally because the last line reads pets()[0], which an empty party would not have.
    ASSERT_EQ(party.pets().size(), 2u);
    for (const C_UNIT* pet : party.pets()) {
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->getOwner(), party.hero());
    }
    // Pets keep the order of the sheet's arrays: the first is type 3 at level 5. A pet_atk_dest of
    // 50 adds 50 percent to its attack, hence the factor 1.5.
    EXPECT_NEAR(party.pets()[0]->getAtkSmall(), player().getPvpPetAttackValue(3, 5) * 1.5, 1e-6) << "his stones";
}

}  // namespace
