/*
 * Gathers everything that describes a hero into one `HeroSheet`, whether it comes from the player
 * state, a rival's snapshot from the server or a row of the tower table. The code that builds a
 * unit can then treat them alike. Sheets are returned by value and hold what was true when they
 * were made. A field that a source doesn't supply keeps the default of the struct.
 */
#include "game/combat/units/hero_sheet.h"

#include <algorithm>

#include "engine/animation/skeleton_data.h"
#include "game/combat/units/pet.h"
#include "game/core/json_reader.h"
#include "game/core/name_info.h"
#include "game/core/tables.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"

namespace {

// The values are column numbers in the table, and an entry without a number follows the one
// before: Costume is 15, Hp 16 and MpRegen 33. A new entry in the middle would shift those after
// it up to the next explicit number. `FirstSkill` and `FirstPotionBonus` each open a run of
// columns that `ofTowerHero` reads by offset.
enum class TowerHeroColumn {
    Level = 4,
    FirstSkill = 11,
    PaidCostume = 14,
    Costume,
    Hp,
    Mp,
    AttackMin,
    AttackMax,
    MagicAttack,
    Defence,
    MagicDefence,
    Accuracy,
    Dodge,
    Critical,
    CriticalDamage,
    Penetration,
    InstantKill,
    InstantKillResistance,
    CriticalResistance,
    CriticalDamageResistance,
    HpRegen,
    MpRegen,
    FirstPotionBonus,
    MagicPenetration = 53,
};

// The resistances and the magic penetration are not set here and keep their defaults. Designated
// initialisers have to follow the order in which the struct declares its fields, so a new stat
// goes in at its declared place.
HeroSheet::Stats playerStats() {
    C_DATA_MANAGER& data = player();
    return {.hp = data.getHp(),
            .mp = data.getMp(),
            .attackMin = data.getATK_Min(),
            .attackMax = data.getATK_Max(),
            .magicAttack = data.getMAGIC(),
            .defence = data.getDEF(),
            .magicDefence = data.getMagicDEF(),
            .penetration = data.getPEN(),
            .accuracy = data.getACC(),
            .dodge = data.getDOD(),
            .critical = data.getCRTP(),
            .criticalDamage = data.getCrtDmg(),
            .instantKill = data.getDIE(),
            .hpRegen = data.getHP_RES(),
            .mpRegen = data.getMP_RES(),
            .petAttackBonus = stoneManager().getEquipmentOptionStatPoint(NAMEINFO::kOptionPetAttack)};
}

// Packs the selected skills into the slots without gaps, in the order of their numbers: with 2 and
// 5 selected, slot 0 holds 2 and slot 1 holds 5. Once the slots are full further selections are
// passed over, and slots left over keep their default.
void addPlayerSkills(HeroSheet& sheet) {
    int slot = 0;
    for (int skill = 0; skill < HeroSheet::kSkillKinds && slot < HeroSheet::kSkillSlots; ++skill) {
        if (player().getSkillSelectBtn(skill)) sheet.skills[slot++] = {skill, player().getSkillNowLv(skill)};
    }
}

HeroSheet::Costume playerCostume() {
    return {.payment = player().getIsSelectPurchaseCostume() ? 1 : 0, .type = player().getCostumeSelectedNum()};
}

void addPlayerPets(HeroSheet& sheet) {
    for (const int pet : hero_sheets::playerPets()) sheet.pets.push_back({pet, player().getPetLv(pet)});
}

void addPlayerPotions(HeroSheet& sheet) {
    C_DATA_MANAGER& data = player();
    // The order has to follow the potion kinds, because the loop below pairs each bonus with the
    // level of the same index.
    const double bonuses[HeroSheet::kPotionKinds] = {data.getHP_POTION(),  data.getMP_POTION(),  data.getACC_POTION(),
                                                     data.getCRT_POTION(), data.getSPD_POTION(), data.getDMG_POTION()};
    for (int kind = 0; kind < HeroSheet::kPotionKinds; ++kind) {
        sheet.potions[kind] = {.level = data.getPotionLv(kind), .bonus = bonuses[kind]};
    }
}

// Leaves `petAttackBonus` at its default, unlike `playerStats`, and does fill in the resistances
// and the magic penetration.
HeroSheet::Stats towerHeroStats(const TableRow& row) {
    using enum TowerHeroColumn;
    return {.hp = row.real(Hp),
            .mp = row.real(Mp),
            .attackMin = row.real(AttackMin),
            .attackMax = row.real(AttackMax),
            .magicAttack = row.real(MagicAttack),
            .defence = row.real(Defence),
            .magicDefence = row.real(MagicDefence),
            .penetration = row.real(Penetration),
            .magicPenetration = row.real(MagicPenetration),
            .accuracy = row.real(Accuracy),
            .dodge = row.real(Dodge),
            .critical = row.real(Critical),
            .criticalDamage = row.real(CriticalDamage),
            .instantKill = row.real(InstantKill),
            .criticalResistance = row.real(CriticalResistance),
            .criticalDamageResistance = row.real(CriticalDamageResistance),
            .instantKillResistance = row.real(InstantKillResistance),
            .hpRegen = row.real(HpRegen),
            .mpRegen = row.real(MpRegen)};
}

}  // namespace

namespace hero_sheets {

// The selected pets in the order of their numbers, at most `kPetSlots` of them; the list is empty
// when none is selected.
std::vector<int> playerPets() {
    std::vector<int> pets;
    for (int pet = 0; pet < HeroSheet::kPetKinds && std::ssize(pets) < HeroSheet::kPetSlots; ++pet) {
        if (player().getPetSelectBtn(pet)) pets.push_back(pet);
    }
    return pets;
}

// Uses the same two helpers as `ofPlayer`, so the figures read ahead are those that a sheet made
// from the same player state will ask for. A change of costume or pets afterwards calls for
// another run.
void readAheadPlayerFigures() {
    const HeroSheet::Costume costume = playerCostume();
    const TableRow figure{costume.table(), costume.row()};
    engine::SkeletonData::prefetch(figure.text(CostumeInfoColumn::SkeletonData),
                                   figure.text(CostumeInfoColumn::SkeletonAtlas));
    for (const int pet : playerPets()) Pet::readAhead(pet);
}

// A copy of the moment: later changes to the player don't reach a sheet that has been handed out.
HeroSheet ofPlayer() {
    HeroSheet sheet;
    sheet.name = player().getUserName();
    sheet.level = player().getLevel();
    sheet.guildName = player().getGuildName();
    sheet.guildMark = player().getGuildMarkNum();
    sheet.stats = playerStats();
    sheet.costume = playerCostume();
    addPlayerSkills(sheet);
    addPlayerPets(sheet);
    addPlayerPotions(sheet);
    return sheet;
}

// The snapshot is read anew on each call, so a caller that needs the rival more than once does
// better to keep the sheet.
HeroSheet ofPvpRival() {
    return Snapshot::read(gameServer().getJsonPvpCopy());
}

HeroSheet ofInfinityRival() {
    return Snapshot::read(gameServer().getJsonPvpInfinityCopy());
}

// The floor is used as the row number as it stands. The table gives one level, which also serves
// for the skills and the potions; name, guild and pets are not filled in.
HeroSheet ofTowerHero(int floor) {
    using enum TowerHeroColumn;
    const TableRow row{Table::TowerHero, floor};
    HeroSheet sheet;
    sheet.level = row.integer(Level);
    sheet.stats = towerHeroStats(row);
    sheet.costume = {.payment = row.integer(PaidCostume), .type = row.integer(Costume)};
    for (int slot = 0; slot < HeroSheet::kSkillSlots; ++slot) {
        // As in a snapshot, a number that names no skill leaves the slot empty.
        const int skill = row.integer(Column(FirstSkill) + slot);
        sheet.skills[slot] = {skill >= 0 && skill < HeroSheet::kSkillKinds ? skill : 0, sheet.level};
    }
    for (int kind = 0; kind < HeroSheet::kPotionKinds; ++kind) {
        // The bonuses lie side by side from column 34, so kind 2 reads column 36.
        sheet.potions[kind] = {.level = sheet.level, .bonus = row.real(Column(FirstPotionBonus) + kind)};
    }
    return sheet;
}

}  // namespace hero_sheets

// The type numbers count only among bought costumes: type 4 has the female voice when it was
// bought, and the same number on a costume that was not bought gives false.
bool hasFemaleVoice(const HeroSheet::Costume& costume) {
    constexpr int kFemaleCostumes[] = {1, 4, 5, 7, 9};
    return costume.bought() && std::ranges::count(kFemaleCostumes, costume.type) > 0;
}
