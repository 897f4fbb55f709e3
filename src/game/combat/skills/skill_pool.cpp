/*
 * Keeps the list of running effects and passes pause, resume, stop and delete on to them.
 */
#include "game/combat/skills/skill_pool.h"

#include "game/combat/skills/skill_effect.h"

void SkillPool::enlist(SkillEffect* skill, Layer* layer) {
    skill->setPool(*this);
    // Without a layer the effect is still listed, but gets no parent here.
    if (layer) layer->addChild(skill);
    m_vSkill.addLast(skill);
}

void SkillPool::pauseAll() {
    for (SkillEffect* skill : m_vSkill.all()) skill->pause();
}

void SkillPool::resumeAll() {
    for (SkillEffect* skill : m_vSkill.all()) skill->resume();
}

void SkillPool::stopAllSkill() {
    for (SkillEffect* skill : m_vSkill.all()) skill->stop();
}

void SkillPool::deleteSkill(SkillEffect* skill) {
    // An effect that the roster no longer holds is left alone, so deleting it twice is harmless.
    if (m_vSkill.remove(skill)) skill->removeFromBattle();
}

void SkillPool::deleteAll() {
    for (SkillEffect* skill : m_vSkill.all()) skill->removeFromBattle();
    m_vSkill.clear();
}
