// Setting a battle up, and its opening.
#include "game/battle/battle_frame.h"

#include "engine/actions/actions.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/hero_panel.h"
#include "game/battle/hud/potion_row.h"
#include "game/battle/hud/skill_slots.h"
#include "game/battle/hud/speed_button.h"
#include "game/battle/opening_figures.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/hit_labels.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/check_box.h"
#include "game/ui/sound_manager.h"
#include "game/ui/status_bar.h"

namespace {

constexpr BoostCountdown::Warnings kExpBoostWarnings{.offline = {"main", 306}, .expired = {"main", 305}};

void fadeAsOne(Node& node) {
    node.setCascadeOpacityEnabled(true);
    for (const auto& child : node.getChildren()) fadeAsOne(*child);
}

}  // namespace

void BattleFrame::init() {
    setTouchEnabled(true);
    setSwallowTouches(m_mode.swallowsTouches);
    setKeyboardEnabled(m_mode.pauseRequests.has_value());
    if (m_mode.backKeyWaitsForEnemy) player().setBackKeyLock(true);
    // Its start wrote the record, with the price.
    m_bRecordOpen = inPlay().has_value();
    prepare();
    // The battle before this one, or the hub, has just written the save.
    m_keptAt = player().getPlayTime();

    m_pClock = ui::place(Node::create()).addTo(this);
    m_pShakeLayer = ui::place(make<Battlefield>()).addTo(this);
    heroSkills().setShakeLayer(m_pShakeLayer);
    monsterSkills().setShakeLayer(m_pShakeLayer);
    raidSkills().setShakeLayer(m_pShakeLayer);
    m_pUILayer = ui::place(ColorLayer::createClear()).addTo(this);
    setBG();
    // The effects of the skills that its fighters carry are read ahead as they take their sheets: after what the
    // landscape reads ahead, such as the boss that comes first.
    setHero();
    buildHud();
    // Every battle shows counts and hits.
    ui::readAheadBitmapFont();
    readAheadHitNumbers();

    player().setUILayer(m_pUILayer);
    applySpeed();
    open();
}

void BattleFrame::prepare() {
    if (m_mode.savesFirst) saveStore().flush();
    chance().reseed();
    units().deleteAll();
    // Heard only while this battle lasts: a game torn down without its end must not call a battle that is gone.
    units().onFall([battle = Weak<BattleFrame>(this)](C_UNITMGR::Fall fall) {
        if (!battle) return;
        fall == C_UNITMGR::Fall::EnemyBoss ? battle->keepTheFall() : battle->onHeroFell();
    });
    if (m_mode.rereadsPlayer) player().initDataAll();
    if (m_mode.swingFactor) player().setSwingGagePoint(*m_mode.swingFactor);
    C_SOUND_MGR::init();
    restartMusic(m_mode.music);
    player().setNowPosition(m_mode.position);
    player().setGamePlayScene(m_mode.playScene);
    gameServer().onHttpPost();
    opening_figures::registerEffects();
    // A player read afresh has had his items read with him, from the same save.
    player().setStateAll(/*rereadItems=*/!m_mode.rereadsPlayer);
}

void BattleFrame::setHero() {
    m_party.enter(field().unitLayer(), m_mode.formation, hero_sheets::ofPlayer(), PotionBag::ofPlayer());
}

void BattleFrame::buildHud() {
    m_pTopBar = StatusBar::addTo(hud(), this, kExpBoostWarnings);
    m_pPauseBtn = m_pTopBar->addCornerButton("main_top_pause.png", [this] { onPauseButton(); });
    // A battle that cannot be paused shows a grey button that neither clicks nor gives, as one that has ended does.
    if (!m_mode.pauseRequests) m_pPauseBtn->setUsable(false);
    if (m_mode.pace == BattleMode::Pace::Chosen) {
        m_pSpeedBtn = make<SpeedButton>(this, [this] {
            applySpeed();
            startClock();
        });
        ui::place(m_pSpeedBtn).scale(1.25f).at(ui::topRight(-23, -66)).addTo(hud());
        m_pSpeedBtn->followVipBoost();
    }
    setTopUI();
    setHpMpBar();
    setSkill();
    setBtn();
}

void BattleFrame::setHpMpBar() {
    m_pHeroPanel = make<HeroPanel>(this, m_party, m_mode.openingAccuracy, [this] { followAutoMode(0); });
    hud()->addChild(m_pHeroPanel);
}

void BattleFrame::setSkill() {
    m_pSkillSlots = make<SkillSlots>(m_party, field().skillLayer());
    hud()->addChild(m_pSkillSlots);
}

void BattleFrame::setBtn() {
    m_pPotionRow = make<PotionRow>(this, m_party);
    hud()->addChild(m_pPotionRow);
}

Label* BattleFrame::addTitles(const ui::Text& small, const ui::Text& large) {
    ui::label(small, FontSize::Medium).outlined().at(ui::top(0, -65)).addTo(hud());
    return ui::label(large, FontSize::Title).outlined().at(ui::top(0, -77)).addTo(hud());
}

void BattleFrame::addOption(float dy, const TextId& caption, bool ticked, std::function<void(bool)> change) {
    ui::checkBox(ticked, std::move(change)).scale(0.85f).at(ui::topRight(-90, dy)).addTo(hud());
    ui::label(caption, FontSize::Medium)
        .anchor(ui::kLeft)
        .color(ui::kBeige)
        .outlined()
        .at(ui::topRight(-80, dy))
        .addTo(hud());
}

void BattleFrame::setInAnimation(bool startsBattle) {
    field().dropIn();
    fadeAsOne(*hud());
    hud()->setOpacity(0);
    hud()->runAction(act::sequence({act::delay(0.6f), act::easeInOut(act::fadeIn(1), 5)}));
    if (startsBattle) scheduleOnce(&BattleFrame::gameStart, 1.6f);
}

void BattleFrame::gameStart() {
    field().startScrolling();
    schedule(&BattleFrame::deleteDeadUnit, 1);
    schedule(&BattleFrame::updateText, 0.1f);
    schedule(&BattleFrame::update1, 0, kForever, m_mode.unitsDelay);
    startClock();
    followAutoMode(3);
    if (m_mode.pauseRequests) schedule(&BattleFrame::pausePopupCheck, 1);
    if (m_rivals.hero() && !m_rivals.bag().isEmpty()) schedule(&BattleFrame::autoPvpPotion, 0.05f);
    onGameStart();
}

C_UNIT* BattleFrame::sendEnemy(int unitType, int number, int level, bool boss, float startX) {
    if (m_mode.backKeyWaitsForEnemy) player().setBackKeyLock(false);
    return units().createMon({.layer = field().unitLayer(),
                              .from = {startX, kGroundY},
                              .home = {Battlefield::kWidth / 2 + 40, kGroundY},
                              .num = number,
                              .level = level,
                              .unitType = unitType,
                              .option = boss ? 1 : 0,
                              .body = {0, 0, 120, 120},
                              .runSpeed = 3.5f});
}

void BattleFrame::sendBoss(int unitType, int number) {
    constexpr float kOffTheRight = 250;
    // A schedule of the battle, which its pause holds.
    scheduleOnce(
        "boss",
        [this, unitType, number](float) {
            watchForDefeat();
            banners::announceBoss(this, hud());
            sendEnemy(unitType, number, 0, true, Battlefield::kWidth + kOffTheRight);
            watchForClear();
            setBattleRun(true);
        },
        m_mode.bossDelay);
}

void BattleFrame::sendRivals(const Formation& formation, const HeroSheet& sheet) {
    m_rivals.enter(field().unitLayer(), formation, sheet, PotionBag::ofSheet(sheet));
}

void BattleFrame::setBattleRun(bool running) {
    m_pSkillSlots->setBattleRun(running);
}

void BattleFrame::onExit() {
    player().setIsBattle(true);
    player().setIsBattle1(true);
    player().setIsBattle2(true);
}
