/*
 * Runs a battle against one boss of whichever list it is given, reading the choice, the difficulty
 * and the entries through the list's member pointers into the player state. A start checks
 * everything first, stores the choice, hands over the spending of an entry with the battle's
 * record and pushes the scene. The scene is told no boss: it looks him up again through the stored
 * choice. Victory and defeat end in the same result box, whose bonus button leaves with a code of
 * its own.
 */
#include "game/battle/modes/bonus_boss_battle.h"

#include "engine/actions/actions.h"
#include "game/battle/battlefield.h"
#include "game/battle/hud/banners.h"
#include "game/battle/modes/boss_scene.h"
#include "game/combat/monsters/boss_monster.h"
#include "game/core/quest_names.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

/// The result box's second button. The stages' result box leaves with the same code.
constexpr int kTakeBonus = kResultLeave;

/// The column that the battle reads itself; the boss reads the rest.
enum class BonusBossColumn { Landscape = 36 };
// A difficulty above this would land among the next boss's rows: boss 0 at 11 would read row 11,
// which belongs to boss 1 at difficulty 1.
constexpr int kRowsPerBonusBoss = 10;

constexpr TextId kTooHeavy{"main", 41};

int entriesLeft(const BonusBosses& list, int boss) {
    return (player().*list.entriesLeft)(boss);
}

bool spendEntry(const BonusBosses& list, int boss) {
    return spendOneEntry(boss, list.entriesLeft, list.spend);
}

}  // namespace

// The values are text numbers within the list's group, so they follow the texts and cannot be
// renumbered freely. Boss k's name is FirstName + k.
enum class BonusBossBattle::Line {
    FirstName = 1,
    PauseTitle = 41,
    PauseMessage = 42,
    DefeatTitle = 43,
    DefeatMessage = 44,
    Leave = 46,
    Continue = 47,
    BackToList = 48,
    ClearTitle = 50,
    ClearMessage = 51,
    EntriesLeft = 52,
    NoEntries = 53,
    Bonus = 59,
    BonusWorth = 60,
};

// The range is checked first because the later reads take the boss as an index. Weight is asked
// before entries, so a player who is both too heavy and out of entries is told of the weight.
BonusBossRefusal bonusBossRefusal(const BonusBosses& list, int boss) {
    if (boss < 0 || boss >= list.count) return BonusBossRefusal::Unknown;
    const int difficulty = (player().*list.difficulty)(boss);
    if (difficulty < 1 || difficulty > family::BattleSettings::kTopBossDifficulty) return BonusBossRefusal::Unknown;
    if (!player().isBattleOk()) return BonusBossRefusal::TooHeavy;
    if (entriesLeft(list, boss) <= 0) return BonusBossRefusal::NoEntries;
    return BonusBossRefusal::None;
}

std::optional<TextId> refusalWords(BonusBossRefusal refusal, TextId unknown, TextId noEntries) {
    switch (refusal) {
        case BonusBossRefusal::None: return std::nullopt;
        case BonusBossRefusal::Unknown: return unknown;
        case BonusBossRefusal::NoEntries: return noEntries;
        case BonusBossRefusal::TooHeavy: return kTooHeavy;
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    return std::nullopt;
}

bool canStartBonusBoss(const BonusBosses& list, int boss) {
    // The scene is looked for before anything is spent, so that a battle that cannot be pushed
    // costs no entry.
    return bonusBossRefusal(list, boss) == BonusBossRefusal::None && ui::hasScene(list.scene);
}

bool startBonusBoss(const BonusBosses& list, int boss) {
    if (!canStartBonusBoss(list, boss)) return false;
    (player().*list.choose)(boss);
    // The choice has to be stored by now, because the scene pushed below asks `chosen` for its
    // boss.
    battle_in_play::begin({.mode = list.inPlay, .number = boss}, [&list, boss] { return spendEntry(list, boss); });
    return ui::pushScene(list.scene, {1});
}

// Read anew at each call, so a choice changed during the battle would change the rows, texts and
// entries that it uses.
int BonusBossBattle::boss() const {
    return (player().*m_list.chosen)();
}

int BonusBossBattle::difficulty() const {
    return (player().*m_list.difficulty)(boss());
}

// Boss 2 at difficulty 3 is 2 * 10 + 3, row 23. His last row is 30, and boss 3 begins at 31.
int BonusBossBattle::bossRow() const {
    return boss() * kRowsPerBonusBoss + difficulty();
}

void BonusBossBattle::setBG() {
    field().setScrollingLandscape(TableRow{m_list.table, bossRow()}.text(BonusBossColumn::Landscape));
    // The same row that `onGameStart` sends, so the boss is already read when he comes.
    BossMonster::readAhead(m_list.kind, bossRow());
}

void BonusBossBattle::setTopUI() {
    // Bosses count from 0 but are shown from 1: boss 0 is "BOSS 01" and takes text 1 as his name.
    addTitles(formatText("BOSS %02d", boss() + 1), line(static_cast<int>(Line::FirstName) + boss()));
}

void BonusBossBattle::onGameStart() {
    banners::setStart(hud(), 0);
    sendBoss(m_list.unitType, bossRow());
}

ResultBox BonusBossBattle::entriesLeftBox(Line title, Line message, std::vector<ui::DialogButton> buttons) const {
    return entriesBox(line(title), line(message), text(line(Line::EntriesLeft), entriesLeft(m_list, boss())),
                      std::move(buttons));
}

ResultBox BonusBossBattle::outcomeBox(Line title, Line message) const {
    // The two buttons need different results, since `onResult` keeps only kTakeBonus for itself
    // and passes kPauseLeave on.
    ResultBox box = entriesLeftBox(
        title, message,
        {backButton(line(Line::BackToList), kPauseLeave), {ui::kBlueButton, line(Line::Bonus), kTakeBonus}});
    // The text's id is captured by value, so `finish` can run after this function has returned.
    box.finish = [worth = line(Line::BonusWorth)](PopupOk& shown) { labelBonus(shown, kTakeBonus, worth); };
    return box;
}

Custom_Pop* BonusBossBattle::showPauseButtonBox() {
    // Its first button leaves, as its caption says.
    const ResultBox box = entriesLeftBox(Line::PauseTitle, Line::PauseMessage,
                                         pauseButtons({.caption = line(Line::BackToList), .result = kPauseLeave},
                                                      line(Line::Leave), line(Line::Continue)));
    return showBox(box.dialog, box.buttons);
}

void BonusBossBattle::setClearPop() {
    // Counted before the victory's save, which the box's then has no need to repeat.
    player().countDaily(DailyQuest::BossWin);
    settleVictory();
    banners::showVerdict(hud(), banners::kVictory);
    runAction(act::after(2.5f, [this] {
        freeze();
        showBox(outcomeBox(Line::ClearTitle, Line::ClearMessage));
    }));
}

ResultBox BonusBossBattle::defeatBox() const {
    return outcomeBox(Line::DefeatTitle, Line::DefeatMessage);
}

// True means that the press was dealt with, even when the bonus could not be claimed.
bool BonusBossBattle::onResult(Custom_Pop* box, int result) {
    if (result != kTakeBonus) return false;
    takeBonus(box);
    return true;
}

/// The video plays over the hub, which pays when it has run to its end; a gold ticket pays at once.
void BonusBossBattle::takeBonus(Custom_Pop* box) {
    // Claimed while the box is still open: a refusal returns here and leaves the player his other
    // button.
    if (!claimVideoBonus(m_list.bonus)) return;
    box->close();
    leave(kTakeBonus);
}

bool BonusBossBattle::chargeRetry() {
    // The spending checks the count itself, so a false result means that nothing was taken.
    if (spendEntry(m_list, boss())) return true;
    tellNoEntries();
    return false;
}

void BonusBossBattle::tellNoEntries() {
    ui::toast(this, line(Line::NoEntries));
}

bool BonusBossBattle::refuseRetry() {
    // A boss or difficulty that the save was tampered to name has no entries to spend either.
    const auto words = refusalWords(bonusBossRefusal(m_list, boss()), line(Line::NoEntries), line(Line::NoEntries));
    if (words) ui::toast(this, *words);
    return words.has_value();
}

// The same mode and number that `startBonusBoss` gives to `begin`.
std::optional<battle_in_play::Record> BonusBossBattle::inPlay() const {
    return battle_in_play::Record{.mode = m_list.inPlay, .number = boss()};
}
