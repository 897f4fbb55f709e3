#pragma once

#include "game/combat/units/unit.h"

/// Which class stands behind each unit type code.
namespace unit_factory {

using Creator = C_UNIT* (*)();

template <class Unit>
C_UNIT* create() {
    return make<Unit>();
}

/// For classes outside this folder, whose own are listed in unit_factory.cpp. Returns the creator that it replaces.
Creator registerType(int unitType, Creator creator);

/// A unit that is not set up yet; null for a code without a class.
C_UNIT* construct(int unitType);

}  // namespace unit_factory
