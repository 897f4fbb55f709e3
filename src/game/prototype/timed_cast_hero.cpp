#include "game/prototype/timed_cast_hero.h"

#include "engine/render/sprite.h"

namespace early {

void TimedCastHero::setSkillAttack(Layer* layer, int skillIndex, float factor, int level) {
    // The strikes read the factor while the cast makes them, and the blows that follow keep their own strength.
    castFactor_ = factor;
    PlayerHero::setSkillAttack(layer, skillIndex, factor, level);
    castFactor_ = 1;
}

bool TimedCastHero::reaches(const C_UNIT& target) const {
    const Rect own = m_pSprite->getBoundingBox();
    const Rect theirs = target.getSprite()->getBoundingBox();
    return own.minX() <= theirs.maxX() && theirs.minX() <= own.maxX();
}

void TimedCastHero::setUp(const UnitSetup& setup) {
    becomePlayer(setup);
    // The early monsters strike a small target with nothing at all: here the hero takes their blows in full, or the
    // stage could never be lost.
    m_bSmall = false;
    joinLayer(kTopZ);
    makeHitEffect();
}

}  // namespace early
