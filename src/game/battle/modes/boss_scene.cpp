/*
 * Carries a boss stage from the hub's start through the swing gauge to the result, and on to the
 * next battle when the player has chosen that. The boss is kept in the player state and not in the
 * scene: a start stores him before the push, and an automatic move to the next one changes him
 * there before the battle starts anew. The gauge opens first and its callback starts the game,
 * which sends the boss. Its multiplier lives in the player state too and outlasts a battle, so a
 * retry by hand, a defeat without automatic restart and the return to the hub each set it back to
 * 1.
 */
#include "game/battle/modes/boss_scene.h"

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/hud/swing_gauge.h"
#include "game/battle/modes/back_to_hub.h"
#include "game/battle/modes/boss_stage_boxes.h"
#include "game/combat/monsters/bosses.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/scenes.h"

namespace {

constexpr BattleMode kBossStage{.scene = SceneId::BossBattle,
                                .position = GamePosition::Boss,
                                .playScene = PlayScene::Boss,
                                .music = "sounds/bg_boss.mp3",
                                .pauseRequests = PauseOf::Boss,
                                .backKeyWaitsForEnemy = true,
                                .retryFade = 1};

/// "boss_stage": the columns that the battle reads itself; the boss reads the rest.
enum class BossStageColumn { Landscape = 36, LevelNeeded };

// The texts of "boss_stage" that only this battle shows
constexpr int kBossFirstName = 1;
constexpr TextId kBossAutoNext{"boss_stage", 58};
constexpr TextId kBossAutoRestart{"infinity_stage", 55};

int boss() {
    return player().getBossNum();
}

// The table's rows count from 1 and the bosses from 0, so boss 0 reads row 1 and boss 19 row 20.
TableRow stageRow(int boss) {
    return {Table::BossStage, boss + 1};
}

/// A box of the result family: its buttons sit beneath a second line that counts the entries left.
ResultBox resultBox(TextId title, TextId message, std::vector<ui::DialogButton> buttons) {
    return entriesBox(title, message, text(boss_stage_texts::kEntriesLeft, player().getBossCount(boss())),
                      std::move(buttons));
}

bool spendEntry(int boss) {
    return spendOneEntry(boss, &family::Entries::getBossCount, &family::Entries::setBossCount);
}

}  // namespace

// The member pointers let the boss stages and the bonus boss lists share one check. The 1 handed
// to `spend` is the number of entries to take, not the count that remains.
bool spendOneEntry(int boss, int (family::Entries::*left)(int) const, void (family::Entries::*spend)(int, int)) {
    if ((player().*left)(boss) <= 0) return false;
    (player().*spend)(boss, 1);
    return true;
}

// The range comes before the level, because only an existing boss has a row to read. Callers may
// therefore ask about the boss after the last one and simply get Locked. Entries are asked before
// weight, so a player who lacks both is told of the entries.
BossStageRefusal bossStageRefusal(int boss) {
    // There is no boss after the last, nor before the first.
    if (boss < 0 || boss >= kBossStageCount) return BossStageRefusal::Locked;
    // A level equal to the one needed is enough.
    if (player().getLevel() < stageRow(boss).integer(BossStageColumn::LevelNeeded)) return BossStageRefusal::Locked;
    if (player().getBossCount(boss) <= 0) return BossStageRefusal::NoEntries;
    if (!player().isBattleOk()) return BossStageRefusal::TooHeavy;
    return BossStageRefusal::None;
}

bool startBossStage(int boss, int difficulty, bool swing) {
    // Nothing is stored or spent before this check, so a refused start leaves the earlier choices
    // as they were.
    if (bossStageRefusal(boss) != BossStageRefusal::None) return false;
    player().setBossNum(boss);
    // The setter is given the change and not the new value: from a kept 3 to a chosen 7 it gets 4,
    // and for an unchanged choice 0.
    player().setBossDifficulty(difficulty - player().getBossDifficulty());
    player().setSwingModeOn(swing);
    battle_in_play::begin({.mode = battle_in_play::Mode::BossStage, .number = boss}, [boss] {
        // The result can be ignored, since the check above has already found an entry.
        spendEntry(boss);
        // Lowering the flag once the time is stamped keeps later starts from beginning the refill
        // period again while it runs.
        if (player().getBossIsReset()) {
            player().setBossResetTime(player().stampTime());
            player().setBossIsReset(false);
        }
        return true;
    });
    return ui::pushScene(SceneId::BossBattle, {1});
}

BOSS_SCENE::BOSS_SCENE() : BattleFrame(kBossStage) {}

void BOSS_SCENE::setBG() {
    field().setScrollingLandscape(stageRow(boss()).text(BossStageColumn::Landscape));
    // So that the frame in which he comes does not read him.
    BossMonster::readAhead(boss_kinds::kStage, boss() + 1);
}

void BOSS_SCENE::setTopUI() {
    addTitles(formatText("BOSS %02d", boss() + 1), TextId{"boss_stage", kBossFirstName + boss()});
    addOption(-66, kBossAutoRestart, player().getIsAutoRestart_Boss(),
              [](bool on) { player().setIsAutoRestart_Boss(on, true); });
    addOption(-82, kBossAutoNext, player().getIsAutoNext_Boss(),
              [](bool on) { player().setIsAutoNext_Boss(on, true); });
    // Both `open` and `onGameStart` use the gauge, so this has to run before them.
    m_pSwing = addOverScreen(make<SwingGauge>(hud()));
}

void BOSS_SCENE::open() {
    // The gauge is opened whether it swings or not, and its callback is what starts the game. Only
    // this flag depends on the swing: it is set when there is none.
    setInAnimation(!m_pSwing->swings());
    m_pSwing->open(this, [this] { gameStart(); });
}

void BOSS_SCENE::onGameStart() {
    m_pSwing->setVisible(false);
    banners::setStart(hud(), 0);
    // The row that `setBG` read ahead; another one would have to be read in the frame in which he
    // comes.
    sendBoss(UnitType::Boss, boss() + 1);
}

Custom_Pop* BOSS_SCENE::showPauseButtonBox() {
    const ResultBox box = bossStagePauseBox(player().getBossCount(boss()));
    return showBox(box.dialog, box.buttons);
}

void BOSS_SCENE::setClearPop() {
    // Counted before the victory's save, which the box's then has no need to repeat.
    player().countDaily(DailyQuest::BossWin);
    // The quest keeps the highest boss beaten, counted from 1. Beating boss 4 raises a value of 3
    // to 5, but leaves an 8 alone, so replaying an early stage loses no progress.
    if (player().getQuest_Story_Value(StoryQuest::BossStage) < boss() + 1) {
        player().setQuest_Story_Value_Max(StoryQuest::BossStage, boss() + 1);
    }
    player().setQuest_Story_Value(StoryQuest::BossWins, 1);
    settleVictory();
    banners::showVerdict(hud(), banners::kVictory);
    runAction(act::after(2.5f, [this] { setClearPop1(); }));
}

void BOSS_SCENE::setClearPop1() {
    freeze();
    // The box is shown only when no further battle was paid for.
    if (payForNext([this] { return restartAfterVictory(); })) return startAnew(1);
    const ResultBox box =
        resultBox(boss_stage_texts::kClearTitle, boss_stage_texts::kClearMessage,
                  {{ui::kYesButton, boss_stage_texts::kRetry, kResultRetry}, backButton(boss_stage_texts::kBack)});
    showBox(box.dialog, box.buttons);
}

// This pays as well as answers, so it must not be called merely to ask. The same boss comes first:
// with both options on, boss 6 is fought until his entries run out, and then an entry of boss 7 is
// spent.
bool BOSS_SCENE::restartAfterVictory() {
    if (!player().getIsAutoRestart_Boss()) return false;
    if (spendEntry(boss())) return true;
    if (!player().getIsAutoNext_Boss()) return false;
    const int next = boss() + 1;
    // Only a locked stage is turned away here; one without entries fails at the spending below.
    if (bossStageRefusal(next) == BossStageRefusal::Locked) return false;
    if (!spendEntry(next)) return false;
    // Changed only once the entry is paid, so that a failed move leaves the result box counting
    // and retrying the boss just fought.
    player().setBossNum(next);
    return true;
}

ResultBox BOSS_SCENE::defeatBox() const {
    return resultBox(boss_stage_texts::kDefeatTitle, boss_stage_texts::kDefeatMessage,
                     {{ui::kYesButton, boss_stage_texts::kRetry, kResultRetry}, backButton(boss_stage_texts::kBack)});
}

bool BOSS_SCENE::chargeRetry() {
    if (!spendEntry(boss())) {
        ui::toast(this, boss_stage_texts::kNoEntries);
        return false;
    }
    // A retry by hand swings afresh.
    player().setSwingGagePoint(1);
    return true;
}

// The boss is read at the time of the call, so after an automatic move the record names the new
// one.
std::optional<battle_in_play::Record> BOSS_SCENE::inPlay() const {
    return battle_in_play::Record{.mode = battle_in_play::Mode::BossStage, .number = boss()};
}

void BOSS_SCENE::onGameOver() {
    // An automatic restart carries the multiplier into the next battle.
    if (!player().getIsAutoRestart_Boss()) player().setSwingGagePoint(1);
}

void BOSS_SCENE::onBackInHub(Hub& hub, int result) {
    // Also ends a multiplier that an automatic restart was carrying from battle to battle.
    player().setSwingGagePoint(1);
    if (result == kPauseLeave) hub.setStat();
    // On the stages, which it shows first, but without offering their help again: that is for the hub's Bosses button.
    openBossHub(hub, std::nullopt);
}
