/*
 * Carries out a cast: it spends mana, shows a weapon or the dragon, plays the sound, changes the
 * state and creates the strikes. rules::planStrikes decides the place, delay and attack of each
 * strike; this code supplies the caster's data and hands the results to the hero skill pool.
 * Overlays are made at the first cast and kept in m_pSkillEffect, one slot per skill, for later
 * casts to replay.
 */
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/combat/effects.h"
#include "game/combat/rules/cast_table.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/champion.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr effects::Clip weapon(const char* animation) {
    return {.skeleton = "images/skill/skill_set/skill_set",
            .scale = 0.2f,
            .animation = animation,
            .timeScale = 1.5f,
            .z = kTopZ - 1};
}

constexpr effects::Clip kReaper{
    .skeleton = "images/skill/skill_set/skill_set", .scale = 0.2f, .animation = "skill_4_attack"};
constexpr effects::Clip kDragon{
    .skeleton = "images/skill/skill_dragon/skill_dragon", .scale = 0.3f, .animation = "animation2"};

std::optional<effects::Clip> overlayOf(int skillIndex) {
    switch (skillIndex) {
        case SkillIndex::StunBlade: return weapon("skill_1_attack");
        case SkillIndex::StunHammer: return weapon("skill_2_attack");
        case SkillIndex::DarkSpear: return weapon("skill_3_attack");
        case SkillIndex::GrimReaper: return kReaper;
        default: return std::nullopt;
    }
}

}  // namespace

void Champion::setSkillAttack() {
    if (!mayEnter(SKILL_ATTACK)) return;
    // Only a champion on the player's side drops its sprite's actions for the pose; an enemy's go
    // on.
    if (!isEnemy()) m_pSprite->stopAllActions();
    m_pSkeleton->setAnimation(0, "skill_attack_01", false);
    playSound(hasFemaleVoice(sheet_.costume) ? "sounds/clear_voice_girl.mp3" : "sounds/clear_voice.mp3");
}

void Champion::setSkillAttack(Layer* layer, int skillIndex, float, int level) {
    // The range check comes first because the index is used below for the mana costs and the
    // overlay slots. A cast refused here costs no mana and creates no strikes.
    if (skillIndex < 0 || skillIndex >= SkillIndex::Count || !mayEnter(SKILL_ATTACK)) return;
    if (castStyle_.duellist) m_pSprite->stopAllActions();
    spendMp(skillIndex);

    skillIndex == SkillIndex::Dragon ? flyDragon() : showOverlay(skillIndex);
    if (const char* sound = rules::castSound(skillIndex)) playSound(sound);
    // The heal leaves the current state in place, yet its strikes are created below like those of
    // other skills.
    if (skillIndex != SkillIndex::Heal) changeState(SKILL_ATTACK);
    createStrikes(layer, skillIndex, level);
}

void Champion::spendMp(int skillIndex) {
    // Without enough mana the cast goes ahead and nothing is deducted.
    if (!isEnoughMp(skillIndex)) return;
    m_dMp -= m_dSkillMp[skillIndex];
    refreshMpBar();
}

void Champion::createStrikes(Layer* layer, int skillIndex, int level) {
    const rules::Caster caster{.x = bodyPosition().x,
                               .facing = facing(),
                               .targetX = m_pTargetUnit ? std::optional(m_pTargetUnit->bodyPosition().x) : std::nullopt,
                               .magicAttack = m_dAtkMagic,
                               .swing = swing(),
                               .duellist = castStyle_.duellist};
    const int ownSide = isEnemy() ? SkillSide::Opponent : SkillSide::Player;
    // For the copy skill, side carries the kind of clone to make, so it comes from the cast style
    // and not from the caster's own side.
    const int side = skillIndex == SkillIndex::Copy ? castStyle_.copyMode : ownSide;
    const SkillCaster self{.unit = this,
                           .cloneType = castStyle_.cloneType,
                           .findsItself = castStyle_.findsItself,
                           .rivalBonus = sheet_.stats.skillDamageBonus};
    for (const rules::Strike& strike : rules::planStrikes(skillIndex, caster)) {
        heroSkills().createSkill(layer, skillIndex, {strike.x, strike.y}, strike.attack, strike.delay, side, level,
                                 self);
    }
}

void Champion::showOverlay(int skillIndex) {
    const std::optional<effects::Clip> clip = overlayOf(skillIndex);
    if (!clip) return;

    // A reference to the slot, so that the skeleton made below is stored for the next cast.
    Skeleton*& overlay = m_pSkillEffect[skillIndex];
    const Vec2 centre = m_pBgLayer->getContentSize().centre();
    // A duellist at x 300 gets its overlay at 250 when facing is 1 and at 350 when it is -1.
    // Otherwise x is fixed at 110 left of the layer's centre.
    const Vec2 place{castStyle_.duellist ? bodyPosition().x - 50 * facing() : centre.x - 110,
                     skillIndex == SkillIndex::GrimReaper ? centre.y - 20 : 220};
    if (!overlay) {
        overlay = effects::show(*clip, m_pBgLayer, place, facing());
        return;
    }
    // Only the stun blade can move to the caster's new place; other overlays replay where they
    // were first shown.
    if (skillIndex == SkillIndex::StunBlade && castStyle_.bladeFollowsCaster) overlay->setPosition(place);
    overlay->setAnimation(0, clip->animation, false);
}

void Champion::flyDragon() {
    const Vec2 centre = m_pBgLayer->getContentSize().centre();
    const float ownX = bodyPosition().x;
    const Vec2 overCentre = centre + Vec2{-50, 100};
    const Vec2 overCaster{ownX - 50 * facing(), overCentre.y};
    // The dragon leaves ahead of a duellist: at x 300 with facing -1 it exits at 190.
    const Vec2 exit{castStyle_.duellist ? ownX + 110 * facing() : centre.x + 50, centre.y + 230};

    Skeleton*& dragon = m_pSkillEffect[SkillIndex::Dragon];
    if (dragon) {
        dragon->setAnimation(0, kDragon.animation, false);
        // Two flags choose the start: duellist for the first flight, dragonReturnsToCaster for
        // later ones. Both must be set for a dragon that starts over its caster every time.
        dragon->setPosition(castStyle_.dragonReturnsToCaster ? overCaster : overCentre);
    } else {
        dragon = effects::show(kDragon, m_pBgLayer, castStyle_.duellist ? overCaster : overCentre, facing());
    }
    // The previous flight ended faded out and this one fades in, so both begin from zero opacity.
    dragon->setOpacity(0);
    // The glide takes 1 second, then the fire is breathed; the dragon hangs for another second and
    // leaves in 0.4, so a flight lasts 2.4 seconds.
    dragon->runAction(act::sequence({
        act::spawn({act::easeIn(act::moveTo(1, centre + Vec2{0, 80}), 2), act::fadeIn(0.2f)}),
        act::call([this] { skillDragonEffect(); }),
        act::delay(1),
        act::spawn({act::moveTo(0.4f, exit), act::fadeOut(0.4f)}),
    }));
}

void Champion::skillDragonEffect() {
    effects::breatheDragonFire(m_pBgLayer, isEnemy());
}
