/*
 * Puts the player's own hero on the field, for the stage and for duels. Each `setUp` starts with
 * `becomePlayer`, which fills in the sheet that the labels and the death voice rely on. Dying
 * slows the whole game to half speed in `onDie`, and only `onDead` sets it back here, so the DEAD
 * state has to follow.
 */
#include "game/combat/units/hero.h"

#include "engine/host/log.h"
#include "engine/scene/director.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

void PlayerHero::becomePlayer(const UnitSetup& setup) {
    m_bSmall = true;
    // Passed on as it is: the sheet holds names, pets and gear, which `become` copies once.
    if (setup.sheet) {
        become(*setup.sheet);
    } else {
        become(hero_sheets::ofPlayer());
    }
    engine::log(formatText("critical percent = %.2f", m_fCrt));
    // Mana costs and cooldowns come from the player state even when the set-up brought a sheet.
    for (int skill = 0; skill < SkillIndex::Count; ++skill) {
        m_dSkillMp[skill] = player().getSkillNeedMp(skill);
        m_fCoolTime[skill] = static_cast<float>(player().getSkillCooltimeValue(skill));
    }
}

const char* PlayerHero::deathVoice() const {
    return hasFemaleVoice(sheet().costume) ? "sounds/character_die_girl.mp3" : "sounds/character_die.mp3";
}

void PlayerHero::onDie() {
    engine::log("log = hero01 die");
    director().setTimeScale(0.5f);
    playSound(deathVoice());
}

void PlayerHero::onDead() {
    director().setTimeScale(1);
}

void C_HERO_01::setUp(const UnitSetup& setup) {
    becomePlayer(setup);
    joinLayer(kTopZ);
    makeHitEffect();
}

void C_HERO_01::strike(C_UNIT& target) {
    target.setHit(rollAttack() * swing(), this, 0);
}

// A factor on the rolled attack: with the mode off a roll of 120 stays 120, and with a gauge of
// 1.5 it becomes 180.
float C_HERO_01::swing() const {
    return player().getSwingModeOn() ? player().getSwingGagePoint() : 1;
}

void C_HERO_01::updateFlags(State state) {
    // It counts as attacking through a cast, so that the automatic skills can follow one another.
    state == SKILL_ATTACK ? setRunning(false) : PlayerHero::updateFlags(state);
}

void DuelHero::setUp(const UnitSetup& setup) {
    becomePlayer(setup);
    joinLayer(kTopZ - 1);
    makeDuelHpBar();
    if (guildLabel_ == GuildLabel::Shown) makeGuildLabel();
    makeNameLabel();
    makeHitEffect();
}

// A bought costume of type 2 gets the clear voice, a bought one of type 4 falls through to the
// girl's voice, and one that was not bought gets the plain voice.
const char* DuelHero::deathVoice() const {
    const HeroSheet::Costume& costume = sheet().costume;
    return costume.bought() && !hasFemaleVoice(costume) ? "sounds/clear_voice.mp3" : PlayerHero::deathVoice();
}

void DuelHero::onDie() {
    PlayerHero::onDie();
    // Comes after the base class has started the slow motion and the voice.
    units().setMonCopyAllDie();
}
