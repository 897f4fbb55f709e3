/*
 * Runs the endless stage road on top of BattleFrame: ordinary waves, then a boss, then the next
 * stage. After the opening, update2 polls for an empty field and sends each wave; once the waves
 * are used up it stops itself and hands over to setWaveBoss. A clear moves the stage number on
 * and, after a pause, starts the scene anew, while a defeat may step the number back. That number
 * lives in the player state, not in the scene, so every call of stage() sees the latest change.
 */
#include "game/battle/modes/battle_scene.h"

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/hero_panel.h"
#include "game/battle/hud/potion_row.h"
#include "game/battle/hud/saving_switches.h"
#include "game/battle/hud/skill_slots.h"
#include "game/battle/hud/speed_button.h"
#include "game/battle/rules/infinity_rules.h"
#include "game/combat/monsters/map_skeletons.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/sound_manager.h"
#include "game/ui/tutorial.h"

namespace {

constexpr BattleMode kInfinity{.scene = SceneId::InfinityBattle,
                               .position = GamePosition::Infinity,
                               .playScene = PlayScene::Infinity,
                               .music = "sounds/bg2.mp3",
                               .pauseRequests = PauseOf::Infinity,
                               .savesFirst = false,
                               .rereadsPlayer = true,
                               .openingAccuracy = "%.1f",
                               .holdsForServerTrouble = true,
                               .backKeyRechecksExpBoost = true,
                               .continueRechecksBoosts = true};

constexpr TextId kDefeatTitle{"infinity_stage", 29};
constexpr TextId kDefeatMessage{"infinity_stage", 30};
constexpr TextId kRetry{"infinity_stage", 31};
constexpr TextId kGiveUp{"infinity_stage", 34};

int stage() {
    return player().getStageInfinityNum();
}

/// Whether a clear now resets the road, as the player asked.
bool resetsAtThisClear() {
    // Asked only after the clear has moved the stage on. The comparison is strict: with a limit of
    // 100 and a step of one, clearing stage 100 makes the stage 101 and triggers the reset.
    return player().getIsAutoReset() && stage() > player().getAutoReset();
}

// Takes the stage as an argument, so that setClearPop can ask for one the player has not reached
// yet. Boss stages share one picture and skip the table.
std::string landscapeOf(int stage) {
    if (rules::isBossStage(stage)) return "bg/bg_boss.jpg";
    return TableRow{Table::MonInfinitySpineList, family::InfinityStages::mapOfStage(stage)}.text(
        MonsterSkeletonColumn::Landscape);
}

}  // namespace

BATTLE_SCENE::BATTLE_SCENE() : BattleFrame(kInfinity) {}

void BATTLE_SCENE::setBG() {
    using enum MonsterSkeletonColumn;
    const TableRow map{Table::MonInfinitySpineList, player().getInfinityMapType()};
    field().setScrollingLandscape(landscapeOf(stage()), 200);
    // Loaded now, so that the first wave does not stutter; it is ready already unless the map is new to this run.
    Skeleton::create(map.text(Data), map.text(Atlas));
    map_skeletons::readAhead(player().getInfinityMapType(), rules::isBossStage(stage()));
}

void BATTLE_SCENE::setTopUI() {
    addTitles(TextId{"infinity_stage", player().getInfinityMapGroup()}, formatText("STAGE %d", stage()));
    m_pSwitches = ui::place(make<SavingSwitches>()).addTo(hud());
    m_pWaveLabel = banners::addWaveLabel(hud());
}

void BATTLE_SCENE::open() {
    // At most one of the two tutorial pages opens a battle, so the control hints wait for a later
    // battle than the potion and skill hints. Only the last branch calls setInAnimation; the other
    // two start the battle through the page's callback.
    if (!player().getIsTutorialPop(NAMEINFO::kTutorialBattle)) {
        potionRow().showHints();
        skillSlots().showHints();
        setTutorial(NAMEINFO::kTutorialBattle);
    } else if (!player().getIsTutorialPop(NAMEINFO::kTutorialBattleControls)) {
        speedButton()->showHint();
        heroPanel().showHint();
        setTutorial(NAMEINFO::kTutorialBattleControls);
    } else {
        setInAnimation();
    }
    if (player().getIsBurnInSaving()) m_pSwitches->openBurnInSaver(this);
}

void BATTLE_SCENE::setTutorial(NAMEINFO::E_POP_TYPE page) {
    // The battle begins 0.2 seconds after the page reports back, whatever number it passes. The
    // page itself appears one second after the opening.
    const auto start = [this](int) { scheduleOnce(&BATTLE_SCENE::gameStart, 0.2f); };
    scheduleOnce(
        "tutorial", [this, page, start](float) { ui::showTutorialOnce(page, this, start); }, 1);
}

void BATTLE_SCENE::onGameStart() {
    banners::setStart(hud(), 0.3f);
    // Polls ten times a second, with the first check 1.5 seconds in, after the start banner has
    // appeared.
    schedule(&BATTLE_SCENE::update2, 0.1f, kForever, 1.5f);
}

void BATTLE_SCENE::update2() {
    // A living monster means the wave is still on. A monster just sent must be found here by the
    // next tick, or another wave would follow at once.
    if (units().getMon()) return;
    // Skipped on the first pass, when no wave has been fought yet.
    if (m_nWaveCount > 0) keepTheWave();
    // Counts before comparing: if the limit were 3, passes one to three would send waves and the
    // fourth would lead to the boss.
    if (++m_nWaveCount <= rules::kWavesBeforeBoss) return setWave1();
    // Stopped before the wait of 0.75 seconds. The field is empty during it, so further ticks
    // would keep the last wave again and raise the count each time.
    unschedule(&BATTLE_SCENE::update2);
    scheduleOnce(&BATTLE_SCENE::setWaveBoss, 0.75f);
}

// Sends every ordinary wave, not just the first; the monster is rolled anew from the stage each
// time.
void BATTLE_SCENE::setWave1() {
    banners::setWaveLabel(m_pWaveLabel, formatText("WAVE %d", m_nWaveCount));
    playSound("sounds/boss2.mp3");
    const auto monster = rules::rollWaveMonster(stage(), chance());
    sendEnemy(monster.unitType, monster.number, monster.level, false, Battlefield::kWidth / 2 + 370);
    setBattleRun(true);
    watchForDefeat();
}

void BATTLE_SCENE::setWaveBoss() {
    banners::setWaveLabel(m_pWaveLabel, "BOSS!!!");
    banners::announceBoss(this, hud());
    const auto boss = rules::rollBossWaveMonster(stage(), chance());
    // Enters from half a field's width farther out than the ordinary waves.
    sendEnemy(boss.unitType, boss.number, boss.level, true, Battlefield::kWidth + 370);
    watchForClear();
}

void BATTLE_SCENE::setClearPop() {
    // Runs while stage() still gives the stage just cleared; the number moves on two lines below.
    settleVictory();
    // Fractions of a skip point are dropped: 2.9 points count as 2.
    const int skipPoints = truncateToInt(stoneManager().getEquipmentOptionStatPoint(NAMEINFO::kOptionStageSkip));
    if (const int advance = rules::stageAdvance(stage(), skipPoints)) player().setStageInfinityNum(advance);
    // Uses the same test as gotoNextStage, so that the picture loaded during the pause of 2.5
    // seconds is the one the next battle needs.
    field().readAheadLandscape(landscapeOf(resetsAtThisClear() ? player().getStageAfterReset() : stage()));
    banners::showVerdict(hud(), banners::kStageClear);
    runAction(act::after(2.5f, [this] { gotoNextStage(); }));
}

void BATTLE_SCENE::gotoNextStage() {
    if (resetsAtThisClear()) {
        // Credited first: the reset writes the save file, and lowers the stage that the reward depends on.
        player().addSoulStone(player().getSoulStoneValueFromReset(), false);
        player().setInfinityStageReset();
    }
    startAnew(1);
}

// Not a plain question: when the answer is true the stage has already been changed, so it must be
// asked once per defeat.
bool BATTLE_SCENE::restartsAfterDefeat() {
    if (!player().getIsAutoRestart()) return false;
    // The setter takes a step rather than a stage number, as in setClearPop; a negative one goes
    // back.
    player().setStageInfinityNum(-player().getAutoRestartStage());
    return true;
}

ResultBox BATTLE_SCENE::defeatBox() const {
    return {{.title = kDefeatTitle, .message = kDefeatMessage, .style = {}, .id = E_POPUPLIST::Battle},
            {{ui::kYesButton, kRetry, kResultRetry}, {ui::kRedButton, kGiveUp, kResultLeave}}};
}

// The number passed is ignored, as this mode returns to the hub itself and opens no popup over it.
void BATTLE_SCENE::onBackInHub(Hub& hub, int) {
    hub.setUiAnimationIn();
    hub.setTutorial();
    hub.setStat();
    gameServer().onPostPostCountCheck(&hub);
}

void BATTLE_SCENE::onGameOver() {
    // Called whether or not open() started the saver. m_pSwitches is created in setTopUI, which
    // must have run before.
    m_pSwitches->closeBurnInSaver();
}
