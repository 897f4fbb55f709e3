#pragma once

/// The two fixed tables of combat: which state may follow which, and which element beats which.
class C_UNITSTATE {
public:
    enum E_STATE { IDLE, WALK, RUN, TARGET, ATTACK, SKILL_ATTACK, HIT, STURN, DIE, DEAD };
    static constexpr int kStateCount = DEAD + 1;

    static C_UNITSTATE* getInstance() { return &m_pUnitState; }

    /// Whether a unit in `current` may enter `wanted`. Only asks; the unit stores its own state.
    static bool changeState(E_STATE current, E_STATE wanted);
    /// Whether the attacker's element beats the defender's. An unknown element neither beats nor is beaten.
    static bool checkProp(int attacker, int defender);

private:
    static C_UNITSTATE m_pUnitState;
};
