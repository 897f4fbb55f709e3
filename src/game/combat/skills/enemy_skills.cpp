/*
 * Sends a boss's effect off facing left and, at the impact, strikes the player's side with the
 * attack exactly as given.
 */
#include "game/combat/skills/enemy_skills.h"

#include "game/combat/units/unit_manager.h"

void EnemySkill::setSkill(Layer* layer, int kind, double atk, Vec2 position, float delay, int level) {
    m_pBgLayer = layer;
    m_nKind = kind;
    m_dAtk = atk;
    m_nLevel = level;
    launch(position, delay, -1);
}

void EnemySkill::takeEffect() {
    units().skillAtkCollisionHero(m_pSprite, m_dAtk, hitsAs_.value_or(m_nKind), stunSeconds());
}
