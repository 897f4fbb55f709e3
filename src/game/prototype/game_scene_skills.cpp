// The prototype stage's four skill buttons, their cool-downs, and the timing bar whose marker sets each cast's power.
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/units/unit.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/prototype/game_scene.h"
#include "game/prototype/stage_text.h"
#include "game/ui/builders.h"

namespace {

// The number of skills that setBtn looks through when it fills the four buttons.
constexpr int kSkillSlots = 8;
constexpr float kButtonY = 125;
/// Just above the hp and mp bars: on the fighters' row it would hide the hero.
constexpr float kBarY = 222;
// Both ends are measured from the middle of the bar and lie inside the range of kBands, so a
// marker on its run always falls into a band.
constexpr float kMarkerStart = -300;
constexpr float kMarkerEnd = 301;
constexpr float kMarkerRun = 1.8f;
constexpr float kMarkerEase = 2.3f;
constexpr float kRestartDelay = 0.5f;
// Used for the dim copy of a button and also for the button itself while it cools down.
constexpr int kDimOpacity = 30;

/// Where the marker stands, from the bar's middle, and what a cast there is worth; below the first and from the last
/// on, 1.
struct Band {
    float from;
    float multiplier;
};
// Must stay sorted by position, since checkTiming lets the last band that begins at or before the
// marker win. The best one, worth 3, runs from 204 to just under 212, with 2 on either side of it.
// The last entry closes the range.
constexpr Band kBands[] = {{-302, 1}, {148, 1.5f}, {192, 2}, {204, 3}, {212, 2}, {224, 1.5f}, {268, 1}, {304, 1}};

}  // namespace

// The spots lie 78 apart and even about the middle; on a width of 640 they are at 203, 281, 359
// and 437.
Vec2 C_GAME_SCENE::buttonSpot(int button) const {
    constexpr float kOffsets[kButtons] = {-117, -39, 39, 117};
    return {m_winSize.width / 2 + kOffsets[button], kButtonY};
}

void C_GAME_SCENE::setBtn() {
    int next = 0;
    // Buttons left without a chosen skill keep skill 0. With skills 2 and 5 chosen the result is
    // 2, 5, 0, 0; with more than four chosen, the first four count.
    m_nSkillBtn.fill(0);
    for (int skill = 0; skill < kSkillSlots && next < kButtons; ++skill) {
        if (player().getSkillSelectBtn(skill)) m_nSkillBtn[next++] = skill;
    }
    // Each button is a stack in one spot: the bright picture, a dim copy and the cool-down label
    // above them. refreshButtons shows one of the two pictures, so both must exist before it runs.
    for (int i = 0; i < kButtons; ++i) {
        m_fCoolTime[i] = m_pHero ? m_pHero->getCoolTime(m_nSkillBtn[i]) : 0;
        const std::string picture = formatText("ui_game_btn_%02d.png", m_nSkillBtn[i]);
        m_pSkillButton[i] = ui::sprite(picture).scale(2).at(buttonSpot(i)).addTo(m_pUILayer);
        m_pSkillButtonDim[i] =
            ui::sprite(picture).scale(2).opacity(kDimOpacity).hidden().onTop().at(buttonSpot(i)).addTo(m_pUILayer);
        m_pCoolTimeLabel[i] = stage_text::label(formatText("%.1f", m_fCoolTime[i]), 1)
                                  .hidden()
                                  .onTop()
                                  .at(buttonSpot(i))
                                  .addTo(m_pUILayer);
        m_pCoolTimeLabel[i]->setSampling(Sampling::Nearest);
    }
}

// The button type decides what a touch means: with type 1 it sends the marker off, with type 0,
// where the marker runs by itself, it casts, and that only while the battle is on. setBtn must
// have run before the first touch.
bool C_GAME_SCENE::onTouchBegan(const Touch& touch) {
    const Vec2 at = onStage(touch.location);
    engine::log(formatText("touch x = %f, y = %f", at.x, at.y));
    for (int i = 0; i < kButtons; ++i) {
        // The box is tested whether or not the picture is visible, so a touch on a dimmed button
        // gets through here and is turned away in skillBtn.
        if (!m_pSkillButton[i]->getBoundingBox().contains(at)) continue;
        if (m_nBtnType == 1) {
            setTimeBarMove1();
        } else if (m_nBtnType == 0 && m_bGameStart) {
            skillBtn(i);
        }
        break;
    }
    return true;
}

void C_GAME_SCENE::skillBtn(int button) {
    if (button < 0 || button >= kButtons || !m_pHero) return;
    const int skill = m_nSkillBtn[button];
    // A refused cast leaves before anything has changed, so it starts no cool-down and does not
    // stop the marker.
    if (!m_pHero->isEnoughMp(skill) || m_pHero->isDie()) return;
    // From here two clocks run over the same m_fCoolTime: coolDown counts the number down and
    // hides the label at its end, while the sweep below gives the button back through
    // progressOver.
    m_bCoolTime[button] = true;
    m_pCoolTimeLabel[button]->setVisible(true);
    m_pSkillButton[button]->setOpacity(kDimOpacity);

    const std::string picture = formatText("ui_game_btn_%02d.png", m_nSkillBtn[button]);
    const int number = button + 1;
    // Takes the touches on the button for as long as it cools down.
    ui::button(picture).opacity(0).scale(2).tag(100 * number).at(buttonSpot(button)).addTo(m_pUILayer);
    auto* sweep = ui::gauge(picture, ProgressTimer::Fill::Radial).scale(2).at(buttonSpot(button)).addTo(m_pUILayer);
    // The full cool time is read here as the length of the sweep; coolDown refills it after each
    // use, so that the next cast finds it whole again.
    sweep->setPercentage(0);
    sweep->runAction(act::sequence({act::progressFromTo(m_fCoolTime[button], 0, 100),
                                    act::call([this, number] { progressOver(number); }), act::removeSelf()}));
    // The timing is taken at the cast itself, as checkTiming also stops the marker and shows the
    // result.
    m_pHero->setSkillAttack(m_pEffectLayer, skill, checkTiming(), 0);
}

// Counts the buttons from 1, as the tags do: button 0 has the blocker tagged 100, button 3 the one
// tagged 400.
void C_GAME_SCENE::progressOver(int number) {
    m_pSkillButton[number - 1]->setOpacity(255);
    if (Node* blocker = m_pUILayer->getChildByTag(100 * number)) m_pUILayer->removeChild(blocker);
}

void C_GAME_SCENE::coolDown(float dt) {
    for (int i = 0; i < kButtons; ++i) {
        if (!m_bCoolTime[i]) continue;
        m_fCoolTime[i] -= dt;
        if (m_fCoolTime[i] > 0) continue;
        m_pCoolTimeLabel[i]->setVisible(false);
        m_bCoolTime[i] = false;
        // Refilled at the end of the count, because skillBtn takes the length of the next sweep
        // from this field.
        m_fCoolTime[i] = m_pHero ? m_pHero->getCoolTime(m_nSkillBtn[i]) : 0;
    }
}

void C_GAME_SCENE::refreshButtons() {
    for (int i = 0; i < kButtons; ++i) {
        // Asks the same of the hero as skillBtn does, life and mp, so the bright picture stands
        // for a cast that would be accepted. The hero must exist by now, unlike in setBtn.
        const bool ready = m_bGameStart && !m_pHero->isDie() && m_pHero->isEnoughMp(m_nSkillBtn[i]);
        m_pSkillButtonDim[i]->setVisible(!ready);
        m_pSkillButton[i]->setVisible(ready);
    }
}

void C_GAME_SCENE::setBar() {
    const float middle = m_winSize.width / 2;
    m_pTimingBar = ui::sprite("ui_game_selectbar.png").at({middle, kBarY}).addTo(m_pUILayer);
    m_pTimingMarker = ui::sprite("ui_game_select.png").at({middle + kMarkerStart, kBarY + 10}).addTo(m_pUILayer);
    // With any other type the marker waits at the start of the bar until a touch sends it off.
    if (m_nBtnType == 0) setTimeBarMove();
}

void C_GAME_SCENE::setTimeBarMove() {
    const Vec2 end{m_winSize.width / 2 + kMarkerEnd, m_pTimingMarker->getPositionY()};
    m_pTimingMarker->runAction(act::easeIn(act::moveTo(kMarkerRun, end), kMarkerEase));
}

// Rewinds before it runs. The run takes 1.8 seconds from wherever the marker stands, so without
// the rewind it would crawl over a shorter way and an older run could still be pulling at it.
void C_GAME_SCENE::setTimeBarMove1() {
    setTimeBarMove2();
    setTimeBarMove();
}

void C_GAME_SCENE::setTimeBarMove2() {
    if (!m_pTimingMarker) return;
    m_pTimingMarker->stopAllActions();
    m_pTimingMarker->setPositionX(m_winSize.width / 2 + kMarkerStart);
}

// Freezes the marker, rates its place and shows the rating. For example, 210 right of the middle
// passes the bands from -302, 148, 192 and 204 and keeps the last one's 3; at 230 it is 1.5.
// Without a bar the cast is worth 1.
float C_GAME_SCENE::checkTiming() {
    if (!m_pTimingMarker) return 1;
    // This also drops a restart still pending from an earlier cast, so a second cast within half a
    // second is rated at the same spot and puts the restart off again.
    m_pTimingMarker->stopAllActions();
    const float x = m_pTimingMarker->getPositionX() - m_winSize.width / 2;
    float multiplier = 1;
    if (x >= kBands[0].from && x < std::prev(std::end(kBands))->from) {
        for (const Band& band : kBands) {
            if (x >= band.from) multiplier = band.multiplier;
        }
    }
    m_dTimingPoint = multiplier;
    viewTimingPoint(multiplier);
    // The marker rests where it was stopped, for the player to see, then either sets off anew or,
    // with a type other than 0, returns to the start and waits for a touch.
    m_pTimingMarker->runAction(
        act::after(kRestartDelay, [this] { m_nBtnType == 0 ? setTimeBarMove1() : setTimeBarMove2(); }));
    return multiplier;
}

void C_GAME_SCENE::viewTimingPoint(float value) {
    // The picture's glyphs start two before the digits, with the point, so that 1.5 does not read as 150.
    auto* label = Label::createWithCharMap(formatText("%.2f", value), "images/num_score_ingame.png", {12, 18}, '.');
    ui::place(label).scale(0).opacity(0).onTop().at(m_pTimingBar->getPosition()).addTo(m_pUILayer);
    // The move is the longest of the three, so the number pops up within 0.2 seconds, drifts on
    // until 0.5 and is then removed.
    label->runAction(act::sequence({act::spawn({act::easeBackOut(act::scaleTo(0.2f, 3 * stage_text::kGrowth)),
                                                act::fadeIn(0.2f), act::moveBy(0.5f, {0, 10})}),
                                    act::removeSelf()}));
}
