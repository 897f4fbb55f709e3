#include "game/battle/modes/boss_week_scene.h"

#include "engine/actions/actions.h"
#include "engine/host/device.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/modes/boss_scene.h"
#include "game/combat/monsters/bosses.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/scenes.h"

namespace {

constexpr BattleMode kWeeklyBoss{.scene = SceneId::WeeklyBossBattle,
                                 .position = GamePosition::Boss,
                                 .playScene = PlayScene::GuildOrWeeklyBoss,
                                 .music = "sounds/bg_boss.mp3",
                                 .pauseRequests = PauseOf::Boss,
                                 .swingFactor = 0.5f,
                                 .swallowsTouches = false,
                                 .pace = BattleMode::Pace::RealTime,
                                 .backKeyWaitsForEnemy = true,
                                 .retryFade = 1};

/// The result box's second button. The stages' result box leaves with the same code.
constexpr int kTakeBonus = kResultLeave;
/// The boss hub's third tab lists the weekly bosses.
constexpr int kWeeklyTab = 2;

/// "boss_week": the column that the battle reads itself; the boss reads the rest.
enum class BossWeekColumn { Landscape = 36 };
/// Each weekly boss has a row for each difficulty.
constexpr int kRowsPerBoss = 10;

// The texts of "pop_week"
constexpr int kWeeklyFirstName = 1;
constexpr TextId kWeeklyPauseTitle{"pop_week", 41};
constexpr TextId kWeeklyPauseMessage{"pop_week", 42};
constexpr TextId kWeeklyDefeatTitle{"pop_week", 43};
constexpr TextId kWeeklyDefeatMessage{"pop_week", 44};
constexpr TextId kWeeklyLeave{"pop_week", 46};
constexpr TextId kWeeklyContinue{"pop_week", 47};
constexpr TextId kWeeklyBackToBosses{"pop_week", 48};
constexpr TextId kWeeklyClearTitle{"pop_week", 50};
constexpr TextId kWeeklyClearMessage{"pop_week", 51};
constexpr TextId kWeeklyEntriesLeft{"pop_week", 52};
constexpr TextId kWeeklyNoEntries{"pop_week", 53};
constexpr TextId kBonus{"pop_week", 59};
constexpr TextId kBonusWorth{"pop_week", 60};
constexpr TextId kNoVideoTitle{"main", 213};
constexpr TextId kNoVideo{"main", 214};

int week() {
    return player().getBossWeekNum();
}

/// The boss's row at the difficulty chosen for him; the rows of boss k are 10k + 1 to 10k + 10.
int bossRow() {
    return week() * kRowsPerBoss + player().getBossWeekDifficulty(week());
}

/// A box of the result family: its buttons sit beneath a second line that counts the boss's entries left.
ResultBox weeklyResultBox(TextId title, TextId message, std::vector<ui::DialogButton> buttons) {
    return entriesBox(title, message, text(kWeeklyEntriesLeft, player().getBossWeekCount(week())), std::move(buttons));
}

/// After a victory or a defeat alike.
ResultBox outcomeBox(TextId title, TextId message) {
    ResultBox box = weeklyResultBox(
        title, message, {{ui::kYesButton, kWeeklyBackToBosses, kPauseLeave}, {ui::kBlueButton, kBonus, kTakeBonus}});
    box.finish = [](PopupOk& shown) { labelBonus(shown, kTakeBonus, kBonusWorth); };
    return box;
}

bool spendWeeklyEntry(int boss) {
    return spendOneEntry(boss, &family::Entries::getBossWeekCount, &family::Entries::setBossWeekCount);
}

}  // namespace

WeeklyBossRefusal weeklyBossRefusal(int boss) {
    if (boss < 0 || boss >= kWeeklyBossCount) return WeeklyBossRefusal::Unknown;
    const int difficulty = player().getBossWeekDifficulty(boss);
    if (difficulty < 1 || difficulty > family::BattleSettings::kTopBossDifficulty) return WeeklyBossRefusal::Unknown;
    if (player().getBossWeekCount(boss) <= 0) return WeeklyBossRefusal::NoEntries;
    if (!player().isBattleOk()) return WeeklyBossRefusal::TooHeavy;
    return WeeklyBossRefusal::None;
}

bool startWeeklyBoss(int boss) {
    if (weeklyBossRefusal(boss) != WeeklyBossRefusal::None) return false;
    player().setBossWeekNum(boss);
    spendWeeklyEntry(boss);
    return ui::pushScene(SceneId::WeeklyBossBattle, {1});
}

BOSS_WEEK_SCENE::BOSS_WEEK_SCENE() : BattleFrame(kWeeklyBoss) {}

void BOSS_WEEK_SCENE::setBG() {
    field().setScrollingLandscape(TableRow{Table::BossWeek, bossRow()}.text(BossWeekColumn::Landscape));
    BossMonster::readAhead(boss_kinds::kWeekly, bossRow());
}

void BOSS_WEEK_SCENE::setTopUI() {
    addTitles(formatText("BOSS %02d", week() + 1), TextId{"pop_week", kWeeklyFirstName + week()});
}

void BOSS_WEEK_SCENE::onGameStart() {
    banners::setStart(hud(), 0);
    sendBoss(UnitType::WeeklyBoss, bossRow());
}

Custom_Pop* BOSS_WEEK_SCENE::showPauseButtonBox() {
    // Its first button leaves, as its caption says.
    const ResultBox box = weeklyResultBox(kWeeklyPauseTitle, kWeeklyPauseMessage,
                                          {{ui::kYesButton, kWeeklyBackToBosses, kPauseLeave},
                                           {ui::kYesButton, kWeeklyLeave, kPauseLeave},
                                           {ui::kRedButton, kWeeklyContinue, kPauseContinue}});
    return showBox(box.dialog, box.buttons);
}

void BOSS_WEEK_SCENE::setClearPop() {
    settleVictory();
    player().countDaily(DailyQuest::BossWin);
    banners::showVerdict(hud(), banners::kVictory);
    runAction(act::after(2.5f, [this] {
        freeze();
        showBox(outcomeBox(kWeeklyClearTitle, kWeeklyClearMessage));
    }));
}

ResultBox BOSS_WEEK_SCENE::defeatBox() const {
    return outcomeBox(kWeeklyDefeatTitle, kWeeklyDefeatMessage);
}

bool BOSS_WEEK_SCENE::onResult(Custom_Pop* box, int result) {
    if (result != kTakeBonus) return false;
    takeBonus(box);
    return true;
}

/// The video plays over the hub, which pays when it has run to its end; a gold ticket pays at once.
void BOSS_WEEK_SCENE::takeBonus(Custom_Pop* box) {
    Hub* hub = ui::hub();
    if (!hub || !hub->claimAdReward(AdReward::WeeklyBoss)) {
        service<MessageBoxes>().show(text(kNoVideoTitle), text(kNoVideo));
        return;
    }
    box->close();
    leave(kTakeBonus);
}

bool BOSS_WEEK_SCENE::chargeRetry() {
    if (spendWeeklyEntry(week())) return true;
    ui::toast(this, kWeeklyNoEntries);
    return false;
}

void BOSS_WEEK_SCENE::onBackInHub(Hub& hub, int) {
    hub.setStat();
    openBossHub(hub, kWeeklyTab);
}
