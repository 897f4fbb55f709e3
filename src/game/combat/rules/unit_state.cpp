#include "game/combat/rules/unit_state.h"

#include "game/core/name_info.h"

namespace {

constexpr int kElementCount = NAMEINFO::kElementLight + 1;

// clang-format off
constexpr bool m_state[C_UNITSTATE::kStateCount][C_UNITSTATE::kStateCount] = {
    //          idle walk run target attack skill hit stun die dead
    /* idle   */ {1,  1,   1,   1,     0,     1,   1,   1,  1,  0},
    /* walk   */ {1,  1,   1,   1,     0,     1,   1,   1,  1,  0},
    /* run    */ {1,  1,   1,   1,     0,     1,   1,   1,  1,  0},
    /* target */ {1,  1,   1,   1,     1,     1,   1,   1,  1,  0},
    /* attack */ {1,  1,   1,   1,     0,     1,   1,   1,  1,  0},
    /* skill  */ {1,  1,   1,   1,     0,     1,   0,   1,  1,  0},
    /* hit    */ {1,  1,   1,   1,     1,     1,   1,   1,  1,  0},
    /* stun   */ {1,  0,   1,   0,     0,     0,   1,   0,  1,  0},
    /* die    */ {0,  0,   0,   0,     0,     0,   0,   0,  0,  1},
    /* dead   */ {0,  0,   0,   0,     0,     0,   0,   0,  0,  0},
};

constexpr bool m_bProp[kElementCount][kElementCount] = {
    //         none fire tree water dark light
    /* none  */ {0,  0,   0,   0,    0,   0},
    /* fire  */ {0,  0,   1,   0,    0,   0},
    /* tree  */ {0,  0,   0,   1,    0,   0},
    /* water */ {0,  1,   0,   0,    0,   0},
    /* dark  */ {0,  0,   0,   0,    0,   1},
    /* light */ {0,  0,   0,   0,    1,   0},
};
// clang-format on

bool isElement(int code) {
    return code >= NAMEINFO::kElementNone && code < kElementCount;
}

}  // namespace

C_UNITSTATE C_UNITSTATE::m_pUnitState;

bool C_UNITSTATE::changeState(E_STATE current, E_STATE wanted) {
    return m_state[current][wanted];
}

bool C_UNITSTATE::checkProp(int attacker, int defender) {
    return isElement(attacker) && isElement(defender) && m_bProp[attacker][defender];
}
