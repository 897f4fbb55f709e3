#include "game/battle/party.h"

#include "game/combat/units/hero_sheet.h"
#include "game/combat/units/unit_manager.h"

void Party::enter(Layer* field, const Formation& formation) {
    const HeroSheet sheet = hero_sheets::ofPlayer();
    const float middle = field->getContentSize().width / 2;
    m_pHero = units().createHero({.layer = field,
                                  .from = {formation.startX, kGroundY},
                                  .home = {middle + formation.homeX, kGroundY},
                                  .num = std::max(sheet.costume.type, 0),
                                  .unitType = formation.heroType,
                                  .body = {0, 0, formation.bodyWidth, 100},
                                  .runSpeed = formation.runSpeed});
    for (int slot = 0; slot < std::ssize(sheet.pets); ++slot) {
        const float shift = 30 * static_cast<float>(slot);
        m_pPet.push_back(units().createHero({.layer = field,
                                             .from = {shift - 100, petHeight(slot)},
                                             .home = {middle - 95 + shift, petHeight(slot)},
                                             .num = sheet.pets[slot].type,
                                             .unitType = UnitType::Pet,
                                             .option = 1,
                                             .body = {0, 0, 60, 50},
                                             .runSpeed = 1.5f,
                                             .flag = true,
                                             .range = formation.petRange}));
    }
}

void Party::fall() {
    m_pHero->setDie();
    for (C_UNIT* pet : m_pPet) pet->setDie();
}

void Party::disband() {
    m_pHero = nullptr;
    m_pPet.clear();
}

float Party::petHeight(int slot) {
    // The third drops below the line, so that the usual three form a triangle.
    return (slot == 2 ? 280.f : 330.f) + 30 * static_cast<float>(slot);
}
