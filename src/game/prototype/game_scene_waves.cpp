// The prototype stage's battle: three waves and a boss, each sent when the field is clear; the failure when the hero
// falls, and the clear, at which a rescued princess comes in to thank him.
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/core/text.h"
#include "game/player/data_manager.h"
#include "game/prototype/early_roster.h"
#include "game/prototype/game_scene.h"
#include "game/prototype/stage_text.h"
#include "game/ui/sound_manager.h"
#include "game/ui/text_box.h"

namespace {

constexpr float kGroundRow = 265;
constexpr float kUpperRow = 530;
constexpr float kRescuedRow = 550;
constexpr float kTitleScale = 3;
// How far outside the screen's edge, on either side, a title starts and ends.
constexpr float kTitleOffstage = 200;
constexpr TextId kRescuedThanks{"stage", 5};

}  // namespace

// Made to be called again and again: it does nothing while a monster is left and sends one wave
// for each time the field is found empty. The wave number is raised before the spawning, since
// spawnWave writes it into the "1/4" label.
void C_GAME_SCENE::driveWaves() {
    if (units().getMon()) return;
    switch (m_nWave) {
        case 0:
            m_nWave = 1;
            setWave1(0);
            // Opens the skill buttons: until now refreshButtons shows them dim and onTouchBegan
            // does not cast.
            m_bGameStart = true;
            break;
        case 1:
            m_nWave = 2;
            setWave2(0);
            break;
        case 2:
            m_nWave = 3;
            setWave3(0);
            break;
        case 3:
            // Raised at once, though the boss comes a second later. The field is still empty
            // during that second, and with the number left at 3 each further call would queue
            // another boss.
            m_nWave = 4;
            runAction(act::after(1, [this] { setWaveBoss(0); }));
            break;
        default: break;
    }
}

// Lines the monsters up beyond the right edge, each one spacing further out, so that they arrive
// one after another. On a width of 640 the first wave starts at 690 and its monsters stand at 740,
// 790, 840 and so on.
void C_GAME_SCENE::spawnWave(int wave, int count, int typeCode, float spacing, float startX, float y, Size box,
                             float speed) {
    const int stage = player().getNowStage();
    setWaveLabel(formatText("WAVE%d", wave));
    playSound("sounds/boss2.mp3");
    for (int i = 0; i < count; ++i) {
        // The number is worked out from left to right in whole numbers, so three neighbouring
        // stages share a set of three, one for each wave: stages 1 to 3 give 1, 2 and 3, stages 4
        // to 6 give 4, 5 and 6. It starts over after each hundred stages.
        early::create(early::Side::Enemy, {.layer = m_pUnitLayer,
                                           .from = {startX + spacing * static_cast<float>(i + 1), y},
                                           .home = {m_winSize.width / 2, y},
                                           .num = (stage - 1) % 100 / 3 * 3 + wave,
                                           .unitType = typeCode,
                                           .body = {{}, box},
                                           .runSpeed = speed});
    }
    m_pWaveLabel->setString(formatText("%d/4", m_nWave));
}

namespace {

/// The monsters that a wave adds to its first few: more on later thousands, and on the later stages of each ten.
int extraMonsters() {
    // The added 1 keeps both bounds above zero on the lowest stages. Stage 1 passes 1 and 1; stage
    // 2500 passes 2500 / 1000 + 1 = 3 and 2499 % 10 / 3 + 1 = 4.
    const int stage = player().getNowStage();
    const int r1 = chance().below(stage / 1000 + 1);
    const int r2 = chance().below((stage - 1) % 10 / 3 + 1);
    return r1 + r2;
}

}  // namespace

void C_GAME_SCENE::setWave1(float) {
    const float w = m_winSize.width;
    spawnWave(1, 3 + extraMonsters(), early::Code::Wave, 50, w + 50, kGroundRow, {75, 125}, 2.2f);
    // The watch for the hero's fall starts with the first wave, looks once a second and runs until
    // checkFailed takes itself off.
    schedule(&C_GAME_SCENE::checkFailed, 1);
}

void C_GAME_SCENE::setWave2(float) {
    spawnWave(2, 4 + extraMonsters(), early::Code::Wave, 75, m_winSize.width + 50, kGroundRow, {75, 125}, 2.4f);
}

void C_GAME_SCENE::setWave3(float) {
    // These monsters have boxes twice as wide and high as those of the first two waves, hence the
    // higher row and the wider spacing.
    spawnWave(3, 5 + extraMonsters(), early::Code::UpperWave, 200, m_winSize.width + 100, kUpperRow, {150, 250}, 5);
}

void C_GAME_SCENE::setWaveBoss(float) {
    const int stage = player().getNowStage();
    playSound("sounds/boss2.mp3");
    UnitSetup boss{.layer = m_pUnitLayer,
                   .from = {m_winSize.width + 100, kUpperRow},
                   .home = {m_winSize.width / 2, kUpperRow},
                   .num = (stage - 1) % 100 + 1,
                   .level = 3,
                   .unitType = early::Code::Boss,
                   .option = 1,
                   .body = {0, 0, 400, 500},
                   .runSpeed = 4.5f};
    // Hundreds are asked first because they are tens as well. Stage 200 gives number 2 with option
    // 3, stage 210 number 10 with option 2, and stage 205 number 5 with option 1.
    if (stage % 100 == 0) {
        boss.num = stage / 100;
        boss.option = 3;
        boss.body = {0, 0, 300, 400};
        boss.runSpeed = 5;
    } else if (stage % 10 == 0) {
        boss.option = 2;
        boss.runSpeed = 4.7f;
    }
    early::create(early::Side::Enemy, boss);
    // Scheduled only once the boss has been created: checkClear takes an empty field for a
    // victory, and the field is also empty between the waves and in the second before the boss.
    schedule(&C_GAME_SCENE::checkClear, 1, kForever, 0.5f);
    m_pWaveLabel->setString(formatText("%d/4", m_nWave));
}

// The node must already be a child of the UI layer, and it removes itself at the end, so the
// caller must not hold on to it. A wait of 1.5 seconds keeps it for 0.4 + 1.5 + 0.4 = 2.3 seconds.
void C_GAME_SCENE::slideThrough(Node* node, float y, float wait, bool) {
    const Size ui = m_pUILayer->getContentSize();
    node->setPosition({ui.width + kTitleOffstage, y});
    node->setOpacity(0);
    const auto slide = [](Vec2 to) { return act::easeIn(act::moveTo(0.4f, to), 2.5f); };
    node->runAction(act::sequence({act::spawn({act::fadeIn(0.3f), slide({ui.width / 2, y})}), act::delay(wait),
                                   act::spawn({act::fadeOut(0.3f), slide({-kTitleOffstage, y})}), act::removeSelf()}));
}

void C_GAME_SCENE::setWaveLabel(const std::string& text) {
    auto* title = stage_text::label(text, kTitleScale).onTop().addTo(m_pUILayer);
    title->setSampling(Sampling::Nearest);
    slideThrough(title, m_pUILayer->getContentSize().height / 2 + 150, 1.5f);
}

void C_GAME_SCENE::setWaveBossLabel(const std::string& text) {
    auto* title = stage_text::label(text, kTitleScale).color({255, 0, 0}).addTo(m_pUILayer);
    title->setSampling(Sampling::Nearest);
    slideThrough(title, m_pUILayer->getContentSize().height / 2 + 150, 1.5f);
}

// Works in two stages. Once the hero is dying the battle is brought to a halt; the payout waits
// until he is dead as well.
void C_GAME_SCENE::checkFailed(float) {
    if (!m_pHero->isDie()) return;
    unschedule(&C_GAME_SCENE::checkClear);
    stopBackground();
    units().stopAllMon();
    // Until isDead turns true, everything from the top down to that check runs again at each look,
    // so whatever is added here has to bear being repeated.
    m_pHero->setDie();
    if (m_pSecondHero) {
        m_pSecondHero->setIsEnable(false);
        m_pSecondHero->setIdle();
    }
    if (C_UNIT* clone = units().getHeroCopy()) clone->setDie();
    if (C_UNIT* clone = units().getMonCopy()) clone->setDie();
    if (!m_pHero->isDead()) return;
    player().saveDeadMonEa();
    // Taking itself off makes sure that the failure is paid once.
    unschedule(&C_GAME_SCENE::checkFailed);
    unschedule(&C_GAME_SCENE::update1);
    runAction(act::after(1, [this] { setFailedPop(); }));
}

void C_GAME_SCENE::setFailedPop() {
    director().setTimeScale(1);
    // What the stage has earned is paid as it stands, without the doubling of a clear, and the
    // stage number stays. The sum has to be read before it is zeroed.
    player().addGold(player().getGameGold(), false);
    player().setGameGoldZero();
    // Written at once: a game closed right after would otherwise lose what the stage paid.
    player().saveGold(kFlush);
    playSound("sounds/miracle.mp3");
}

void C_GAME_SCENE::checkClear(float) {
    // A hero who is dying wins nothing, even if the last monster fell with him; checkFailed takes
    // over then.
    if (m_pHero->isDie() || units().getMon()) return;
    // The clear is final from this line on; left on the schedule, it would bring in another
    // princess at the next look.
    unschedule(&C_GAME_SCENE::checkClear);
    player().saveDeadMonEa();
    // Closes the skill buttons again through refreshButtons and onTouchBegan.
    m_bGameStart = false;
    stopBackground();

    m_pHero->setIdle();
    if (m_pSecondHero) m_pSecondHero->setIdle();
    if (C_UNIT* clone = units().getHeroCopy()) clone->setDie();
    // Casts may still be cooling down at this moment, so their labels are hidden here by hand.
    for (Label* label : m_pCoolTimeLabel) label->setVisible(false);
    bullets().deleteAll();
    unschedule(&C_GAME_SCENE::update1);

    const Vec2 spot{m_winSize.width / 2 + 80, kRescuedRow};
    m_pRescued = early::create(early::Side::Player, {.layer = m_pUnitLayer,
                                                     .from = {m_winSize.width + 100, kRescuedRow},
                                                     .home = spot,
                                                     .num = 1,
                                                     .unitType = early::Code::Rescued,
                                                     .body = {0, 0, 100, 100},
                                                     .runSpeed = 1.8f,
                                                     .flag = true});
    // setClearStory1 uses the rescued unit without asking for it, so it must not be queued when
    // none was made.
    if (!m_pRescued) return;
    m_pRescued->setRun(spot);
    // The minus sign mirrors the figure, and 0.75 sets its width along with it.
    if (Armature* figure = m_pRescued->getArmature()) figure->setScaleX(-0.75f);
    // The pause gives her time to run in from beyond the right edge to her spot, 80 right of the
    // middle, before she speaks.
    runAction(act::after(3.1f, [this] { setClearStory1(); }));
}

// Figure and text box are each optional: without the one she still speaks, without the other she
// still changes her look.
void C_GAME_SCENE::setClearStory1() {
    if (Armature* figure = m_pRescued->getArmature()) {
        figure->play(0);
        figure->changeDisplay("eyes", 1);
    }
    if (C_TEXTBOX* box = m_pRescued->getTextBox()) box->setTextbox(text(kRescuedThanks), 24, 1);
}

// Places a single monster outside the count of the waves: neither m_nWave nor the wave label
// changes. It starts in the middle of the screen, with a home beyond the left edge.
void C_GAME_SCENE::setMon() {
    early::create(early::Side::Enemy, {.layer = m_pUnitLayer,
                                       .from = {m_winSize.width / 2, 275},
                                       .home = {-100, 275},
                                       .unitType = early::Code::Boss,
                                       .body = {0, 0, 75, 125},
                                       .runSpeed = 3});
}

// Like setMon it leaves the wave number alone and starts no watch for the clear, which setWaveBoss
// does for the boss of the regular course.
void C_GAME_SCENE::setBoss() {
    playSound("sounds/boss1.mp3");
    early::create(early::Side::Enemy, {.layer = m_pUnitLayer,
                                       .from = {m_winSize.width + 50, 275},
                                       .home = {-100, 275},
                                       .num = 1,
                                       .unitType = early::Code::Boss,
                                       .body = {0, 0, 200, 200},
                                       .runSpeed = 1.5f});
}
