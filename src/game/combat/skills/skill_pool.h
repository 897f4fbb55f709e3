#pragma once

#include "engine/scene/layer.h"
#include "game/combat/roster.h"
#include "game/core/engine_names.h"

class SkillEffect;

/// The running effects of one family of skills, for the battle to pause, stop and clear.
class SkillPool {
public:
    /// The layer that impacts shake.
    void setShakeLayer(Layer* layer) { m_pShakeLayer = layer; }
    Layer* getShakeLayer() const { return m_pShakeLayer; }

    void pauseAll();
    void resumeAll();
    /// For a battle that is decided: nothing that is still flying will land.
    void stopAllSkill();
    void deleteSkill(SkillEffect* skill);
    void deleteAll();

protected:
    /// Hands the effect to the layer, with which it goes at the latest.
    void enlist(SkillEffect* skill, Layer* layer);

private:
    Roster<SkillEffect> m_vSkill;
    Weak<Layer> m_pShakeLayer;
};
