// What runs while a battle does: the units, the clock, and the automatic potions and skills.
#include "game/battle/battle_frame.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/hero_panel.h"
#include "game/battle/hud/potion_row.h"
#include "game/battle/hud/skill_slots.h"
#include "game/battle/hud/speed_button.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/status_bar.h"

namespace {

// The same value feeds the unit pace, the director's time scale and the clock's interval, which
// have to agree. Any pace but Chosen gives 1, whatever speed the player has set.
float speedOf(const BattleMode& mode) {
    return mode.pace == BattleMode::Pace::Chosen ? player().getGameSpeed() : 1;
}

bool hasServerTrouble() {
    return player().getBlockType() == BlockType::OtherDevice || player().getIsNeedUpdate() ||
           player().getIsNetworkConnect();
}

}  // namespace

void BattleFrame::update1(float dt) {
    units().update1(dt);
    bulletUpdate(dt);
    // Either flag alone keeps the landscape moving. Holding pauses the layers' actions rather than
    // removing them, so the scroll picks up where it stood.
    field().holdScrolling(!player().getHeroIsRun() && !m_party.hero()->isRun());
    if (m_mode.stunLocksSkills) m_pSkillSlots->setSkillLock(m_party.hero()->getIsSturn());
    m_pSkillSlots->coolDown(dt);
    m_pPotionRow->showBuffs();
    m_pHeroPanel->setStat();
}

// update1 calls this directly, so unscheduling it does not halt the bullets while update1 still
// runs.
void BattleFrame::bulletUpdate(float dt) {
    bullets().update1(dt);
}

void BattleFrame::updateText() {
    m_pTopBar->updateText();
}

void BattleFrame::deleteDeadUnit() {
    units().deleteDeadUnit();
    if (m_mode.holdsForServerTrouble && hasServerTrouble()) holdBattle();
}

void BattleFrame::applySpeed() {
    units().setPace(speedOf(m_mode));
    director().setTimeScale(speedOf(m_mode));
}

/// An interval as long as the speed is high makes one real second.
void BattleFrame::startClock() {
    // The old tick goes first, since its interval was fixed at the speed of that moment. At speed
    // 2 the new one waits 2 scaled seconds, which pass in 1 real second.
    m_pClock->unscheduleAllCallbacks();
    m_pClock->schedule(
        "tick", [this](float) { update3(); }, speedOf(m_mode));
}

void BattleFrame::update3() {
    player().updateServerTime();
    player().updatePlayTime();
    // Ticked before the button is tested, so that the boost counts down in battles without a speed
    // button too.
    const bool vipChanged = m_pTopBar->vipBoost().tick() != BoostCountdown::Change::None;
    if (vipChanged && m_pSpeedBtn) m_pSpeedBtn->followVipBoost();
    m_pTopBar->expBoost().tick();
    if (m_mode.holdsForMaintenance && player().getIsVersionPopup()) holdBattle();
}

// Any mode but these two ends both automatics.
void BattleFrame::followAutoMode(float firstSkillDelay) {
    const int mode = player().getAutoType();
    if (mode == AutoMode::Potions || mode == AutoMode::PotionsAndSkills) {
        schedule(&BattleFrame::autoPotion, 0.05f);
    } else {
        unschedule(&BattleFrame::autoPotion);
    }
    if (mode == AutoMode::PotionsAndSkills) {
        schedule(&BattleFrame::autoSkill, 1, kForever, firstSkillDelay);
    } else {
        unschedule(&BattleFrame::autoSkill);
    }
}

void BattleFrame::autoPotion() {
    // A ready heal counts only while skills are cast automatically; with potions alone, waiting
    // for it could leave the hero without either.
    const bool healComes = player().getAutoType() == AutoMode::PotionsAndSkills && m_pSkillSlots->isHealReady();
    m_pPotionRow->autoPotion(m_mode.potionsWaitForHeal && healComes);
    // Once the row is empty the check stays off until followAutoMode schedules it again.
    if (m_pPotionRow->isEmpty()) unschedule(&BattleFrame::autoPotion);
}

void BattleFrame::autoPvpPotion() {
    m_rivals.autoPotion(false);
    if (m_rivals.bag().isEmpty()) unschedule(&BattleFrame::autoPvpPotion);
}

void BattleFrame::autoSkill(float elapsed) {
    m_pSkillSlots->autoSkill(elapsed);
}
