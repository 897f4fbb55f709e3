/*
 * Turns a unit type code into a new, bare unit by way of one table of creator functions. construct
 * looks the code up and calls what it finds, while registerType adds or replaces an entry in the
 * same table, so a registration affects only units made after it. Setting the unit up and putting
 * it on a layer is left to the caller.
 */
#include "game/combat/units/unit_factory.h"

#include <map>
#include <utility>

#include "game/combat/monsters/bosses.h"
#include "game/combat/monsters/dragon.h"
#include "game/combat/monsters/infinity_boss.h"
#include "game/combat/monsters/raid_boss.h"
#include "game/combat/monsters/tower_monsters.h"
#include "game/combat/monsters/varesh_monster.h"
#include "game/combat/monsters/wave_monster.h"
#include "game/combat/units/clone.h"
#include "game/combat/units/hero.h"
#include "game/combat/units/pet.h"
#include "game/combat/units/rival.h"

namespace unit_factory {
namespace {

std::map<int, Creator>& creators() {
    // A static inside the function is built on first use, so registerType works even when it is
    // called while other globals are still being initialised.
    static std::map<int, Creator> byType{
        {UnitType::Hero, create<C_HERO_01>},
        {UnitType::PvpHero, create<C_HERO_PVP>},
        {UnitType::RaidHero, create<C_HERO_RAID>},

        {UnitType::Pet, create<C_PET_01>},
        {UnitType::PvpRivalPet, create<C_PVP_PET>},
        {UnitType::InfinityRivalPet, create<C_PVP_INFINITY_PET>},
        {UnitType::MirrorRivalPet, create<C_MIRROR_PET>},

        {UnitType::HeroClone, create<C_HERO_COPY>},
        {UnitType::PvpHeroClone, create<C_HERO_PVP_COPY>},
        {UnitType::RaidHeroClone, create<C_MON_HERO_COPY>},
        {UnitType::PvpRivalClone, create<C_PVP_USER_COPY>},
        {UnitType::InfinityRivalClone, create<C_PVP_INFINITY_USER_COPY>},
        {UnitType::MirrorRivalClone, create<C_MIRROR_HERO_COPY>},
        {UnitType::TowerRivalClone, create<C_MON_TOWER_HERO_COPY>},

        {UnitType::PvpRival, create<C_PVP_USER>},
        {UnitType::InfinityRival, create<C_PVP_INFINITY_USER>},
        {UnitType::MirrorRival, create<C_MIRROR_HERO>},
        {UnitType::TowerRival, create<C_MON_TOWER_HERO>},

        {UnitType::Monster, create<C_MON_01>},
        {UnitType::Minion, create<C_MON_SUMMON>},
        {UnitType::InfinityBoss, create<C_MON_INFINITY_BOSS>},
        {UnitType::Boss, create<C_MON_BOSS>},
        {UnitType::WeeklyBoss, create<C_MON_BOSS_WEEK>},
        {UnitType::GuildBoss, create<C_MON_BOSS_GUILD>},
        {UnitType::RaidBoss1, create<C_MON_RAID_01>},
        {UnitType::RaidBoss2, create<C_MON_RAID_02>},
        {UnitType::RaidBoss3, create<C_MON_RAID_03>},
        {UnitType::VareshMonster, create<C_MON_VARESH>},
        {UnitType::Dragon, create<C_MON_DRAGON>},
        {UnitType::TowerBoss, create<C_MON_TOWER_BOSS>},
        {UnitType::TowerDragon, create<C_MON_TOWER_DRAGON>},
    };
    return byType;
}

}  // namespace

Creator registerType(int unitType, Creator creator) {
    // Indexing creates a null entry for a new code, so the first registration of a code returns
    // null. Registering null makes construct return null for that code.
    return std::exchange(creators()[unitType], creator);
}

C_UNIT* construct(int unitType) {
    // An unknown code gets a null entry in the table instead of raising an error, and the next
    // line turns that into a null unit.
    const Creator creator = creators()[unitType];
    return creator ? creator() : nullptr;
}

}  // namespace unit_factory
