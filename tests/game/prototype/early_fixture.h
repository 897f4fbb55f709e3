// A field for the early units, on the default pack, with the held document and the stage that they read.
#pragma once

#include "engine/animation/armature.h"
#include "game/prototype/early_roster.h"
#include "game/prototype/early_unit.h"
#include "support/arena.h"

/// Strikes with a fixed critical chance, and does nothing else.
class Striker final : public C_UNIT {
public:
    explicit Striker(float criticalChance) { m_fCrt = criticalChance; }
};

class EarlyArena : public Arena {
protected:
    EarlyArena() {
        layer->setContentSize({640, 1136});
        early::registerEffectArmatures();
        player().setNowStage1(1);
    }

    /// Only the units' actions go on: nobody drives their states.
    void holdStates() const { layer->unschedule("battle"); }

    static void hold(std::string_view document) { ASSERT_TRUE(gameServer().readJson(document)); }

    template <class Unit>
    Unit* addEarly(early::Kind kind, int option = 0, float x = 300, int number = 1) {
        UnitSetup setup{.layer = layer,
                        .from = {x, 275},
                        .home = {x, 275},
                        .num = number,
                        .unitType = UnitType::Monster,
                        .option = option,
                        .body = {0, 0, 75, 125},
                        .runSpeed = 2};
        return static_cast<Unit*>(units().adopt(early::construct(kind), setup));
    }

    /// The armatures that stand on the field, by name.
    std::vector<std::string> figuresOnField() const {
        std::vector<std::string> names;
        for (const auto& child : layer->getChildren()) {
            if (const auto* figure = dynamic_cast<const Armature*>(child.get())) names.push_back(figure->getName());
        }
        return names;
    }
};
