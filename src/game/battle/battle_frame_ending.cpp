// How a battle is won or lost, and how it is left.
#include "engine/actions/actions.h"
#include "game/battle/battle_frame.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/potion_row.h"
#include "game/battle/hud/skill_slots.h"
#include "game/battle/spoils.h"
#include "game/combat/monsters/pickups.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/items/item_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"
#include "game/ui/status_bar.h"

void BattleFrame::watchForClear() {
    schedule(&BattleFrame::checkClear, m_mode.outcomeChecks, kForever, 0.5f);
}

void BattleFrame::watchForDefeat() {
    schedule(&BattleFrame::checkFailed, m_mode.outcomeChecks);
}

void BattleFrame::ceaseFire() {
    // From now on a pause box could cover the result box, or lose what is still flying to the top bar.
    m_bDecided = true;
    setKeyboardEnabled(false);
    m_pPauseBtn->setUsable(false);
    bullets().stopAllAction();
    // Hidden and halted, a projectile would still strike whoever walks into it.
    bullets().deleteAll();
    heroSkills().stopAllSkill();
    monsterSkills().stopAllSkill();
    raidSkills().stopAllSkill();
}

bool BattleFrame::isCleared() {
    // A battle whose enemies never came is not won by their absence.
    return !m_party.hero()->isDie() && !units().getMon() && units().enemiesSent() > 0;
}

void BattleFrame::checkClear() {
    if (!isCleared()) return;
    unschedule(&BattleFrame::checkClear);
    // The verdict writes them with the spoils a moment later: one write of the file, not two.
    player().holdDeadMonEa();
    unschedule(&BattleFrame::autoPvpPotion);
    if (m_mode.winEndsTheFight) {
        unschedule(&BattleFrame::checkFailed);
        unschedule(&BattleFrame::autoPotion);
        unschedule(&BattleFrame::autoSkill);
        unschedule(&BattleFrame::bulletUpdate);
    }
    setBattleRun(false);
    // A rival's pets cannot be struck: they go with him.
    m_rivals.dismissPets();
    // The clones of either side end with the fight.
    units().killAllClones();
    ceaseFire();
    if (m_mode.posesAtWin) m_party.hero()->setSkillAttack();
    runAction(act::after(1, [this] { setUnSchedule(); }));
    runAction(act::after(m_mode.clearPopAfter, [this] {
        // The victory's gains and counts reach the save in the write that ends the battle's record.
        const C_JSON_MGR::OneWrite write;
        closeRecord();
        setClearPop();
    }));
    onDecided(true);
}

void BattleFrame::keepTheFall() {
    const C_JSON_MGR::OneWrite write;
    keepWhatIsWon();
    onBossFall();
}

void BattleFrame::keepTheWave() {
    // A write at every wave would slow a strong hero's road, whose waves may last a second, by about a third; a game
    // closed loses at most these seconds of play of its gains, and a battle that ends sooner writes at its end.
    constexpr int kMostSecondsUnwritten = 10;
    if (player().getPlayTime() - m_keptAt < kMostSecondsUnwritten) return;
    m_keptAt = player().getPlayTime();
    const C_JSON_MGR::OneWrite write;
    keepWhatIsWon();
}

void BattleFrame::keepWhatIsWon() {
    // The coins fly on to the top bar, but pay now.
    pickups::landAll();
    // The drops that the sale at the verdict will take are kept as they are until then: they hold no record, and
    // there may be more of them than records left.
    itemManager().saveRecordedInGameData();
    player().saveExp(kNoFlush);
    spoils::save();
}

void BattleFrame::setUnSchedule() {
    // A boss that fell in the very frame of the clear test is a frame short of being counted.
    units().finishDyingMon();
    unschedule(&BattleFrame::update1);
    field().stopScrolling();
    m_mode.posesAtWin ? m_party.hero()->setIdle() : m_party.hero()->setSkillAttack();
}

void BattleFrame::settleVictory() {
    m_party.hero()->setIdle();
    // Sold with the victory's write, as after a defeat, rather than as the battle is left: while the sale is on, the
    // drops that it leaves have no record until then, and a game closed beneath the box would lose them.
    if (m_mode.autoSells) spoils::autoSell(this);
    spoils::save();
    director().setTimeScale(1);
    units().killAllClones();
}

void BattleFrame::checkFailed() {
    if (m_party.hero()->isDie()) stopFallenFight();
    if (!m_party.hero()->isDead()) return;
    player().holdDeadMonEa();
    if (C_UNIT* rival = m_rivals.hero()) rival->setSkillAttack();
    unschedule(&BattleFrame::checkFailed);
    unschedule(&BattleFrame::update1);
    runAction(act::after(m_mode.failedPopAfter, [this] { setFailedPop(); }));
    onDecided(false);
}

void BattleFrame::stopFallenFight() {
    unschedule(&BattleFrame::checkClear);
    unschedule(&BattleFrame::autoPotion);
    unschedule(&BattleFrame::autoSkill);
    unschedule(&BattleFrame::autoPvpPotion);
    unschedule(&BattleFrame::bulletUpdate);
    unschedule(&BattleFrame::pausePopupCheck);
    field().stopScrolling();
    ceaseFire();
    if (m_mode.enemiesStopWhenHeroFalls) units().stopAllMon();
    m_party.fall();
    units().killAllClones();
    onHeroFalling();
}

void BattleFrame::setFailedPop() {
    const C_JSON_MGR::OneWrite write;
    closeRecord();
    if (C_UNIT* rival = m_rivals.hero()) rival->setIdle();
    if (m_mode.autoSells) spoils::autoSell(this);
    spoils::save();
    director().setTimeScale(1);
    banners::showVerdict(hud(), banners::kDefeat);
    runAction(act::after(1, [this] { setFailedPop2(); }));
}

void BattleFrame::setFailedPop2() {
    freeze();
    if (restartsAfterDefeat()) return startAnew(m_mode.defeatRestartFade);
    showBox(defeatBox());
}

void BattleFrame::freeze(bool justSaved) {
    holdBattle();
    stopAllActions();
    // The last coins land after the victory's save; a game closed beneath the box keeps them.
    justSaved ? spoils::saveWhatLanded() : spoils::save();
    if (m_mode.uploadsAtEnd) gameServer().onPostUserDataUpdate(player().getMainSceneLayer());
}

void BattleFrame::gameOver() {
    // A battle left before its result ends with what it has won so far, which the writes below keep.
    closeRecord();
    // What the last blows won is the player's, though it has not reached the top bar yet.
    pickups::landAll();
    // The scene runs on through the fade, when the managers already belong to the next battle.
    unscheduleAllCallbacks();
    stopAllActions();
    m_pSkillSlots->lock();
    m_pPotionRow->lock();
    player().setUILayer(nullptr);
    StatusBar::releaseIcons();

    heroSkills().deleteAll();
    monsterSkills().deleteAll();
    raidSkills().deleteAll();
    bullets().deleteAll();
    units().deleteAll();
    m_party.disband();
    m_rivals.disband();
    player().setBackKeyLock(false);

    if (m_mode.autoSells) spoils::autoSell(this);
    player().savePlayTime();
    // The experience's flush writes the kills too: one write of the file, not two.
    player().holdDeadMonEa();
    player().saveExp(kFlush);
    if (m_mode.swingFactor) player().setSwingGagePoint(1);

    onGameOver();
    for (int closed = 0; closed < m_mode.popupsClosedAtEnd; ++closed) popups().deletePopup(popups().getLastPopup());
    if (m_mode.uploadsAtEnd) {
        gameServer().onPostUserDataUpdate(player().getMainSceneLayer());
        gameServer().onHttpPostUserDataAutoSave();
    }
}

void BattleFrame::popCallback_Ok(Custom_Pop* popup) {
    gameServer().onHttpPost();
    const int result = popup->getResult();
    if (onResult(popup, result)) return;
    switch (result) {
        case kPauseContinue: return carryOn(popup);
        case kPauseRestart:
            // The battle was decided beneath the box: it plays out, to its own box.
            if (isDecided()) return carryOn(popup);
            return retry(popup);
        case kResultRetry: return retry(popup);
        case kPauseLeave:
        case kResultLeave: popup->close(); return leave(result);
    }
}

void BattleFrame::carryOn(Custom_Pop* box) {
    box->close();
    resumeBattle();
    if (m_mode.continueRechecksBoosts) recheckBoosts();
}

void BattleFrame::startAnew(float fadeSeconds) {
    gameOver();
    ui::replaceScene(m_mode.scene, {.seconds = fadeSeconds});
}

void BattleFrame::retry(Custom_Pop* box) {
    if (!payForNext([this] { return chargeRetry(); })) return;
    box->close();
    startAnew(m_mode.retryFade);
}

void BattleFrame::leave(int result) {
    // Kept by the end's write, which would otherwise leave it to the next one.
    player().setNowPosition(GamePosition::Hub);
    gameOver();
    director().setTimeScale(1);
    restartMusic(ui::kHubMusic);
    director().popScene();
    onBackInHub(*ui::hub(), result);
}

bool BattleFrame::payForNext(const std::function<bool()>& pay) {
    const C_JSON_MGR::OneWrite write;
    if (!pay()) return false;
    // The record of this battle, which ends without a result, gives way to the next one's.
    const auto next = inPlay();
    if (next) battle_in_play::begin(*next, [] { return true; });
    m_bRecordOpen = false;
    return true;
}

void BattleFrame::closeRecord() {
    if (std::exchange(m_bRecordOpen, false)) battle_in_play::end();
}
