// How a battle is won or lost, and how it is left.
#include "engine/actions/actions.h"
#include "game/battle/battle_frame.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/potion_row.h"
#include "game/battle/hud/skill_slots.h"
#include "game/battle/spoils.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"
#include "game/ui/status_bar.h"

namespace {

void kill(C_UNIT* unit) {
    if (unit) unit->setDie();
}

}  // namespace

void BattleFrame::watchForClear() {
    schedule(&BattleFrame::checkClear, 1, kForever, 0.5f);
}

void BattleFrame::watchForDefeat() {
    schedule(&BattleFrame::checkFailed, 1);
}

void BattleFrame::ceaseFire() {
    m_pPauseBtn->setTouchEnabled(false);
    bullets().stopAllAction();
    heroSkills().stopAllSkill();
    monsterSkills().stopAllSkill();
}

void BattleFrame::checkClear() {
    if (m_party.hero()->isDie() || units().getMon()) return;
    unschedule(&BattleFrame::checkClear);
    player().saveDeadMonEa();
    setBattleRun(false);
    kill(units().getHeroCopy());
    ceaseFire();
    setKeyboardEnabled(false);
    runAction(act::after(1, [this] { setUnSchedule(); }));
    runAction(act::after(1.5f, [this] { setClearPop(); }));
}

void BattleFrame::setUnSchedule() {
    // A boss that fell in the very frame of the clear test is a frame short of being counted.
    units().finishDyingMon();
    unschedule(&BattleFrame::update1);
    field().stopScrolling();
    m_party.hero()->setSkillAttack();
}

void BattleFrame::settleVictory() {
    m_party.hero()->setIdle();
    spoils::save();
    director().setTimeScale(1);
    units().setHeroCopyAllDie();
    units().setMonCopyAllDie();
}

void BattleFrame::checkFailed() {
    if (m_party.hero()->isDie()) stopFallenFight();
    if (!m_party.hero()->isDead()) return;
    player().saveDeadMonEa();
    unschedule(&BattleFrame::checkFailed);
    unschedule(&BattleFrame::update1);
    setKeyboardEnabled(false);
    runAction(act::after(1, [this] { setFailedPop(); }));
}

void BattleFrame::stopFallenFight() {
    unschedule(&BattleFrame::checkClear);
    unschedule(&BattleFrame::autoPotion);
    unschedule(&BattleFrame::autoSkill);
    unschedule(&BattleFrame::pausePopupCheck);
    field().stopScrolling();
    ceaseFire();
    if (m_mode.enemiesStopWhenHeroFalls) units().stopAllMon();
    m_party.fall();
    kill(units().getHeroCopy());
    kill(units().getMonCopy());
}

void BattleFrame::setFailedPop() {
    spoils::autoSell(this);
    spoils::save();
    director().setTimeScale(1);
    banners::showVerdict(hud(), banners::kDefeat);
    runAction(act::after(1, [this] { setFailedPop2(); }));
}

void BattleFrame::freeze() {
    holdBattle();
    stopAllActions();
}

void BattleFrame::gameOver() {
    // The scene runs on through the fade, when the managers already belong to the next battle.
    unscheduleAllCallbacks();
    stopAllActions();
    m_pSkillSlots->lock();
    m_pPotionRow->lock();
    player().setUILayer(nullptr);
    StatusBar::releaseIcons();

    heroSkills().deleteAll();
    monsterSkills().deleteAll();
    bullets().deleteAll();
    units().deleteAll();
    m_party.disband();

    spoils::autoSell(this);
    player().savePlayTime();
    player().saveDeadMonEa();
    player().saveExp(kFlush);

    onGameOver();
    for (int closed = 0; closed < m_mode.popupsClosedAtEnd; ++closed) popups().deletePopup(popups().getLastPopup());
}

void BattleFrame::restart(float fadeSeconds) {
    ui::replaceScene(m_mode.scene, {.seconds = fadeSeconds});
}

void BattleFrame::returnToHub() {
    director().setTimeScale(1);
    restartMusic(ui::kHubMusic);
    player().setNowPosition(GamePosition::Hub);
    director().popScene();
}
