// The bosses that a hub lists by name, each at the difficulty that the player chose for him and with a day's entries:
// the weekly bosses and the guild bosses. One boss comes 1.3 seconds after the start, at real-time pace whatever the
// game speed, with the hero's blows halved while the swing mode is on. Each battle costs one of the boss's entries. The
// result box offers no retry but a bonus for a video, after a defeat as after a victory.
#pragma once

#include <optional>

#include "game/battle/battle_frame.h"
#include "game/core/table_names.h"
#include "game/core/text.h"

struct BossKind;

namespace family {
class BattleSettings;
class Entries;
class Selections;
}  // namespace family

/// What keeps the player from a bonus boss.
enum class BonusBossRefusal {
    None,
    /// There is no such boss, or he has no such difficulty: a save that was tampered with.
    Unknown,
    /// The boss has no entries left until they are refilled.
    NoEntries,
    /// His potions weigh more than he may carry.
    TooHeavy,
};

/// What tells one list of bonus bosses from the other: their table, unit and texts, the bonus of their box, and where
/// the player state keeps his choices.
struct BonusBosses {
    int count;
    /// Each boss has a row for each difficulty; his number is his row.
    Table table;
    const BossKind& kind;
    int unitType;
    /// The group of their names, titles and boxes. Both lists number these texts alike.
    const char* texts;
    /// An AdReward::Type.
    int bonus;
    SceneId scene;
    battle_in_play::Mode inPlay;

    // Which boss the player chose, at which difficulty, and how many entries he has left
    int (family::Selections::*chosen)() const;
    void (family::Selections::*choose)(int);
    int (family::BattleSettings::*difficulty)(int) const;
    int (family::Entries::*entriesLeft)(int) const;
    void (family::Entries::*spend)(int, int);
};

/// Both lists fight alike; a list that differs starts from this.
constexpr BattleMode bonusBossMode(SceneId scene) {
    return {.scene = scene,
            .position = GamePosition::Boss,
            .playScene = PlayScene::GuildOrWeeklyBoss,
            .music = "sounds/bg_boss.mp3",
            .pauseRequests = PauseOf::Boss,
            .swingFactor = 0.5f,
            .swallowsTouches = false,
            .pace = BattleMode::Pace::RealTime,
            .backKeyWaitsForEnemy = true,
            .retryFade = 1};
}

/// Whether the player may fight boss `boss` (from 0) of the list now, at the difficulty kept for him. Spends nothing.
BonusBossRefusal bonusBossRefusal(const BonusBosses& list, int boss);

/// The words that tell the player why `refusal` keeps him from a bonus boss, or none when nothing does. Each place
/// that refuses him words a boss he cannot have (`unknown`) and one with no entries left its own way; his potions are
/// too heavy in the same words everywhere.
std::optional<TextId> refusalWords(BonusBossRefusal refusal, TextId unknown, TextId noEntries);

/// Whether boss `boss` of the list can be started now: `bonusBossRefusal` names no reason, and the battle is in the
/// game.
bool canStartBonusBoss(const BonusBosses& list, int boss);

/// After the hub that lists him has closed itself: boss `boss` at the difficulty kept for him. It spends one of his
/// entries and pushes the battle over the hub with a second's fade. Unless `canStartBonusBoss`, it does nothing and
/// returns false.
bool startBonusBoss(const BonusBosses& list, int boss);

class BonusBossBattle : public BattleFrame {
protected:
    BonusBossBattle(const BattleMode& mode, const BonusBosses& list) : BattleFrame(mode), m_list(list) {}

    int boss() const;
    int difficulty() const;
    /// The rows of boss k are 10k + 1 to 10k + 10.
    int bossRow() const;

    // Setting up
    void setBG() override;
    void setTopUI() override;

    // The boss
    void onGameStart() override;

    // Results
    Custom_Pop* showPauseButtonBox() override;
    void setClearPop() override;
    ResultBox defeatBox() const override;
    bool onResult(Custom_Pop* box, int result) override;
    /// An entry; without one the box stays and says so.
    bool chargeRetry() override;
    /// That the boss has no entry left.
    void tellNoEntries();
    /// Whether the start's reasons keep a retry from beginning, told over the box if so. Spends nothing.
    bool refuseRetry();
    std::optional<battle_in_play::Record> inPlay() const override;

private:
    /// One of the texts that both lists number alike.
    enum class Line;

    TextId line(int id) const { return {m_list.texts, id}; }
    TextId line(Line id) const { return line(static_cast<int>(id)); }
    /// Its buttons sit beneath a second line that counts the boss's entries left.
    ResultBox entriesLeftBox(Line title, Line message, std::vector<ui::DialogButton> buttons) const;
    /// After a victory or a defeat alike.
    ResultBox outcomeBox(Line title, Line message) const;
    void takeBonus(Custom_Pop* box);

    const BonusBosses& m_list;
};
