/*
 * Runs one campaign battle on the chosen stage: monster waves, then a boss, then the clear or
 * defeat and what may follow. A repeating check sends each wave when the field is empty and hands
 * over to the boss after the last. A clear passes through the flag and perhaps a freed princess
 * before the battle restarts by itself or shows its box. The selected stage number, held by the
 * player's data, is read anew wherever it is needed, so changing it redirects everything that
 * follows. Energy for another battle is spent in one place, which the restarts and the next stage
 * share.
 */
#include "game/battle/modes/varesh_scene.h"

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/texture_cache.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/rules/varesh_energy.h"
#include "game/battle/rules/varesh_rules.h"
#include "game/combat/monsters/map_skeletons.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/quest_names.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/sound_manager.h"

namespace {

/// Beyond the frame's codes: the clear box's way on to the next stage, and the princess's popup, which reports her
/// number added to its own.
enum VareshResult { kResultNextStage = kFirstModeResult, kPrincessFreed = 2000 };

constexpr TextId kVareshPauseTitle{"varesh_stage", 25};
constexpr TextId kVareshPauseMessage{"varesh_stage", 26};
constexpr TextId kVareshDefeatTitle{"varesh_stage", 27};
constexpr TextId kVareshDefeatMessage{"varesh_stage", 28};
constexpr TextId kVareshRetry{"varesh_stage", 29};
constexpr TextId kVareshPauseLeave{"varesh_stage", 30};
constexpr TextId kVareshContinue{"varesh_stage", 31};
constexpr TextId kVareshLeave{"varesh_stage", 32};
constexpr TextId kVareshNextStage{"varesh_stage", 33};
constexpr TextId kVareshClearTitle{"varesh_stage", 34};
constexpr TextId kVareshClearMessage{"varesh_stage", 35};
constexpr TextId kVareshTooLittleEnergy{"varesh_stage", 36};
constexpr TextId kVareshCost{"varesh_stage", 37};
constexpr TextId kVareshAutoRestart{"infinity_stage", 55};

constexpr Color kVareshCostGreen{35, 209, 26};
constexpr float kVareshWaveSpacing = 200;
constexpr float kVareshRestartFade = 1;
/// The maps whose landscapes a battle lets go of as it ends.
constexpr int kMapsReleasedAtExit = 16;

int vareshStage() {
    return player().getSelectVareshStageNum();
}

TableRow vareshStageRow() {
    return {Table::VareshStage, vareshStage()};
}

// Built at run time, unlike the tower's constant mode, because the music depends on the stage
// selected when the scene is constructed.
BattleMode vareshMode() {
    return {.scene = SceneId::VareshBattle,
            .position = GamePosition::Varesh,
            .playScene = PlayScene::Varesh,
            .music = rules::isDragonStage(vareshStage()) ? "sounds/bg_boss.mp3" : "sounds/bg_varesh.mp3",
            .pauseRequests = PauseOf::Varesh,
            .rereadsPlayer = true,
            .unitsDelay = 0.3f,
            .backKeyWaitsForEnemy = true,
            // The monsters play out what they were doing as the hero falls.
            .enemiesStopWhenHeroFalls = false,
            .retryFade = kVareshRestartFade,
            .defeatRestartFade = kVareshRestartFade};
}

void sayTooLittleEnergy(Node* screen) {
    ui::toast(screen, kVareshTooLittleEnergy, {.stay = 1});
}

/// A result box that comes up while the automatic restart is on has come for want of energy.
void sayWhyNoRestart(PopupOk& box) {
    if (player().getIsAutoRestart_Varesh()) sayTooLittleEnergy(&box);
}

}  // namespace

// The first reason that applies is the one reported: a locked stage stays Locked even if the
// player is also overloaded and out of energy. One stage past the player's progress is open, so
// with progress at 7, stage 8 may be entered and stage 9 may not. Nothing is spent here.
VareshStageRefusal vareshStageRefusal(int stage) {
    if (stage < 1 || stage > kTopVareshStage || stage > player().getVareshStageNum() + 1) {
        return VareshStageRefusal::Locked;
    }
    if (!player().isBattleOk()) return VareshStageRefusal::TooHeavy;
    if (!VareshEnergy::coversAStage()) return VareshStageRefusal::NoEnergy;
    return VareshStageRefusal::None;
}

VARESH_SCENE::VARESH_SCENE() : BattleFrame(vareshMode()) {}

void VARESH_SCENE::setBG() {
    const int map = player().getVareshMapType();
    const bool castle = rules::isDragonStage(vareshStage());
    // Seen through, but in its own colours: the campaign's lands are not greyed as the other battles' are.
    field().setScrollingLandscape(castle ? "bg/bg_castle.jpg" : formatText("bg/bg_0%02d.jpg", map), 200, kWhite);
    field().keepLandscapeCached();
    // Loaded now, so that the first wave does not stutter; it is ready already when the stage was started from its map.
    using enum MonsterSkeletonColumn;
    const TableRow skeletons{Table::MonSpineList, map};
    Skeleton::create(skeletons.text(Data), skeletons.text(Atlas));
    // The dragon comes only after the waves: a restart or the next stage is not started from the map.
    map_skeletons::readAheadCampaign();
}

void VARESH_SCENE::onExit() {
    // Lets go of the numbered landscapes of every map up to the limit, not just this battle's,
    // from "bg/bg_001.jpg" to "bg/bg_016.jpg". The names must be formatted exactly as in setBG, or
    // the pictures kept cached there are not found.
    for (int map = 1; map <= kMapsReleasedAtExit; ++map) textures().remove(formatText("bg/bg_0%02d.jpg", map));
    BattleFrame::onExit();
}

void VARESH_SCENE::setTopUI() {
    addTitles(TextId{"varesh_stage", player().getVareshMapType()}, formatText("- %2d -", vareshStage()));
    // The switch writes straight to the player's data, which restartsByItself reads when the
    // battle ends, so turning it during the fight still decides this battle's restart.
    addOption(-66, kVareshAutoRestart, player().getIsAutoRestart_Varesh(),
              [](bool on) { player().setIsAutoRestart_Varesh(on, true); });
    m_pWaveLabel = banners::addWaveLabel(hud());
    // During the opening, so that "Start" has flown past before the first wave comes.
    banners::setStart(hud(), 0.3f);
}

void VARESH_SCENE::onGameStart() {
    // The first check comes after a second, the later ones every tenth of a second.
    schedule(&VARESH_SCENE::update2, 0.1f, kForever, 1);
}

// Does nothing while any enemy stands. The wave number rises before setWave1, whose label shows
// it, so the first pass turns 0 into 1.
void VARESH_SCENE::update2() {
    if (units().getMon()) return;
    // At 0 the field is empty because nothing has come yet, so there is no beaten wave to keep.
    // The last wave is kept too, on the pass that calls the boss.
    if (m_nWaveCount > 0) keepTheWave();
    if (m_nWaveCount < rules::kVareshWaves) {
        ++m_nWaveCount;
        return setWave1();
    }
    // Without this, the field that stays empty during the boss's one-second delay would bring
    // further passes through here.
    unschedule(&VARESH_SCENE::update2);
    scheduleOnce(&VARESH_SCENE::setWaveBoss, 1);
}

void VARESH_SCENE::setWave1() {
    banners::setWaveLabel(m_pWaveLabel, formatText("WAVE %d", m_nWaveCount));
    playSound("sounds/boss2.mp3");
    using enum rules::VareshStageColumn;
    const int size = rules::rollVareshWaveSize(vareshStageRow().integer(LargestWave), chance());
    // The monsters queue up to the right, 200 apart: the first starts 420 past the middle of the
    // field, the third 820.
    const float first = Battlefield::kWidth / 2 + 220;
    for (int place = 1; place <= size; ++place) {
        const auto monster = rules::rollVareshMonster(vareshStage(), vareshStageRow().integer(Level), chance());
        sendEnemy(monster.unitType, monster.number, monster.level, false, first + kVareshWaveSpacing * place);
    }
    setBattleRun(true);
    watchForDefeat();
}

void VARESH_SCENE::setWaveBoss() {
    constexpr float kOffTheRight = 470;
    banners::setWaveLabel(m_pWaveLabel, "BOSS!!!");
    banners::announceBoss(this, hud());
    const auto boss =
        rules::rollVareshBoss(vareshStage(), vareshStageRow().integer(rules::VareshStageColumn::Level), chance());
    sendEnemy(boss.unitType, boss.number, boss.level, true, Battlefield::kWidth + kOffTheRight);
    // Only the boss's arrival starts the watch for the clear; the waves start the watch for defeat
    // alone.
    watchForClear();
}

// Restarting from here reports kPauseRestart instead of the result box's kResultRetry, which is
// how onResult tells the two apart.
Custom_Pop* VARESH_SCENE::showPauseButtonBox() {
    return showBox(
        {.title = kVareshPauseTitle,
         .message = kVareshPauseMessage,
         .note = kVareshCost,
         .style = {.titleSize = FontSize::Title, .note = kVareshCostGreen}},
        pauseButtons({.caption = kVareshRetry, .result = kPauseRestart}, kVareshPauseLeave, kVareshContinue));
}

void VARESH_SCENE::setClearPop() {
    settleVictory();
    player().countDaily(DailyQuest::VareshClear);
    if (rules::isDragonStage(vareshStage())) player().countDaily(DailyQuest::VareshClearMore);
    // Replays leave the progress alone: with progress at 12, clearing stage 12 or a lower one
    // changes nothing, while clearing 13 passes the test. At the top stage it stays put.
    if (player().getVareshStageNum() < kTopVareshStage && player().getVareshStageNum() < vareshStage()) {
        player().setVareshStageNum(1);
    }
    showFlag();
    banners::showVerdict(hud(), banners::kStageClear);
    checkPrincessGetText();
}

// The flag starts unseen, lives 2.3 seconds in all and removes itself, so it is gone before the
// three-second wait for the clear box is over.
void VARESH_SCENE::showFlag() {
    const Action life = act::sequence({act::fadeIn(0.5f), act::delay(1.5f), act::fadeOut(0.3f), act::removeSelf()});
    ui::skeleton("ui/spine/flag/flag")
        .loop(formatText("flag%03d", player().getVareshMapType()), 1)
        .scale(0.2f)
        .opacity(0)
        .at(ui::centre(0, -10))
        .run(life)
        .addTo(hud());
}

// The princess is marked as freed before her popup opens, so clearing the stage again takes the
// plain wait instead.
void VARESH_SCENE::checkPrincessGetText() {
    const auto princess = rules::princessFreedAt(vareshStage());
    if (!princess || player().getIsPrincessGet(*princess)) {
        runAction(act::after(3, [this] { setClearPop1(); }));
        return;
    }
    player().setIsPrincessGet(true, *princess);
    player().setPrincessGetNow(*princess);
    Custom_Pop* popup = popups().createPopup(E_POPUPLIST::PrincessGet);
    // No popup means no callback to carry the battle on, so the result follows at once.
    if (!popup) return setClearPop1();
    popup->showPopup(this);
    popup->setCallBackFunc2([this](Custom_Pop* sender, int) { popCallback_Ok(sender); });
}

// Reached from the plain wait, from a popup that could not be made, or from onResult once the
// princess's popup has closed.
void VARESH_SCENE::setClearPop1() {
    freeze();
    if (restartsByItself()) return startAnew(kVareshRestartFade);
    showBox(clearBox());
}

ResultBox VARESH_SCENE::clearBox() const {
    std::vector<ui::DialogButton> buttons{{ui::kYesButton, kVareshRetry, kResultRetry},
                                          {ui::kRedButton, kVareshLeave, kResultLeave}};
    // The campaign ends with its last stage.
    if (rules::nextVareshStage(vareshStage())) buttons.push_back({ui::kRedButton, kVareshNextStage, kResultNextStage});
    return {{.title = kVareshClearTitle,
             .message = kVareshClearMessage,
             .note = kVareshCost,
             .style = {.titleSize = FontSize::Title, .note = kVareshCostGreen},
             .id = E_POPUPLIST::Battle},
            std::move(buttons),
            sayWhyNoRestart};
}

bool VARESH_SCENE::restartsAfterDefeat() {
    return restartsByItself();
}

ResultBox VARESH_SCENE::defeatBox() const {
    return {{.title = kVareshDefeatTitle,
             .message = kVareshDefeatMessage,
             .note = kVareshCost,
             .style = {.titleSize = FontSize::Title},
             .id = E_POPUPLIST::Battle},
            {{ui::kYesButton, kVareshRetry, kResultRetry}, {ui::kRedButton, kVareshLeave, kResultLeave}},
            sayWhyNoRestart};
}

// More than a question: it hands over the payment for the next battle, so ask once per ended
// battle. Energy is tested first so that a shortage does not raise payForAnother's message here;
// the box that then comes up says it instead.
bool VARESH_SCENE::restartsByItself() {
    if (!player().getIsAutoRestart_Varesh() || !VareshEnergy::coversAStage()) return false;
    return payForNext([this] { return payForAnother(true); });
}

// True means the result is dealt with here; false leaves it to the frame. Any code from 2000 up is
// a princess, so number 3 reports 2003.
bool VARESH_SCENE::onResult(Custom_Pop* box, int result) {
    if (result >= kPrincessFreed) {
        box->close();
        runAction(act::after(0.5f, [this] { setClearPop1(); }));
        return true;
    }
    if (result == kResultNextStage) {
        const auto next = rules::nextVareshStage(vareshStage());
        // The selection moves on only after the payment, so a refusal leaves this stage chosen.
        // The lambda reads next unchecked and relies on the test below to come first.
        const auto payForNextStage = [this, next] {
            if (!payForAnother(true)) return false;
            player().setSelectVareshStageNum(*next);
            return true;
        };
        // Returns with the box still open, so the player can choose something else.
        if (!next || !payForNext(payForNextStage)) return true;
        box->close();
        gotoNextStage();
        return true;
    }
    // The frame charges both restarts; the pause box's counts toward the day's quest, the result box's does not.
    m_bRetryCounts = result == kPauseRestart;
    return false;
}

// Relies on onResult having just set the flag for the button pressed.
bool VARESH_SCENE::chargeRetry() {
    return payForAnother(m_bRetryCounts);
}

void VARESH_SCENE::gotoNextStage() {
    startAnew(kVareshRestartFade);
}

// Tests before it counts or spends, so a refusal costs nothing and leaves the day's quest as it
// was.
bool VARESH_SCENE::payForAnother(bool countsForQuest) {
    if (!VareshEnergy::coversAStage()) {
        sayTooLittleEnergy(this);
        return false;
    }
    if (countsForQuest) player().countDaily(DailyQuest::VareshEnergy);
    VareshEnergy::spendOnStage();
    return true;
}

std::optional<battle_in_play::Record> VARESH_SCENE::inPlay() const {
    return battle_in_play::Record{.mode = battle_in_play::Mode::Varesh, .number = vareshStage()};
}

void VARESH_SCENE::onBackInHub(Hub& hub, int result) {
    if (result == kPauseLeave) hub.setStat();
    hub.viewPopup(HubPanel::Varesh, 0, false);
}
