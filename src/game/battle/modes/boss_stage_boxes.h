// The boxes that the boss stages and the towers share, and their texts, from "boss_stage".
#pragma once

#include "game/battle/battle_frame.h"
#include "game/core/text.h"

namespace boss_stage_texts {

constexpr TextId kPauseTitle{"boss_stage", 41};
constexpr TextId kPauseMessage{"boss_stage", 42};
constexpr TextId kDefeatTitle{"boss_stage", 43};
constexpr TextId kDefeatMessage{"boss_stage", 44};
constexpr TextId kRetry{"boss_stage", 45};
constexpr TextId kLeave{"boss_stage", 46};
constexpr TextId kContinue{"boss_stage", 47};
/// Back to the boss hub, or to the towers' tab.
constexpr TextId kBack{"boss_stage", 48};
constexpr TextId kClearTitle{"boss_stage", 50};
constexpr TextId kClearMessage{"boss_stage", 51};
constexpr TextId kEntriesLeft{"boss_stage", 52};
constexpr TextId kNoEntries{"boss_stage", 53};

}  // namespace boss_stage_texts

/// The pause box: retry, leave or continue, beneath the entries left.
ResultBox bossStagePauseBox(int entriesLeft);
