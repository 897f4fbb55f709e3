// The pets: their levels, which are owned and which go into battle, and what they add to the hero.
#pragma once

#include "game/core/name_info.h"
#include "game/player/stored.h"

/// The stat that a pet adds to.
namespace PetGroup {
enum Kind : int { Hp, Defence, Attack, Penetration, Accuracy };
}

namespace family {

class Quests;

class Pets {
public:
    explicit Pets(Quests& quests) : quests_(quests) {}

    void initPetLv() { levels_.load(); }
    void savePetLv(int pet, bool flush) { levels_[pet].save(flush); }
    int getPetLv(int pet) const { return levels_.get(pet); }
    void upgradePetLv(int pet, int levels);

    // From the table. The PvP form takes the level of an opponent's pet.
    static int getPetType(int pet);
    double getPetUpgradeCost(int pet) const;
    double getPetAttackValue(int pet) const { return getPvpPetAttackValue(pet, getPetLv(pet)); }
    static double getPvpPetAttackValue(int pet, int level);
    double getPetAddStatValue(int pet) const;
    /// The bonuses of the group's pets that go into battle.
    double getPetSelectAddStatValue(int group) const;

    void setPetisPayment(int pet, bool owned) { ownedKey(pet).set(owned, kFlush); }
    bool getPetisPayment(int pet) const { return ownedKey(pet).get(); }
    void setPetSelectBtn(int pet, bool fights) { fightsKeys().set(pet, fights, kFlush); }
    bool getPetSelectBtn(int pet) const { return fightsKeys().get(pet); }
    void initPetSelectedNum() { selected_.load(); }
    void setPetSelectedNum(int pet) { selected_.set(pet); }
    int getPetSelectedNum() const { return selected_.get(); }
    /// Asks the hub to show the pets again.
    void setPetChanged(bool changed) { changed_ = changed; }
    bool getPetChanged() const { return changed_; }

private:
    static SaveKey<bool> ownedKey(int pet) { return {"pet_%02d_payment", pet}; }
    /// A battle's setting up asks of every pet whether it fights, again and again.
    static const SaveKeyRun<bool>& fightsKeys();

    Quests& quests_;
    StoredArray<int> levels_{"pet_level_%02d", NAMEINFO::kPetCount, kNoFlush};
    Stored<int> selected_{"selected_pet_number", kFlush, {.initial = -1}};
    bool changed_ = false;
};

}  // namespace family
