/*
 * Turns a side and a stage code, or a Kind, into a unit object. create looks the pair up in a
 * table and hands the new unit to the live registry, while construct only builds the object and
 * registers nothing.
 */
#include "game/prototype/early_roster.h"

#include "engine/host/log.h"
#include "game/combat/units/unit_factory.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/format.h"
#include "game/prototype/early_hero.h"
#include "game/prototype/knight.h"
#include "game/prototype/princess.h"
#include "game/prototype/stage_monster.h"
#include "game/prototype/timed_cast_hero.h"

namespace early {
namespace {

struct Entry {
    Side side;
    int code;
    unit_factory::Creator create;
    /// What the live registry's searches and strikes take it for.
    int liveType;
};

// Side and code form the key together, since Hero and Boss are both 0. The first matching row
// wins, and the three enemy codes share one class.
const Entry kEntries[] = {
    {Side::Player, Code::Hero, unit_factory::create<TimedCastHero>, UnitType::Hero},
    {Side::Player, Code::SecondHero, [] { return unit_factory::construct(UnitType::HeroClone); }, UnitType::HeroClone},
    {Side::Player, Code::Rescued, unit_factory::create<C_PVP_PRINCESS>, UnitType::PvpHeroClone},
    {Side::Enemy, Code::Wave, unit_factory::create<C_MON_02>, UnitType::Monster},
    {Side::Enemy, Code::UpperWave, unit_factory::create<C_MON_02>, UnitType::Monster},
    {Side::Enemy, Code::Boss, unit_factory::create<C_MON_02>, UnitType::Monster},
};

}  // namespace

C_UNIT* create(Side side, const UnitSetup& setup) {
    for (const Entry& entry : kEntries) {
        if (entry.side != side || entry.code != setup.unitType) continue;
        // The set-up is copied so that the stage's code can be replaced by the live type without
        // changing the caller's: SecondHero goes in as 1 and is filed as UnitType::HeroClone.
        UnitSetup filed = setup;
        filed.unitType = entry.liveType;
        return units().adopt(entry.create(), filed);
    }
    engine::logError(formatText("The prototype stage has no unit under the code %d", setup.unitType));
    return nullptr;
}

// Kind::Hero builds C_HERO, whereas Code::Hero in the table builds TimedCastHero.
C_UNIT* construct(Kind kind) {
    switch (kind) {
        case Kind::Knight: return make<C_PVP_UNIT>();
        case Kind::KnightCopy: return make<C_PVP_COPY>();
        case Kind::StageMonster: return make<C_MON_02>();
        case Kind::Princess: return make<C_PVP_PRINCESS>();
        case Kind::Hero: return make<C_HERO>();
    }
    return nullptr;
}

}  // namespace early
