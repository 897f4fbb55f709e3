// The settings in which one kind of battle differs from another. What needs code is a hook of BattleFrame.
#pragma once

#include <optional>

#include "game/battle/party.h"
#include "game/player/families/play_time.h"
#include "game/player/families/selections.h"
#include "game/player/families/signals.h"
#include "game/ui/scenes.h"

struct BattleMode {
    enum class Pace {
        /// The player's game speed, with its button.
        Chosen,
        RealTime,
    };

    /// What a restart opens.
    SceneId scene;
    GamePosition::Kind position;
    PlayScene::Kind playScene;
    const char* music;
    /// The flag that asks this battle to pause. A battle without one cannot be paused at all.
    std::optional<PauseOf::Scene> pauseRequests;

    // Setting up
    bool savesFirst = true;
    /// Whether every field of the player state is read afresh from the save.
    bool rereadsPlayer = false;
    Formation formation = {};
    /// The attack multiplier that the hero applies while the swing mode is on, for the whole battle; the hub's 1 comes
    /// back when it ends. Without one, the battle keeps what the hub or its own swing gauge sets.
    std::optional<float> swingFactor;
    /// Whether the battle's own layer keeps the touches that it takes from the layers beneath.
    bool swallowsTouches = true;
    /// How the stat panel writes the accuracy before the fight.
    const char* openingAccuracy = "%.0f";

    // Fighting
    Pace pace = Pace::Chosen;
    /// From `gameStart` until the units act.
    float unitsDelay = 0.5f;
    /// From `gameStart` until the one enemy of a boss battle comes.
    float bossDelay = 1.3f;
    /// A stunned hero's skill buttons are locked, and he is told so.
    bool stunLocksSkills = false;
    /// While the automatic mode has the heal skill ready, it drinks no health potion.
    bool potionsWaitForHeal = true;
    bool holdsForMaintenance = true;
    /// For a lost connection, an update that is due, or an account that has moved to another device.
    bool holdsForServerTrouble = false;
    /// Resuming with the back key always rechecks the VIP boost.
    bool backKeyRechecksExpBoost = false;
    /// Whether the pause box's continue button rechecks both boosts.
    bool continueRechecksBoosts = false;
    /// The back key does nothing from the set-up until the first enemy is sent.
    bool backKeyWaitsForEnemy = false;

    // Ending
    /// How often the tests for victory and defeat look, in seconds.
    float outcomeChecks = 1;
    /// From the test that finds the victory to its banner, and from the one that finds the hero dead to the defeat's.
    float clearPopAfter = 1.5f;
    float failedPopAfter = 1;
    /// A duel's hero strikes his victory pose the moment the win is found, and rests a second later; on the road he
    /// strikes it a second after the win, as the field comes to a stop.
    bool posesAtWin = false;
    /// Whether the win also ends the test for defeat and the automatic potions and skills at once, rather than
    /// leaving them to run until the box.
    bool winEndsTheFight = false;
    bool enemiesStopWhenHeroFalls = true;
    /// Whether the drops that the player's limits name are sold when the battle ends. Not in duels, which drop nothing.
    bool autoSells = true;
    /// The fades into a new battle after the retry button, and after a defeat that restarts by itself.
    float retryFade = 4;
    float defeatRestartFade = 2;
    /// How many of the popups above the hub's panels go with the battle.
    int popupsClosedAtEnd = 2;
    /// Whether the progress goes to the server beneath the result box, and the whole save as the battle ends, for a
    /// battle whose result the server takes apart from them.
    bool uploadsAtEnd = false;
};
