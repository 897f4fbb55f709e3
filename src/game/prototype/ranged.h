// The cycle of the early units that fight from afar: run home, wait for the hero to come within range, lob a shot,
// and run home again.
#pragma once

#include "game/prototype/early_unit.h"

namespace early {

struct RangedCycle {
    /// The run goes on this long before it starts to look for the hero.
    bool waitsBeforeLooking = true;
    float shotRise = 100;
    float attackDelay = 0.33f;
    /// Whether an attack that ends without a target asks the state table before it turns idle.
    bool asksToIdle = true;
    /// Whether a disabled unit stops running home and shooting.
    bool heedsDisabling = false;
};

class RangedUnit : public EarlyUnit {
public:
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool setAttack(C_UNIT* target) override;

protected:
    RangedUnit(const Animations& animations, const RangedCycle& cycle) : EarlyUnit(animations), cycle_(cycle) {}

private:
    void shoot();
    void endWithoutTarget();

    RangedCycle cycle_;
};

}  // namespace early
