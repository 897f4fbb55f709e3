// Pausing and resuming a battle, and its message boxes.
#include "engine/host/device.h"
#include "game/battle/battle_frame.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/status_bar.h"

namespace {

constexpr TextId kPauseTitle{"infinity_stage", 27};
constexpr TextId kPauseMessage{"infinity_stage", 28};
constexpr TextId kRestart{"infinity_stage", 31};
constexpr TextId kLeave{"infinity_stage", 32};
constexpr TextId kContinue{"infinity_stage", 33};
constexpr int kPauseBoxTag = 2000;
constexpr TextId kNoVideoTitle{"main", 213};
constexpr TextId kNoVideo{"main", 214};

}  // namespace

void BattleFrame::onKeyReleased(Key) {
    if (player().getBlockType() > BlockType::Chat || player().isBackKeyHeld()) return;
    // Until the first enemy comes the back key cannot pause the battle, but it closes the box of the pause button: the
    // lock keeps a box from opening during the entry, not the player from putting away one that he opened himself.
    if (m_bPause) return closePauseBox();
    if (!player().getBackKeyLock()) setPausePopup();
}

void BattleFrame::closePauseBox() {
    popups().deletePopup(m_pPauseBox);
    resumeBattle();
    m_pTopBar->vipBoost().check();
    if (m_mode.backKeyRechecksExpBoost) m_pTopBar->expBoost().check();
}

void BattleFrame::pausePopupCheck() {
    if (!player().getIsPause(*m_mode.pauseRequests)) return;
    setPausePopup();
    player().setIsPause(*m_mode.pauseRequests, false);
}

void BattleFrame::setPausePopup() {
    if (isDecided()) return;
    m_bPause = true;
    holdBattle();
    heroSkills().pauseAll();
    monsterSkills().pauseAll();
    m_pPauseBox = showPauseBox();
}

/// Unlike the back key, it lets the skills that are in the air land.
void BattleFrame::onPauseButton() {
    if (m_bPause || !m_mode.pauseRequests || isDecided()) return;
    m_bPause = true;
    holdBattle();
    m_pPauseBox = showPauseButtonBox();
}

bool BattleFrame::isDecided() const {
    if (m_bDecided || m_party.hero()->isDie()) return true;
    // The test for the clear runs once a second, and the last enemy may have fallen since.
    return isScheduled(&BattleFrame::checkClear) && units().enemiesSent() > 0 && !units().getMon();
}

void BattleFrame::holdBattle() {
    pauseSchedules();
    m_pClock->pauseSchedules();
    // The landscape stands still too: it wraps around by itself, and would otherwise scroll on under the box for ever.
    field().holdScrolling(true);
    if (m_pOverScreen) {
        m_bOverScreenShown = m_pOverScreen->isVisible();
        m_pOverScreen->setVisible(false);
    }
}

void BattleFrame::resumeBattle() {
    m_bPause = false;
    resumeSchedules();
    m_pClock->resumeSchedules();
    field().holdScrolling(false);
    if (m_pOverScreen && m_bOverScreenShown) m_pOverScreen->setVisible(true);
    heroSkills().resumeAll();
    monsterSkills().resumeAll();
}

void BattleFrame::recheckBoosts() {
    m_pTopBar->vipBoost().check();
    m_pTopBar->expBoost().check();
}

Custom_Pop* BattleFrame::showPauseBox() {
    PopupOk* box = showBox({.title = kPauseTitle, .message = kPauseMessage, .style = {}},
                           pauseButtons({.caption = kRestart, .result = kPauseRestart}, kLeave, kContinue));
    box->setTag(kPauseBoxTag);
    return box;
}

PopupOk* BattleFrame::showBox(const ui::Dialog& dialog, const std::vector<ui::DialogButton>& buttons) {
    // Every mode's boxes open here, and none beneath a verdict still on its way.
    banners::dismissVerdict(hud());
    PopupOk* box = ui::showDialog(this, dialog, buttons);
    box->setCallBackFunc2([this](Custom_Pop* popup, int) { popCallback_Ok(popup); });
    return box;
}

PopupOk* BattleFrame::showBox(const ResultBox& box) {
    PopupOk* shown = showBox(box.dialog, box.buttons);
    if (box.finish) box.finish(*shown);
    return shown;
}

void labelBonus(PopupOk& box, int bonusButton, const TextId& worth) {
    // Clear of the button, not across its upper half, where it would run into the caption.
    constexpr float kAboveButton = 7;
    Node* button = box.getChildByTag(bonusButton);
    if (!button) return;
    const Size size = button->getContentSize();
    ui::label(worth, FontSize::Small).outlined().at({size.width / 2, size.height + kAboveButton}).onTop().addTo(button);
}

bool claimVideoBonus(int adReward) {
    Hub* hub = ui::hub();
    if (hub && hub->claimAdReward(adReward)) return true;
    service<MessageBoxes>().show(text(kNoVideoTitle), text(kNoVideo));
    return false;
}

std::vector<ui::DialogButton> pauseButtons(ui::DialogButton first, ui::Text leave, ui::Text resume) {
    first.picture = ui::kYesButton;
    return {std::move(first),
            {ui::kRedButton, std::move(leave), kPauseLeave},
            {ui::kGreyButton, std::move(resume), kPauseContinue}};
}

ui::DialogButton backButton(ui::Text caption, int result) {
    return {ui::kGreenButton, std::move(caption), result};
}

ResultBox entriesBox(ui::Text title, ui::Text message, ui::Text entriesLeft, std::vector<ui::DialogButton> buttons) {
    return {{.title = std::move(title),
             .message = std::move(message),
             .note = std::move(entriesLeft),
             .style = {.titleSize = FontSize::Title},
             .id = E_POPUPLIST::Battle},
            std::move(buttons)};
}
