// Two canned movements for projectiles and skill icons.
#pragma once

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "game/core/engine_names.h"

struct C_CUSTOMACTION {
    /// Sends the node off the screen to the right.
    static void setActionBullet(Node* bullet, float seconds) {
        bullet->runAction(act::moveTo(seconds, {800, bullet->getPositionY()}));
    }

    /// For an icon that swells and rises above `caster`. The action is only built.
    static Action setActionSkill(const Node* caster) {
        const Size size = caster->getContentSize();
        return act::spawn({act::easeBackOut(act::scaleTo(0.2f, 3)), act::fadeIn(0.2f),
                           act::moveTo(0.5f, {size.width / 2, size.height + 100})});
    }
};
