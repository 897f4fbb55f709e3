/*
 * Looks up how a skill pushes a unit and computes where the push ends, using a table that
 * heroKnockBacks fills from a few distances. Callers take a row with of() and pass it to
 * destinationX on the same table, which supplies the guard.
 */
#include "game/combat/rules/knock_back.h"

namespace rules {

KnockBack KnockBackTable::of(int skillIndex) const {
    return skillIndex >= 0 && skillIndex < SkillIndex::Count ? bySkill[skillIndex] : KnockBack{};
}

float KnockBackTable::destinationX(const KnockBack& knockBack, float x, float windowWidth) const {
    if (knockBack.move == KnockBack::Move::ToCentre) return windowWidth / 2 + knockBack.distance;
    // Tests where the unit stands, not where it would land: with a left margin of 50, a push of
    // -30 takes a unit from 55 to 25.
    const bool hasRoom = guardedEdge == Edge::Left ? x > margin : x < windowWidth - margin;
    return knockBack.move != KnockBack::Move::Guarded || hasRoom ? x + knockBack.distance : x;
}

KnockBackTable heroKnockBacks(KnockBackTable::Edge guardedEdge, float margin, const HeroPushes& pushes) {
    using enum KnockBack::Move;
    // Distance 0 leaves the unit in place.
    const KnockBack stagger{.move = Free};
    const KnockBack stun{.move = Slide, .distance = pushes.stunSlide, .then = KnockBack::Then::Stun, .stunSeconds = 3};

    // Heal, copy and berserk are not assigned below and keep the default row without a move.
    KnockBackTable table{.guardedEdge = guardedEdge, .margin = margin};
    auto& rows = table.bySkill;
    rows[SkillIndex::Slash] = {.move = Guarded, .distance = pushes.slash};
    rows[SkillIndex::Meteor] = {.move = Free, .distance = pushes.meteor, .seconds = 0.1f};
    rows[SkillIndex::Lightning] = {.move = Guarded, .distance = pushes.lightning};
    rows[SkillIndex::StunBlade] = stun;
    rows[SkillIndex::Flurry] = stagger;
    rows[SkillIndex::GigaLightning] = {.move = Guarded, .distance = pushes.gigaLightning};
    rows[SkillIndex::Storm] = {.move = Guarded, .distance = pushes.storm};
    rows[SkillIndex::StunHammer] = stun;
    rows[SkillIndex::IceRain] = {.move = Free, .distance = pushes.iceRain, .seconds = 0.1f};
    rows[SkillIndex::DarkSpear] = stagger;
    rows[SkillIndex::GrimReaper] = {.move = Guarded, .distance = pushes.reaperAndDragon};
    rows[SkillIndex::FireWall] = stagger;
    rows[SkillIndex::Dragon] = {.move = Guarded, .distance = pushes.reaperAndDragon};
    return table;
}

}  // namespace rules
