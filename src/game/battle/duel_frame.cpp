#include "game/battle/duel_frame.h"

#include "engine/actions/actions.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/versus_intro.h"
#include "game/combat/units/champion.h"
#include "game/combat/units/unit.h"
#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/core/quest_names.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/button_pictures.h"
#include "game/ui/hub.h"

namespace {

/// The field comes closer once the landscape has dropped in.
constexpr float kFieldZoomDelay = 2;
constexpr float kFieldZoomTime = 3;
/// The fighters close in first; only then do the skills show, and a second later the outcome is watched.
constexpr float kFightStartsAfter = 1;
constexpr float kChecksStartAfter = 1;
/// With the units.
constexpr float kBulletsStartAfter = 0.5f;
constexpr float kBoxAfterVictory = 2.5f;
/// The result that leads on to the next opponent.
constexpr int kNextOpponent = kFirstModeResult;

// The texts of "pop_pvp"
constexpr TextId kWonTitle{"pop_pvp", 5};
constexpr TextId kWonMessage{"pop_pvp", 6};
constexpr TextId kLostTitle{"pop_pvp", 7};
constexpr TextId kLostMessage{"pop_pvp", 8};
constexpr TextId kBackToHub{"pop_pvp", 9};

versus::Fighter playerAsFighter(bool withRankPoints) {
    const std::optional<int> points =
        withRankPoints ? std::optional(player().ladder(Ladder::Pvp).points.get()) : std::nullopt;
    return {player().getUserName(), player().getLevel(), points, player().getAttackPower()};
}

versus::Fighter rivalAsFighter(const HeroSheet& sheet, bool withRankPoints) {
    const std::optional<int> points = withRankPoints ? std::optional(sheet.record.rankPoint) : std::nullopt;
    return {sheet.name, sheet.level, points, sheet.highestPower};
}

}  // namespace

DuelFrame::DuelFrame(const BattleMode& mode, const DuelRules& rules)
    : BattleFrame(mode), m_rules(rules), m_rivalSheet(rules.rivalSheet ? rules.rivalSheet() : HeroSheet{}) {}

void DuelFrame::setBG() {
    const DuelGround& ground = m_rules.ground;
    field().setStillLandscape(ground.picture, ground.bottom, ground.scale);
    field().setScale(ground.zoomFrom);
    // The names over the heads keep their own size while the field zooms in beneath them, and after: drawn with the
    // field, they stood a few pixels high, and in a raid, whose field comes no closer than 0.65, for the whole fight.
    field().runAction(
        act::sequence({act::delay(kFieldZoomDelay),
                       act::spawn({act::easeOut(act::scaleTo(kFieldZoomTime, ground.zoomTo), 1),
                                   act::tween(kFieldZoomTime, 0, 1, [this](float) { sizeDuellistsNames(); })})}));
}

void DuelFrame::setTopUI() {
    addTitles(m_rules.title(), "BATTLE");
    if (!m_rules.entriesLeft) return;
    ui::label(m_rules.entriesLeft(), FontSize::Medium).outlined().at(ui::top(0, -90)).addTo(hud());
}

void DuelFrame::setHero() {
    // The field moves its newest unit first.
    if (m_rules.rivalSheet && chance().below(2) == 0) {
        sendOpponents();
        BattleFrame::setHero();
    } else {
        BattleFrame::setHero();
        sendOpponents();
    }
    // Both strike their pose while the curtain is up.
    eachDuellist([](C_UNIT& duellist) { duellist.setSkillAttack(); });
}

void DuelFrame::eachDuellist(const std::function<void(C_UNIT&)>& change) {
    for (C_UNIT* duellist : {party().hero(), rivals().hero()}) {
        if (duellist) change(*duellist);
    }
}

void DuelFrame::showDuellistsNames(bool shown) {
    // A raid's boss too, who is no champion.
    eachDuellist([shown](C_UNIT& duellist) { duellist.showNames(shown); });
}

void DuelFrame::sizeDuellistsNames() {
    const float factor = 1 / field().getScale();
    eachDuellist([factor](C_UNIT& duellist) {
        if (auto* champion = dynamic_cast<Champion*>(&duellist)) champion->sizeNames(factor);
    });
}

void DuelFrame::sendOpponents() {
    sendRivals(m_rules.rivals, m_rivalSheet);
}

void DuelFrame::open() {
    float curtain = 0;
    switch (m_rules.opening) {
        case DuelRules::Opening::Versus:
            versus::setStart(this, playerAsFighter(m_rules.showsRankPoints),
                             rivalAsFighter(m_rivalSheet, m_rules.showsRankPoints));
            curtain = versus::kOverlaySeconds;
            break;
        case DuelRules::Opening::BossWarning:
            banners::warnOfBoss(this);
            curtain = banners::kCurtainSeconds;
            break;
    }
    // The names come once the opening's curtain has gone: through its dim they read as part of its words, which name
    // the two, or among the letters of the boss's warning.
    showDuellistsNames(false);
    runAction(act::after(curtain, [this] { showDuellistsNames(true); }));
    sizeDuellistsNames();
    setInAnimation();
}

void DuelFrame::onGameStart() {
    scheduleOnce(&DuelFrame::update2, kFightStartsAfter);
    if (m_rules.bulletsTwice) schedule(&DuelFrame::bulletUpdate, 0, kForever, kBulletsStartAfter);
}

void DuelFrame::update2() {
    scheduleOnce(&DuelFrame::setWaveBoss, kChecksStartAfter);
    setBattleRun(true);
}

void DuelFrame::setWaveBoss() {
    watchForDefeat();
    watchForClear();
}

void DuelFrame::onBossFall() {
    // The rival's fall with the hero standing decides the duel; his pets and his copies decide nothing.
    const C_UNIT* rival = rivals().hero();
    const C_UNIT* hero = party().hero();
    if (!rival || !rival->isDie() || !hero || hero->isDie()) return;
    oweWin();
}

void DuelFrame::oweWin() {
    if (!m_rules.postResult || m_winOwed) return;
    m_winOwed = true;
    // In the write that keeps the rival's fall: a game closed before the verdict opens with the win owed to the
    // server, and its battle's record ended, which would otherwise settle it as a defeat. The day's win counts there,
    // but says that its reward waits only once the win stands.
    m_dailyWin = player().countDailyQuietly(DailyQuest::PvpWin);
    if (m_rules.inPlay) battle_in_play::oweResult({.mode = *m_rules.inPlay});
    closeRecord();
}

void DuelFrame::onDecided(bool won) {
    m_winStands = won;
}

void DuelFrame::onHeroFell() {
    if (m_winStands || !m_winOwed) return;
    // The rival fell first, but the test for the clear had not yet seen it: the duel is lost, and the win that his
    // fall wrote goes now, before a game closed in the hero's fall could report it.
    m_winOwed = false;
    const C_JSON_MGR::OneWrite write;
    if (m_dailyWin) player().takeBackDaily(*m_dailyWin);
    m_dailyWin.reset();
    if (m_rules.inPlay) battle_in_play::forgetResult(*m_rules.inPlay);
}

void DuelFrame::setClearPop() {
    // Owed already since the rival's fall, unless he fell by some other way than a blow.
    oweWin();
    if (m_dailyWin) player().confirmDaily(*m_dailyWin);
    settleVictory();
    // Only a win is reported, and only once.
    if (m_rules.postResult && !m_bResultSent) (gameServer().*m_rules.postResult)(this);
    m_bResultSent = true;
    banners::showVerdict(hud(), banners::kVictory);
    runAction(act::after(kBoxAfterVictory, [this] { afterVerdict(true); }));
}

void DuelFrame::setFailedPop2() {
    afterVerdict(false);
}

void DuelFrame::afterVerdict(bool won) {
    // The verdict has just saved; the box writes again only what has landed since.
    freeze(/*justSaved=*/true);
    if (goesOn()) {
        // As the box's button does, so that the next duel is asked for by the server's clock.
        gameServer().onHttpPost();
        return leave(kNextOpponent);
    }
    showBox(resultBox(won));
}

ResultBox DuelFrame::resultBox(bool won) const {
    return {{.title = won ? kWonTitle : kLostTitle,
             .message = won ? kWonMessage : kLostMessage,
             .style = {.titleSize = FontSize::Title},
             .id = E_POPUPLIST::Battle},
            {backButton(kBackToHub)}};
}

void DuelFrame::onGameOver() {
    if (m_rules.forgetRival) (gameServer().*m_rules.forgetRival)();
    if (m_rules.askStanding) (gameServer().*m_rules.askStanding)(this);
}

void DuelFrame::onBackInHub(Hub& hub, int result) {
    if (result == kNextOpponent) return nextOpponent(hub);
    hub.setStat();
}

std::optional<battle_in_play::Record> DuelFrame::inPlay() const {
    if (!m_rules.inPlay) return std::nullopt;
    return battle_in_play::Record{.mode = *m_rules.inPlay};
}
