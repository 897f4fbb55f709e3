// The player's hero as other players will meet it. Snapshot::read is the other half of this format.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/snapshot.h"
#include "game/player/data_manager.h"

using namespace online;

namespace {

/// The first `slots` of the selected indices below `count`.
std::vector<int> selectedOf(int count, int slots, const std::function<bool(int)>& isSelected) {
    // Filled in rising index order, not in the order of choosing, and cut off at `slots`: with 2,
    // 7, 9 and 12 selected and three slots, the result is 2, 7, 9.
    std::vector<int> selected;
    for (int index = 0; index < count && std::ssize(selected) < slots; ++index) {
        if (isSelected(index)) selected.push_back(index);
    }
    return selected;
}

// Works on its own copy of the indices, so the caller's list stays as it was. Each value keeps the
// position of its index, which is how the reader pairs the two lists.
std::vector<int> valuesOf(std::vector<int> indices, const std::function<int(int)>& valueOf) {
    std::ranges::transform(indices, indices.begin(), valueOf);
    return indices;
}

void addPotions(Form& form, C_DATA_MANAGER& state) {
    std::array<int, Snapshot::kPotionKinds> levels{}, counts{};
    for (int kind = 0; kind < Snapshot::kPotionKinds; ++kind) {
        levels[kind] = state.getPotionLv(static_cast<NAMEINFO::E_POTION>(kind));
        counts[kind] = state.getPotionEa(static_cast<NAMEINFO::E_POTION>(kind));
    }
    // Both lists are indexed by potion kind, as readPotion looks them up.
    form.list("potion_level", levels).list("potion_ea", counts);
}

// An empty slot goes as skill or pet 0, with that one's level.
void addSkills(Form& form, C_DATA_MANAGER& state) {
    auto skills = selectedOf(Snapshot::kSkillKinds, Snapshot::kSkillSlots,
                             [&](int skill) { return state.getSkillSelectBtn(skill); });
    // Fills up to three entries with 0: a lone skill 5 goes as 5, 0, 0, followed by the levels of
    // skills 5, 0 and 0.
    skills.resize(Snapshot::kSkillSlots);
    const auto levelOf = [&](int skill) { return state.getSkillLv(static_cast<NAMEINFO::E_SKILL>(skill)); };
    form.list("select_skill", skills).list("select_skill_level", valuesOf(skills, levelOf));
}

void addPets(Form& form, C_DATA_MANAGER& state) {
    auto pets =
        selectedOf(Snapshot::kPetKinds, Snapshot::kPetSlots, [&](int pet) { return state.getPetSelectBtn(pet); });
    // Counted before the resize, after which the size would be 5 whatever was selected. Pets 4 and
    // 9 go as a count of 2 and the types 4, 9, 0, 0, 0; the count tells readPets to stop before
    // the filling.
    form.integer("select_pet_count", std::ssize(pets));
    pets.resize(Snapshot::kPetSlots);
    form.list("pet_type", pets).list("pet_level", valuesOf(pets, [&](int pet) { return state.getPetLv(pet); }));
}

void addStats(Form& form, C_DATA_MANAGER& state) {
    // readStats and kPotionBonusKeys look these values up by the same names, so a key renamed here
    // must be renamed there too; one that is not found reads as 0.
    form.real("hp", state.getHp())
        .real("mp", state.getMp())
        .real("atk_min", state.getATK_Min())
        .real("atk_max", state.getATK_Max())
        .real("atk_magic", state.getMAGIC())
        .real("def", state.getDEF(), 2)
        .real("def_magic", state.getMagicDEF(), 2)
        .real("acc", state.getACC(), 2)
        .real("dod", state.getDOD(), 2)
        .real("crt", state.getCRTP(), 2)
        .real("crt_dmg", state.getCrtDmg(), 2)
        .real("pen", state.getPEN(), 2)
        .real("weight", state.getWeight())
        .real("die", state.getDIE(), 3)
        .real("die_def", state.getDIE_DEF(), 3)
        .real("crt_def", state.getCRTP_DEF(), 3)
        .real("crt_dmg_def", state.getCrtDmg_DEF(), 3)
        .real("hp_res", state.getHP_RES(), 3)
        .real("mp_res", state.getMP_RES(), 3)
        .real("hp_potion", state.getHP_POTION(), 3)
        .real("mp_potion", state.getMP_POTION(), 3)
        .real("acc_potion", state.getACC_POTION(), 3)
        .real("crt_potion", state.getCRT_POTION(), 3)
        .real("spd_potion", state.getSPD_POTION(), 3)
        .real("dmg_potion", state.getDMG_POTION(), 3)
        .real("pet_atk_dest", stoneManager().getEquipmentOptionStatPoint(NAMEINFO::kOptionPetAttack), 3)
        .real("skill_atk_dest", stoneManager().getEquipmentOptionStatPoint(NAMEINFO::kOptionSkillDamage), 3);
}

std::string itemList(const C_ITEM* item) {
    // An empty part still sends a list, whose row of 0 makes readItem return no item.
    if (!item) return "[0]";
    // The order is fixed by readItem, which takes the options from the fourth entry on. Row 12,
    // grade 3, enhancement 5 and a first option of 1.5 begin as "[12,3,5,1.50".
    std::string list = fmt::format("[{},{},{}", item->nLv, item->eGrade, item->nEnhance);
    for (const StatSlot& option : item->options) list += fmt::format(",{:.2f}", option.value);
    return list + ']';
}

Form snapshotForm() {
    C_DATA_MANAGER& state = player();
    Form form = playerForm(Form()
                               .text("guild_name", state.getGuildName())
                               .integer("guild_level", state.getGuildLevel())
                               .integer("guild_mark_no", state.getGuildMarkNum())
                               .integer("user_level", state.getLevel()));
    // The highest power goes first and the current one second; read() keeps them as highestPower
    // and currentPower.
    form.truncated("attack_power", state.getAttackPowerMax()).truncated("attack_power_now", state.getAttackPower());
    addPotions(form, state);
    addSkills(form, state);
    addPets(form, state);
    // The payment mark decides which costume table the type below is looked up in, so the two
    // belong together.
    form.integer("costume_payment", state.getIsSelectPurchaseCostume());
    form.integer("costume_type", state.getCostumeSelectedNum());
    addStats(form, state);
    for (int part = 0; part < std::ssize(Snapshot::kItemKeys); ++part) {
        // One number picks both the key and the equipped item, so kItemKeys must keep the order of
        // ITEM::E_ITEM_TYPE.
        form.text(Snapshot::kItemKeys[part], itemList(itemManager().getEquipmentItem(ITEM::E_ITEM_TYPE(part))));
    }
    return form;
}

}  // namespace

void C_SERVER_DATA_MANAGER::onPostMyPvpInfo(Layer* layer) {
    // The form is built in full before sendFor is called, so it carries the hero's state at the
    // moment of this call.
    sendFor(layer, {.script = "pvp_my_data_update.php?", .body = snapshotForm(), .tag = "onPostMyPvpInfo"});
}
