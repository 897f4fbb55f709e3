/*
 * Builds the parts of an early unit and runs its reactions to hits. A subclass calls takeField and
 * makeBody first, then the other make methods, which hang their parts on the body sprite. Hits
 * lower hp and the bar, show a number, and may start a push, a flash or a spark; a push is an
 * action on the body whose last step returns the unit to idle or stuns it. The armature, bar, text
 * box and spark are optional, and the code that uses them checks for each.
 */
#include "game/prototype/early_unit.h"

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/core/text.h"
#include "game/player/data_manager.h"
#include "game/prototype/early_hits.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"
#include "game/ui/text_box.h"

namespace early {
namespace {

constexpr float kFlashSeconds = 0.05f;
constexpr float kNumberRise = 100;
constexpr int kNumberZ = 1000;
constexpr int kSpeechSize = 24;
constexpr TextId kAtRest{"stage", 6};
constexpr TextId kSkillAttack{"stage", 7};

}  // namespace

// Each name serves as folder and file stem, so "spark_01" loads
// images/effects/spark_01/spark_010.png and its companions. It must run before makeHitEffect,
// which creates "effect_hit" by name.
void registerEffectArmatures() {
    for (const char* name : {"effect_evolt", "effect", "effect_heal", "effect_hit", "pung", "spark_01"}) {
        const std::string stem = formatText("images/effects/%s/%s", name, name);
        armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
    }
}

// The animation starts before the base class takes the new state, so a changeAni override must
// rely on its argument for the state being entered.
bool EarlyUnit::changeState(State state) {
    changeAni(state);
    return C_UNIT::changeState(state);
}

// Stopping and resetting the speed come first, so that nothing of the last state carries over; a
// state marked kNoAnimation leaves the figure stopped.
bool EarlyUnit::changeAni(State state) {
    if (!m_pArmature) return true;
    m_pArmature->stop();
    m_pArmature->setSpeedScale(1);
    if (animations_[state] != kNoAnimation) m_pArmature->play(animations_[state]);
    return true;
}

void EarlyUnit::setOriginalColor() {
    if (m_pArmature) m_pArmature->setBlend(Blend::Normal);
}

void EarlyUnit::takeField(const UnitSetup& setup) {
    spriteFrames().addAtlas(kAtlas);
    C_UNIT::setUnit(setup);
    const Size field = setup.layer->getContentSize();
    // A layer without a real size leaves m_winSize as it was. This follows the base set-up so that
    // the field's size is the one that stays.
    if (field.width > 0 && field.height > 0) m_winSize = field;
}

void EarlyUnit::makeBody(Vec2 position, Rect body, int opacity, float scale) {
    m_pSprite = Sprite::create("images/white-512x512.png");
    m_pSprite->setTextureRect(body);
    m_pSprite->setOpacity(opacity);
    m_pSprite->setScale(scale);
    m_pSprite->setPosition(position);
    m_fScale = scale;
}

// Folder "images/armature/hero/" and name "early_hero" give the stem
// images/armature/hero/early_hero/early_hero. Mirroring negates only the horizontal scale.
Armature* EarlyUnit::makeFigure(const std::string& folder, const std::string& name, Vec2 place, float scale,
                                bool mirrored) {
    const std::string stem = folder + name + "/" + name;
    armatures().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
    m_pArmature = Armature::create(name);
    m_pArmature->setPosition(place);
    m_pArmature->setScale(mirrored ? -scale : scale, scale);
    m_pSprite->addChild(m_pArmature);
    return m_pArmature;
}

ProgressTimer* EarlyUnit::makeBar(const std::string& picture, Vec2 place, int z) {
    auto* bar = ui::gauge(picture).at(place).z(z).addTo(m_pSprite);
    bar->setPercentage(100);
    return bar;
}

void EarlyUnit::makeHitEffect(Vec2 place, float speed) {
    auto* spark = Armature::create("effect_hit");
    spark->setPosition(place);
    spark->setSpeedScale(speed);
    spark->setVisible(false);
    m_pSprite->addChild(spark, kTopZ);
    hitSpark_ = spark;
}

void EarlyUnit::makeTextBox(Vec2 place) {
    m_pTextBox = C_TEXTBOX::create();
    m_pTextBox->setTextboxBg(Sprite::create("textbox.png"));
    m_pTextBox->setPosition(place);
    m_pSprite->addChild(m_pTextBox, kTopZ);
}

void EarlyUnit::say(const std::string& words, float seconds) const {
    if (m_pTextBox) m_pTextBox->setTextbox(words, kSpeechSize, seconds);
}

// The number is a child of the body, so it moves along with the unit. By default it lasts 0.2 +
// 0.5 + 0.1 = 0.8 seconds; with WhileSwelling it is gone after 0.5.
void EarlyUnit::showDamage(double amount, const DamageNumber& look) const {
    const Size body = m_pSprite->getContentSize();
    auto* label = ui::bitmapLabel(player().setBigNum2(amount)).color(look.color).scale(0).opacity(0).addTo(m_pSprite);
    label->setPosition({body.width / 2, body.height});
    label->setLocalZOrder(kNumberZ);
    const Vec2 risen{body.width / 2, body.height + kNumberRise};
    const Action swell = act::spawn({act::easeBackOut(act::scaleTo(0.2f, look.scale)), act::fadeIn(0.2f)});
    if (look.rise == DamageNumber::Rise::WhileSwelling) {
        label->runAction(act::sequence({act::spawn({swell, act::moveTo(0.5f, risen)}), act::removeSelf()}));
    } else {
        label->runAction(act::sequence(
            {swell, act::easeOut(act::moveTo(0.5f, risen), 4), act::delay(look.linger), act::removeSelf()}));
    }
}

void EarlyUnit::flash() {
    if (!m_pArmature) return;
    m_pArmature->setBlend(Blend::Additive);
    m_pArmature->runAction(act::after(kFlashSeconds, [this] { setOriginalColor(); }));
}

void EarlyUnit::sparkHit() {
    if (!hitSpark_) return;
    hitSpark_->setVisible(true);
    hitSpark_->play(0, 0);
}

// Hops take precedence, and the slide is used only when there are none. Positions are absolute, so
// each hop starts where the last one landed.
void EarlyUnit::push(const Push& push, float lineY) {
    std::vector<Action> steps;
    for (const Hop& hop : push.hops) steps.push_back(act::jumpTo(hop.seconds, {hop.x, lineY}, hop.height, 1));
    if (push.hops.empty()) {
        const Action slide = act::moveTo(push.slideSeconds, {push.slideX, lineY});
        steps.push_back(push.slideEase > 0 ? act::easeOut(slide, push.slideEase) : slide);
    }
    // The ending is copied into the callback because the Push belongs to the caller and may be
    // gone when the movement finishes.
    steps.push_back(act::call([this, then = push.then] { then == Push::Then::Stun ? void(setSturn()) : setIdle(); }));
    m_pSprite->runAction(act::sequence(steps));
}

// The bar is worked out before hp changes: 200 of 200 less 50 shows 75. Hp may go below 0 here,
// and the caller decides what a kill does to it.
bool EarlyUnit::loseHp(double damage) {
    if (m_pHpBar) m_pHpBar->setPercentage((m_dHp - damage) * 100 / m_dMaxHp);
    m_dHp -= damage;
    return m_dHp <= 0;
}

// The bar shows barHp, not the hp that remains, so the two can differ after a blow. Hp is raised
// to 0 before setDie.
void EarlyUnit::takeKnightBlow(double damage, C_UNIT* attacker) {
    if (!mayEnter(HIT)) return;
    const Blow blow = knightBlow(m_dHp, m_fDef, damage, rollsCritical(attacker, chance()));
    if (m_pHpBar) m_pHpBar->setPercentage(blow.barHp * 100 / m_dMaxHp);
    m_dHp = blow.hp;
    playSound("sounds/hit1.mp3");
    playSound("sounds/mon_hit2.mp3");
    if (blow.critical) playSound("sounds/mon_hit_critical.mp3");
    showDamage(blow.shown, blow.critical ? kCriticalNumber : DamageNumber{});
    if (m_dHp <= 0) {
        m_dHp = 0;
        return setDie();
    }
    // One surviving blow in four shows the hit. It calls changeAni and not changeState, so the
    // unit's state and its current action go on.
    if (chance().below(4) == 0) {
        changeAni(HIT);
        sparkHit();
    }
}

void EarlyUnit::reactToSkill(const Push& push, float lineY) {
    changeState(HIT);
    // This cancels an earlier push, whose closing step would otherwise set idle or stun in the
    // middle of the new one.
    m_pSprite->stopAllActions();
    playSound("sounds/mon_hit2.mp3");
    // The parameter hides the method of the same name, hence the explicit this.
    this->push(push, lineY);
    flash();
}

// States other than idle and skill attack leave the "bg" bone at its last opacity.
void EarlyUnit::showPose(State state, bool speaks) {
    if (!m_pArmature) return;
    if (state == IDLE) {
        m_pArmature->setBoneOpacity("bg", 0);
        if (speaks) say(text(kAtRest));
    } else if (state == SKILL_ATTACK) {
        m_pArmature->setBoneOpacity("bg", 150);
        playSound("sounds/skill.mp3");
        if (speaks) say(text(kSkillAttack));
    }
}

void EarlyUnit::endSkillAttack(float dt) {
    if (!stateTimeRunsOut(dt)) return;
    m_fStateTime = 0;
    changeState(IDLE);
}

void EarlyUnit::endStun(float dt) {
    if (!stateTimeRunsOut(dt)) return;
    setIdle();
    m_bSturn = false;
}

// Unlike takeKnightBlow, it asks no state table, ignores defence and never rolls a critical.
void EarlyUnit::takeShot(double damage) {
    playSound("sounds/hit1.mp3");
    // A shot that kills still flashes and shows its number, and leaves the hp where it fell.
    if (loseHp(damage)) setDie();
    flash();
    showDamage(damage, {});
    sparkHit();
}

}  // namespace early
